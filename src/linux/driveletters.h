#pragma once

#include "linux/mountinfo.h"
#include "platform/settingsstore.h"

#include <QDate>
#include <QMap>

namespace platform {

// Letters for mount points, like a table of DOS devices: C is the root, the other user mounts
// take the first free letter from D when first seen and keep it. Once every letter is taken,
// a new mount takes the letter of the mount that has been gone longest, if that is at least
// kLetterReuseDays; a letter whose mount is there, or went only lately, never changes.
using LetterMap = QMap<QChar, QString>; // upper-case letter -> mount point

// Days a mount must have been missing before its letter may name another one.
constexpr int kLetterReuseDays = 30;

struct LetterTable {
    LetterMap letters;
    // The letters whose mount was missing, with the day it was first found missing.
    QMap<QChar, QDate> goneSince;
};

LetterTable assignLetters(LetterTable known, const QList<MountEntry>& mounts, QDate today);

// The table is kept in the store of application "Pelmo", shared by both programs: section
// "Drive Letters" (key the letter, value the mount point) and "Drive Letters Gone" (key the
// letter, value the day its mount was first found missing, as 2026-12-13). C is always "/".
LetterTable readLetters(SettingsStore& store);
// Writes only what changed from `before`, so a start that finds the same mounts writes nothing.
void saveLetters(SettingsStore& store, const LetterTable& before, const LetterTable& after);

} // namespace platform
