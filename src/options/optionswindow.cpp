/*
 * Builds the Options window and its pages, and connects each button to the handler that applies
 * its group. The constructor takes the layout for the tower or the bar, makes the empty pages, and
 * lets each row of the page table fill its own. Frames are then fitted to the style, and load
 * comes last because it sets controls on all pages. From there the page buttons lead to showPage,
 * and a "Change" button passes its group to the monitor through f_. The order of buttons in each
 * array is shared with the value tables and handlers, so the two must change together.
 */
#include "options/optionswindow.h"

#include "monitor/variant.h"
#include "platform/platform.h"

#include "monitor/windowstyle.h"
#include "options/frames.h"
#include "options/twips.h"
#include "settings/schema.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace options {

using monitor::TwipRect;

namespace {

// The qualified name is needed: a bare place would find this function first and hide the one that
// takes four numbers.
void place(QWidget* w, const TwipRect& r) {
    options::place(w, r.left, r.top, r.width, r.height);
}

// The parent owns what these three helpers make, so nothing here is deleted by hand. The frame as
// parent also groups radio buttons: those in one frame exclude each other, those in different
// frames do not.
QGroupBox* frame(QWidget* parent, const QString& title, const TwipRect& r) {
    auto* f = new QGroupBox(title, parent);
    place(f, r);
    return f;
}

QRadioButton* radio(QWidget* parent, const QString& text, const TwipRect& r) {
    auto* b = new QRadioButton(text, parent);
    place(b, r);
    return b;
}

QPushButton* button(QWidget* parent, const QString& text, const TwipRect& r) {
    auto* b = new QPushButton(text, parent);
    place(b, r);
    return b;
}

// A frame set past its page's left edge hides its border there, but here its title starts at
// that edge and would lose its first letters: the frame starts at the edge, and what it holds
// stays where it was.
void keepTitlesInside(QWidget* page) {
    for (QGroupBox* f : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        // A frame at x -8 and 297 wide moves to 0 and becomes 289 wide, keeping its right edge. A
        // child at 16 inside it moves to 8, so it stays 8 from the page's edge.
        const int past = -f->x();
        if (past <= 0)
            continue;
        f->setGeometry(0, f->y(), f->width() - past, f->height());
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->move(w->x() - past, w->y());
    }
}

} // namespace

// The order of steps matters: pages before the functions that fill them, frames before they are
// fitted, and all controls before load.
OptionsWindow::OptionsWindow(monitor::OptionsHost& form, std::function<void()> openSaveSettings)
    : f_(form), layout_(form.variant().isBar ? OptionsLayout::bar() : OptionsLayout::tower()),
      openSaveSettings_(std::move(openSaveSettings)) {
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setWindowTitle(tr("Options"));
    f_.addHelpKey(*this, QStringLiteral("options"));
    monitor::closeOnEscape(*this);
    monitor::styleWindow(*this, f_.platform().display);
    setFixedSize(pixels(0, 0, layout_.width, layout_.height).size());
    // The loop variable is a reference to the pointer, so each new frame is stored in pages
    // itself. All five take the same place, and the filled background lets the raised one cover
    // what lies under it.
    for (QGroupBox*& page : pages) {
        page = frame(this, QStringLiteral(" "), {0, 480, 4335, 4815});
        page->setAutoFillBackground(true);
    }
    createPageButtons();
    // Calls the member function named in each row. The rows' order is therefore also the order in
    // which the controls are made, which Tab follows by default.
    for (const PageDef& d : pageTable())
        (this->*d.create)();
    for (QGroupBox* page : pages) {
        // This must come before fitIntoFrame, which limits the captions to the frame's inner
        // width: a frame narrowed afterwards could cut them off.
        keepTitlesInside(page);
        // The search goes through all levels below the page but leaves out the page itself, so
        // controls placed straight on a page, such as the drive lists, are not moved.
        for (QGroupBox* f : page->findChildren<QGroupBox*>()) {
            fitIntoFrame(f);
            // A screen reader would call a frame by its page's blank title, not its own.
            f->setAccessibleName(f->title().trimmed());
        }
    }
    // Made after the pages, it comes after their choices and "Change" buttons in Tab's order.
    closeButton = button(this, tr("Close This Window"), {0, 5280, 4335, 615});
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    monitor::pressFocusedOnEnter(*this);
    // Also chooses the first page, by calling showPage, and centres the window.
    load();
}

// Covered pages are hidden, not only behind: Tab would reach their controls, and Space change
// a setting the user cannot see.
void OptionsWindow::showPage(Page p) {
    page_ = p;
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(i == p);
    pages[p]->raise();
}

