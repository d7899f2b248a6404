/*
 * These tests check how a display platform is picked before QApplication exists. A DisplaySetting
 * holds what the environment and the user asked for, a PluginFolder holds real Qt plugins copied
 * for the test, and Probes stands in for the X server and the Wayland compositor. checkDisplay
 * joins the three into a verdict: a platform to use, or one line that says why there is none. The
 * tests also look at which displays were asked, since a needless question could cost a wait. The
 * last test follows the chosen platform into the arguments for QApplication.
 */
#include "app/displaycheck.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::DisplaySetting;
using app::XAnswer;

// The folder comes from the Qt the test runs with, so the copied plugins fit the library that has
// to read them.
QString qtPlatforms() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
}

// A plugin folder with copies of some of Qt's own platform plugins.
class PluginFolder {
  public:
    // A file that cannot be copied is noted and not treated as a failure here, because Qt's
    // Wayland plugin may not be installed; the test decides whether to fail or skip.
    explicit PluginFolder(const QStringList& files) {
        for (const QString& file : files) {
            if (!QFile::copy(qtPlatforms() + QLatin1Char('/') + file, dir_.filePath(file)))
                missing_ << file;
        }
        // Not a plugin: passed over.
        QFile note(dir_.filePath(QStringLiteral("libqnotes.so")));
        // It has a library's name but plain text inside, so each test with this folder also shows
        // that such a file does no harm.
        EXPECT_TRUE(note.open(QIODevice::WriteOnly));
        note.write("not a plugin\n");
    }
    QString path() const { return dir_.path(); }
    QStringList missing() const { return missing_; }

  private:
    QTemporaryDir dir_;
    QStringList missing_;
};

// Scripted answers of the displays, with the questions that were put.
struct Probes {
    XAnswer x = XAnswer::Usable;
    bool wayland = true;
    QStringList xAsked;
    QStringList waylandAsked;

    // The lambdas hold a pointer to this object and read its answers when they are called. The
    // object must therefore outlive them and stay where it is, and x or wayland can still be
    // changed after this call.
    app::DisplayProbes probes() {
        return {[this](const QString& name) {
                    xAsked << name;
                    return x;
                },
                [this](const QString& path) {
                    waylandAsked << path;
                    return wayland;
                }};
    }
};

// An empty string stands for a variable that is not set. The origins are the names that the
// problem line shows in brackets. The plugin folders are left for the caller to fill in.
DisplaySetting session(const char* display, const char* wayland, const char* platform = "") {
    DisplaySetting s;
    s.xDisplay = QLatin1String(display);
    s.xDisplayOrigin = QStringLiteral("DISPLAY");
    s.waylandDisplay = QLatin1String(wayland);
    s.runtimeDir = QStringLiteral("/run/user/1000");
    s.platform = QLatin1String(platform);
    s.platformOrigin = QStringLiteral("QT_QPA_PLATFORM");
    return s;
}

TEST(DisplayCheck, PluginKeysAreReadFromThePluginsThemselves) {
    const PluginFolder folder({QStringLiteral("libqxcb.so"), QStringLiteral("libqoffscreen.so")});
    ASSERT_EQ(folder.missing(), QStringList());
    // A folder that does not exist adds no key and does not stop the search.
    QStringList keys = app::platformPluginKeys({folder.path(), QStringLiteral("/nonexistent")});
    // Sorted so that the check does not rest on the order in which the plugins are found.
    keys.sort();
    EXPECT_EQ(keys, QStringList({QStringLiteral("offscreen"), QStringLiteral("xcb")}));
}

// The copies carry misleading names: libqxcb.so holds the offscreen plugin and libqother.so the
// minimal one. "xcb" must then be missing although a file of that name is there. "Minimal" is
// found in spite of its capital letter, and in the second folder after a first one that does not
// exist.
TEST(DisplayCheck, APluginCountsByItsKeyNotItsFileName) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(qtPlatforms() + QLatin1String("/libqoffscreen.so"),
                            dir.filePath(QStringLiteral("libqxcb.so"))));
    ASSERT_TRUE(QFile::copy(qtPlatforms() + QLatin1String("/libqminimal.so"),
                            dir.filePath(QStringLiteral("libqother.so"))));
    EXPECT_FALSE(app::hasPlatformPlugin({dir.path()}, QStringLiteral("xcb")));
    EXPECT_TRUE(app::hasPlatformPlugin({dir.path()}, QStringLiteral("offscreen")));
    EXPECT_TRUE(app::hasPlatformPlugin({QStringLiteral("/nonexistent"), dir.path()},
                                       QStringLiteral("Minimal")));
    EXPECT_FALSE(app::hasPlatformPlugin({dir.path()}, QStringLiteral("bogus")));
}

