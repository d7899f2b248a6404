/*
 * These tests cover the summary of system facts, the detail lists opened from it and the drive
 * reports. InfoMonitor connects the windows to a monitor form, whose facts come from a machine the
 * tests fill in beforehand. Data goes from there into row texts and list rows when a window opens,
 * or on a refresh, so a fact has to be set before the opening that should show it. Opening a
 * detail list hides the summary, and closing the list brings the same summary back. Message boxes
 * are recorded by the machine, except in the one test that runs the real Qt dialogs.
 */
#include "info/detailrows.h"
#include "info/infowindows.h"
#include "info/summarytext.h"
#include "linux/qtdialogs.h"
#include "monitor.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using info::DetailListWindow;
using info::SystemInfoWindow;

namespace {

// A monitor window with its information windows connected as the program connects them.
struct InfoMonitor : Monitor {
    // The callbacks capture this, so the fixture must not be moved. They use the windows member,
    // which is already built when this body runs and is destroyed before the form in the base.
    explicit InfoMonitor(const monitor::Variant& v = monitor::Variant::tower()) : Monitor(v) {
        monitor::MonitorWindow::Windows w;
        w.info = [this] { windows.showInfo(); };
        w.driveReport = [this](const QString& root) { windows.showDriveReport(root); };
        form.connectWindows(std::move(w));
        machine.drives.list = {"c: [/]", "d: [/home]"};
        // The Monitor base was built before the drive list was set, so the form has to read it
        // again.
        form.readDriveList();
    }
    // Goes through the form's own callback, as a user's request does, and so opens the window or
    // brings the open one forward.
    SystemInfoWindow& summary() {
        form.showInfoWindow();
        return *windows.summary();
    }
    // Runs the command's handler without a mouse event. The command must be one that opens a list,
    // because the pointer is dereferenced, and the reference holds only until that list closes.
    DetailListWindow& open(SystemInfoWindow::Command c) {
        summary().commands[c]->onClick();
        return *windows.summary()->detailList();
    }
    // Takes a reference to the form, which is a base member and therefore exists before this one.
    info::InfoWindows windows{form};
};

// Reads the displayed text of the rows from top to bottom, which is not the same as the accessible
// text of a row.
QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Selects the row from code in place of a mouse click. Qt signals a change of the current row, so
// choosing the row that is already current does nothing.
void click(DetailListWindow& w, DetailListWindow::ListIndex list, int row) {
    w.lists[list]->setCurrentRow(row);
}

} // namespace

TEST(InfoWindows, TheSummaryOpensOnTheMButtonsRightPressAndTheTrayItem) {
    InfoMonitor m;
    // The first argument 2 is the right mouse button; a left press on the same button has another
    // purpose.
    m.form.buttons[monitor::FeaturesButton]->onPress(2, 0);
    ASSERT_NE(m.windows.summary(), nullptr);
    EXPECT_TRUE(m.windows.summary()->isVisible());
    EXPECT_EQ(m.windows.summary()->windowTitle(), "DOS and Windows Information");
    SystemInfoWindow* first = m.windows.summary();
    seam(m.form).tray().item(monitor::TrayItem::MoreInfo)->trigger();
    EXPECT_EQ(m.windows.summary(), first); // opening again makes no second window
    int shown = 0;
    // Searching the application's top-level windows finds a second visible window even if the
    // summary() pointer did not know of it.
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->objectName() == "systemInfoWindow" && w->isVisible();
    EXPECT_EQ(shown, 1);
}

TEST(InfoWindows, AMinimisedWindowComesBackOnTheNextOpen) {
    InfoMonitor m;
    // The summary, and a list that hides the summary while it is shown.
    const std::function<QWidget&()> opened[] = {
        [&]() -> QWidget& { return m.summary(); },
        [&]() -> QWidget& { return m.open(SystemInfoWindow::MemoryCommand); },
    };
    // Both ways of asking for the information window are tried on both windows, four combinations
    // in all.
    const std::function<void()> opens[] = {
        [&] { m.form.buttons[monitor::FeaturesButton]->onPress(2, 0); },
        [&] { seam(m.form).tray().item(monitor::TrayItem::MoreInfo)->trigger(); },
    };
    for (const auto& open : opened) {
        for (const auto& again : opens) {
            // Opened anew in each round, because the round before has left the window restored and
            // active.
            QWidget& w = open();
            w.showMinimized();
            again();
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(w.isMinimized());
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            // Exactly one of the two may be seen: when the list is restored, the summary must stay
            // hidden behind it.
            EXPECT_EQ(m.windows.summary()->isVisible(), &w == m.windows.summary());
        }
        // Closing the list gives the summary back its place, so the fixture ends in its ordinary
        // state.
        if (m.windows.summary()->detailList() != nullptr)
            m.windows.summary()->detailList()->closeButton->click();
    }
}

