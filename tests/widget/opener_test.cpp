#include "fakes/fakeplatform.h"
#include "linux/linuxsystem.h"
#include "monitor/monitorwindow.h"
#include "options/optionswindows.h"
#include "options/savesettingswindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A stand-in for the desktop's opener: it writes down its pid and what it was given, then
// does what the test asks.
struct StandIn {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QString write(const QByteArray& then) const {
        const QString script = path("opener");
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s' \"$1\" >\"" + path("given").toUtf8() + "\"\necho $$ >\"" +
                path("pid.tmp").toUtf8() + "\"\nmv \"" + path("pid.tmp").toUtf8() + "\" \"" +
                path("pid").toUtf8() + "\"\n" + then + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return script;
    }
    QByteArray read(const char* name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    // Waits until the opener has ended and its end has been taken in.
    void awaitEnd() const {
        ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(path("pid")); }, 30000));
        const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(read("pid"));
        ASSERT_TRUE(QTest::qWaitFor([&proc] { return !QFileInfo::exists(proc); }, 30000));
        QCoreApplication::processEvents();
    }
};

// A monitor window on a fake machine whose opener is real and finds nothing to open a page
// with, as xdg-open on a desktop without a browser.
struct NoBrowser {
    StandIn opener;
    fakes::FakePlatform machine;
    platform::LinuxSystem system{QStringLiteral("/etc"), {opener.write("exit 3"), 60s}};
    platform::Platform platform{
        machine.store,  machine.clock,     system,         machine.dialogs,   machine.display,
        machine.drives, machine.counters,  machine.memory, machine.processes, machine.session,
        machine.dialUp, machine.autostart, machine.machine};
    monitor::MonitorWindow form{platform, monitor::Variant::tower()};
    NoBrowser() { form.setHelpFile(QStringLiteral("/opt/pelmo/pelmo-help.html")); }
    // The one message shown once the opener has ended.
    fakes::ShownMessage told() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !machine.dialogs.shown.empty(); }, 30000));
        EXPECT_EQ(machine.dialogs.shown.size(), 1U);
        return machine.dialogs.shown.empty() ? fakes::ShownMessage{} : machine.dialogs.shown[0];
    }
};

} // namespace

TEST(Opener, TheWebLinkWithNoBrowserShowsTheWebSiteAccessError) {
    NoBrowser m;
    options::OptionsWindows windows(m.form);
    options::SaveSettingsWindow& w = windows.showSaveSettings();
    QTest::mouseClick(w.webSiteLink, Qt::LeftButton);
    const fakes::ShownMessage shown = m.told();
    EXPECT_EQ(shown.title, "Web Site Access Error");
    EXPECT_EQ(shown.text,
              "Unable to Go To Web Site\r\nConnect Manually\r\n/opt/pelmo/pelmo-help.html");
    EXPECT_EQ(shown.style, platform::mb::Style::Critical);
}

TEST(Opener, F1WithNoBrowserSaysTheHelpCouldNotBeOpened) {
    NoBrowser m;
    QTest::keyClick(&m.form, Qt::Key_F1);
    const fakes::ShownMessage shown = m.told();
    EXPECT_EQ(shown.title, "Help Access Error");
    EXPECT_EQ(shown.text, "Unable to Open Help\r\nOpen This Page in a "
                          "Browser:\r\n/opt/pelmo/pelmo-help.html");
}

TEST(Opener, WhatNoApplicationOpensIsToldOnceTheOpenerSaysSo) {
    const struct {
        const char* then;
        bool failed;
    } cases[] = {
        {"exit 0", false},
        {"exit 3", true}, // no application for the file's type
        {"exit 4", true}, // the application failed
        {"kill -9 $$", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        StandIn opener;
        platform::LinuxSystem system(QStringLiteral("/etc"), {opener.write(c.then), 60s});
        bool failed = false;
        system.openWatched(QUrl::fromLocalFile(QStringLiteral("/srv/my notes.odt")),
                           [&failed] { failed = true; });
        opener.awaitEnd();
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(opener.read("given"), "file:///srv/my%20notes.odt");
    }
}

TEST(Opener, AnOpenerThatCannotStartIsAFailure) {
    QTemporaryDir dir;
    platform::LinuxSystem system(QStringLiteral("/etc"), {dir.filePath("missing"), 60s});
    bool failed = false;
    system.openWatched(QUrl(QStringLiteral("https://example.org/")), [&failed] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed; }, 30000));
}

TEST(Opener, AFailureAfterTheBoundIsToldOnlyWhenNothingWasOpened) {
    // It runs the application itself and returns only when that ends; or, on a busy machine,
    // it takes that long to find no application at all.
    const struct {
        const char* then;
        bool failed;
    } cases[] = {
        {"exit 4", false},     // the application it ran failed
        {"kill -9 $$", false}, // the same, by a signal
        {"exit 3", true},      // no application for the file's type
        {"exit 2", true},      // no such file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        StandIn opener;
        const QString release = opener.path("release");
        platform::LinuxSystem system(QStringLiteral("/etc"),
                                     {opener.write("while [ ! -e \"" + release.toUtf8() +
                                                   "\" ]; do sleep 0.05; done\n" + c.then),
                                      0ms});
        bool failed = false;
        system.openWatched(QUrl::fromLocalFile(QStringLiteral("/srv/a.pdf")),
                           [&failed] { failed = true; });
        QCoreApplication::processEvents(); // the bound passes; the opener still runs
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opener.path("pid")); }, 30000));
        QFile(release).open(QIODevice::WriteOnly);
        opener.awaitEnd();
        EXPECT_EQ(failed, c.failed);
    }
}
