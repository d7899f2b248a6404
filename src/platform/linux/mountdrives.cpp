/*
 * Presents the user's mounts as lettered drives. driveList() reads the mount table, loads the
 * saved letters, has assignLetters() add letters for new mount points, saves the additions and
 * lists what is mounted now.
 */
#include "platform/linux/mountdrives.h"

#include <QFile>
#include <QSet>

namespace platform {

LetterMap assignLetters(LetterMap known, const QList<MountEntry>& mounts) {
    known[QLatin1Char('C')] = QStringLiteral("/");
    // Mount points that already have a letter, saved or given in this run, are skipped, so none
    // gets a second one.
    QSet<QString> lettered;
    for (const QString& path : std::as_const(known))
        lettered.insert(path);
    for (const MountEntry& m : mounts) {
        if (lettered.contains(m.mountPoint))
            continue;
        // With D and F taken, a new mount gets E. Once Z is used up, further mounts stay without a
        // letter and are not listed.
        for (char c = 'D'; c <= 'Z'; ++c) {
            if (!known.contains(QLatin1Char(c))) {
                known[QLatin1Char(c)] = m.mountPoint;
                lettered.insert(m.mountPoint);
                break;
            }
        }
    }
    return known;
}

MountDrives::MountDrives(SettingsStore& store, QString procRoot)
    : store_(store), procRoot_(std::move(procRoot)) {}

QStringList MountDrives::driveList() {
    QFile f(procRoot_ + QLatin1String("/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<MountEntry> mounts = userMounts(parseMountinfo(f.readAll()));

    LetterMap known;
    for (const auto& [key, path] : store_.listSection(kApp, kSection)) {
        if (key.size() == 1 && key[0].isLetter() && !path.isEmpty())
            known[key[0].toUpper()] = path;
    }
    const LetterMap all = assignLetters(known, mounts);
    for (auto it = all.begin(); it != all.end(); ++it) {
        // Only new letters are written; C is left out because it is set to the root on each run.
        if (!known.contains(it.key()) && it.key() != QLatin1Char('C'))
            store_.write(kApp, kSection, QString(it.key()), it.value());
    }

    QSet<QString> mounted;
    for (const MountEntry& m : mounts)
        mounted.insert(m.mountPoint);
    QStringList list;
    for (auto it = all.begin(); it != all.end(); ++it) {
        // A saved letter whose mount is absent stays reserved but is not shown. An entry looks
        // like "d: [/data]".
        if (mounted.contains(it.value()))
            list.append(QStringLiteral("%1: [%2]").arg(it.key().toLower(), it.value()));
    }
    return list;
}

} // namespace platform
