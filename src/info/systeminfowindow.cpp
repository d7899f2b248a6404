/*
 * Runs the summary window: a fixed grid of captions and values, captions that act as buttons, and
 * a timer that renews the changing figures. The constructor lays the grid out from the tables at
 * the top; load must follow it to fill the values, start the timer and show the window. Filling
 * and refreshing both write into the same value labels. A detail list takes this window's place on
 * the screen while the window stays alive and hidden, and closing the list shows it again. The
 * last memory status is kept to be handed to such a list.
 */
#include "info/systeminfowindow.h"

#include "info/detailrows.h"
#include "monitor/elementaccessible.h"
#include "monitor/monitorsettings.h"
#include "monitor/variant.h"
#include "monitor/windowstyle.h"
#include "probes/statistics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace info {

using monitor::Element;
using monitor::TwipRect;
using palette::kTwipsPerPixel;

namespace {

// Positions and sizes here are in twips, and the constructor divides by kTwipsPerPixel to get the
// window's size.
constexpr TwipRect kWindow{0, 0, 7470, 6000};
// Smaller than the row height, so each row overlaps the next by 15 twips.
constexpr int kRowPitch = 240;
constexpr int kRowHeight = 255;
// The value column starts 15 twips before the full-width captions end.
constexpr int kValueLeft = 2520;
constexpr int kValueWidth = 4935;
constexpr int kCaptionWidth = 2535;
constexpr int kGroupWidth = 1095;
// Together with kSubWidth this reaches 2535, the right edge of the full-width captions, so both
// kinds of caption end at the same place.
constexpr int kSubLeft = 1080;
constexpr int kSubWidth = 1455;
constexpr int kRefreshMs = 15000;

// The row's number alone sets its height, so the order of the Row enumerators is the order on the
// screen: row 4 starts at 4 * 240 = 960.
int rowTop(std::size_t row) {
    return static_cast<int>(row) * kRowPitch;
}

TwipRect valueAt(std::size_t row) {
    return {kValueLeft, rowTop(row), kValueWidth, kRowHeight};
}

// The left column: full-width captions, and the second-level captions beside a group.
struct Caption {
    // Sets the height at which the caption stands and also the value that is spoken under its
    // text.
    SystemInfoWindow::Row row;
    // The untranslated source text; tr is applied when the label is made.
    const char* text;
    // True puts the caption to the right of a group caption, false lets it fill the column from
    // the left edge.
    bool beside;
};
// The macro only marks the texts for the translation tools, since a constant table cannot hold
// translated strings. Rows that have a command as their caption are not listed here but take their
// name from kCommands.
constexpr std::array<Caption, 18> kCaptions = {{
    {SystemInfoWindow::WindowsInfo, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Windows Info"),
     false},
    {SystemInfoWindow::SwapFile, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Swap File Sizes"),
     false},
    {SystemInfoWindow::DiskCacheSizes,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Disk Cache Sizes"), false},
    {SystemInfoWindow::CpuType, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "CPU Type"), false},
    {SystemInfoWindow::ComputerName, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Computer Name"),
     false},
    {SystemInfoWindow::UserName, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "User Name"), false},
    {SystemInfoWindow::WindowsDir, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Windows Directory"),
     false},
    {SystemInfoWindow::SystemDir,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Windows System Directory"), false},
    {SystemInfoWindow::TempDir, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Temp Directory"),
     false},
    {SystemInfoWindow::VideoDriver, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Driver"), true},
    {SystemInfoWindow::Resolution, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Resolution"), true},
    {SystemInfoWindow::Colors, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Colors"), true},
    {SystemInfoWindow::UserResources, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "User"), true},
    {SystemInfoWindow::GdiResources, "GDI", true},
    {SystemInfoWindow::TotalResources, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Total"), true},
    {SystemInfoWindow::TotalPhys, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Total Phys."), true},
    {SystemInfoWindow::PhysFree, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Phys. Free"), true},
    {SystemInfoWindow::PhysLoad, QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Phys Load"), true},
}};

// A caption that can be pressed. Its place is written out in twips and does not follow rowTop, so
// inserting or moving a row means changing these places too.
struct CommandLabel {
    SystemInfoWindow::Command command;
    const char* text;
    TwipRect where;
    const char* tip;
    // The value it names, where it stands beside one row that has no caption of its own.
    std::optional<SystemInfoWindow::Row> names;
};
// Labels are stored by their command, so the order of the entries is free, but each command needs
// its entry because createCommands attaches a handler to each of them. Memory and StartUp stand in
// the narrow group column and name no single value.
constexpr std::array<CommandLabel, SystemInfoWindow::CommandCount> kCommands = {{
    {SystemInfoWindow::DesktopCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Desktop"),
     {0, 960, kCaptionWidth, kRowHeight},
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Click to Show Some Common Desktop Settings"),
     SystemInfoWindow::Shell},
    {SystemInfoWindow::KeyboardCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Keyboard"),
     {0, 1200, kCaptionWidth, kRowHeight},
     QT_TRANSLATE_NOOP("info::SystemInfoWindow",
                       "Click to See If Your Keyboard Settings are Registering Correctly"),
     SystemInfoWindow::Keyboard},
    {SystemInfoWindow::MemoryCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Memory"),
     {0, 4080, kGroupWidth, 375},
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Click to Get More Memory Details"),
     {}},
    {SystemInfoWindow::StartUpCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "StartUp"),
     {0, 4440, kGroupWidth, 375},
     QT_TRANSLATE_NOOP(
         "info::SystemInfoWindow",
         "Click to Get a List of Programs That Automatically Run When The Computer Starts "),
     {}},
    {SystemInfoWindow::ProcessesCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Running Processes"),
     {0, 4800, kCaptionWidth, kRowHeight},
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Click for More Info on Running Processes"),
     SystemInfoWindow::Processes},
    {SystemInfoWindow::DrivesCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Disk Drives"),
     {0, 5040, kCaptionWidth, kRowHeight},
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Click for More Detailed Disk Drive Info"),
     SystemInfoWindow::DiskDrives},
    {SystemInfoWindow::TimeCommand,
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Time and Date"),
     {0, 5280, kCaptionWidth, kRowHeight},
     QT_TRANSLATE_NOOP("info::SystemInfoWindow", "Click for Date/Time Info"),
     SystemInfoWindow::TimeAndDate},
}};

// The resource rows: their bar and the free-resources selector they show.
struct ResourceRow {
    SystemInfoWindow::Row row;
    // Index into bars, the coloured strips behind the values.
    std::size_t bar;
    // Passed to freeSystemResources to choose which percentage is read.
    int selector;
};
// The selectors run against the order of the bars, 2, 1, 0 beside 0, 1, 2, so neither number can
// stand in for the other.
constexpr std::array<ResourceRow, 3> kResources = {{
    {SystemInfoWindow::UserResources, 0, 2},
    {SystemInfoWindow::GdiResources, 1, 1},
    {SystemInfoWindow::TotalResources, 2, 0},
}};

// The six swap and cache counters, in the order they are read.
constexpr std::array<const char*, CacheCounterCount> kCacheCounters = {
    "VMM\\cpgDiskcache", "VMM\\cpgDiskcacheMac",  "VMM\\cpgDiskcacheMin",
    "VMM\\cpgSwapfile",  "VMM\\cpgSwapfileInUse", "VMM\\cpgDiskcacheMid",
};

} // namespace

// The window has no parent, and its flags ask for a title bar without a close button; the button
// made below is there for closing it. Nothing is read from the machine for the values yet.
SystemInfoWindow::SystemInfoWindow(monitor::InfoHost& form)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form),
      platform_(form.platform()) {
    setObjectName(QStringLiteral("systemInfoWindow"));
    setWindowTitle(tr("DOS and Windows Information"));
    form_.addHelpKey(*this, QStringLiteral("information"));
    monitor::styleWindow(*this, platform_.display);
    setFixedSize(kWindow.width / kTwipsPerPixel, kWindow.height / kTwipsPerPixel);
    createRows();
    createCommands();
    closeButton = new QPushButton(tr("Click To Close This Window"), this);
    closeButton->setGeometry(palette::toPixels(0, 5520, 7455, 495));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    monitor::speakShownChildrenOnly(*this, monitor::ChildOrder::Place);
    monitor::closeOnEscape(*this);
    monitor::pressFocusedOnEnter(*this);
    // The timer is only set up here. It starts in load, once the first figures are in, and stops
    // when the window closes.
    refreshTimer.setInterval(kRefreshMs);
    connect(&refreshTimer, &QTimer::timeout, this, [this] { refreshInfo(); });
}

SystemInfoWindow::~SystemInfoWindow() = default;

// The element is created with this window as its parent, and the pointers kept in values, bars and
// commands are not deleted by hand anywhere in this class.
Element* SystemInfoWindow::label(const QString& caption, std::uint32_t colour,
                                 const TwipRect& where) {
    auto* e = new Element(this, platform_.display, caption, colour);
    e->setTwips(where);
    return e;
}

// The spoken names are put together in three steps: the plain captions, the group's word in front
// of them, then the texts of the commands. The value labels are made last because they need the
// finished names and have to lie above the bars.
void SystemInfoWindow::createRows() {
    // A screen reader hears each value under its caption ("Computer Name", "Video Driver"): the
    // captions themselves stay out of its tree.
    std::array<QString, RowCount> names;
    for (const Caption& c : kCaptions) {
        label(tr(c.text), palette::DarkBlue,
              c.beside ? TwipRect{kSubLeft, rowTop(c.row), kSubWidth, kRowHeight}
                       : TwipRect{0, rowTop(c.row), kCaptionWidth, kRowHeight})
            ->setSpokenRole(QAccessible::NoRole);
        names[c.row] = tr(c.text);
    }
    // Three rows high, the leading blanks wrapped the word onto the group's middle row; a
    // caption centred in the group's height stands there by itself.
    const int groupHeight = kRowHeight + 2 * kRowPitch;
    // Puts one tall caption beside several rows: 255 + 2 * 240 = 735 twips cover three of them. It
    // also prefixes the names of those rows, so it has to run after the loop that sets them.
    const auto group = [&](const QString& caption, Row first, Row last) {
        label(caption, palette::DarkBlue, {0, rowTop(first), kGroupWidth, groupHeight})
            ->setSpokenRole(QAccessible::NoRole);
        // Both ends are included, so the rows of a group must follow one another in the Row
        // enumeration.
        for (std::size_t row = first; row <= last; ++row)
            names[row] = caption + QLatin1Char(' ') + names[row];
    };
    group(tr("Video"), VideoDriver, Colors);
    group(QStringLiteral("               FSR").trimmed(), UserResources, TotalResources);
    // The bars lie behind the see-through value labels of their rows.
    for (const ResourceRow& r : kResources) {
        // The bar starts as a strip 15 twips wide at the left edge of its value; showResources
        // gives it its real length and colour.
        bars[r.bar] = label({}, palette::Black, {kValueLeft, rowTop(r.row), 15, kRowHeight});
        // Its length is the figure in front of it, which says it.
        bars[r.bar]->setSpokenRole(QAccessible::NoRole);
    }
    // The third bar starts out white instead, until its first percentage has been read.
    bars[2]->setBackColor(palette::White);
    for (const CommandLabel& c : kCommands) {
        // Fills the names of rows without a caption of their own, with the text of the command
        // beside them.
        if (c.names)
            names[*c.names] = tr(c.text);
    }
    for (std::size_t row = 0; row < RowCount; ++row) {
        // This text stays on a row whose fact cannot be read, because the functions that fill the
        // rows mostly skip such a fact.
        values[row] = label(tr("Unknown"), palette::DarkBlue, valueAt(row));
        // Without this the value would cover the bar behind it.
        values[row]->setSeeThrough(true);
        // Read by its row's caption: "Computer Name", then what it shows.
        values[row]->setAccessibleName(names[row]);
    }
}

void SystemInfoWindow::createCommands() {
    for (const CommandLabel& c : kCommands) {
        Element* e = label(tr(c.text), palette::CommandRed, c.where);
        QString tip = tr(c.tip);
        if (c.command == KeyboardCommand && form_.variant().isBar)
            tip += QLatin1Char(' ');
        e->setToolTip(tip);
        e->setCursor(Qt::PointingHandCursor);
        // The element is a plain label, so it has to be told to take the keyboard and to present
        // itself to a screen reader as a button, just as the cursor does for the mouse.
        e->setKeyboardPressable(true);
        e->setSpokenRole(QAccessible::PushButton);
        commands[c.command] = e;
    }
    // Writes into the labels stored by the loop above and so must come after it.
    const auto on = [this](Command c, std::function<void()> f) {
        commands[c]->onClick = std::move(f);
    };
    on(DesktopCommand, [this] { openDetail(Detail::Desktop); });
    on(KeyboardCommand, [this] { showKeyboardState(); });
    on(MemoryCommand, [this] { openDetail(Detail::Memory); });
    on(StartUpCommand, [this] { openDetail(Detail::StartUp); });
    on(ProcessesCommand, [this] { openDetail(Detail::RunningProcesses); });
    on(DrivesCommand, [this] { openDetail(Detail::DiskDrives); });
    // The time has no detail list here; the click is passed on to the host window as one of its
    // own commands.
    on(TimeCommand, [this] { form_.run(monitor::Command::RunTime, nullptr, std::nullopt); });
}

// Everything is filled and placed before show, so the window does not appear with its starting
// texts and then change.
void SystemInfoWindow::load() {
    fillSummary();
    refreshInfo();
    const QSize screen = platform_.display.screenSize();
    // Half of what the window leaves over goes on each side: a window 500 pixels wide on a screen
    // of 1920 starts at 710.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    refreshTimer.start();
    show();
}

void SystemInfoWindow::showMemory() {
    memory_ = platform_.memory.status();
    // After a failed reading the labels keep their last figures, but memory_ is now empty, and a
    // detail list opened next is handed no status.
    if (!memory_)
        return;
    const MemoryTexts t = memoryTexts(*memory_);
    values[TotalPhys]->setCaption(t.totalPhys);
    values[PhysFree]->setCaption(t.availPhys);
    values[PhysLoad]->setCaption(t.load);
}

// Fills the rows that are set once, when the window is loaded. Apart from the memory rows, the
// timer does not renew them.
void SystemInfoWindow::fillSummary() {
    platform::MachineFacts& m = platform_.machine;
    // A missing fact leaves the caption as it is, which after construction is "Unknown".
    const auto show = [this](Row row, const std::optional<QString>& text) {
        if (text)
            values[row]->setCaption(*text);
    };
    showMemory();
    // A version without a name is treated like no version, so the row does not go blank.
    if (const auto v = platform_.system.version(); v && !v->osName.isEmpty())
        values[WindowsInfo]->setCaption(v->osName);
    show(ComputerName, m.hostName());
    show(UserName, m.userName());
    show(WindowsDir, m.systemFolder());
    show(SystemDir, m.libraryFolder());
    if (const auto cpu = m.processor())
        values[CpuType]->setCaption(processorText(*cpu));
    // Driver, keyboard type and shell get an explicit word when they are missing, unlike the rows
    // above, which keep their starting text.
    values[VideoDriver]->setCaption(m.displayDriver().value_or(unknownValue()));
    if (const auto pixels = m.screenPixels())
        values[Resolution]->setCaption(resolutionText(*pixels));
    values[Colors]->setCaption(colourText(m.colourDepth()));
    values[Keyboard]->setCaption(m.keyboardType().value_or(unknownValue()));
    values[Shell]->setCaption(shellText(m.desktopShell()));
    values[TempDir]->setCaption(tempText(m.tempFolder()));
    // Mounts come and go while the monitor keeps the list it read at start.
    values[DiskDrives]->setCaption(driveLettersText(platform_.drives.driveList()));
}

void SystemInfoWindow::showResources() {
    for (const ResourceRow& r : kResources) {
        const auto percent = probes::freeSystemResources(platform_.counters, r.selector);
        // Without a reading the row keeps both its text and its bar, so the two still agree with
        // each other.
        if (!percent)
            continue;
        values[r.row]->setCaption(percentText(*percent));
        // Keeps the figure in front of its bar, which lies in the same place.
        values[r.row]->raise();
        // The multiplication has to come first in whole numbers: 4935 * 45 / 100 gives 2220 twips,
        // while 45 / 100 on its own would be 0.
        bars[r.bar]->setTwips(
            {kValueLeft, rowTop(r.row), kValueWidth * *percent / 100, kRowHeight});
        bars[r.bar]->setBackColor(resourceBarColour(*percent));
    }
}

void SystemInfoWindow::showThreads() {
    // Read in 64 bits: a busy machine runs more threads than 16 bits hold.
    const std::int64_t threads =
        probes::readStatData(platform_.counters, QStringLiteral("KERNEL\\Threads"));
    // The two numbers come from different sources, the host's process count and the thread
    // counter, and need not belong to exactly the same moment.
    values[Processes]->setCaption(processesText(form_.processCount(), threads));
}

void SystemInfoWindow::showCacheAndSwap() {
    CacheFigures bytes{};
    // One index serves both arrays, so kCacheCounters must keep the order of the CacheCounter
    // enumerators; otherwise sizes would appear under the wrong names.
    for (std::size_t i = 0; i < kCacheCounters.size(); ++i)
        bytes[i] = platform_.counters.read(QLatin1String(kCacheCounters[i]));
    // All the counters are read in either case; the version only decides whether the middle size
    // is shown.
    values[DiskCacheSizes]->setCaption(diskCacheText(bytes, form_.winVersion() == 98));
    values[SwapFile]->setCaption(swapFileText(bytes));
}

// Called once by load and then at each tick of the timer, also while a detail list hides this
// window.
void SystemInfoWindow::refreshInfo() {
    showResources();
    // Lets waiting events be handled before the remaining rows are read, so other handlers can run
    // in the middle of a refresh.
    QCoreApplication::processEvents();
    showMemory();
    showThreads();
    showCacheAndSwap();
    // Taken anew each time, so a changed clock or date setting shows at the next refresh.
    const monitor::MonitorSettings& s = form_.settings();
    values[TimeAndDate]->setCaption(timeDateText(platform_.clock.now(), s.clock24, s.dayFirst));
}

// The window is hidden and not closed, so closeEvent does not run, the timer goes on and memory_
// stays up to date behind the list.
void SystemInfoWindow::openDetail(Detail detail) {
    hide();
    // The assignment destroys a list still held from before, so there is one at most.
    detailList_ = std::make_unique<DetailListWindow>(platform_);
    detailList_->onClose = [this] { closeDetail(); };
    form_.addHelpKey(*detailList_, QStringLiteral("detail-lists"));
    // The namespace has to be written out, as the member function of the same name would otherwise
    // hide the free one.
    info::openDetail(*detailList_, detail, platform_, memory_);
    const QSize screen = platform_.display.screenSize();
    // Centred by the list's own size, which is read after the list has been filled.
    detailList_->move((screen.width() - detailList_->width()) / 2,
                      (screen.height() - detailList_->height()) / 2);
    detailList_->show();
}

// Releasing the pointer empties detailList_ at once, so detailList reports no list from here on,
// while the object itself is deleted later by the event loop.
void SystemInfoWindow::closeDetail() {
    // The list is inside its own close event: it goes once that is over.
    detailList_.release()->deleteLater();
    show();
}

// The state is read at the moment of the click and shown in a box, without a detail list and
// without hiding the summary.
void SystemInfoWindow::showKeyboardState() {
    platform_.dialogs.messageBox(keyboardMessage(platform_.machine.keyboardState()),
                                 platform::mb::Style::OkOnly, tr("KeyBoard"));
}

void SystemInfoWindow::closeEvent(QCloseEvent* event) {
    // Stopped first so that no further refresh is started for a window that has been closed; load
    // would start it again.
    refreshTimer.stop();
    QWidget::closeEvent(event);
}

} // namespace info
