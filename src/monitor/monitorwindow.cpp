#include "monitor/monitorwindow.h"

#include "monitor/figuretext.h"
#include "monitor/windowstyle.h"
#include "reminders/reminderswindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace monitor {

using palette::kTwipsPerPixel;
using settings::Key;

namespace {

// Takes the variant as an argument because tickTimer is initialised before variant_ and settings_
// exist.
int defaultUpdateMs(const Variant& variant) {
    return static_cast<int>(settings::defaultNumber(Key::Timer, variant.isBar));
}

} // namespace

MonitorWindow::MonitorWindow(const platform::Platform& platform, const Variant& variant)
    : tickTimer(defaultUpdateMs(variant), true, [this] { monitorTick(); }),
      dialSampleTimer(500, false, [this] { sampleDialActivity(); }), platform_(platform),
      variant_(variant), actions_(platform.session, platform.dialogs, platform.clock),
      caption_(settings::defaultText(settings::def(Key::Caption), variant.isBar)),
      graph_(variant.design.bars, platform_.counters),
      driveRow_(platform_.drives, variant.slotCount),
      tray_(variant.programName, [this](Command c) { run(c, nullptr, std::nullopt); }) {
    settings_.updateMs = tickTimer.interval();
    setObjectName(QStringLiteral("monitorWindow"));
    styleWindow(*this, platform_.display);
    createElements();
    wireTrayMenu();
    for (const PlacedElement& p : elements_)
        wire(p);
    setUpKeyboard();
    watchHelpTopics();
    setWindowTitle(caption_);
    applyWindowFlags();
    const TwipRect& w = variant_.design.window;
    window_ = {w.left, w.top, w.width, w.height};
    setFixedSize(w.width / kTwipsPerPixel, w.height / kTwipsPerPixel);
    placeInside();
}

// Defined here because the header only forward-declares RemindersWindow, and destroying
// remindersWindow_ may need the full type.
MonitorWindow::~MonitorWindow() = default;

Element* MonitorWindow::addElement(QWidget* parent, const QString& caption, std::uint32_t fore,
                                   const TwipRect& where, const QString& tip) {
    auto* e = new Element(parent, platform_.display, caption, fore, captionFonts_);
    e->setTwips(where);
    e->setToolTip(tip);
    return e;
}

Element* MonitorWindow::addElement(QWidget* parent, const ElementDef& def, std::uint32_t fore,
                                   const TwipRect& where, int index) {
    Element* e =
        addElement(parent, QLatin1String(def.caption), fore, where, def.tipText(variant_.isBar));
    elements_.push_back({e, &def, index});
    return e;
}

void MonitorWindow::createElements() {
    const DesignGeometry& g = variant_.design;
    graphView = new GraphElement(this, platform_.display, graph_.state().bars(), captionFonts_);
    graphView->setTwips(g.graph);
    graphView->setToolTip(ElementTables::graph.tipText(variant_.isBar));
    elements_.push_back({graphView, &ElementTables::graph, 1});
    graph_.show(*graphView);

    const bool isBar = variant_.isBar;
    for (const FigureDef& d : kFigures) {
        const auto fore = static_cast<std::uint32_t>(settings::defaultNumber(d.foreColour, isBar));
        figures[d.index] = addElement(this, d.element, fore, d.place(isBar), d.fontNumber());
        figures[d.index]->setBackColor(
            static_cast<std::uint32_t>(settings::defaultNumber(d.backColour, isBar)));
    }

    firstButtonRow = addElement(this, QStringLiteral(" "), 0, g.firstButtonRow);
    secondButtonRow = addElement(this, QStringLiteral(" "), 0, g.secondButtonRow);
    firstButtonRow->setBordered(false);
    secondButtonRow->setBordered(false);
    for (const ButtonDef& b : kButtons) {
        buttons[b.index] = addElement(b.row == 0 ? firstButtonRow : secondButtonRow, b.element, 0,
                                      b.place(), static_cast<int>(b.index));
    }

    for (int i = 0; i < variant_.slotCount; ++i) {
        driveLetters.push_back(addElement(this, kSlotParts[LetterPart].element, palette::DarkBlue,
                                          g.driveLetter[i], i));
        driveFree.push_back(addElement(this, kSlotParts[FreeSpacePart].element, palette::DarkBlue,
                                       g.driveFree[i], i));
        driveLetters.back()->hide();
        driveFree.back()->hide();
    }
    driveRow_.show(driveLetters, driveFree);
}

const MonitorWindow::PlacedElement* MonitorWindow::placed(const Element* e) const {
    const auto found = std::find_if(elements_.begin(), elements_.end(),
                                    [e](const PlacedElement& p) { return p.widget == e; });
    return found == elements_.end() ? nullptr : &*found;
}

Element& MonitorWindow::slotElement(SlotPart part, int slot) const {
    return *(this->*kSlotParts[part].elements)[static_cast<std::size_t>(slot)];
}

void MonitorWindow::setCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    applyWindowFlags();
}

