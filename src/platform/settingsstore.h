#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <utility>

namespace platform {

using SettingPairs = QList<QPair<QString, QString>>;

// The tower's store, where both programs keep what they share (the start delay, the drive
// letters, the start-up choice).
inline const QString kSharedStore = QStringLiteral("Pelmo");

// Whether a write landed, and if not why, in words the user can act on ("No space left on
// device").
struct [[nodiscard]] WriteResult {
    bool written = true;
    QString reason;
    explicit operator bool() const { return written; }
    static WriteResult failed(QString why) { return {false, std::move(why)}; }
};

// One value to write: section, key, value.
struct SettingWrite {
    QString section;
    QString key;
    QString value;
};

// The per-user store of short text values: application, section, key. Names match
// without regard to letter case. Reads never fail; writes report whether they landed.
// A file found unreadable is kept aside and the store goes on without it.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& app, const QString& section, const QString& key,
                         const QString& fallback) = 0;
    virtual WriteResult write(const QString& app, const QString& section, const QString& key,
                              const QString& value) = 0;
    // Writes many values of one application as one change: the real store writes all of them
    // or none, and a failure carries its reason once. This default writes them one by one and
    // answers the first failure.
    virtual WriteResult writeAll(const QString& app, const QList<SettingWrite>& writes) {
        WriteResult first;
        for (const SettingWrite& w : writes) {
            WriteResult one = write(app, w.section, w.key, w.value);
            if (!one && first)
                first = std::move(one);
        }
        return first;
    }
    virtual void deleteKey(const QString& app, const QString& section, const QString& key) = 0;
    virtual void deleteSection(const QString& app, const QString& section) = 0;
    virtual SettingPairs listSection(const QString& app, const QString& section) = 0;
    // Where each file found unreadable since the last call was kept, so it is told once.
    virtual QStringList takeSetAside() = 0;
    // While on, reads take each file as it was at the first of them: one look at the file for
    // a run of reads (the start's hundred) instead of one each. Writes still land, and the
    // reads after them see what was written.
    virtual void holdReads(bool on) { (void)on; }
    // Why the last reads of the application's settings gave only their fallbacks although its
    // file may hold values (it did not answer, or could not be read just now); empty once it
    // was read, or when there is no file. A caller that went on without them must not write
    // its defaults over them unasked.
    virtual QString unreadReason(const QString& app) {
        (void)app;
        return {};
    }
    // Changes whenever the application's stored values may have changed, whoever changed
    // them; empty when the store cannot tell, so a caller must read again.
    virtual QString revision(const QString& app) {
        (void)app;
        return {};
    }
};

} // namespace platform
