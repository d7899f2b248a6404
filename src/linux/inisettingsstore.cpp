/*
 * Serves settings from one INI file per application. Reads run through current(), which answers
 * from cache_ while the file's stamp is unchanged and otherwise reads and parses it again. Changes
 * run through change(), which edits a freshly read document under the file's lock, replaces the
 * file and leaves the result in cache_ for the next read. Both ask answers() before they touch the
 * file, because a later stat or open on a stuck mount could block. Files that cannot be settings
 * are renamed under the lock and their new names gathered in setAside_, while unread_ keeps
 * reasons for files with nothing cached.
 */
#include "linux/inisettingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

using FileState = SettingsFileRead::State;

// Rounds of reading and editing again when another writer changes the file in between.
constexpr int kEditRounds = 8;

// A line without a name is no setting, so it would never read back.
WriteResult unnamedKey() {
    return WriteResult::failed(QCoreApplication::translate(
        "platform::SettingsStore", "A setting without a name cannot be saved."));
}

QString notAnswering(const QString& path) {
    return QCoreApplication::translate(
               "platform::SettingsStore",
               "The settings file %1 does not answer; the drive it is on may be stuck "
               "or gone.")
        .arg(path);
}

QString cannotBeReadNow(const QString& path, int error) {
    return QCoreApplication::translate("platform::SettingsStore",
                                       "The settings file %1 cannot be read just now: %2")
        .arg(path, systemErrorText(error));
}

// Static, so that callers returning a reference to a document have one that outlives them when
// there is nothing to read.
const IniDocument& noSettings() {
    static const IniDocument empty;
    return empty;
}

} // namespace

// fileCheck_ takes its bound from limits_, and members are initialised in the order they are
// declared, so limits_ must stay declared before fileCheck_.
IniSettingsStore::IniSettingsStore(QString folder, StoreLimits limits, StatCall fileCall)
    : folder_(std::move(folder)), limits_(limits),
      fileCheck_(std::move(fileCall), limits_.folderAnswer) {}

bool IniSettingsStore::answers(const QString& path) {
    // Asked of the file, so a look-up through a stuck folder and a link into a stuck mount
    // are both found; a missing file answers too.
    return fileCheck_.answersNow(QFile::encodeName(path).toStdString());
}

// The reference points into cache_: it survives the insertion of other files, but not setAside()
// or a later read that erases this path. Use it before calling the store again, as read() and
// listSection() do.
const IniDocument& IniSettingsStore::lastRead(const QString& path) const {
    const auto it = cache_.find(path);
    return it == cache_.end() ? noSettings() : it->second.doc;
}

const IniDocument& IniSettingsStore::notReadNow(const QString& path, const QString& why) {
    if (!cache_.contains(path))
        unread_[path] = why;
    return lastRead(path);
}

// Only looks up what an earlier read recorded and never touches the file, so an empty answer can
// also mean that the file has not been read yet.
QString IniSettingsStore::unreadReason(const QString& app) {
    const auto it = unread_.find(fileFor(app));
    return it == unread_.end() ? QString() : it->second;
}

// The path is also the key of cache_, unread_ and lookedAt_. The name is lowered first, so "Foo"
// and "foo" share foo.conf and one cache entry.
QString IniSettingsStore::fileFor(const QString& app) const {
    return folder_ + QLatin1Char('/') + app.toLower() + QLatin1String(".conf");
}

// Both callers hold the file's lock here. On failure *why is filled, and the cache and the list of
// moved files stay as they were.
bool IniSettingsStore::setAside(const QString& path, QString* why) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = path + QLatin1String(".unreadable-") + stamp;
    // rename() silently replaces an existing target, so a free name is needed: a second file moved
    // within the same second ends in "-2". exists() follows links and reports a dangling one as
    // missing, hence the separate test for links.
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = path + QLatin1String(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0) {
        *why = QCoreApplication::translate(
                   "platform::SettingsStore",
                   "The settings file %1 cannot be read and cannot be moved aside: %2")
                   .arg(path, systemErrorText(errno));
        return false;
    }
    setAside_.append(kept);
    // Without this, a later read that falls back to lastRead() would bring back settings of the
    // file just moved away.
    cache_.erase(path);
    return true;
}