TEST(InfoWindows, BothProgramsHaveTheSameWindowButOneTip) {
    InfoMonitor tower;
    InfoMonitor bar(monitor::Variant::bar());
    const QString tip = "Click to See If Your Keyboard Settings are Registering Correctly";
    EXPECT_EQ(tower.summary().commands[SystemInfoWindow::KeyboardCommand]->toolTip(), tip);
    // The two programs differ by one blank at the end of this tip, and the comparison is exact on
    // purpose.
    EXPECT_EQ(bar.summary().commands[SystemInfoWindow::KeyboardCommand]->toolTip(), tip + " ");
    EXPECT_EQ(bar.summary().size(), tower.summary().size());
}

TEST(InfoWindows, EveryRowShowsTheMachinesFact) {
    InfoMonitor m;
    m.runProcesses(77);
    // The tick lets the form count the 77 processes before the summary asks for the number.
    m.form.monitorTick();
    m.machine.counters.values["KERNEL\\Threads"] = {40000};
    // The counters hold bytes and the rows show K: 8 << 30 bytes divided by 1024 is 8388608K.
    m.machine.counters.values["VMM\\cpgSwapfile"] = {8ll << 30};
    m.machine.counters.values["VMM\\cpgSwapfileInUse"] = {1ll << 30};
    m.machine.counters.values["VMM\\cpgDiskcache"] = {3ll << 30};
    m.machine.counters.values["VMM\\cpgDiskcacheMin"] = {0};
    m.machine.counters.values["VMM\\cpgDiskcacheMac"] = {8ll << 30};
    m.machine.counters.values["VMM\\cpgDiskcacheMid"] = {4ll << 30};
    // The version selects the wording of the disk cache row; 98 gives the form with Min, Mid, Max
    // and Current.
    m.form.setWinVersion(98);
    const SystemInfoWindow& f = m.summary();
    const std::pair<SystemInfoWindow::Row, const char*> expected[] = {
        {SystemInfoWindow::WindowsInfo, "Test Linux"},
        {SystemInfoWindow::SwapFile, "Current Size: 8388608K    In Actual Use: 1048576K  "},
        {SystemInfoWindow::DiskCacheSizes, "Min=0K Mid=4194304K Max=8388608K Current=3145728K"},
        {SystemInfoWindow::CpuType, "8664 Test CPU TestVendor"},
        {SystemInfoWindow::Shell, "Shell=XFCE"},
        {SystemInfoWindow::Keyboard, "pc105, us"},
        {SystemInfoWindow::ComputerName, "testhost"},
        {SystemInfoWindow::UserName, "tester"},
        {SystemInfoWindow::WindowsDir, "/usr"},
        {SystemInfoWindow::SystemDir, "/usr/lib/x86_64-linux-gnu"},
        {SystemInfoWindow::TempDir, "/tmp/tester"},
        {SystemInfoWindow::VideoDriver, "i915"},
        {SystemInfoWindow::Resolution, "1920 x 1080 Pixels"},
        {SystemInfoWindow::Colors, "24 Bit True Color: 16.7 Million Colors"},
        {SystemInfoWindow::TotalPhys, "8,388,608K"},
        {SystemInfoWindow::PhysFree, "4,194,304K"},
        {SystemInfoWindow::PhysLoad, " 45%"},
        {SystemInfoWindow::Processes, "77  Processes Running (40000 Threads)"},
        {SystemInfoWindow::DiskDrives, "C,D"},
        {SystemInfoWindow::TimeAndDate, "10:15 A     12/13/26"},
    };
    for (const auto& [row, text] : expected)
        EXPECT_EQ(f.rowText(row), text) << row;
}

