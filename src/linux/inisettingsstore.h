#pragma once

#include "linux/boundedstat.h"
#include "linux/inidocument.h"
#include "linux/settingsfile.h"
#include "linux/settingslock.h"
#include "platform/settingsstore.h"

#include <QString>
#include <chrono>
#include <map>
#include <set>

namespace platform {

struct StoreLimits {
    // Far above any real store, yet a bound. The store refuses a write that would cross it, so
    // it never makes a file it would refuse to read.
    qint64 maxFileBytes = qint64{64} * 1024 * 1024;
    // How long a write waits for another writer's lock, for a file that is busy just now, or
    // for lines still being appended to the file it replaces.
    std::chrono::milliseconds wait{1500};
    // How long a file's folder may take to answer. One that does not (a home on a server that
    // is gone) is never touched: reads keep what they last read and writes fail.
    std::chrono::milliseconds folderAnswer{kAnswerBound};
};

// One INI file per application in a config folder. Reads use the file as it is now. A write
// takes the file's lock (NAME.conf.lock), reads the file again, changes only the lines of its
// keys and replaces the file at once (through a file beside it), so two programs writing at
// once lose nothing, a killed writer leaves old or new content, and hand edits survive, even
// lines an editor appends while the file is replaced. A write that changes nothing leaves the
// file alone. The file of a symbolic link is written in place of the link's target, so the
// link stays; a file with hard links is written in place, so they stay. A file the user may
// not write is never changed: writes fail, saying it is write-protected.
//
// A file whose content cannot be settings (no regular file, larger than maxFileBytes, binary)
// is never written over: it is renamed NAME.conf.unreadable-DATE beside itself, reported once
// through takeSetAside(), and the store goes on without it. A file that cannot be read just
// now (a lease another program holds, too many open files, an I/O error) is never set aside:
// reads keep what was last read from it, and writes fail until it can be read again.
//
// Before each read, write or look at a file, a worker process asks its file system (fileCall)
// whether it answers, so a stuck folder, or a link into a stuck mount, holds the worker and
// never the window.
class IniSettingsStore : public SettingsStore {
  public:
    // An empty folder is no store at all: reads give their defaults and writes fail.
    explicit IniSettingsStore(QString folder, StoreLimits limits = {},
                              StatCall fileCall = statVolume);

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& fallback) override;
    WriteResult write(const QString& app, const QString& section, const QString& key,
                      const QString& value) override;
    // All the values in one locked change of the file: all are written or none.
    WriteResult writeAll(const QString& app, const QList<SettingWrite>& writes) override;
    void deleteKey(const QString& app, const QString& section, const QString& key) override;
    void deleteSection(const QString& app, const QString& section) override;
    SettingPairs listSection(const QString& app, const QString& section) override;
    QStringList takeSetAside() override;
    // The file's identity, size and time of change.
    QString revision(const QString& app) override;
    void holdReads(bool on) override;
    QString unreadReason(const QString& app) override;

    QString fileFor(const QString& app) const;
    // Its look at a file's folder takes a worker from these before forking one.
    void takeWorkersFrom(SpareStatWorkers& spares) { fileCheck_.takeWorkersFrom(spares); }
    // Called at each step of taking a file's lock, for tests that stop a writer there.
    void setLockStepHook(SettingsLock::StepHook hook) { lockHook_ = std::move(hook); }

  private:
    struct Cached {
        FileStamp stamp;
        IniDocument doc;
    };

    // Whether the file system of the file (and its folder) answers within the bound.
    bool answers(const QString& path);
    // What the last read of the file found, when it cannot be read now.
    const IniDocument& lastRead(const QString& path) const;
    // lastRead, keeping why while nothing was ever read from the file.
    const IniDocument& notReadNow(const QString& path, const QString& why);
    const IniDocument& current(const QString& app);
    // Reads the file for a write, waiting a little for one that is busy just now.
    SettingsFileRead readForWrite(const QString& path) const;
    // Takes the file's lock, waiting at most limits_.wait, and sets right what writers that
    // ended mid-way left.
    WriteResult takeLock(SettingsLock& lock, const QString& path) const;
    // Renames an unreadable file aside under the lock; false when it could not be moved.
    bool setAside(const QString& path, QString* why);
    template <typename Edit> WriteResult change(const QString& app, Edit edit);

    QString folder_;
    StoreLimits limits_;
    BoundedStat fileCheck_;
    std::map<QString, Cached> cache_;
    QStringList setAside_;
    // Why each file never read so far could not be.
    std::map<QString, QString> unread_;
    bool holdingReads_ = false;
    // The files looked at since reads were held.
    std::set<QString> lookedAt_;
    SettingsLock::StepHook lockHook_;
};

// The store's folder: $XDG_CONFIG_HOME/pelmo, else $HOME/.config/pelmo; empty when neither is
// set to an absolute path, so nothing is ever written to "/" or the current folder.
QString defaultSettingsFolder();

} // namespace platform
