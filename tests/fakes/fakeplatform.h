#pragma once

#include "platform/platform.h"

#include <QMap>
#include <QSet>
#include <deque>
#include <vector>

namespace fakes {

// In memory, names matched without regard to case like the real store.
class FakeStore : public platform::SettingsStore {
  public:
    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& fallback) override {
        const auto s = data_.value(id(app, section));
        const auto it = s.find(key.toLower());
        return it == s.end() ? fallback : it->second;
    }
    bool write(const QString& app, const QString& section, const QString& key,
               const QString& value) override {
        ++writes;
        auto& s = data_[id(app, section)];
        const auto it = s.find(key.toLower());
        s[key.toLower()] = {it == s.end() ? key : it->first, value};
        return true;
    }
    void deleteKey(const QString& app, const QString& section, const QString& key) override {
        data_[id(app, section)].remove(key.toLower());
    }
    void deleteSection(const QString& app, const QString& section) override {
        data_.remove(id(app, section));
    }
    platform::SettingPairs listSection(const QString& app, const QString& section) override {
        platform::SettingPairs out;
        for (const auto& [k, v] : data_.value(id(app, section)))
            out.append({k, v});
        return out;
    }
    int writes = 0;

  private:
    static QString id(const QString& app, const QString& section) {
        return app.toLower() + QLatin1Char('\n') + section.toLower();
    }
    QMap<QString, QMap<QString, std::pair<QString, QString>>> data_;
};

class FakeClock : public platform::Clock {
  public:
    QDateTime now() override { return time; }
    std::uint32_t msSinceBoot() override { return ms; }
    void sleep(int m) override { sleeps.push_back(m); }
    QDateTime time{QDate(2026, 12, 13), QTime(10, 15)};
    std::uint32_t ms = 1000;
    std::vector<int> sleeps;
};

class FakeSystem : public platform::System {
  public:
    std::optional<platform::VersionRecord> version() override { return record; }
    QString programFolder() override { return QStringLiteral("/opt/pelmo"); }
    bool lockSingleInstance(const QString& name) override {
        lockedNames.append(name);
        return !otherCopyRuns;
    }
    std::optional<platform::VersionRecord> record =
        platform::VersionRecord{1, 4, 10, QStringLiteral("Test Linux")};
    bool otherCopyRuns = false;
    QStringList lockedNames;
};

struct ShownMessage {
    QString text;
    int style;
    QString title;
};

// Answers message boxes from a queue (OK / the first button when it runs dry) and logs them.
class FakeDialogs : public platform::Dialogs {
  public:
    int messageBox(const QString& text, int style, const QString& title) override {
        shown.push_back({text, style, title});
        if (answers.empty())
            return (style & 7) == platform::mb::YesNo ? platform::mb::Yes : platform::mb::Ok;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
};

class FakeDisplay : public platform::Display {
  public:
    bool hasFont(const QString& family) override { return fonts.contains(family.toLower()); }
    QString drawingFamily(const QString&) override { return QStringLiteral("DejaVu Sans"); }
    QSize screenSize() override { return screen; }
    QSet<QString> fonts{QStringLiteral("ms sans serif"), QStringLiteral("dejavu sans")};
    QSize screen{1024, 768};
};

class FakeDrives : public platform::Drives {
  public:
    QStringList driveList() override { return list; }
    QStringList list{QStringLiteral("c: [/]")};
};

// A whole fake machine; platform() hands it to the code under test.
struct FakePlatform {
    FakeStore store;
    FakeClock clock;
    FakeSystem system;
    FakeDialogs dialogs;
    FakeDisplay display;
    FakeDrives drives;
    platform::Platform platform() { return {store, clock, system, dialogs, display, drives}; }
};

} // namespace fakes