TEST(InfoWindows, FactsThatCannotBeReadShowTheirFailureValues) {
    InfoMonitor m;
    // All the facts are taken away before the summary opens, since its rows are filled at the
    // opening.
    auto& facts = m.machine.machine;
    facts.cpu = std::nullopt;
    facts.host = facts.user = facts.systemDir = facts.libraryDir = std::nullopt;
    facts.driver = facts.keyboard = facts.shell = std::nullopt;
    facts.pixels = std::nullopt;
    facts.depth = std::nullopt;
    // An empty string, not a missing value, is what leads to the text about the environment
    // variable.
    facts.temp.clear();
    m.machine.system.record = std::nullopt;
    m.machine.memory.memory = std::nullopt;
    const SystemInfoWindow& f = m.summary();
    // Each row has its own wording for a missing fact, with differences even in the capital of
    // "Unknown". Counters without values leave blanks in the swap row, while the thread count
    // falls back to 256.
    const std::pair<SystemInfoWindow::Row, const char*> expected[] = {
        {SystemInfoWindow::WindowsInfo, "Unknown"},
        {SystemInfoWindow::SwapFile,
         "Current Size: K    In Actual Use: K  "}, // the counters' preset
        {SystemInfoWindow::CpuType, "Unknown"},
        {SystemInfoWindow::Shell, "Shell=unknown"},
        {SystemInfoWindow::Keyboard, "unknown"},
        {SystemInfoWindow::ComputerName, "Unknown"},
        {SystemInfoWindow::WindowsDir, "Unknown"},
        {SystemInfoWindow::TempDir, "No TEMP Environment Variable Exists"},
        {SystemInfoWindow::VideoDriver, "unknown"},
        {SystemInfoWindow::Resolution, "Unknown"},
        {SystemInfoWindow::Colors, "XX Bit Unable to Determine"},
        {SystemInfoWindow::UserResources, "Unknown"},
        {SystemInfoWindow::TotalPhys, "Unknown"},
        {SystemInfoWindow::Processes, "0  Processes Running (256 Threads)"},
    };
    for (const auto& [row, text] : expected)
        EXPECT_EQ(f.rowText(row), text) << row;
}

TEST(InfoWindows, ClosingStopsTheRefreshAndOpeningReadsAnew) {
    InfoMonitor m;
    SystemInfoWindow& f = m.summary();
    EXPECT_TRUE(f.refreshTimer.isActive());
    // The pointer is cleared at once, although the window object itself is still waiting for its
    // deletion.
    f.closeButton->click();
    EXPECT_EQ(m.windows.summary(), nullptr);
    // Runs that deletion now, so the opening below has to build a window and cannot find the old
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m.form.showInfoWindow(); // a new window, read anew
    EXPECT_NE(m.windows.summary(), nullptr);
}

TEST(InfoWindows, TheRefreshKeepsTheChangingRowsCurrent) {
    InfoMonitor m;
    SystemInfoWindow& f = m.summary();
    // The clock and settings change after the opening, so the new text can only come from
    // refreshInfo().
    m.machine.clock.time = QDateTime(QDate(2027, 1, 2), QTime(23, 5));
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.clock24 = true;
        s.dayFirst = true;
    });
    // Version 95 selects the shorter wording of the cache row. Its numbers are blank here because
    // no counter was given a value.
    m.form.setWinVersion(95);
    f.refreshInfo();
    EXPECT_EQ(f.rowText(SystemInfoWindow::TimeAndDate), "23:05     02/01/27");
    EXPECT_TRUE(f.rowText(SystemInfoWindow::DiskCacheSizes).startsWith("Min: K   Max: "));
    m.form.setWinVersion(98);
    // 2048 * 1024 bytes must appear as 2048K, and the same open window must change to the wording
    // of version 98.
    m.machine.counters.values["VMM\\cpgDiskcacheMid"] = {2048 * 1024};
    f.refreshInfo();
    EXPECT_TRUE(f.rowText(SystemInfoWindow::DiskCacheSizes).contains("Mid=2048K"));
}