void MonitorWindow::applyWindowFlags() {
    // A tool window stays out of the task bar; there is no maximise or close box, and only a
    // window minimised for want of a tray may be minimised (window managers that obey the
    // hints refuse to minimise any other).
    Qt::WindowFlags flags =
        (minimisedForLack_ ? Qt::Window | Qt::WindowMinimizeButtonHint : Qt::Tool) |
        Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!hasTitleBar())
        flags |= Qt::FramelessWindowHint;
    if (settings_.onTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags == windowFlags())
        return;
    QWindow* native = windowHandle();
    if (native == nullptr) {
        // Qt keeps a window's place across new flags as one that includes the frame, and the
        // window manager would then put the frame, not the inside, at the stored point.
        setWindowFlags(flags);
        placeInside();
        return;
    }
    // A shown window changes its flags in place: recreating it would move and flash it.
    overrideWindowFlags(flags);
    native->setFlags(flags);
}

void MonitorWindow::setLeftTwips(double left) {
    window_.left = boundedTwips(left);
    placeInside();
}

void MonitorWindow::setTopTwips(double top) {
    window_.top = boundedTwips(top);
    placeInside();
}

// The place is that of the window's inside, as the window system places a window it has not
// framed yet; move() would place the frame once there is one, and each save and start would
// shift the window by the frame.
void MonitorWindow::placeInside() {
    // The division drops any part of a pixel, but window_ keeps it. The move event that follows
    // finds the same pixel and leaves the twips alone.
    setGeometry(QRect(QPoint(window_.left / kTwipsPerPixel, window_.top / kTwipsPerPixel), size()));
}

// The window manager moves the window too (a drag, its own placing); the place follows it, while
// a place the program set keeps the twips it was given.
void MonitorWindow::moveEvent(QMoveEvent* event) {
    const QPoint inside = geometry().topLeft();
    if (inside.x() != window_.left / kTwipsPerPixel)
        window_.left = boundedTwips(inside.x() * kTwipsPerPixel);
    if (inside.y() != window_.top / kTwipsPerPixel)
        window_.top = boundedTwips(inside.y() * kTwipsPerPixel);
    QWidget::moveEvent(event);
}

// Each border is the pixel difference between frame and inside, converted to twips. With the frame
// at x 100 and the inside at 104, the left edge moves out by 4 pixels; a frame 300 wide around an
// inside of 292 adds 8 pixels to the width.
TwipRect MonitorWindow::outerTwips() const {
    // Until the window manager has framed the window, its frame is the window itself.
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    return {window_.left - (inside.left() - frame.left()) * kTwipsPerPixel,
            window_.top - (inside.top() - frame.top()) * kTwipsPerPixel,
            window_.width + (frame.width() - inside.width()) * kTwipsPerPixel,
            window_.height + (frame.height() - inside.height()) * kTwipsPerPixel};
}

TwipRect MonitorWindow::buttonRowTwips() const {
    return firstButtonRow->twips();
}

double MonitorWindow::dotsPerInch() const {
    const QScreen* s = screen();
    return s != nullptr ? s->logicalDotsPerInchY() : 96.0;
}

// No window grows beyond the screen, whatever size was stored.
void MonitorWindow::setWidthTwips(double width) {
    window_.width = std::min(boundedTwips(width, 0), screenWidthTwips());
    // A width of less than one pixel still gives Qt a one-pixel window, while window_ keeps the
    // smaller figure.
    setFixedWidth(std::max(1, window_.width / kTwipsPerPixel));
}

void MonitorWindow::setHeightTwips(double height) {
    window_.height = std::min(boundedTwips(height, 0), screenHeightTwips());
    setFixedHeight(std::max(1, window_.height / kTwipsPerPixel));
}

int MonitorWindow::screenWidthTwips() const {
    return platform_.display.screenSize().width() * kTwipsPerPixel;
}

int MonitorWindow::screenHeightTwips() const {
    return platform_.display.screenSize().height() * kTwipsPerPixel;
}

// Counts up from the screen's bottom in window heights: with topHeights 2, a height of 600 and a
// screen of 9000 twips, the top is 7800. It uses the current height, so set the height first.
double MonitorWindow::defaultTopTwips() const {
    return screenHeightTwips() - variant_.topHeights * window_.height;
}

// The copy and the limit come first because the steps after them read settings_. An interval of 40
// becomes 100, and the button then shows "0.1". The button shows the chosen interval even while
// the tick runs every second.
void MonitorWindow::changeSettings(const MonitorSettings& s) {
    settings_ = s;
    // A shorter interval would keep the machine busy refreshing figures no one can read.
    settings_.updateMs = std::max(s.updateMs, MonitorSettings::kShortestUpdateMs);
    applyTickInterval();
    buttons[IntervalButton]->setCaption(intervalCaption(settings_.updateMs));
    applyOnTop();
}

// The choice is made only when this runs, so it must be called again after the stopwatch or
// saverPending_ changes.
void MonitorWindow::applyTickInterval() {
    // The stopwatch, and a screen saver start waiting for its tick, need every second.
    tickTimer.setInterval(stopwatch_.running() || saverPending_ ? 1000 : settings_.updateMs);
}

void MonitorWindow::setDrives(std::vector<DriveSlot> list) {
    driveRow_.assign(std::move(list));
}

void MonitorWindow::readDriveList() {
    systemDrives_ = platform_.drives.driveList();
}

// Closing a Qt::Tool window does not by itself end a Qt program, so the quit is explicit. quit()
// only asks the event loop to end, so closeEvent still goes on to accept the event.
void MonitorWindow::queryUnload() {
    tray_.hide();
    QCoreApplication::quit();
}

void MonitorWindow::closeEvent(QCloseEvent* event) {
    queryUnload();
    event->accept();
}

} // namespace monitor
