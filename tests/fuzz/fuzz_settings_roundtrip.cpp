// Writing and reading back: whatever a section, a key and a value hold, a store opened
// afterwards gives back exactly what was written. Input: the section on the first line, the
// key on the second, the value in the rest; "\uXXXX" stands for one UTF-16 unit.
#include "fuzzinput.h"
#include "linux/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString folder = dir.path();
    const auto [sectionText, rest] = fuzz::firstLineAndRest(fuzz::bytes(data, size));
    const auto [keyText, valueText] = fuzz::firstLineAndRest(rest.toUtf8());
    const QString section = fuzz::withUnits(sectionText);
    const QString key = fuzz::withUnits(keyText);
    const QString value = fuzz::withUnits(valueText);
    const QString app = QStringLiteral("Fuzzed");
    {
        platform::IniSettingsStore store(folder);
        // A key without a name is refused, never reported written and lost.
        if (!store.write(app, section, key, value)) {
            if (!key.isEmpty())
                __builtin_trap();
            return 0;
        }
    }
    platform::IniSettingsStore reopened(folder);
    const platform::SettingPairs pairs = reopened.listSection(app, section);
    if (pairs.size() != 1 || pairs[0].first != key || pairs[0].second != value)
        __builtin_trap();
    if (reopened.read(app, section, key, QString()) != value)
        __builtin_trap();
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::remove(folder + QLatin1Char('/') + name);
    return 0;
}