TEST(InfoWindows, ResourceBarsAreDrawnUnderTheirValuesAsWideAsTheFreeShare) {
    // Both sides of each limit are tried: below 30 is red, 30 to 59 yellow, 60 and above green.
    const std::pair<int, QColor> cases[] = {
        {29, Qt::red}, {30, Qt::yellow}, {59, Qt::yellow}, {60, Qt::green}};
    for (const auto& [percent, colour] : cases) {
        SCOPED_TRACE(percent);
        InfoMonitor m;
        // Key 2 feeds the User row, which varies, while the GDI row stays at 50 percent for the
        // check of text over the bar.
        m.machine.counters.resources = {{0, 50}, {1, 50}, {2, percent}};
        SystemInfoWindow& f = m.summary();
        EXPECT_EQ(f.rowText(SystemInfoWindow::UserResources), QStringLiteral(" %1%").arg(percent));
        // grab() paints the window into a picture, so the colours are checked as drawn and not as
        // stored.
        const QImage shot = f.grab().toImage();
        // Along the row's middle, clear of the centred value: the bar's colour up to its end.
        const QRect row = f.values[SystemInfoWindow::UserResources]->geometry();
        const int y = row.center().y();
        // The bar's right end in pixels: a row starting at 100 and 200 wide ends its bar at 100 +
        // 200 * 29 / 100 = 158 for 29 percent.
        const int end = row.left() + row.width() * percent / 100;
        // Samples are taken 3 pixels off the ends, which keeps clear of the border and of rounding
        // at the bar's end.
        EXPECT_EQ(shot.pixelColor(row.left() + 3, y), colour);
        EXPECT_EQ(shot.pixelColor(end - 3, y), colour);
        EXPECT_NE(shot.pixelColor(end + 3, y), colour);
        // At 50 %, the bar ends under the middle of its value, which is written over it.
        const QRect gdi = f.values[SystemInfoWindow::GdiResources]->geometry();
        EXPECT_EQ(shot.pixelColor(gdi.left() + 3, gdi.center().y()), Qt::yellow);
        EXPECT_NE(shot.pixelColor(gdi.right() - 3, gdi.center().y()), Qt::yellow);
        int written = 0; // dark blue ink on the yellow, inside the borders
        // Just the left half is searched, where the bar is yellow; the 2 pixels left out at the
        // sides belong to the border.
        for (int x = gdi.left() + 2; x < gdi.center().x() - 2; ++x) {
            for (int line = gdi.top() + 2; line < gdi.bottom() - 1; ++line)
                written += shot.pixelColor(x, line).red() < 200 ? 1 : 0;
        }
        // Yellow has full red, so pixels with less than 200 are ink. More than ten are asked for,
        // so that a stray pixel does not count as writing.
        EXPECT_GT(written, 10);
    }
}

TEST(InfoWindows, RowTextsOfTheirFacts) {
    // A "586" with nothing else known gets a general description. Once a second part is present
    // the parts are joined, and empty ones leave no blanks behind.
    EXPECT_EQ(info::processorText({"586", "", ""}), "Pentium Class or Newer");
    EXPECT_EQ(info::processorText({"586", "Family 5", ""}), "586 Family 5");
    EXPECT_EQ(info::processorText({"aarch64", "", ""}), "aarch64");
    // A depth that has no description still shows its number, as 5 does, whereas a missing depth
    // shows XX in its place.
    const std::pair<std::optional<int>, const char*> depths[] = {
        {32, "32 Bit True Color: More Than 4.2 Billion Colors!"},
        {24, "24 Bit True Color: 16.7 Million Colors"},
        {16, "16 Bit High Color: 65,536 Colors"},
        {15, "15 Bit High Color: 32,768 Colors"},
        {8, "8 Bit Standard Setting: 256 Colors"},
        {4, "4 Bit VGA (Not Enough): 16 Colors"},
        {5, "5 Bit Unable to Determine"},
        {std::nullopt, "XX Bit Unable to Determine"},
    };
    for (const auto& [bits, text] : depths)
        EXPECT_EQ(info::colourText(bits), text);
}

