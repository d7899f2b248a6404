#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace platform {

using SettingPairs = QList<QPair<QString, QString>>;

// The per-user store of short text values: application, section, key. Names match
// without regard to letter case. Reads never fail; writes report whether they landed.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& app, const QString& section, const QString& key,
                         const QString& fallback) = 0;
    [[nodiscard]] virtual bool write(const QString& app, const QString& section, const QString& key,
                                     const QString& value) = 0;
    virtual void deleteKey(const QString& app, const QString& section, const QString& key) = 0;
    virtual void deleteSection(const QString& app, const QString& section) = 0;
    virtual SettingPairs listSection(const QString& app, const QString& section) = 0;
};

} // namespace platform
