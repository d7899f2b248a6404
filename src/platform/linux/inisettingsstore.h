#pragma once

#include "platform/linux/inidocument.h"
#include "platform/settingsstore.h"

#include <QString>
#include <map>
#include <sys/types.h>

namespace platform {

// One INI file per application in a config folder. Reads use the file as it is now. A write
// takes the file's lock (NAME.conf.lock), reads the file again, changes only the lines of its
// key and replaces the file at once (through a file beside it), so two programs writing at
// once lose nothing, a killed writer leaves old or new content, and hand edits survive. A
// write that changes nothing leaves the file alone. The file of a symbolic link is written in
// place of the link's target, so the link stays.
//
// A file that cannot be read as settings (no regular file, larger than kMaxFileBytes, binary
// content, or a read error) is never written over: it is renamed NAME.conf.unreadable-DATE
// beside itself, reported once through takeSetAside(), and the store goes on without it.
class IniSettingsStore : public SettingsStore {
  public:
    // An empty folder is no store at all: reads give their defaults and writes fail.
    explicit IniSettingsStore(QString folder);

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& fallback) override;
    WriteResult write(const QString& app, const QString& section, const QString& key,
                      const QString& value) override;
    void deleteKey(const QString& app, const QString& section, const QString& key) override;
    void deleteSection(const QString& app, const QString& section) override;
    SettingPairs listSection(const QString& app, const QString& section) override;
    QStringList takeSetAside() override;
    // The file's identity, size and time of change.
    QString revision(const QString& app) override;

    QString fileFor(const QString& app) const;

    static constexpr qint64 kMaxFileBytes = qint64{1024} * 1024;

  private:
    // Which version of the file a parsed copy was made from.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified{};
        bool operator==(const Stamp& o) const;
    };
    struct Cached {
        Stamp stamp;
        IniDocument doc;
    };
    struct Loaded;

    const IniDocument& current(const QString& app);
    Loaded load(const QString& path);
    // Renames an unreadable file aside under the lock; false when it could not be moved.
    bool setAside(const QString& path, QString* why);
    template <typename Edit> WriteResult change(const QString& app, Edit edit);

    QString folder_;
    std::map<QString, Cached> cache_;
    QStringList setAside_;
};

// The store's folder: $XDG_CONFIG_HOME/pelmo, else $HOME/.config/pelmo; empty when neither is
// set to an absolute path, so nothing is ever written to "/" or the current folder.
QString defaultSettingsFolder();

} // namespace platform