TEST(InfoWindows, ADetailListTakesTheSummarysPlaceUntilItCloses) {
    InfoMonitor m;
    // The two parts of an entry go into two columns side by side, the command with its arguments
    // unchanged.
    m.machine.machine.startup = {{"Mail Checker", "/usr/bin/mailcheck --quiet"},
                                 {"syncthing.service", "/usr/bin/syncthing serve"}};
    DetailListWindow& w = m.open(SystemInfoWindow::StartUpCommand);
    // Kept to show later that closing the list brings back this same object and not a new summary.
    const SystemInfoWindow* hidden = m.windows.summary();
    EXPECT_FALSE(m.windows.summary()->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Programs Loading At StartUp");
    EXPECT_EQ(w.upperHeaders[0]->caption(), "Program Name");
    EXPECT_EQ(w.upperHeaders[1]->caption(), "Name of Program File");
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperLeft]),
              (QStringList{"Mail Checker", "syncthing.service"}));
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperMiddle]),
              (QStringList{"/usr/bin/mailcheck --quiet", "/usr/bin/syncthing serve"}));
    // This list has two columns, so the third is hidden along with the space it would need.
    EXPECT_FALSE(w.lists[DetailListWindow::UpperRight]->isVisible());
    // The window must end less than one button height below its closing button: with y at 200 and
    // a height of 25, it has to be lower than 250.
    EXPECT_LT(w.height(), w.closeButton->y() + 2 * w.closeButton->height()); // shortened

    w.closeButton->click();
    EXPECT_EQ(m.windows.summary(), hidden); // the same window comes back
    EXPECT_EQ(m.windows.summary()->detailList(), nullptr);
    EXPECT_TRUE(m.windows.summary()->isVisible());
}

TEST(InfoWindows, RunningProcessesListNamesAndFoldersInStep) {
    InfoMonitor m;
    // The last two paths hold a line break and characters that change the writing direction. They
    // must not split a row or turn its text around.
    m.machine.processes.list = std::vector<platform::ProcessRecord>{
        {"/sbin/init", 1, 1},
        {"/usr/bin/my editor", 4, 42},
        {"/tmp/odd\nname", 1, 50},
        {QStringLiteral("/tmp/\u2067x/evil\u202Eexe.txt"), 1, 60}};
    DetailListWindow& w = m.open(SystemInfoWindow::ProcessesCommand);
    EXPECT_EQ(w.windowTitle(), "Running Processes");
    // The path is divided after its last slash, and the characters that cannot be shown plainly
    // become U+FFFD in either part.
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperLeft]),
              (QStringList{"init", "my editor", QStringLiteral("odd\uFFFDname"),
                           QStringLiteral("evil\uFFFDexe.txt")}));
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperMiddle]),
              (QStringList{"/sbin/", "/usr/bin/", "/tmp/", QStringLiteral("/tmp/\uFFFDx/")}));
    // Both directions are tried, as a selection in either list has to move the other to the same
    // row.
    click(w, DetailListWindow::UpperLeft, 1);
    EXPECT_EQ(w.lists[DetailListWindow::UpperMiddle]->currentRow(), 1);
    click(w, DetailListWindow::UpperMiddle, 2);
    EXPECT_EQ(w.lists[DetailListWindow::UpperLeft]->currentRow(), 2);
}

TEST(InfoWindows, MemoryDetailsListModulesOfTheClickedProcess) {
    InfoMonitor m;
    m.machine.counters.values["VMM\\cpgSwapfile"] = {2ll << 30};
    m.machine.counters.values["VMM\\cpgSwapfileInUse"] = {1ll << 20};
    m.machine.processes.list =
        std::vector<platform::ProcessRecord>{{"/sbin/init", 1, 1}, {"/usr/bin/bash", 5, 42}};
    // Modules are filed under the process number, here 42 for bash. Process 1 has no entry and so
    // stands for one whose modules cannot be read.
    m.machine.processes.moduleLists[42] = {
        {"bash", 1, 1200000}, {"libc.so.6", 12, 2000000}, {"gone.so (deleted)", 3, 4096}};
    // Opening the list shows the memory figures and the processes; the modules wait for a click.
    DetailListWindow& w = m.open(SystemInfoWindow::MemoryCommand);
    EXPECT_EQ(w.windowTitle(), "Memory Usage Info");
    EXPECT_EQ(w.lowerHeaders[0]->caption(), "Memory Info");
    // The last two rows are the swap counters in K: 2 << 30 bytes make 2097152 and 1 << 20 bytes
    // make 1024.
    EXPECT_EQ(rows(w.lists[DetailListWindow::LowerLeft]),
              (QStringList{" 45 Percent", "8,388,608 K", "4,194,304 K", "0 K", "0 K", " 2097152 K",
                           " 1024 K"}));
    // As many captions as there are figures, so that the two lower lists can be scrolled and
    // selected together.
    EXPECT_EQ(rows(w.lists[DetailListWindow::LowerRight]).size(), 7);
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperLeft]), (QStringList{" 1   init", " 5   bash"}));
    EXPECT_TRUE(w.lists[DetailListWindow::UpperMiddle]->isVisible() &&
                w.lists[DetailListWindow::LowerRight]->isVisible());

    click(w, DetailListWindow::UpperLeft, 1);
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperMiddle]),
              (QStringList{"bash", "libc.so.6", "gone.so (deleted)"}));
    // The count is padded with two blanks for a missing digit: 1 gets three blanks before it and
    // 12 gets one.
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperRight]),
              (QStringList{"   1    1200000", " 12    2000000", "   3    4096"}));
    // The upper lists of modules move together, and so do the two lower lists, independently of
    // the process list.
    click(w, DetailListWindow::UpperMiddle, 2);
    EXPECT_EQ(w.lists[DetailListWindow::UpperRight]->currentRow(), 2);
    click(w, DetailListWindow::LowerRight, 3);
    EXPECT_EQ(w.lists[DetailListWindow::LowerLeft]->currentRow(), 3);

    // A process whose maps cannot be read (it ended, or is another user's) shows no modules,
    // never those of the process clicked before.
    click(w, DetailListWindow::UpperLeft, 0);
    EXPECT_EQ(w.lists[DetailListWindow::UpperMiddle]->count(), 0);
    EXPECT_EQ(w.lists[DetailListWindow::UpperRight]->count(), 0);
}

