// The settings file reader: whatever a file holds, reading it answers or sets it aside.
#include "fuzzinput.h"
#include "linux/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString folder = dir.path();
    {
        QFile file(folder + QLatin1String("/fuzzed.conf"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(fuzz::bytes(data, size).toByteArray());
    }
    platform::IniSettingsStore store(folder);
    const QString app = QStringLiteral("Fuzzed");
    for (const auto& [key, value] : store.listSection(app, QStringLiteral("Form")))
        (void)store.read(app, QStringLiteral("FORM"), key, value);
    (void)store.read(app, QStringLiteral("Options"), QStringLiteral("Timer"), QString());
    (void)store.listSection(app, QStringLiteral("Reminders"));
    // Anything set aside goes, so every run starts from the fuzzed file alone.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::remove(folder + QLatin1Char('/') + name);
    return 0;
}
