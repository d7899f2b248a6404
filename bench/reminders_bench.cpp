#include "fakes/fakeplatform.h"
#include "linux/inisettingsstore.h"
#include "qtbench.h"
#include "reminders/reminderswindow.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A reminders window on a real store file in a temporary folder holding n reminders, the
// first `due` of them past due on the fake clock's day (2026-12-13 12:00).
struct ManyReminders {
    ManyReminders(int n, int due) : store(folder.path()) {
        machine.clock.time = QDateTime(QDate(2026, 12, 13), QTime(12, 0));
        // Written as one file: a store write per reminder would rewrite it n times.
        QFile file(folder.path() + QStringLiteral("/quillet.conf"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        QByteArray text = "[Reminders]\n";
        for (int i = 0; i < n; ++i) {
            // One minute apart over 28 days a month, so no two share a key.
            const int month = 1 + i / 40320 % 12;
            const QString key = reminders::reminderKey(i < due ? 2000 : 2030, month,
                                                       1 + i / 1440 % 28, i / 60 % 24, i % 60);
            text += key.toLatin1() + "=NReminder number " + QByteArray::number(i) + '\n';
        }
        file.write(text);
    }
    platform::Platform platform() {
        platform::Platform p = machine.platform();
        return {store,    p.clock,     p.system,  p.dialogs, p.display,   p.drives, p.counters,
                p.memory, p.processes, p.session, p.dialUp,  p.autostart, p.machine};
    }
    QTemporaryDir folder;
    platform::IniSettingsStore store;
    fakes::FakePlatform machine;
};

// Opening "Edit or See a Reminder" with n reminders: read, sort once, fill once.
void BM_OpenReminderList(benchmark::State& state) {
    ManyReminders m(static_cast<int>(state.range(0)), 0);
    reminders::RemindersWindow w(m.platform());
    for (auto _ : state)
        w.listAllReminders();
    state.counters["lines"] = w.reminderList->count();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenReminderList)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The automatic search with n reminders of which none, or all, are due.
void BM_PastDueSearch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ManyReminders m(n, state.range(1) != 0 ? n : 0);
    reminders::RemindersWindow w(m.platform());
    for (auto _ : state)
        w.showDueReminders(reminders::RemindersWindow::Asker::Check);
    state.counters["lines"] = w.reminderList->count();
}
BENCHMARK(BM_PastDueSearch)
    ->Args({1000, 0})
    ->Args({20000, 0})
    ->Args({1000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
