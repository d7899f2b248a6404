/*
 * Stands in for the machine in tests: in-memory versions of the platform interfaces, gathered in
 * one FakePlatform. A test sets public fields to choose what the code under test will see, runs
 * that code through platform(), then reads the logs and counters the fakes filled. Failures are
 * chosen the same way, by a flag, an empty optional or a missing table entry. The fakes share no
 * state, so a change in one, such as a clock command in FakeSession, does not show in another.
 */
#pragma once

#include "platform/platform.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace fakes {

// In memory, names matched without regard to case like the real store.
class FakeStore : public platform::SettingsStore {
  public:
    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& fallback) override {
        // Tested before the lookup, so values already in data_ stay there and can be read again
        // once the reason is cleared.
        if (!unread.isEmpty())
            return fallback;
        // value() gives an empty map for an unknown section and does not add one, so a read leaves
        // the store as it was.
        const auto s = data_.value(id(app, section));
        const auto it = s.find(key.toLower());
        // The mapped value is itself a pair, the key as spelled and then the text, so second is
        // the stored text.
        return it == s.end() ? fallback : it->second;
    }
    platform::WriteResult write(const QString& app, const QString& section, const QString& key,
                                const QString& value) override {
        // Counted before the failure test, so a refused write still shows in the counter.
        ++writes;
        if (readOnly || failingKeys.contains(key.toLower()))
            return platform::WriteResult::failed(failure);
        // Reached when nothing refused the write, so the revision moves only with a real change of
        // the data.
        put(app, section, key, value);
        return {};
    }
    // Like the real store: all the values or, when one of them fails, none.
    platform::WriteResult writeAll(const QString& app,
                                   const QList<platform::SettingWrite>& all) override {
        // An empty batch counts here too, though it adds nothing to writes.
        ++batches;
        writes += static_cast<int>(all.size());
        // The whole batch is looked through before the first put; testing inside the storing loop
        // would leave the values ahead of the failing one stored.
        const bool fails = std::any_of(all.begin(), all.end(), [this](const auto& w) {
            return failingKeys.contains(w.key.toLower());
        });
        if (readOnly || fails)
            return platform::WriteResult::failed(failure);
        // Goes in list order, so of two entries for the same key the later value stays. Each put
        // moves the revision, by 3 for a batch of three.
        for (const platform::SettingWrite& w : all)
            put(app, w.section, w.key, w.value);
        return {};
    }
    // Not subject to readOnly or failingKeys, and the revision moves even when the key was not
    // there.
    void deleteKey(const QString& app, const QString& section, const QString& key) override {
        data_[id(app, section)].remove(key.toLower());
        ++changes_;
    }
    void deleteSection(const QString& app, const QString& section) override {
        data_.remove(id(app, section));
        ++changes_;
    }
    // Pairs come in the order of the lower-case keys, not the order of writing, but carry the
    // spelling the key was first written with.
    platform::SettingPairs listSection(const QString& app, const QString& section) override {
        ++lists;
        platform::SettingPairs out;
        for (const auto& [k, v] : data_.value(id(app, section)))
            out.append({k, v});
        return out;
    }
    // Hands the list over once: exchange empties it, so a second call answers nothing until a test
    // fills it again.
    QStringList takeSetAside() override { return std::exchange(setAside, {}); }
    QString unreadReason(const QString& app) override {
        (void)app;
        return unread;
    }
    // The change counter as text, "0" at the start and so never empty, which matters to DueWatch:
    // an empty revision makes it walk again each time. The counter is shared by all apps, so a
    // write for one moves the revision of the others.
    QString revision(const QString& app) override {
        (void)app;
        return QString::number(changes_);
    }
    int writes = 0;  // values asked to be written, one by one or together
    int batches = 0; // calls of writeAll
    // Calls of listSection, by which a test can tell whether a section was walked or the walk was
    // skipped.
    int lists = 0;
    // Files the store has found unreadable and kept aside, waiting to be told.
    QStringList setAside;
    // Why the stored values cannot be read just now (a stuck drive): while set, reads give
    // only their fallbacks, as the real store's do.
    QString unread;
    // Why a write fails, as the real store says it.
    QString failure = QStringLiteral("No space left on device");
    // A full disk or a folder the user may not write: every write fails and changes nothing.
    bool readOnly = false;
    // Keys (lower case) whose writes fail, as on a full disk.
    QSet<QString> failingKeys;

  private:
    // The one place that stores a value, for single and batch writes alike.
    void put(const QString& app, const QString& section, const QString& key, const QString& value) {
        auto& s = data_[id(app, section)];
        const auto it = s.find(key.toLower());
        // An existing key keeps its first spelling: after "Top" and then "TOP", the entry is still
        // named "Top" and holds the second value.
        s[key.toLower()] = {it == s.end() ? key : it->first, value};
        ++changes_;
    }
    // Joins the lower-case names with a newline, as in "pelmo\nform". The separator keeps pairs
    // such as "ab" with "c" and "a" with "bc" apart.
    static QString id(const QString& app, const QString& section) {
        return app.toLower() + QLatin1Char('\n') + section.toLower();
    }
    // From id() to the lower-case key to the pair of key as first spelled and value.
    QMap<QString, QMap<QString, std::pair<QString, QString>>> data_;
    int changes_ = 0;
};