// Empty means no folder or no answer, while "none" means that stat failed, as for a missing file.
// Compare the text only for equality: the nanoseconds are not padded, so 100 s and 5 ns ends in
// "100.5".
QString IniSettingsStore::revision(const QString& app) {
    if (folder_.isEmpty() || !answers(fileFor(app)))
        return {};
    struct stat st {};
    if (::stat(QFile::encodeName(fileFor(app)).constData(), &st) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

WriteResult IniSettingsStore::takeLock(SettingsLock& lock, const QString& path) const {
    if (lock.take(limits_.wait)) {
        // Tidying has to wait until the lock is held: before that, what looks left over may belong
        // to a writer still at work.
        tidyAfterGoneWriters(path);
        removeLockLeftovers(path + QLatin1String(".lock"));
        return {};
    }
    // An error of 0 means the lock is held elsewhere; other values are system errors, handled
    // below. The holder may be unknown or have no name, and then the plainer message is used.
    if (lock.error() == 0) {
        if (const auto holder = lock.holder(); holder && !holder->program.isEmpty())
            return WriteResult::failed(
                QCoreApplication::translate("platform::SettingsStore",
                                            "Another program holds the settings: %1 (process %2).")
                    .arg(holder->program)
                    .arg(holder->pid));
        return WriteResult::failed(QCoreApplication::translate(
            "platform::SettingsStore", "Another program holds the settings."));
    }
    // The lock's own error may name no reason: making a file beside it finds the real one.
    const QString why = whyNoFileCanBeMade(folder_);
    return WriteResult::failed(
        QCoreApplication::translate("platform::SettingsStore", "The settings cannot be locked: %1")
            .arg(why.isEmpty() ? systemErrorText(lock.error()) : why));
}

const IniDocument& IniSettingsStore::current(const QString& app) {
    if (folder_.isEmpty())
        return noSettings();
    const QString path = fileFor(app);
    // During a hold, the first read of a path inserts it and goes on to look at the file; later
    // ones find it there and take the cached document. Three reads of one application thus cost
    // one look. Outside a hold the set is not touched.
    if (holdingReads_ && !lookedAt_.insert(path).second)
        return lastRead(path);
    if (!answers(path))
        return notReadNow(path, notAnswering(path));
    struct stat st {};
    const bool looked = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    // An equal stamp saves reading and parsing. When stat failed, st says nothing about the file,
    // so the read below decides what state it is in.
    if (const auto it = cache_.find(path);
        looked && it != cache_.end() && it->second.stamp == FileStamp::of(st))
        return it->second.doc;
    SettingsFileRead now = readSettingsFile(path, limits_.maxFileBytes);
    // Moved aside, or put back whole after an in-place write, under the lock, so a file
    // another program has just replaced is not taken and one being written is not read half.
    if (now.state == FileState::Unreadable || inPlaceWriteLeftOf(path)) {
        SettingsLock held(path + QLatin1String(".lock"), lockHook_);
        QString why;
        if (takeLock(held, path)) {
            // Read again, since takeLock() may have put content back and another program may have
            // replaced the file during the wait. Only a file still unreadable now is moved. If the
            // lock is not obtained, the first read stands and the file stays where it is.
            now = readSettingsFile(path, limits_.maxFileBytes);
            if (now.state == FileState::Unreadable)
                setAside(path, &why);
        }
    }
    // Every other state, Missing included, settles what the file holds, so an earlier reason no
    // longer applies.
    if (now.state != FileState::Unavailable)
        unread_.erase(path);
    switch (now.state) {
    case FileState::Read: {
        Cached& cached = cache_[path];
        // The stamp comes from the same read as the bytes, not from st, which may be older.
        // Otherwise new content could be filed under an old stamp, or the reverse.
        cached = {now.stamp, IniDocument::parse(now.bytes)};
        return cached.doc;
    }
    case FileState::Unavailable:
        // Busy just now: the last settings read stand, and the next read tries again.
        return notReadNow(path, cannotBeReadNow(path, now.error));
    case FileState::Missing:
    case FileState::Unreadable:
        break;
    }
    // Unlike a busy file, a missing or unreadable one loses its cached settings, so deleting the
    // file brings back the defaults.
    cache_.erase(path);
    return noSettings();
}

// The deadline is checked after reading, so there is at least one try even with a wait of zero.
// With the default 1500 ms and pauses of 20 ms there are at most about 75. The calling thread is
// blocked meanwhile, and the caller must still check for Unavailable.
SettingsFileRead IniSettingsStore::readForWrite(const QString& path) const {
    const auto deadline = std::chrono::steady_clock::now() + limits_.wait;
    for (;;) {
        SettingsFileRead now = readSettingsFile(path, limits_.maxFileBytes);
        if (now.state != FileState::Unavailable || std::chrono::steady_clock::now() >= deadline)
            return now;
        // A lease another program holds is given back within moments once asked for.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// edit gets a newly parsed document in each round and may run up to kEditRounds times, so it must
// not carry state from one call to the next. It returns whether it changed the document.
template <typename Edit> WriteResult IniSettingsStore::change(const QString& app, Edit edit) {
    if (folder_.isEmpty())
        return WriteResult::failed(QCoreApplication::translate(
            "platform::SettingsStore", "There is no folder for settings: HOME is not set."));
    const QString path = fileFor(app);
    if (!answers(path))
        return WriteResult::failed(notAnswering(path));
    // The folder must exist before the lock is taken, as the lock file lies in it.
    if (!QDir().mkpath(folder_)) {
        // Saved at once, because the exists() call below may overwrite errno.
        const int error = errno;
        return WriteResult::failed(
            QFileInfo::exists(folder_)
                ? QCoreApplication::translate("platform::SettingsStore",
                                              "%1 is a file, not a folder.")
                      .arg(folder_)
                : QCoreApplication::translate("platform::SettingsStore",
                                              "The folder %1 cannot be made: %2")
                      .arg(folder_, systemErrorText(error)));
    }
    // Declared outside the loop, so the same lock covers reading, editing and replacing in all
    // rounds.
    SettingsLock held(path + QLatin1String(".lock"), lockHook_);
    if (WriteResult locked = takeLock(held, path); !locked)
        return locked;
    for (int round = 0; round < kEditRounds; ++round) {
        // What is on disk now, with what another program or the user changed meanwhile.
        SettingsFileRead was = readForWrite(path);
        if (was.state == FileState::Unavailable)
            return WriteResult::failed(cannotBeReadNow(path, was.error));
        if (was.state == FileState::Unreadable) {
            QString why;
            if (!setAside(path, &why))
                return WriteResult::failed(why);
            // The old file is out of the way, so the edit starts from an empty document, and
            // replaceSettingsFile() is told of no earlier content.
            was = {};
        }
        IniDocument doc = IniDocument::parse(was.bytes);
        // Nothing to change counts as success, and the file keeps its stamp.
        if (!edit(doc))
            return {};
        const QByteArray bytes = doc.bytes();
        // Checked before anything is written. The limit itself is allowed: with the default,
        // 67108864 bytes pass and one more fails.
        if (bytes.size() > limits_.maxFileBytes)
            return WriteResult::failed(
                QCoreApplication::translate(
                    "platform::SettingsStore",
                    "The settings file %1 would grow past %2, so it was not changed.")
                    .arg(path, QLocale::c().formattedDataSize(limits_.maxFileBytes, 0)));
        // Passing was lets a change made since that read be noticed. A result that is neither
        // Failed nor Replaced starts the next round, which edits the newer content.
        const ReplaceResult r = replaceSettingsFile(path, was, bytes, limits_.wait);
        if (r.state == ReplaceResult::State::Failed)
            return WriteResult::failed(r.why);
        if (r.state == ReplaceResult::State::Replaced) {
            // What was written is what the next read would parse, until anyone adds to it.
            cache_[path] = {r.stamp, std::move(doc)};
            unread_.erase(path);
            return {};
        }
    }
    return WriteResult::failed(
        QCoreApplication::translate(
            "platform::SettingsStore",
            "The settings file %1 kept changing while it was written, so it was "
            "not changed.")
            .arg(path));
}

// Clearing on both calls makes each hold begin with a fresh look; calling it with true again
// during a hold does the same.
void IniSettingsStore::holdReads(bool on) {
    holdingReads_ = on;
    lookedAt_.clear();
}

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key,
                               const QString& fallback) {
    // The fallback stands in only for a key that is not found; a value saved as empty text is
    // returned as empty.
    return current(app).value(section, key).value_or(fallback);
}

WriteResult IniSettingsStore::write(const QString& app, const QString& section, const QString& key,
                                    const QString& value) {
    if (key.isEmpty())
        return unnamedKey();
    return change(app, [&](IniDocument& doc) { return doc.set(section, key, value); });
}

WriteResult IniSettingsStore::writeAll(const QString& app, const QList<SettingWrite>& writes) {
    // Checked for the whole list before change() runs, so one unnamed key refuses all the writes
    // with the file untouched. An empty list passes and ends as a successful change of nothing.
    if (std::any_of(writes.begin(), writes.end(), [](const auto& w) { return w.key.isEmpty(); }))
        return unnamedKey();
    return change(app, [&](IniDocument& doc) {
        bool changed = false;
        // set() must stand before the "||": the other way round, the first write that changed
        // something would cause all later ones to be skipped.
        for (const SettingWrite& w : writes)
            changed = doc.set(w.section, w.key, w.value) || changed;
        return changed;
    });
}

// The outcome is dropped, so a caller is not told when the file could not be changed.
void IniSettingsStore::deleteKey(const QString& app, const QString& section, const QString& key) {
    (void)change(app, [&](IniDocument& doc) { return doc.remove(section, key); });
}

void IniSettingsStore::deleteSection(const QString& app, const QString& section) {
    (void)change(app, [&](IniDocument& doc) { return doc.removeSection(section); });
}

SettingPairs IniSettingsStore::listSection(const QString& app, const QString& section) {
    return current(app).pairs(section);
}

QStringList IniSettingsStore::takeSetAside() {
    return std::exchange(setAside_, {});
}

namespace {

// Cleaned before comparing, so "/./" is refused like "/", and "/home/u/" becomes "/home/u".
// Relative and empty paths give an empty string.
QString absoluteOrEmpty(const QString& path) {
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) != QLatin1String("/")
               ? QDir::cleanPath(path)
               : QString();
}

// HOME unset: the home the password database names.
QString homeFolder() {
    QString home = absoluteOrEmpty(qEnvironmentVariable("HOME"));
    if (!home.isEmpty())
        return home;
    // getpwuid() gives null when the user has no entry, and its result lies in storage that later
    // calls may reuse, so the path is decoded at once. It passes the same check as HOME.
    const passwd* entry = ::getpwuid(::getuid());
    return entry == nullptr ? QString() : absoluteOrEmpty(QFile::decodeName(entry->pw_dir));
}

} // namespace

// A relative XDG_CONFIG_HOME is treated as unset: "conf" with HOME "/home/u" gives
// "/home/u/.config/pelmo". An empty result makes a store whose reads give defaults and whose
// writes fail.
QString defaultSettingsFolder() {
    QString base = absoluteOrEmpty(qEnvironmentVariable("XDG_CONFIG_HOME"));
    if (base.isEmpty()) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        base = home + QLatin1String("/.config");
    }
    return base + QLatin1String("/pelmo");
}

} // namespace platform
