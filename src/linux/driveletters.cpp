/*
 * Keeps drive letters steady from one start to the next. readLetters loads the stored table,
 * assignLetters takes a copy and fits it to the mounts present today, and saveLetters compares the
 * two tables and stores the difference, so the caller must hold on to the table as it was read.
 * The root's letter is set by the code itself and is neither read nor written.
 */
#include "linux/driveletters.h"

#include <QSet>
#include <optional>

namespace platform {

namespace {

const QString kSection = QStringLiteral("Drive Letters");
const QString kGoneSection = QStringLiteral("Drive Letters Gone");
const QChar kRoot = QLatin1Char('C');

std::optional<QChar> freeLetter(const LetterTable& t) {
    for (char c = 'D'; c <= 'Z'; ++c) {
        if (!t.letters.contains(QLatin1Char(c)))
            return QLatin1Char(c);
    }
    return std::nullopt;
}

// The letter whose mount has been gone longest, when long enough; the first such letter on a
// tie, so two programs choose alike.
std::optional<QChar> reusableLetter(const LetterTable& t, QDate today) {
    std::optional<QChar> best;
    for (auto it = t.goneSince.cbegin(); it != t.goneSince.cend(); ++it) {
        // A mount first missed on 1 March gives 30 days on 31 March and qualifies. A stored day
        // that lies in the future gives a negative count, so its letter is not reused.
        if (it.value().daysTo(today) < kLetterReuseDays)
            continue;
        if (!best || it.value() < t.goneSince.value(*best))
            best = it.key();
    }
    return best;
}

std::optional<QChar> singleLetter(const QString& key) {
    if (key.size() != 1 || !key[0].isLetter())
        return std::nullopt;
    return key[0].toUpper();
}

} // namespace

LetterTable assignLetters(LetterTable t, const QList<MountEntry>& mounts, QDate today) {
    t.letters[kRoot] = QStringLiteral("/");
    // A day without a letter beside it says nothing about a mount, and reusableLetter must not
    // offer it.
    t.goneSince.removeIf([&t](auto gone) { return !t.letters.contains(gone.key()); });
    QSet<QString> mounted;
    for (const MountEntry& m : mounts)
        mounted.insert(m.mountPoint);
    QSet<QString> lettered;
    for (auto it = t.letters.cbegin(); it != t.letters.cend(); ++it) {
        lettered.insert(it.value());
        // A mount that is back loses its day, so a later absence counts from the start. One that
        // is still missing keeps the first day.
        if (it.key() == kRoot || mounted.contains(it.value()))
            t.goneSince.remove(it.key());
        else if (!t.goneSince.contains(it.key()))
            t.goneSince.insert(it.key(), today);
    }
    for (const MountEntry& m : mounts) {
        if (lettered.contains(m.mountPoint))
            continue;
        std::optional<QChar> letter = freeLetter(t);
        if (!letter)
            letter = reusableLetter(t, today);
        if (!letter)
            continue; // no letter until one has been free long enough
        t.letters[*letter] = m.mountPoint;
        // With its old day left in place, the letter would be offered again to the next new mount
        // in this same loop.
        t.goneSince.remove(*letter);
        // Mounts listed twice for one mount point get a single letter this way.
        lettered.insert(m.mountPoint);
    }
    return t;
}

LetterTable readLetters(SettingsStore& store) {
    LetterTable t;
    t.letters[kRoot] = QStringLiteral("/");
    for (const auto& [key, path] : store.listSection(kSharedStore, kSection)) {
        if (const auto letter = singleLetter(key); letter && *letter != kRoot && !path.isEmpty())
            t.letters[*letter] = path;
    }
    for (const auto& [key, day] : store.listSection(kSharedStore, kGoneSection)) {
        const QDate since = QDate::fromString(day, Qt::ISODate);
        if (const auto letter = singleLetter(key); letter && since.isValid())
            t.goneSince[*letter] = since;
    }
    return t;
}

void saveLetters(SettingsStore& store, const LetterTable& before, const LetterTable& after) {
    // Unsaved, a letter is assigned again at the next start, in the same order.
    for (auto it = after.letters.cbegin(); it != after.letters.cend(); ++it) {
        // A letter that `before` lacks gives an empty string here, which differs from the new
        // mount point and so is written.
        if (it.key() != kRoot && before.letters.value(it.key()) != it.value())
            (void)store.write(kSharedStore, kSection, QString(it.key()), it.value());
    }
    for (auto it = after.goneSince.cbegin(); it != after.goneSince.cend(); ++it) {
        if (before.goneSince.value(it.key()) != it.value())
            (void)store.write(kSharedStore, kGoneSection, QString(it.key()),
                              it.value().toString(Qt::ISODate));
    }
    // Days need deleting when a mount returns or its letter is reused. Letters do not:
    // assignLetters replaces a mount point but takes no letter out.
    for (auto it = before.goneSince.cbegin(); it != before.goneSince.cend(); ++it) {
        if (!after.goneSince.contains(it.key()))
            store.deleteKey(kSharedStore, kGoneSection, QString(it.key()));
    }
}

} // namespace platform