// With no platform named by the user, X is tried first and Wayland only if X fails; with both
// failing, the two reasons stand in one line, parted by a semicolon. A named list replaces that
// order: "wayland;xcb" stops at Wayland and X is not asked. A named platform is not swapped for
// another either, so "xcb" without DISPLAY fails though a Wayland display is set. Options such as
// ":nograb" stay in the verdict.
TEST(DisplayCheck, TheFirstUsablePlatformIsChosenAndEveryProblemIsNamed) {
    const struct {
        const char* what;
        DisplaySetting setting;
        XAnswer x;
        bool wayland;
        const char* platform; // nullptr: none is usable
        const char* problem;  // a part of the one line
        QStringList xAsked;
        QStringList waylandAsked;
    } cases[] = {
        {"X and Wayland: X, where the window places itself",
         session(":1", "wayland-0"),
         XAnswer::Usable,
         true,
         "xcb",
         nullptr,
         {":1"},
         {}},
        {"a stale DISPLAY in a Wayland session",
         session(":1", "wayland-0"),
         XAnswer::NoServer,
         true,
         "wayland",
         nullptr,
         {":1"},
         {"/run/user/1000/wayland-0"}},
        {"no server",
         session(":99", ""),
         XAnswer::NoServer,
         true,
         nullptr,
         "cannot show the window: no X server answers at \":99\" (DISPLAY)",
         {":99"},
         {}},
        {"not a display name",
         session("nonsense", ""),
         XAnswer::BadName,
         true,
         nullptr,
         "\"nonsense\" (DISPLAY) is not an X display name",
         {"nonsense"},
         {}},
        {"no such screen",
         session(":1.7", ""),
         XAnswer::NoScreen,
         true,
         nullptr,
         "the X display \":1.7\" (DISPLAY) has no such screen",
         {":1.7"},
         {}},
        {"a server that never answers",
         session(":1", ""),
         XAnswer::Silent,
         true,
         nullptr,
         "the X display \":1\" (DISPLAY) did not answer within 3 seconds",
         {":1"},
         {}},
        {"both silent",
         session(":1", "wayland-0"),
         XAnswer::Silent,
         false,
         nullptr,
         "did not answer within 3 seconds; no Wayland compositor answers at "
         "\"/run/user/1000/wayland-0\" (WAYLAND_DISPLAY)",
         {":1"},
         {"/run/user/1000/wayland-0"}},
        {"an absolute Wayland socket",
         session("", "/tmp/w/sock"),
         XAnswer::Usable,
         true,
         "wayland",
         nullptr,
         {},
         {"/tmp/w/sock"}},
        {"nothing at all",
         session("", ""),
         XAnswer::Usable,
         true,
         nullptr,
         "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)",
         {},
         {}},
        {"the user's platform",
         session("", "", "offscreen"),
         XAnswer::Usable,
         true,
         "offscreen",
         nullptr,
         {},
         {}},
        {"the user's X with options",
         session(":2", "wayland-0", "xcb:nograb"),
         XAnswer::Usable,
         true,
         "xcb:nograb",
         nullptr,
         {":2"},
         {}},
        {"the user's Wayland before X",
         session(":2", "wayland-0", "wayland;xcb"),
         XAnswer::Usable,
         true,
         "wayland",
         nullptr,
         {},
         {"/run/user/1000/wayland-0"}},
        {"a list tried in its order",
         session("", "", "bogus;offscreen"),
         XAnswer::Usable,
         true,
         "offscreen",
         nullptr,
         {},
         {}},
        {"a platform Qt does not have",
         session(":1", "", "bogus"),
         XAnswer::Usable,
         true,
         nullptr,
         "Qt has no platform \"bogus\" (QT_QPA_PLATFORM); it has ",
         {},
         {}},
        {"a list of nothing",
         session(":1", "", ";"),
         XAnswer::Usable,
         true,
         nullptr,
         "QT_QPA_PLATFORM names no platform",
         {},
         {}},
        {"X chosen without a display",
         session("", "wayland-0", "xcb"),
         XAnswer::Usable,
         true,
         nullptr,
         "DISPLAY is not set",
         {},
         {}},
    };
    // All three plugins are present, so the answers of the displays and the user's list decide
    // each row, not a missing plugin. Only "bogus" has none.
    const PluginFolder folder({QStringLiteral("libqxcb.so"), QStringLiteral("libqoffscreen.so"),
                               QStringLiteral("libqwayland-generic.so")});
    if (!folder.missing().isEmpty())
        GTEST_SKIP() << "Qt's Wayland plugin is not installed (qt6-wayland)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DisplaySetting setting = c.setting;
        setting.pluginFolders = {folder.path()};
        // New for each row, because the questions pile up in its lists.
        Probes probes;
        probes.x = c.x;
        probes.wayland = c.wayland;
        const app::DisplayVerdict verdict = app::checkDisplay(setting, probes.probes());
        EXPECT_EQ(verdict.platform, c.platform ? QString::fromLatin1(c.platform) : QString());
        // The flag must be set when Wayland was chosen and clear otherwise, also when no platform
        // was found.
        EXPECT_EQ(verdict.nativeWayland, verdict.platform == QLatin1String("wayland"));
        if (c.problem) {
            EXPECT_TRUE(verdict.problem.contains(QLatin1String(c.problem)))
                << verdict.problem.toStdString();
            // The problem has to stay on one line, even where two reasons are joined.
            EXPECT_FALSE(verdict.problem.contains(QLatin1Char('\n')));
        } else {
            EXPECT_EQ(verdict.problem, QString());
        }
        // The whole list is compared, so a display asked twice or without need fails the row.
        // "offscreen", for one, must ask neither.
        EXPECT_EQ(probes.xAsked, c.xAsked);
        EXPECT_EQ(probes.waylandAsked, c.waylandAsked);
    }
}