// Time stands still until a test moves it. The fields time and ms are independent, so a test that
// lets time pass for code using both must change both.
class FakeClock : public platform::Clock {
  public:
    QDateTime now() override { return time; }
    std::uint32_t msSinceBoot() override { return ms; }
    // Returns at once and leaves time and ms alone; the length asked for is kept in sleeps.
    void sleep(int m) override { sleeps.push_back(m); }
    QDateTime time{QDate(2026, 12, 13), QTime(10, 15)};
    std::uint32_t ms = 1000;
    std::vector<int> sleeps;
};

// Logs what was asked to be started or opened and answers from the switches below; no program is
// run. Requests are logged even when they are set to fail.
class FakeSystem : public platform::System {
  public:
    std::optional<platform::VersionRecord> version() override { return record; }
    QString programFolder() override { return QStringLiteral("/opt/pelmo"); }
    // Installed, the programs sit apart from their pictures and help page.
    QString programCommand(const QString& fileName) override {
        // An empty command is the answer for a program that is not installed.
        return missingPrograms.contains(fileName) ? QString()
                                                  : QStringLiteral("/opt/bin/") + fileName;
    }
    // Answers true when the lock was obtained, that is, when no other copy is said to run.
    bool lockSingleInstance(const QString& name) override {
        lockedNames.append(name);
        return !otherCopyRuns;
    }
    bool startProgram(const QString& name) override {
        started.append(name);
        return startWorks;
    }
    bool runProgram(const QString& path, const QStringList& arguments,
                    const QString& folder) override {
        ran.push_back({path, arguments, folder});
        return startWorks;
    }
    bool runInTerminal(const QString& path, const QStringList& arguments,
                       const QString& folder) override {
        ran.push_back({path, arguments, folder, true});
        return startWorks;
    }
    void openHelp(const QString& page, const QString& section,
                  std::function<void()> whenFailed) override {
        helpOpened.append({page, section});
        // Called before openHelp returns, so the caller must be ready for it at that point. The
        // function must not be empty when startWorks is false, since calling an empty
        // std::function throws.
        if (!startWorks)
            whenFailed();
    }
    // No application takes the file when starting does not work; the opener says so at once.
    void openWatched(const QUrl& url, std::function<void()> whenFailed) override {
        opened.append(url);
        if (!startWorks)
            whenFailed();
    }
    struct Run {
        QString path;
        QStringList arguments;
        QString folder;
        // Last and with a default, so that runProgram can leave it out and runInTerminal adds just
        // this value.
        bool inTerminal = false;
    };
    std::vector<Run> ran;
    QList<QUrl> opened;
    // The help page and section of each help request.
    QList<std::pair<QString, QString>> helpOpened;
    QStringList missingPrograms;
    QStringList started;
    // One switch for programs, terminal runs, the help page and opened files.
    bool startWorks = true;
    // Set to nullopt to make the version query fail.
    std::optional<platform::VersionRecord> record =
        platform::VersionRecord{1, 4, 10, QStringLiteral("Test Linux")};
    bool otherCopyRuns = false;
    QStringList lockedNames;
};

