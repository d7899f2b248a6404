#pragma once

#include "platform/settingsstore.h"

#include <QSettings>
#include <map>
#include <memory>

namespace platform {

// One INI file per application in a config folder, through QSettings: it locks the file
// while merging our changes into what is on disk and replaces it atomically, so two
// programs writing at once lose nothing and a killed writer leaves old or new content.
// This layer adds case-blind names and keys that may hold any character.
class IniSettingsStore : public SettingsStore {
  public:
    explicit IniSettingsStore(QString folder);
    ~IniSettingsStore() override;

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& fallback) override;
    bool write(const QString& app, const QString& section, const QString& key,
               const QString& value) override;
    void deleteKey(const QString& app, const QString& section, const QString& key) override;
    void deleteSection(const QString& app, const QString& section) override;
    SettingPairs listSection(const QString& app, const QString& section) override;

    QString fileFor(const QString& app) const;

  private:
    QSettings& open(const QString& app);
    void setAsideIfUnreadable(const QString& path) const;

    QString folder_;
    std::map<QString, std::unique_ptr<QSettings>> open_;
};

// The store's folder: $XDG_CONFIG_HOME/pelmo, or ~/.config/pelmo.
QString defaultSettingsFolder();

} // namespace platform