TEST(InfoWindows, DiskDrivesListTypesAndReportTheClickedDrive) {
    InfoMonitor m;
    m.machine.drives.list = {"c: [/]", "d: [/media/usb stick]", "f: [/mnt/server]"};
    // The fixture read its own drives at construction, so the new list has to be read before the
    // window opens.
    m.form.readDriveList();
    m.machine.drives.drives['C'] = {"EXT4", 1ull << 30};
    m.machine.drives.drives['D'] = {"FAT32", 1ull << 30, false, true,
                                    platform::DriveType::Removable};
    m.machine.drives.drives['F'] = {"NFS4", 1ull << 30, true, false, platform::DriveType::Remote};
    DetailListWindow& w = m.open(SystemInfoWindow::DrivesCommand);
    EXPECT_EQ(w.windowTitle(), "Disk Drive Info (Click Letter for Details)");
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperMiddle]),
              (QStringList{"Hard Drive or other Local", "Floppy or other Removable",
                           "Network or other Remote"}));
    EXPECT_TRUE(m.machine.dialogs.shown.empty()); // nothing is read before a click

    click(w, DetailListWindow::UpperMiddle,
          0); // the type selects the drive, which shows its report
    EXPECT_EQ(w.lists[DetailListWindow::UpperLeft]->currentRow(), 0);
    EXPECT_EQ(w.upperHeaders[2]->caption(), "Drive C: Info");
    // A readable local drive fills eleven rows, the number that the next two clicks are measured
    // against.
    EXPECT_EQ(w.lists[DetailListWindow::UpperRight]->count(), 11);

    // Cancel is queued before the click, since the question is asked and answered while the click
    // is still running.
    m.machine.dialogs.answers = {platform::mb::Answer::Cancel};
    click(w, DetailListWindow::UpperLeft, 1);
    EXPECT_EQ(m.machine.dialogs.shown.back().title, "Insert Disk");
    EXPECT_EQ(w.lists[DetailListWindow::UpperRight]->count(), 11); // left as it was

    click(w, DetailListWindow::UpperLeft, 2);
    // The report of a network drive ends with one more row than the local one, 12 instead of 11.
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperRight]).last(), "Check Network Connection");
    EXPECT_EQ(w.lists[DetailListWindow::UpperRight]->count(), 12);
}