// Also used to log input boxes, which leave the button list empty.
struct ShownMessage {
    QString text;
    platform::mb::Style style;
    QString title;
    // The buttons the box showed, from left to right.
    std::vector<platform::mb::Answer> buttons;
};

// Answers message boxes from a queue (the first button when it runs dry) and logs them.
class FakeDialogs : public platform::Dialogs {
    // Takes the oldest answer out of a chooser's queue, or gives whenDry and leaves the queue
    // alone when there is none.
    template <typename T> static T next(std::deque<T>& queue, T whenDry) {
        if (queue.empty())
            return whenDry;
        // The value must be moved out first, because pop_front destroys the element that front()
        // refers to.
        T v = std::move(queue.front());
        queue.pop_front();
        return v;
    }

  public:
    platform::mb::Answer messageBox(const QString& text, platform::mb::Style style,
                                    const QString& title) override {
        // Logged before whileShown runs, so that the hook can look at the box that is up.
        shown.push_back({text, style, title, platform::mb::buttons(style)});
        if (whileShown)
            whileShown();
        // Looked at after the hook, which may therefore still queue the answer to this very box.
        if (answers.empty())
            return shown.back().buttons.front();
        const platform::mb::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& proposed) override {
        // OkOnly merely fills the style field here. The proposed text goes to proposals, at the
        // same index as its prompt.
        prompts.push_back({prompt, platform::mb::Style::OkOnly, title, {}});
        proposals.append(proposed);
        // With no input queued the answer is an empty string.
        if (inputs.empty())
            return {};
        const QString a = inputs.front();
        inputs.pop_front();
        return a;
    }
    QStringList openFiles(const QString& title, const QString& folder,
                          const QStringList& filters) override {
        fileDialogs.push_back({title, folder, filters});
        // An empty list stands for a cancelled file dialog, where the font and colour choosers use
        // nullopt.
        return next(fileAnswers, QStringList{});
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontRequest& request) override {
        fontDialogs.push_back(request);
        return next(fontAnswers, std::optional<platform::FontChoice>{});
    }
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial,
                                              const QString& title) override {
        colourDialogs.push_back({initial, title});
        return next(colourAnswers, std::optional<std::uint32_t>{});
    }
    // What each chooser was opened with; the answers come from the queues (cancel when dry).
    struct FileDialog {
        QString title;
        QString folder;
        QStringList filters;
    };
    std::vector<FileDialog> fileDialogs;
    std::deque<QStringList> fileAnswers;
    std::vector<platform::FontRequest> fontDialogs;
    std::deque<std::optional<platform::FontChoice>> fontAnswers;
    std::vector<std::pair<std::uint32_t, QString>> colourDialogs;
    std::deque<std::optional<std::uint32_t>> colourAnswers;

    std::deque<platform::mb::Answer> answers;
    // Runs while a box is up: what the program does meanwhile.
    std::function<void()> whileShown;
    std::vector<ShownMessage> shown;
    std::deque<QString> inputs;
    std::vector<ShownMessage> prompts;
    QStringList proposals;
};

// Fonts and screens as set by the test.
class FakeDisplay : public platform::Display {
  public:
    // The name asked for is lowered but the set is not, so names added to fonts must be in lower
    // case.
    bool hasFont(const QString& family) override { return fonts.contains(family.toLower()); }
    // The same family whatever is asked for, even one that hasFont refuses.
    QString drawingFamily(const QString&) override { return QStringLiteral("DejaVu Sans"); }
    QSize screenSize() override { return screen; }
    // The primary screen at the desktop's origin, then any others.
    std::vector<QRect> screens() override {
        // Built from screen at each call, so a test that changes screen changes screenSize() and
        // the first rectangle together.
        std::vector<QRect> all{QRect(QPoint(0, 0), screen)};
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }
    // Includes the schema's default font name, so default settings do not meet a missing font.
    QSet<QString> fonts{QStringLiteral("ms sans serif"), QStringLiteral("dejavu sans")};
    QSize screen{1024, 768};
    std::vector<QRect> others;
};

