#include "linux/linuxsystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

} // namespace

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