TEST(InfoWindows, DrivesAreThoseMountedWhenTheWindowsOpen) {
    InfoMonitor m; // the monitor read C and D at start
    m.machine.drives.list = {"c: [/]", "e: [/media/usb]"};
    // A record with nothing filled in is enough here: its default type is listed as a local hard
    // drive.
    m.machine.drives.drives['C'] = {};
    m.machine.drives.drives['E'] = {"VFAT", 1ull << 30, false, true,
                                    platform::DriveType::Removable};
    // The form still holds C and D from the start, so "C,E" shows that opening the summary reads
    // the drives anew.
    EXPECT_EQ(m.summary().rowText(SystemInfoWindow::DiskDrives), "C,E");
    DetailListWindow& w = m.open(SystemInfoWindow::DrivesCommand);
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperLeft]),
              (QStringList{"c: [/]", "e: [/media/usb]"}));
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperMiddle]),
              (QStringList{"Hard Drive or other Local", "Floppy or other Removable"}));
    w.closeButton->click();

    // The stick is gone and another is in: the next open shows that.
    m.machine.drives.list = {"c: [/]", "f: [/media/other]"};
    m.machine.drives.drives['F'] = m.machine.drives.drives['E'];
    m.machine.drives.drives.remove('E');
    DetailListWindow& again = m.open(SystemInfoWindow::DrivesCommand);
    EXPECT_EQ(rows(again.lists[DetailListWindow::UpperLeft]),
              (QStringList{"c: [/]", "f: [/media/other]"}));
    EXPECT_EQ(rows(again.lists[DetailListWindow::UpperMiddle]).last(), "Floppy or other Removable");
    // Closed first, because the row of drives is to be checked on a newly opened summary.
    m.windows.summary()->close();
    EXPECT_EQ(m.summary().rowText(SystemInfoWindow::DiskDrives), "C,F");
}

TEST(InfoWindows, ALongSerialInTheDriveReportKeepsItsLabelInView) {
    InfoMonitor m;
    m.machine.drives.list = {"c: [/]"};
    m.machine.drives.drives['C'] = {"EXT4", 1ull << 30};
    // Thirty-two characters are too wide for the column, which forces the list to shorten the row.
    m.machine.drives.drives['C'].serial = "0123456789ABCDEF0123456789ABCDEF";
    DetailListWindow& w = m.open(SystemInfoWindow::DrivesCommand);
    click(w, DetailListWindow::UpperLeft, 0);
    const QListWidget* report = w.lists[DetailListWindow::UpperRight];
    // Finds the row by its label at the end, as the value comes before the label in a report.
    const QList<QListWidgetItem*> found = report->findItems("Drive Serial#", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    // The text as the list draws it in the row's width, less the margins on either side.
    const int margin =
        report->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, report) + 1;
    // Repeats the shortening with the list's own font, mode and width. The result shows which end
    // of the text is given up.
    const QString drawn =
        report->fontMetrics().elidedText(found[0]->text(), report->textElideMode(),
                                         report->visualItemRect(found[0]).width() - 2 * margin);
    // Makes sure that the row really was shortened; otherwise the check of the label would prove
    // nothing.
    EXPECT_LT(drawn.size(), found[0]->text().size()); // it does not fit
    EXPECT_TRUE(drawn.endsWith("     Drive Serial#")) << drawn.toStdString();
    // The tip carries the whole text, so the part that is cut off can still be read.
    EXPECT_EQ(found[0]->toolTip(), "0123456789ABCDEF0123456789ABCDEF     Drive Serial#");
}

TEST(InfoWindows, DesktopSettingsFallBackToDefault) {
    InfoMonitor m;
    // One setting has a value and the other six have none, so a row that takes its neighbour's
    // value would be noticed.
    m.machine.machine.settings[platform::DesktopValue::DoubleClickSpeed] = "400";
    DetailListWindow& w = m.open(SystemInfoWindow::DesktopCommand);
    EXPECT_EQ(w.windowTitle(), "Some DeskTop Settings");
    EXPECT_EQ(rows(w.lists[DetailListWindow::UpperLeft]),
              (QStringList{"BorderWidth", "CursorBlinkRate", "MenuShowDelay", "Pattern",
                           "Wallpaper", "ScreenSaveTimeOut", "DoubleClickSpeed"}));
    EXPECT_EQ(
        rows(w.lists[DetailListWindow::UpperMiddle]),
        (QStringList{"Default", "Default", "Default", "Default", "Default", "Default", "400"}));
}