// Drives by letter; each query is logged as "call X:\\".
class FakeDrives : public platform::Drives {
  public:
    struct Drive {
        QString fileSystem = QStringLiteral("EXT4");
        // Needed for diskFreeSpace even when space is set: without it that query fails before
        // space is looked at.
        std::optional<std::uint64_t> free; // nullopt: the query fails
        bool network = false;
        bool connected = true;
        platform::DriveType type = platform::DriveType::Fixed;
        QString label{};
        QString serial{};
        // The geometry when it matters; else 512-byte sectors, 8 to a cluster, free / 2 total.
        std::optional<platform::DiskSpace> space{};
        bool pending = false; // asked, and no answer came yet
        bool stuck = false;   // its calls do not come back
    };
    QStringList driveList() override { return list; }
    // Fails when the drive is not in the table, as the other optional queries do.
    std::optional<QString> fileSystemName(const QString& root) override {
        calls.append(QStringLiteral("fs ") + root);
        const auto d = find(root);
        return d ? std::optional(d->fileSystem) : std::nullopt;
    }
    std::optional<platform::DiskSpace> diskFreeSpace(const QString& root) override {
        calls.append(QStringLiteral("classic ") + root);
        const auto d = find(root);
        if (!d || !d->free)
            return std::nullopt;
        if (d->space)
            return d->space;
        // A cluster is 512 * 8 = 4096 bytes, and dividing by 2048 gives twice as many clusters in
        // total as are free. With 10000 bytes free that makes 2 free clusters of 4; the remainder
        // of 1808 bytes is dropped, while freeBytes still answers 10000.
        return platform::DiskSpace{512, 8, *d->free / 4096, *d->free / 2048};
    }
    std::optional<std::uint64_t> freeBytes(const QString& root) override {
        calls.append(QStringLiteral("extended ") + root);
        const auto d = find(root);
        return d ? d->free : std::nullopt;
    }
    // Remembers the last setting for the test to check; the answers do not depend on it.
    void takeLastAnswers(bool on) override { takingLastAnswers = on; }
    // connected is true by default, so a plain drive answers false here because of network alone.
    bool networkConnected(const QString& root) override {
        calls.append(QStringLiteral("net ") + root);
        const auto d = find(root);
        return d && d->network && d->connected;
    }
    // Left out of calls, as is answersNow, so asking about a drive's state does not disturb a test
    // that compares the logged queries.
    bool firstAnswerPending(const QString& root) override {
        const auto d = find(root);
        return d && d->pending;
    }
    // False for a drive that is not in the table as well as for a stuck one.
    bool answersNow(const QString& root) override {
        const auto d = find(root);
        return d && !d->stuck;
    }
    platform::DriveType driveType(const QString& root) override {
        calls.append(QStringLiteral("type ") + root);
        const auto d = find(root);
        if (!d)
            return platform::DriveType::NoRoot;
        // network wins over type, so a test need not set both for a network drive.
        return d->network ? platform::DriveType::Remote : d->type;
    }
    std::optional<platform::VolumeInfo> volumeInformation(const QString& root) override {
        calls.append(QStringLiteral("volume ") + root);
        const auto d = find(root);
        if (!d)
            return std::nullopt;
        return platform::VolumeInfo{d->label, d->serial, d->fileSystem};
    }
    // Independent of drives: "c:" is listed from the start, but queries on it fail until a test
    // adds an entry for it.
    QStringList list{QStringLiteral("c: [/]")};
    // Keys must be upper-case letters, because find raises the letter it looks for.
    QMap<QChar, Drive> drives;
    QStringList calls;
    bool takingLastAnswers = false;

