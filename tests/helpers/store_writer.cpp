// Writes keys into a store folder from a second process, for the store's concurrency tests.
// Usage: store_writer FOLDER PREFIX COUNT
//        store_writer FOLDER --hold APP
// The first writes COUNT keys and names the reason of a failed write on stderr. The second
// takes the lock of APP's file, says "held" on stdout and stops itself, as a writer stopped
// in a debugger or by a job control key would.
#include "linux/inisettingsstore.h"

#include <QCoreApplication>
#include <QLockFile>
#include <csignal>
#include <cstdio>

namespace {

int holdLock(const platform::IniSettingsStore& store, const QString& app) {
    QLockFile lock(store.fileFor(app) + QStringLiteral(".lock"));
    if (!lock.lock())
        return 1;
    std::puts("held");
    std::fflush(stdout);
    std::raise(SIGSTOP);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    platform::IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    if (prefix == QStringLiteral("--hold"))
        return holdLock(store, QString::fromLocal8Bit(argv[3]));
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
