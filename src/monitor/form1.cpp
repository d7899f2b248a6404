/*
 * Builds the main window and keeps its place, title bar and window flags. The constructor sets the
 * face colour and font, creates and wires the elements and the tray menu, and only then takes its
 * place from the variant's design geometry. Places and sizes are held in twips in window_ and
 * turned into pixels when applied to the widget. The caption, onTop_ and minimisedForLack_
 * together decide the window flags, so a change to one of them shows only after applyWindowFlags.
 * Closing the window removes the tray icon and ends the program.
 */
#include "monitor/form1.h"

#include "reminders/formremind.h"

#include <QWindow>

#include <QCloseEvent>
#include <QCoreApplication>

namespace monitor {

namespace {
// Blue sits in the high byte and red in the low one, the reverse of QRgb: 8388608 is 0x800000, a
// half-strength blue, and 12632256 is 0xC0C0C0.
constexpr std::uint32_t kDarkBlue = 8388608;
constexpr std::uint32_t kBlue = 16711680;
constexpr std::uint32_t kLightGrey = 12632256;
} // namespace

// The platform is copied but the variant is held by reference, so the Variant passed in must
// outlive the window.
Form1::Form1(const platform::Platform& platform, const Variant& variant)
    : Timer1(5000, true, [this] { monitorTick(); }),
      Timer2(500, false, [this] { sampleDialActivity(); }), platform_(platform), variant_(variant),
      caption_(variant.isBar ? QStringLiteral("PelmoBar") : QStringLiteral("PELMO")) {
    setObjectName(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kLightGrey));
    setPalette(pal);
    QFont f(platform_.display.drawingFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    createElements();
    createTrayMenu();
    wireTrayMenu();
    wireMouse();
    trayRecord.tip = QStringLiteral("Click for %1 Menu").arg(variant_.programName);
    setWindowIcon(QIcon(QStringLiteral(":/icons/pelmo.ico")));
    // Filled by position, in the order Picture, DisabledPicture, DownPicture, DragIcon.
    command1Pictures = {
        QIcon(QStringLiteral(":/icons/pelmonn.ico")), QIcon(QStringLiteral(":/icons/pelmor.ico")),
        QIcon(QStringLiteral(":/icons/pelmos.ico")), QIcon(QStringLiteral(":/icons/pelmosr.ico"))};
    setWindowTitle(caption_);
    applyWindowFlags();
    const TwipRect& w = variant_.design.window;
    window_ = {w.left, w.top, w.width, w.height};
    move(w.left / kTwipsPerPixel, w.top / kTwipsPerPixel);
    setFixedSize(w.width / kTwipsPerPixel, w.height / kTwipsPerPixel);
}

Form1::~Form1() {
    // The QPointer turns null if that window has already been destroyed, and deleting null does
    // nothing.
    delete formremind_.data(); // a window of its own, not a child
}

// The Qt parent owns the new element and deletes it, so the pointers kept in the members must not
// be deleted. No fonts are passed, so each element made here has glyph tables of its own.
Element* Form1::addElement(QWidget* parent, const QString& caption, std::uint32_t fore,
                           const TwipRect& where, const QString& tip) {
    auto* e = new Element(parent, platform_.display, caption, fore);
    e->setTwips(where);
    e->setToolTip(tip);
    return e;
}

void Form1::createElements() {
    const DesignGeometry& g = variant_.design;
    for (std::size_t i = 0; i < Line1.size(); ++i)
        Line1[i] = {g.bars[i].x, g.bars[i].y1, g.bars[i].y2, g.bars[i].widthPx, kLightGrey};

    panel3d3 = new GraphElement(this, platform_.display, Line1);
    panel3d3->setTwips(g.graph);
    panel3d3->setToolTip(QStringLiteral(
        "Left=Toggle Between CPU, FSR, or Dial-Up Graph  Right=Title Bar and Button Settings"));

    // The indices follow the order of Figure: time, date, memory, tasks.
    it[0] = addElement(this, QStringLiteral("Time"), kBlue, g.time,
                       QStringLiteral("Left=Windows Run Time  Right=Timer, Set Time, Properties"));
    it[1] = addElement(this, QStringLiteral("Date"), kDarkBlue, g.date,
                       QStringLiteral("Left=Minimize  Right=Set Date, Properties"));
    it[2] = addElement(this, QStringLiteral("Mem"), kDarkBlue, g.mem,
                       QStringLiteral("Left=Select Memory Displayed  Right=Properties"));
    it[3] = addElement(this, QStringLiteral("0"), kDarkBlue, g.tasks,
                       QStringLiteral("Left=Show Running Processes  Right=Properties"));

    Frame1 = addElement(this, QStringLiteral(" "), 0, g.frame1);
    Frame2 = addElement(this, QStringLiteral(" "), 0, g.frame2);
    Frame1->setBordered(false);
    Frame2->setBordered(false);
    const QString saveTip =
        QStringLiteral("Left= Save Current Settings  Right=Activate Screen Saver Now");
    const QString tips[8] = {
        QStringLiteral("Click to Toggle Stay On Top Setting"),
        QStringLiteral("Left=Shut Down Computer  Right=Forced ShutDown"),
        QStringLiteral("Left=ReStart (Alt Re-Logon)  Right=See Reminders"),
        QStringLiteral("Left=Quit %1  Right=Switch to %2")
            .arg(variant_.programName, variant_.partnerName),
        QStringLiteral("Click to Adjust Pelmo Update Interval"),
        QStringLiteral("Click to Change Options"),
        QStringLiteral("Left=Quick Access to More Features  Right=More Info Window"),
        variant_.isBar ? saveTip + QLatin1Char(' ') : saveTip,
    };
    const char* const captions = "TXRQ5OMS";
    // Buttons 0 to 3 go into Frame1 and 4 to 7 into Frame2, placed relative to their frame. They
    // are 255 wide but 240 apart, so neighbours overlap by 15 twips. Button 5, "O", spans 240 to
    // 495 in Frame2 and the next one starts at 480.
    for (int i = 0; i < 8; ++i) {
        const TwipRect where{240 * (i % 4), 0, 255, 255};
        lit[i] = addElement(i < 4 ? Frame1 : Frame2, QString(QLatin1Char(captions[i])), 0, where,
                            tips[i]);
    }

    // Command3 and Command2 run in parallel: index i is the letter and the free space of the same
    // slot. Slots start hidden, which usedSlots counts as unused.
    for (int i = 0; i < variant_.slotCount; ++i) {
        Command3.push_back(
            addElement(this, QStringLiteral("C"), kDarkBlue, g.driveLetter[i],
                       QStringLiteral("Left=Drive Info  Right=Properties and Drive Info")));
        Command2.push_back(addElement(
            this, QStringLiteral("FREE"), kDarkBlue, g.driveFree[i],
            QStringLiteral("Left=Open a File or Run A Program  Right=Properties and Drive Info")));
        Command3.back()->hide();
        Command2.back()->hide();
    }

    Label1 = addElement(this, QStringLiteral("0"), 0, g.label1);
    Label1->hide();
    Command1 = addElement(this, QStringLiteral("Command1"), 0, g.command1);
    Command1->hide();
}

void Form1::createTrayMenu() {
    mTray.setTitle(QStringLiteral("Tray Menu"));
    struct Item {
        const char* name;
        QString text;
        bool visible;
    };
    const Item items[] = {
        {"mShow", QStringLiteral("Show Pelmo Now"), true},
        {"mquitpelmo", QStringLiteral("Quit ") + variant_.programName, true},
        {"mblank2", QStringLiteral("-"), true},
        {"mMoreInfo", QStringLiteral("Open More Info Window"), true},
        {"mOptions", QStringLiteral("Set Pelmo Options"), true},
        {"mReminders", QStringLiteral("Access Reminders"), true},
        {"mQuickAccess", QStringLiteral("Access Pelmo Features"), true},
        {"mFile", QStringLiteral("Open a File or Quick File Manager"), true},
        {"mBlank1", QStringLiteral("-"), false},
        {"mDisconnect", QStringLiteral("Disconnect Dial-Up Network"), false},
        {"mblank", QStringLiteral("-"), true},
        {"mLog", QStringLiteral("Log On As Different User"), true},
        {"mRestart", QStringLiteral("Restart Windows"), true},
        {"mShutDown", QStringLiteral("Exit Windows (Shutdown)"), true},
        {"mblank3", QStringLiteral("-"), true},
        {"mScreenSaver", QStringLiteral("Start Screen Saver Now"), true},
    };
    for (const Item& item : items) {
        QAction* a =
            item.text == QLatin1String("-") ? mTray.addSeparator() : mTray.addAction(item.text);
        // The object name is what identifies an action later, as its text may change or, for
        // "Quit", depends on the variant.
        a->setObjectName(QLatin1String(item.name));
        a->setVisible(item.visible);
    }
}

QString Form1::readSetting(const QString& section, const QString& key,
                           const QString& fallback) const {
    return platform_.store.read(variant_.app, section, key, fallback);
}

// caption_ must be set before applyWindowFlags, which reads it to choose between a title bar and a
// frameless window.
void Form1::setCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    applyWindowFlags();
}