  private:
    // Goes by the first character alone, so "c:\\" and "C:" reach the same entry. The test for an
    // empty root must come before root[0]. The result is a copy; a test changes a drive through
    // drives.
    std::optional<Drive> find(const QString& root) const {
        if (root.isEmpty() || !drives.contains(root[0].toUpper()))
            return std::nullopt;
        return drives.value(root[0].toUpper());
    }
};

// Counters from a table.
class FakeCounters : public platform::Counters {
  public:
    // Starts nothing anew: the queued values go on from where they were.
    void restartCpuPeriod() override {}
    std::optional<std::int64_t> read(const QString& counter) override {
        if (!values.contains(counter))
            return std::nullopt;
        // A reference, so that the pop below reaches the stored queue. The queue must hold at
        // least one value, as front() on an empty deque is undefined.
        auto& queue = values[counter];
        const std::int64_t v = queue.front();
        // Keeping the last value means a queue of 3 and 5 reads as 3, 5, 5 and so on.
        if (queue.size() > 1)
            queue.pop_front();
        return v;
    }
    std::optional<int> freeResources(int selector) override {
        return resources.contains(selector) ? std::optional(resources.value(selector))
                                            : std::nullopt;
    }
    // Successive reads take successive values; the last one stays.
    QMap<QString, std::deque<std::int64_t>> values;
    QMap<int, int> resources;
};

// One memory reading, repeated until a test changes it; nullopt makes the query fail.
class FakeMemory : public platform::Memory {
  public:
    std::optional<platform::MemoryStatus> status() override { return memory; }
    // The ULL suffix keeps the shifts in 64 bits; 8 << 30 does not fit in a 32-bit int.
    std::optional<platform::MemoryStatus> memory =
        platform::MemoryStatus{45, 8ULL << 30, 4ULL << 30, 0, 0};
};

// A process list and module lists by process id, set separately, so a listed process need not have
// a module list.
class FakeProcesses : public platform::Processes {
  public:
    // Derived from list, so the count and the records cannot disagree and fail together when list
    // is nullopt.
    std::optional<int> count() override {
        return list ? std::optional(static_cast<int>(list->size())) : std::nullopt;
    }
    std::optional<std::vector<platform::ProcessRecord>> processes() override { return list; }
    std::optional<std::vector<platform::ModuleRecord>> modules(std::uint32_t pid) override {
        // A missing entry means the modules cannot be read; an entry with an empty vector means
        // there are none.
        if (!moduleLists.contains(pid))
            return std::nullopt;
        return moduleLists.value(pid);
    }
    std::optional<std::vector<platform::ProcessRecord>> list = std::vector<platform::ProcessRecord>{
        {QStringLiteral("/sbin/init"), 1, 1}, {QStringLiteral("/usr/bin/bash"), 1, 42}};
    QMap<std::uint32_t, std::vector<platform::ModuleRecord>> moduleLists;
};

// Records what the exit and clock commands asked for; nothing reaches the machine.
class FakeSession : public platform::Session {
  public:
    void exitWindows(int flags) override { exits.push_back(flags); }
    void startScreenSaver() override { ++saverStarts; }
    bool setLocalTime(const QDateTime& when) override {
        // The time is logged even when the change is refused. FakeClock does not follow it.
        times.push_back(when);
        return clockAllowed;
    }
    std::vector<int> exits;
    int saverStarts = 0;
    std::vector<QDateTime> times;
    bool clockAllowed = true;
};

// Connections from a list (nullopt: they cannot be listed); hang-ups are logged by id.
class FakeDialUp : public platform::DialUp {
  public:
    bool connected() override { return linkUp; }
    std::optional<std::vector<platform::DialConnection>> activeConnections() override {
        return connections;
    }
    // Succeeds for any id, listed or not, and leaves connections and linkUp as they are; a test
    // that needs the line gone must change them.
    bool hangUp(const QString& id) override {
        hungUp.append(id);
        return true;
    }
    // An empty list at the start, which means no connections and not a failed query.
    std::optional<std::vector<platform::DialConnection>> connections =
        std::vector<platform::DialConnection>{};
    QStringList hungUp;
    // What connected() answers; it is not worked out from connections.
    bool linkUp = false;
};

