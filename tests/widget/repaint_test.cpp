#include "monitor.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage onScreen(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfresh(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each tick repaints only what it changed; what the screen then shows must be what a fresh
// drawing of the whole window shows, with nothing of an older text, bar or colour left over.
TEST(Repaint, ChangedFiguresLeaveNothingBehind) {
    struct Step {
        QTime time;
        std::uint64_t freeBytes;
        std::int64_t cpu;
        std::size_t processes;
    };
    const Step steps[] = {
        {QTime(10, 15), 16ULL << 40, 90, 2}, // a free-memory text too wide for its cell
        {QTime(13, 5), 512, 10, 130},        // narrower texts replace wider ones
        {QTime(12, 59), 8000000, 97, 7},     // and wider ones narrower
        {QTime(0, 0), 0, -1, 1000},          // an odd CPU reading keeps the bar's colour
    };
    for (const monitor::Variant& v : {monitor::Variant::tower(), monitor::Variant::bar()}) {
        Monitor m(v);
        m.useSlots({"C", "D"});
        m.form.editSettings([&](monitor::MonitorSettings& s) {
            s.graph = monitor::GraphSource::Cpu;
            s.memMode = 1;
        });
        m.form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.form));
        for (const Step& s : steps) {
            m.machine.clock.time = QDateTime(QDate(2026, 12, 13), s.time);
            m.machine.memory.memory->availPhys = s.freeBytes;
            m.machine.counters.values["KERNEL\\CPUUsage"] = {s.cpu};
            m.machine.processes.list->resize(s.processes);
            m.form.monitorTick();
            QCoreApplication::processEvents();
            EXPECT_EQ(onScreen(m.form), drawnAfresh(m.form))
                << v.programName.toStdString() << " at " << s.time.toString().toStdString();
        }
    }
}
