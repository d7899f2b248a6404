// The mount table, the paths in it and the drive letters made from it.
#include "fuzzinput.h"
#include "linux/driveletters.h"
#include "linux/mountinfo.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView in = fuzz::bytes(data, size);
    // Whatever a path's bytes, its text gives them back.
    if (platform::pathToBytes(platform::pathFromBytes(in)) != in)
        __builtin_trap();
    const QList<platform::MountEntry> all = platform::parseMountinfo(in.toByteArray());
    const QList<platform::MountEntry> mounts = platform::userMounts(all);
    const platform::LetterTable t = platform::assignLetters({}, mounts, QDate(2026, 12, 13));
    // The root is always C, and no mount point holds two letters.
    if (t.letters.value(QLatin1Char('C')) != QLatin1String("/"))
        __builtin_trap();
    const QList<QString> points = t.letters.values();
    if (QSet<QString>(points.begin(), points.end()).size() != points.size())
        __builtin_trap();
    (void)platform::assignLetters(t, {}, QDate(2027, 6, 1));
    return 0;
}