// Autostart entries by name; a folder that cannot be written refuses every change.
class FakeAutostart : public platform::Autostart {
  public:
    bool add(const QString& name, const QString& programPath) override {
        if (!writable)
            return false;
        // Adding a name again replaces its program path.
        entries[name] = programPath;
        return true;
    }
    bool remove(const QString& name) override {
        // Removing what is not there counts as done even in a folder that refuses changes; an
        // existing entry stays and the answer is false.
        if (!writable)
            return !entries.contains(name);
        entries.remove(name);
        return true;
    }
    bool has(const QString& name) override { return entries.contains(name); }
    QMap<QString, QString> entries;
    bool writable = true;
};

// Machine facts as set; every one can be made to fail.
class FakeMachineFacts : public platform::MachineFacts {
  public:
    std::optional<platform::Processor> processor() override { return cpu; }
    std::optional<QString> hostName() override { return host; }
    std::optional<QString> userName() override { return user; }
    std::optional<QString> systemFolder() override { return systemDir; }
    std::optional<QString> libraryFolder() override { return libraryDir; }
    QString tempFolder() override { return temp; }
    std::optional<QString> displayDriver() override { return driver; }
    std::optional<QSize> screenPixels() override { return pixels; }
    std::optional<int> colourDepth() override { return depth; }
    std::optional<QString> keyboardType() override { return keyboard; }
    std::optional<QString> desktopShell() override { return shell; }
    std::vector<platform::StartupProgram> startupPrograms() override { return startup; }
    std::optional<QString> desktopSetting(platform::DesktopValue v) override {
        // A value missing from the table is a setting that cannot be read, so an empty map makes
        // them all fail.
        return settings.contains(v) ? std::optional(settings.value(v)) : std::nullopt;
    }
    platform::KeyboardState keyboardState() override { return keys; }

    // Everything from here to the keyboard state is a plain field: assign another value, or
    // nullopt where the type allows it, to change the answer.
    std::optional<platform::Processor> cpu = platform::Processor{
        QStringLiteral("8664"), QStringLiteral("Test CPU"), QStringLiteral("TestVendor")};
    std::optional<QString> host = QStringLiteral("testhost");
    std::optional<QString> user = QStringLiteral("tester");
    std::optional<QString> systemDir = QStringLiteral("/usr");
    std::optional<QString> libraryDir = QStringLiteral("/usr/lib/x86_64-linux-gnu");
    QString temp = QStringLiteral("/tmp/tester");
    std::optional<QString> driver = QStringLiteral("i915");
    std::optional<QSize> pixels = QSize(1920, 1080);
    std::optional<int> depth = 24;
    std::optional<QString> keyboard = QStringLiteral("pc105, us");
    std::optional<QString> shell = QStringLiteral("XFCE");
    std::vector<platform::StartupProgram> startup;
    QMap<platform::DesktopValue, QString> settings;
    platform::KeyboardState keys;
};

// A whole fake machine; platform() hands it to the code under test.
struct FakePlatform {
    FakeStore store;
    FakeClock clock;
    FakeSystem system;
    FakeDialogs dialogs;
    FakeDisplay display;
    FakeDrives drives;
    FakeCounters counters;
    FakeMemory memory;
    FakeProcesses processes;
    FakeSession session;
    FakeDialUp dialUp;
    FakeAutostart autostart;
    FakeMachineFacts machine;
    // The result refers to the members of this object, so the FakePlatform must outlive the code
    // under test, and later changes to a fake are seen by that code.
    platform::Platform platform() {
        // Matched by position with the parts of platform::Platform, so a new interface must be put
        // in the same place here.
        return {store,  clock,     system,  dialogs, display,   drives, counters,
                memory, processes, session, dialUp,  autostart, machine};
    }
};

} // namespace fakes