void Form1::applyWindowFlags() {
    // A tool window stays out of the task bar; there is no minimise, maximise or close box.
    Qt::WindowFlags flags =
        (minimisedForLack_ ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (caption_.isEmpty())
        flags |= Qt::FramelessWindowHint;
    if (onTop_)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags == windowFlags())
        return;
    // Null until Qt has created the native window; until then setWindowFlags has nothing on screen
    // to disturb.
    QWindow* native = windowHandle();
    if (native == nullptr) {
        setWindowFlags(flags);
        return;
    }
    // A shown window changes its flags in place: recreating it would move and flash it.
    overrideWindowFlags(flags);
    // overrideWindowFlags only records the flags in the widget, which keeps the comparison above
    // right next time; this call is what passes them to the window system.
    native->setFlags(flags);
}

// Gives back the stored twips, so values that are not whole pixels are not rounded by a trip
// through the widget.
TwipRect Form1::twips() const {
    return window_;
}

// The fraction is cut off, not rounded: 100.9 is stored as 100. The other axis keeps its present
// pixel position.
void Form1::setLeftTwips(double left) {
    window_.left = static_cast<int>(left);
    move(window_.left / kTwipsPerPixel, y());
}

void Form1::setTopTwips(double top) {
    window_.top = static_cast<int>(top);
    move(x(), window_.top / kTwipsPerPixel);
}

