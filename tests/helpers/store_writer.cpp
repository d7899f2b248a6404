// Writes keys into a store folder from a second process, for the store's concurrency tests.
// Usage: store_writer FOLDER PREFIX COUNT
#include "platform/linux/inisettingsstore.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    platform::IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    for (int i = 0; i < count; ++i) {
        if (!store.write(QStringLiteral("Quillet"), QStringLiteral("Reminders"),
                         prefix + QString::number(i),
                         QStringLiteral("value %1 of %2").arg(i).arg(prefix)))
            return 1;
    }
    return 0;
}
