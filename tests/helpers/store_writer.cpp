// Writes keys into a store folder from a second process, for the store's concurrency tests.
// Usage: store_writer FOLDER PREFIX COUNT [named|linked|no-exchange]
//        store_writer FOLDER --hold APP
// The first writes COUNT keys and names the reason of a failed write on stderr. With "named"
// or "linked" it stops itself (SIGSTOP) at that step of taking the lock for its first write,
// as a writer held up there by a busy machine would be; with "no-exchange" it sees a file
// system without RENAME_EXCHANGE. The second takes the
// lock of APP's file, says "held" on stdout and stops itself, as a writer stopped in a
// debugger or by a job control key would.
#include "helpers/noexchange.h"
#include "linux/inisettingsstore.h"
#include "linux/settingslock.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

using Step = platform::SettingsLock::Step;

int holdLock(const platform::IniSettingsStore& store, const QString& app) {
    platform::SettingsLock lock(store.fileFor(app) + QStringLiteral(".lock"));
    if (!lock.take(std::chrono::seconds(60)))
        return 1;
    std::puts("held");
    std::fflush(stdout);
    std::raise(SIGSTOP);
    return 0;
}

void stopOnceAt(platform::IniSettingsStore& store, const QString& step) {
    const Step at = step == QStringLiteral("named") ? Step::NameWritten : Step::Linked;
    auto stopped = std::make_shared<bool>(false);
    store.setLockStepHook([at, stopped](Step now) {
        if (now == at && !*stopped) {
            *stopped = true;
            std::raise(SIGSTOP);
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return 2;
    platform::IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    if (prefix == QStringLiteral("--hold"))
        return holdLock(store, QString::fromLocal8Bit(argv[3]));
    const QString option = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    if (option == QStringLiteral("no-exchange") && !refuseRenameExchange())
        return 2;
    if (option == QStringLiteral("named") || option == QStringLiteral("linked"))
        stopOnceAt(store, option);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    for (int i = 0; i < count; ++i) {
        const platform::WriteResult w = store.write(
            QStringLiteral("Quillet"), QStringLiteral("Reminders"), prefix + QString::number(i),
            QStringLiteral("value %1 of %2").arg(i).arg(prefix));
        if (!w) {
            std::fprintf(stderr, "%s\n", qPrintable(w.reason));
            return 1;
        }
    }
    return 0;
}