// The widget never gets narrower than one pixel, while window_ keeps the width asked for, even 0.
void Form1::setWidthTwips(double width) {
    window_.width = static_cast<int>(width);
    setFixedWidth(std::max(1, window_.width / kTwipsPerPixel));
}

void Form1::setHeightTwips(double height) {
    window_.height = static_cast<int>(height);
    setFixedHeight(std::max(1, window_.height / kTwipsPerPixel));
}

int Form1::screenWidthTwips() const {
    return platform_.display.screenSize().width() * kTwipsPerPixel;
}

int Form1::screenHeightTwips() const {
    return platform_.display.screenSize().height() * kTwipsPerPixel;
}

// Uses the current height, so set that first. With a screen of 9000 twips, a height of 750 and
// topHeights of 2, the top is 7500.
double Form1::defaultTopTwips() const {
    return screenHeightTwips() - variant_.topHeights * window_.height;
}

// Counts from slot 0 up to the first hidden letter: with 0, 1 and 3 shown and 2 hidden it gives 2.
// isHidden is asked rather than isVisible because the latter is false for every slot while the
// window itself is hidden.
int Form1::usedSlots() const {
    int n = 0;
    while (n < variant_.slotCount && !Command3[n]->isHidden())
        ++n;
    return n;
}

void Form1::queryUnload() {
    removeTrayIcon();
    QCoreApplication::quit();
}

// Quits explicitly because Qt does not count a Tool window among those whose closing ends the
// application.
void Form1::closeEvent(QCloseEvent* event) {
    queryUnload();
    event->accept();
}

} // namespace monitor