TEST(InfoWindows, KeyboardAndTimeCommandsShowMessagesOverTheSummary) {
    InfoMonitor m;
    // The second value of a lock key tells that it is held down. Scroll Lock has no reading, and
    // the repeat is given as a delay of 660 ms and an interval of 40 ms, which makes 1000 / 40 =
    // 25 per second.
    m.machine.machine.keys = {platform::LockKey{true, false}, platform::LockKey{true, true},
                              std::nullopt, platform::KeyRepeat{true, 660, 40}};
    SystemInfoWindow& f = m.summary();
    f.commands[SystemInfoWindow::KeyboardCommand]->onClick();
    // Stops the test before the box is read by index.
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "KeyBoard");
    EXPECT_EQ(m.machine.dialogs.shown[0].style, platform::mb::Style::OkOnly);
    // Num Lock is on but its key is held down, which reads as off.
    EXPECT_EQ(m.machine.dialogs.shown[0].text,
              "Caps Lock is   ON\n\rNum Lock is    OFF\n\rScroll Lock is  Unknown\n\r"
              "KeyBoard Delay is   660 ms\n\rKeyBoard Speed is  25 per second");
    // An empty reading leaves all five lines unknown: the three locks, the delay and the speed.
    EXPECT_EQ(info::keyboardMessage({}).count("Unknown"), 5);

    f.commands[SystemInfoWindow::TimeCommand]->onClick();
    EXPECT_EQ(m.machine.dialogs.shown.back().title, "Windows Timer");
    // Unlike a detail list, a message does not take the summary's place.
    EXPECT_TRUE(f.isVisible());
}

TEST(InfoWindows, ADriveLetterShowsItsReport) {
    InfoMonitor m;
    // The letter has to sit in the first slot, because the press below goes to the element of that
    // slot.
    m.useSlots({"C"});
    m.machine.drives.drives['C'] = {"EXT4", 1ull << 30};
    // A left press on the letter runs the driveReport callback set by the fixture, and the report
    // arrives as a message box instead of a list.
    m.form.driveLetters[0]->onPress(1, 0);
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "Drive C:\\");
    EXPECT_TRUE(m.machine.dialogs.shown[0].text.endsWith("EXT4           File System"));
}

TEST(InfoWindows, AMessageTallerThanTheScreenScrollsInAList) {
    QStringList paths;
    for (int i = 0; i < 3000; ++i)
        paths.append(QStringLiteral("/usr/bin/program%1").arg(i));
    int listed = 0;
    // Must be set up before the box opens, because messageBox() blocks. The timer fires inside the
    // box's own event loop and plays the user's part there.
    QTimer::singleShot(0, [&listed] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        const auto* list = box->findChild<QListWidget*>("messageLines");
        // -1 separates a box without a list from one whose list is empty.
        listed = list != nullptr ? list->count() : -1;
        const auto buttons = box->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        // Ends the modal loop, so that messageBox() returns with its answer.
        buttons[0]->click();
    });
    // The real dialogs are used here, since the recording ones of the fixture draw nothing whose
    // size could matter.
    platform::QtDialogs dialogs;
    const platform::mb::Answer answer = dialogs.messageBox(
        "\n" + paths.join("\n"), platform::mb::Style::OkOnly, " 3000 Running Processes");
    EXPECT_EQ(answer, platform::mb::Answer::Ok);
    // The text begins with a line break, so an empty first line joins the 3000 paths.
    EXPECT_EQ(listed, 3001);
}

TEST(InfoWindows, KeysOpenAListWhoseRowsAreReadWithTheirColumnsAndEscapeLeavesIt) {
    InfoMonitor m;
    m.machine.machine.startup = {{"Mail Checker", "/usr/bin/mailcheck --quiet"}};
    SystemInfoWindow& s = m.summary();
    s.activateWindow();
    // Keyboard focus takes effect in an active window, so the wait has to come before setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    s.commands[SystemInfoWindow::StartUpCommand]->setFocus(Qt::TabFocusReason);
    // Return must work like a click on the focused command and open its list.
    QTest::keyClick(s.commands[SystemInfoWindow::StartUpCommand], Qt::Key_Return);
    DetailListWindow* w = s.detailList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Programs Loading At StartUp");

    // Asks for what a screen reader would be told. Qt keeps the interface in its own cache, so the
    // test does not delete it.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->lists[0]);
    EXPECT_EQ(list->text(QAccessible::Name), "Program Name");
    ASSERT_NE(list->tableInterface(), nullptr);
    // The name of a row joins the headers and values of both columns, because the columns are
    // separate lists and one alone would not tell which program a file belongs to.
    EXPECT_EQ(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
              "Program Name: Mail Checker, Name of Program File: /usr/bin/mailcheck --quiet");
    // What the window shows stays the column's own text.
    EXPECT_EQ(rows(w->lists[0]), QStringList{"Mail Checker"});

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Escape has to do the same as the closing button: the list goes and the summary is seen
    // again.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(s.detailList(), nullptr);
    EXPECT_TRUE(s.isVisible());
}
