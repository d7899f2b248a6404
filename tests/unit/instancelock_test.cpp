/*
 * Checks the lock that lets one copy of the program run per user: who gets it, when it comes free
 * and where its file lives. Several InstanceLock objects on one path play the several copies,
 * within one process or across a fork, and state() tells how each attempt ended. The lock lasts as
 * long as its object or its process, so the scopes and the order of the checks matter.
 */
#include "linux/instancelock.h"
#include "linux/linuxsystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::InstanceLock;
using State = platform::InstanceLock::State;

namespace {

// ASSERT_TRUE needs a function that returns void, and its failure ends this helper only, not the
// test that called it.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

TEST(InstanceLock, WhateverTheLockFileHoldsOneCopyRunsAndTheNextMayFollowIt) {
    struct Case {
        const char* name;
        void (*make)(const QString& path);
    };
    // What lies at the path before the first copy starts. The garbage has a NUL inside, so its
    // length of 8 is given by hand.
    const Case cases[] = {
        {"no file", [](const QString&) {}},
        {"empty", [](const QString& p) { writeFile(p, ""); }},
        {"garbage", [](const QString& p) { writeFile(p, QByteArray("\x01\xff zz\n\0x", 8)); }},
        {"a gone process", [](const QString& p) { writeFile(p, "2147483646\npelmo\nhost\n"); }},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }},
    };
    for (const Case& c : cases) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pelmo.lock"));
        c.make(path);
        {
            const InstanceLock first(path);
            EXPECT_EQ(first.state(), State::Held)
                << c.name << ": " << first.problem().toStdString();
            // first is still in scope, so the lock must also hold between two objects of one
            // process.
            const InstanceLock second(path);
            EXPECT_EQ(second.state(), State::HeldByOther) << c.name;
        }
        EXPECT_EQ(InstanceLock(path).state(), State::Held) << c.name;
    }
}

TEST(InstanceLock, EndsWithItsProcessHoweverItEnds) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pelmo.lock"));
    std::array<int, 2> ready{};
    ASSERT_EQ(::pipe(ready.data()), 0);
    // The child takes the lock, reports with one byte and sleeps. SIGKILL runs no destructor, so
    // the lock must come free by the process's end alone.
    const pid_t holder = ::fork();
    if (holder == 0) {
        const InstanceLock lock(path);
        const char c = lock.state() == State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    // Waits until the child has tried the lock, so that the attempt below cannot come first.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(InstanceLock(path).state(), State::HeldByOther);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The child has been reaped by now; right after the kill alone it might still have held the
    // lock.
    EXPECT_EQ(InstanceLock(path).state(), State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(InstanceLock, ALockThatCannotBeUsedSaysWhy) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pelmo.lock"));
    // The path is a symbolic link whose target does not exist.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), path));
    const InstanceLock lock(path);
    EXPECT_EQ(lock.state(), State::Unusable);
    EXPECT_FALSE(lock.problem().isEmpty());

    // The program starts all the same, rather than end without a word.
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    // The name Pelmo leads to pelmo.lock in this folder, so the start below meets the same
    // unusable link.
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    platform::LinuxSystem system;
    EXPECT_TRUE(system.lockSingleInstance(QStringLiteral("Pelmo")));
    qputenv("XDG_RUNTIME_DIR", before);
}

TEST(InstanceLock, IsPerUserWhereverItLives) {
    const QTemporaryDir runtime;
    const QString uid = QString::number(::getuid());
    // In a runtime folder the lower-case name is enough; in the shared temporary folder the uid
    // keeps users apart. A runtime folder that does not exist is treated like none.
    EXPECT_EQ(platform::instanceLockPath("PelmoBar", runtime.path()),
              runtime.filePath("pelmobar.lock"));
    EXPECT_EQ(platform::instanceLockPath("Pelmo", ""),
              QDir::tempPath() + "/pelmo-" + uid + ".lock");
    EXPECT_EQ(platform::instanceLockPath("Pelmo", "/nonexistent/run"),
              QDir::tempPath() + "/pelmo-" + uid + ".lock");
}