// One row for each page: its index, caption, button width in twips, tip and the function that
// fills it. The texts are only marked for translation here and pass through tr where the button is
// made, as the table is built once and holds plain text. A new page needs a row here and room in
// pages and pageButtons.
const std::array<OptionsWindow::PageDef, 5>& OptionsWindow::pageTable() {
    static const std::array<PageDef, 5> table{{
        {Drives, QT_TRANSLATE_NOOP("options::OptionsWindow", "Drives"), 855,
         QT_TRANSLATE_NOOP("options::OptionsWindow", "Click To See Drive Options"),
         &OptionsWindow::createDrivesPage},
        {Timing, "1", 615,
         QT_TRANSLATE_NOOP("options::OptionsWindow",
                           "Click To See Update Time, Memory Display, and Stay on Top Options"),
         &OptionsWindow::createTimingPage},
        {StartUp, "2", 615,
         QT_TRANSLATE_NOOP("options::OptionsWindow",
                           "Click To See StartUp Folder and Warn on Exit Options"),
         &OptionsWindow::createStartUpPage},
        {Display, "3", 615,
         QT_TRANSLATE_NOOP("options::OptionsWindow",
                           "Click To See Time Display, Reset, and Graph Options"),
         &OptionsWindow::createDisplayPage},
        {Reminders, QT_TRANSLATE_NOOP("options::OptionsWindow", "Remind"), 975,
         QT_TRANSLATE_NOOP("options::OptionsWindow", "Click To See Reminder Options"),
         &OptionsWindow::createRemindersPage},
    }};
    return table;
}

void OptionsWindow::createPageButtons() {
    // Left to right, each button over its neighbour's border, and "Save" last.
    constexpr int kSharedBorder = 15;
    constexpr int kHeight = 495;
    int left = 0;
    for (const PageDef& d : pageTable()) {
        // The first button is 855 wide, so the second starts at 840 and the third at 840 + 600 =
        // 1440. "Save" ends up at 3600 and, being 735 wide, reaches 4335, the width of the pages.
        QPushButton* b = button(this, tr(d.caption), {left, 0, d.buttonWidth, kHeight});
        b->setToolTip(tr(d.tip));
        // The page is copied into the handler, which runs long after the loop variable is gone.
        connect(b, &QPushButton::clicked, this, [this, p = d.page] { showPage(p); });
        pageButtons[d.page] = b;
        left += d.buttonWidth - kSharedBorder;
    }
    saveButton = button(this, tr("Save"), {left, 0, 735, kHeight});
    saveButton->setToolTip(tr("Click To Save Settings That You Changed"));
    connect(saveButton, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so it is tested first. The window closes in
        // either case.
        if (openSaveSettings_)
            openSaveSettings_();
        close();
    });
}

// Puts the lists, labels and button straight on the page, without an inner frame. The lists stay
// empty until loadDriveLists fills them.
void OptionsWindow::createDrivesPage() {
    QGroupBox* p = pages[Drives];
    place(new QLabel(tr("Local"), p), {360, 360, 855, 255});
    place(new QLabel(tr("Select Up To %1").arg(f_.variant().slotCount), p), {1200, 240, 1800, 255});
    place(new QLabel(tr("Network"), p), {3000, 360, 1095, 255});
    // A copy of the window's font, so the larger size reaches only the two lists.
    QFont big = font();
    big.setPointSize(12);
    const auto list = [&](const TwipRect& r) {
        auto* l = new QListWidget(p);
        place(l, r);
        // A click switches one drive on or off without clearing the others, so several can be
        // picked without a modifier key.
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setFont(big);
        return l;
    };
    localDrives = list({0, 840, 1815, 2730});
    networkDrives = list({2280, 840, 1935, 2730});
    // Stays hidden unless loadDriveLists finds a connected network drive to put in it.
    networkDrives->hide();
    // Their headings stand apart from them: a screen reader hears what each list holds.
    localDrives->setAccessibleName(tr("Local Drives"));
    networkDrives->setAccessibleName(tr("Network Drives"));
    disableNetBox = new QCheckBox(tr("Disable Net Drives"), p);
    // Above the Change button, where its caption has the width it needs.
    place(disableNetBox, {120, 3660, 4095, 255});
    // clicked reports only the user's action, not setChecked. That is why load calls netBoxClicked
    // itself after checking the box.
    connect(disableNetBox, &QCheckBox::clicked, this, [this] { netBoxClicked(); });
    drivesChangeButton = button(p, tr("Change"), {1920, 4080, 1455, 615});
    connect(drivesChangeButton, &QPushButton::clicked, this, [this] { changeDrives(); });
}

