/*
 * Ticks the monitor window on the running system, then reads clock, process table, memory and root
 * file system directly and compares, with margins because the two readings are taken at different
 * moments.
 */
#include "fakes/realmachine.h"
#include "linux/procfiles.h"
#include "monitor/monitorwindow.h"
#include "text/datetimepattern.h"
#include "text/numbertext.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/statvfs.h>

// One tick on this very machine shows its own figures.
TEST(RealMachine, TheTickShowsThisMachinesFigures) {
    RealMachine machine;
    machine.drives.driveList();
    monitor::MonitorWindow form(machine.platform(), monitor::Variant::tower());
    form.setDrives({{"C"}});
    form.editSettings(
        [&](monitor::MonitorSettings& s) { s.memory = monitor::MemoryFigure::FreePhysical; });
    form.monitorTick();

    const QDateTime now = QDateTime::currentDateTime();
    // The minute may turn after the tick: a tick at 10:07:59 shows 10:07 while now says 10:08, so
    // the minute before passes too.
    EXPECT_TRUE(form.figures[monitor::Time]->caption() == text::formatDateTime(now, u"h:mm A/P") ||
                form.figures[monitor::Time]->caption() ==
                    text::formatDateTime(now.addSecs(-60), u"h:mm A/P"));

    const int pids = static_cast<int>(
        QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs | QDir::NoDotAndDotDot).size());
    EXPECT_NEAR(text::readNumber(form.figures[monitor::Tasks]->caption()), pids, 50);

    const auto meminfo = platform::readProcFile("/proc/meminfo");
    ASSERT_TRUE(meminfo);
    const double availableK =
        static_cast<double>(platform::meminfoValue(*meminfo, "MemAvailable").value_or(0));
    EXPECT_NEAR(text::readNumber(form.figures[monitor::Mem]->caption()), availableK,
                availableK * 0.1);

    struct statvfs root {};
    ASSERT_EQ(statvfs("/", &root), 0);
    // f_bavail counts blocks of f_frsize bytes: 262144 of 4096 bytes make 1024 MB.
    const double freeMb = static_cast<double>(root.f_bavail) * root.f_frsize / 1048576.0;
    const double shownMb = text::readNumber(form.driveFree[0]->caption());
    // The added 1 keeps a margin on a nearly full disk, where five per cent is next to nothing.
    EXPECT_NEAR(shownMb, freeMb, freeMb * 0.05 + 1) << form.driveFree[0]->caption().toStdString();
}