// The compositor would answer yes here, but without the plugin Qt could not use it. So the line
// names the package, and also DISPLAY, as X through XWayland would be the other way in.
TEST(DisplayCheck, WithoutQtsWaylandSupportTheLineSaysWhatToInstall) {
    const PluginFolder folder({QStringLiteral("libqxcb.so"), QStringLiteral("libqoffscreen.so")});
    Probes probes;
    DisplaySetting wayland = session("", "wayland-0");
    wayland.pluginFolders = {folder.path()};
    const app::DisplayVerdict alone = app::checkDisplay(wayland, probes.probes());
    EXPECT_EQ(alone.platform, QString());
    EXPECT_EQ(alone.problem, QStringLiteral("cannot show the window: Qt's Wayland support is not "
                                            "installed (the package qt6-wayland), and DISPLAY is "
                                            "not set for XWayland"));
    EXPECT_EQ(probes.waylandAsked, QStringList()); // nothing to ask it with

    DisplaySetting both = session(":1", "wayland-0");
    both.pluginFolders = {folder.path()};
    // With an X display at hand the missing Wayland plugin does not matter and is not reported as
    // a problem.
    EXPECT_EQ(app::checkDisplay(both, probes.probes()).platform, QStringLiteral("xcb"));
}

TEST(DisplayCheck, WaylandWithoutARuntimeFolderOrWithAGivenSocket) {
    // With the Wayland plugin alone in the folder, X cannot step in and hide a wrong answer.
    const PluginFolder folder({QStringLiteral("libqwayland-generic.so")});
    if (!folder.missing().isEmpty())
        GTEST_SKIP() << "Qt's Wayland plugin is not installed (qt6-wayland)";
    Probes probes;
    DisplaySetting noRuntime = session("", "wayland-1");
    // "wayland-1" is a relative name and needs this folder to become a socket path; an absolute
    // name, as in the table above, does not.
    noRuntime.runtimeDir.clear();
    noRuntime.pluginFolders = {folder.path()};
    EXPECT_TRUE(app::checkDisplay(noRuntime, probes.probes())
                    .problem.contains(QLatin1String(
                        "XDG_RUNTIME_DIR, where the Wayland display \"wayland-1\" would be")));

    // A socket handed over by the compositor is used as it is.
    DisplaySetting handed = session("", "");
    handed.waylandSocketGiven = true;
    handed.pluginFolders = {folder.path()};
    EXPECT_EQ(app::checkDisplay(handed, probes.probes()).platform, QStringLiteral("wayland"));
    // Both checks share these probes, so this covers the two: without a folder there is no path to
    // ask at, and a socket already handed over is not asked for.
    EXPECT_EQ(probes.waylandAsked, QStringList());
}

TEST(DisplayCheck, QApplicationGetsTheProgramsWordsAndTheCheckedPlatformLast) {
    const char* given[] = {"pelmo", "-platform", "wayland;xcb", "-style", "fusion"};
    // The checked platform goes behind the user's own words because Qt lets the last -platform
    // count. The user's "wayland;xcb" stays in place, and "xcb" overrides it.
    app::QtArguments arguments(5, given, QStringLiteral("xcb"));
    // Five given words and the two added ones. It is an ASSERT because the reads of argv below
    // rely on this length.
    ASSERT_EQ(arguments.argc(), 7);
    QStringList words;
    for (int i = 0; i < arguments.argc(); ++i)
        words << QString::fromLocal8Bit(arguments.argv()[i]);
    EXPECT_EQ(words, QStringList({"pelmo", "-platform", "wayland;xcb", "-style", "fusion",
                                  "-platform", "xcb"}));
    // The list ends with a null pointer past the last word, as main's own argv does.
    EXPECT_EQ(arguments.argv()[7], nullptr);
}

} // namespace