void OptionsWindow::createTimingPage() {
    QGroupBox* p = pages[Timing];
    const OptionsLayout& l = layout_;
    QGroupBox* update = frame(p, tr("Update-Seconds"), l.updateFrame);
    for (std::size_t i = 0; i < kUpdateSeconds.size(); ++i) {
        // Fills columns of four from the top down. The last choice, 30 seconds, has index 9 and so
        // lands in column 2, row 1, at left 1320 and top 600.
        const int column = static_cast<int>(i / 4);
        const int row = static_cast<int>(i % 4);
        updateChoices[i] = radio(update, QString::number(kUpdateSeconds[i]),
                                 {120 + 600 * column, 240 + 360 * row, 600, 255});
    }
    updateChangeButton = button(update, tr("Change"), l.updateChange);
    connect(updateChangeButton, &QPushButton::clicked, this, [this] { changeUpdateSeconds(); });

    QGroupBox* mem = frame(p, tr("Memory Display"), l.memFrame);
    // The captions must keep the order of kMemoryFigures, since load and changeMemoryFigure go by
    // position alone. The tops come from the layout because the bar spaces the rows differently.
    const std::array<const char*, 4> memCaptions{
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Free Memory K"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Used Memory %"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "SwapFile Size M"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "SwapFile Usage M")};
    for (std::size_t i = 0; i < memoryChoices.size(); ++i)
        memoryChoices[i] = radio(mem, tr(memCaptions[i]), {240, l.memTops[i], 2400, 255});
    memoryChangeButton = button(mem, tr("Change"), l.memChange);
    connect(memoryChangeButton, &QPushButton::clicked, this, [this] { changeMemoryFigure(); });

    QGroupBox* top = frame(p, tr("Stay on Top"), l.onTopFrame);
    // Index 0 means on top and index 1 means not; load and changeOnTop rely on this.
    onTopChoices[0] = radio(top, tr("Stay on Top"), l.onTop[0]);
    onTopChoices[1] = radio(top, tr("Do Not Stay on Top"), l.onTop[1]);
    onTopChangeButton = button(top, tr("Change"), l.onTopChange);
    connect(onTopChangeButton, &QPushButton::clicked, this, [this] { changeOnTop(); });
}

void OptionsWindow::createStartUpPage() {
    QGroupBox* p = pages[StartUp];
    const OptionsLayout& l = layout_;
    // Only the bar's layout has this frame. The choices must stay in the order More, Less, Reset,
    // which changeBarHeight maps to its actions by position.
    if (l.barHeightFrame) {
        QGroupBox* height = frame(p, tr("Adjust Bar Height"), *l.barHeightFrame);
        barHeightChoices[0] = radio(height, tr("More"), {240, 240, 1695, 255});
        barHeightChoices[1] = radio(height, tr("Less"), {240, 600, 1695, 255});
        barHeightChoices[2] = radio(height, tr("Reset"), {2160, 240, 1695, 255});
        barHeightChangeButton = button(height, tr("Change"), {2280, 600, 1215, 375});
        connect(barHeightChangeButton, &QPushButton::clicked, this, [this] { changeBarHeight(); });
    }
    QGroupBox* start = frame(p, tr("Add to StartUp Folder"), l.startFrame);
    // The order matches StartPelmo, StartPelmoBar and StartNone, and the list of programs in
    // changeStartUp. The captions are not read back, so translating None does no harm to the
    // choice.
    const std::array<QString, 3> names{QStringLiteral("Pelmo"), QStringLiteral("PelmoBar"),
                                       tr("None")};
    for (std::size_t i = 0; i < startUpChoices.size(); ++i)
        startUpChoices[i] = radio(start, names[i], l.start[i]);
    startUpChangeButton = button(start, tr("Change"), l.startChange);
    connect(startUpChangeButton, &QPushButton::clicked, this, [this] { changeStartUp(); });

    QGroupBox* warn = frame(p, tr("Warn Exit/Restart"), l.warnFrame);
    // The warning and graph choices share one array, filled from two pages and indexed by name.
    // Both pages must have been made before load checks one of each.
    warnAndGraphChoices[WarnYes] = radio(warn, tr("Yes Warn"), l.warn[0]);
    warnAndGraphChoices[WarnNo] = radio(warn, tr("No Don't Warn"), l.warn[1]);
    warnChangeButton = button(warn, tr("Change"), l.warnChange);
    connect(warnChangeButton, &QPushButton::clicked, this, [this] { changeWarnExit(); });
}

void OptionsWindow::createDisplayPage() {
    QGroupBox* p = pages[Display];
    const OptionsLayout& l = layout_;
    QGroupBox* time = frame(p, tr("Time "), {240, 360, 1815, 1815});
    // Index 1 is the 24-hour clock, and for the date below index 1 puts the day first. load turns
    // the two settings into these indices.
    clockChoices[0] = radio(time, QStringLiteral("H:MM A/P"), {120, 240, 1575, 255});
    clockChoices[1] = radio(time, QStringLiteral("HH:MM (24H)"), {120, 720, 1575, 255});
    clockChangeButton = button(time, tr("Change"), {360, 1320, 1215, 375});
    // The time and date buttons apply their setting right here and, unlike the other "Change"
    // buttons, leave the window title as it is.
    connect(clockChangeButton, &QPushButton::clicked, this, [this] {
        f_.editSettings(
            [this](monitor::MonitorSettings& s) { s.clock24 = clockChoices[1]->isChecked(); });
    });
    QGroupBox* date = frame(p, tr("Date"), {2400, 360, 1815, 1815});
    dateChoices[0] = radio(date, QStringLiteral("M/DD/YY"), {120, 240, 1575, 255});
    dateChoices[1] = radio(date, QStringLiteral("DD/MM/YY"), {120, 720, 1575, 255});
    dateChangeButton = button(date, tr("Change"), {240, 1320, 1215, 375});
    connect(dateChangeButton, &QPushButton::clicked, this, [this] {
        f_.editSettings(
            [this](monitor::MonitorSettings& s) { s.dayFirst = dateChoices[1]->isChecked(); });
    });

    // The two reset buttons act at once, with no choice to make first, and also delete the stored
    // values. Their width comes from the layout.
    resetFontsButton = button(p, tr("Reset Fonts"), {360, 2400, l.resetWidth, 375});
    resetFontsButton->setToolTip(tr("Reset All Fonts To Default"));
    connect(resetFontsButton, &QPushButton::clicked, this, [this] { resetFonts(); });
    resetColoursButton = button(p, tr("Reset Colors"), {2520, 2400, l.resetWidth, 375});
    resetColoursButton->setToolTip(tr("Reset All ColorsTo Default"));
    connect(resetColoursButton, &QPushButton::clicked, this, [this] { resetColours(); });

    QGroupBox* graph = frame(p, tr("Show CPU, FSR, or Dial-Up in Graph"), l.graphFrame);
    graph->setToolTip(tr("Show The Old 16-Bit Free System Resources, CPU Usage, or "
                         "Dial-Up Adapter  info (Win98 or newer Only)"));
    // With a frame of their own, these three exclude each other without touching the warning
    // choice in the same array.
    warnAndGraphChoices[GraphCpu] = radio(graph, QStringLiteral("CPU"), l.graph[0]);
    warnAndGraphChoices[GraphFsr] = radio(graph, QStringLiteral("FSR"), l.graph[1]);
    warnAndGraphChoices[GraphDialUp] = radio(graph, tr("Dial-Up Adapter"), l.graph[2]);
    warnAndGraphChoices[GraphDialUp]->setToolTip(
        tr("Dial-Up Adapter Activity (Win98 or Newer ONLY)"));
    // The tray box has no button of its own: the graph's "Change" applies it together with the
    // source.
    trayDialBox = new QCheckBox(tr("Tray Icon for Dial Up Adapter"), graph);
    place(trayDialBox, l.graph[3]);
    trayDialBox->setToolTip(tr("Check for Tray Icon to Indicate Dial-Up Adapter Activity"));
    graphChangeButton = button(graph, tr("Change"), l.graphChange);
    connect(graphChangeButton, &QPushButton::clicked, this, [this] { changeGraph(); });
}

void OptionsWindow::createRemindersPage() {
    QGroupBox* r = frame(pages[Reminders], tr("Reminder Settings"), {120, 360, 4095, 4335});
    // The captions follow kRemindMinutes, from 0 for off to 60 for an hour, and changeReminders
    // looks up the minutes by position.
    const std::array<const char*, 6> captions{
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Disable Reminder Checking"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Check Reminders Every 5 Minutes"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Check Reminders Every 10 Minutes"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Check Reminders Every 15 Minutes"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Check Reminders Every Half Hour"),
        QT_TRANSLATE_NOOP("options::OptionsWindow", "Check Reminders Every Hour")};
    for (std::size_t i = 0; i < remindChoices.size(); ++i) {
        // Rows are 480 apart: the sixth starts at 360 + 480 * 5 = 2760 and ends at 3015, clear of
        // the button at 3600.
        remindChoices[i] =
            radio(r, tr(captions[i]), {240, 360 + 480 * static_cast<int>(i), 3735, 255});
    }
    // Only a starting state, as load then checks the button for the current interval.
    remindChoices[0]->setChecked(true);
    remindChangeButton = button(r, tr("Change"), {720, 3600, 2775, 495});
    connect(remindChangeButton, &QPushButton::clicked, this, [this] { changeReminders(); });
}

} // namespace options
