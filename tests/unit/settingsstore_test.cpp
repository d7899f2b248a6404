#include "platform/linux/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using platform::IniSettingsStore;

namespace {

QString writerPath() {
    return QStringLiteral(STORE_WRITER);
}

QStringList setAside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files);
}

} // namespace

TEST(SettingsStore, ReadsFallBackWhenAnythingIsMissing) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "5000"), "5000");
    EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "1"));
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "5000"), "5000");
    EXPECT_EQ(store.read("Pelmo", "Nowhere", "Graph", "x"), "x");
    EXPECT_TRUE(store.listSection("Pelmo", "Nowhere").isEmpty());
    store.deleteKey("Pelmo", "Nowhere", "Graph"); // nothing to do, nothing reported
    store.deleteSection("Pelmo", "Nowhere");
}

TEST(SettingsStore, NamesMatchWithoutRegardToCase) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("PELMO", "FORM", "CAPTION", "Hello"));
    EXPECT_EQ(store.read("Pelmo", "Form", "Caption", ""), "Hello");
    EXPECT_TRUE(store.write("pelmo", "form", "caption", "Again"));
    const auto pairs = store.listSection("Pelmo", "Form");
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].first, "CAPTION"); // the first spelling stays
    EXPECT_EQ(pairs[0].second, "Again");
    EXPECT_EQ(store.fileFor("PELMO"), store.fileFor("Pelmo"));
}

TEST(SettingsStore, AwkwardKeysAndValuesRoundTrip) {
    const QStringList texts = {
        " 0",          " 0S ",
        "a=b",         "semi;colon",
        "[bracket]",   "back\\slash",
        "for/ward",    "\"quoted\"",
        "'single'",    "caf\u00e9 \u65e5\u672c",
        "%25 percent", "@at",
        "comma, list", "#hash",
        "tab\there",   "",
    };
    QTemporaryDir dir;
    {
        IniSettingsStore store(dir.path());
        for (const QString& t : texts) {
            const QString key = t.isEmpty() ? QStringLiteral("empty") : t;
            ASSERT_TRUE(store.write("Pelmo", "Odd", key, t)) << t.toStdString();
        }
    }
    IniSettingsStore reopened(dir.path());
    for (const QString& t : texts) {
        const QString key = t.isEmpty() ? QStringLiteral("empty") : t;
        EXPECT_EQ(reopened.read("Pelmo", "Odd", key, "<missing>"), t) << t.toStdString();
    }
    QStringList listed;
    for (const auto& [k, v] : reopened.listSection("Pelmo", "Odd"))
        listed << k;
    EXPECT_EQ(listed.size(), texts.size());
    EXPECT_TRUE(listed.contains("back\\slash"));
    EXPECT_TRUE(listed.contains("for/ward"));
}

TEST(SettingsStore, DeletesKeysAndSections) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("Pelmo", "Fonts", " 0S", " 10"));
    EXPECT_TRUE(store.write("Pelmo", "Fonts", " 0N", "Arial"));
    EXPECT_TRUE(store.write("Pelmo", "Colors2", "Time", " 255"));
    store.deleteKey("Pelmo", "FONTS", " 0s");
    EXPECT_EQ(store.read("Pelmo", "Fonts", " 0S", "gone"), "gone");
    EXPECT_EQ(store.read("Pelmo", "Fonts", " 0N", ""), "Arial");
    store.deleteSection("Pelmo", "fonts");
    EXPECT_TRUE(store.listSection("Pelmo", "Fonts").isEmpty());
    EXPECT_EQ(store.read("Pelmo", "Colors2", "Time", ""), " 255");
}

TEST(SettingsStore, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    const QByteArray cases[] = {
        QByteArray("\xff\xfe\x00garbage\x01\x02", 12),
        QByteArray("[Options]\nthis line has no equals sign\n"),
        QByteArray("[Options\nTimer=5000\n"),
    };
    for (const QByteArray& content : cases) {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QFile f(store.fileFor("Pelmo"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "5000"), "5000");
        const QStringList aside = setAside(dir.path());
        ASSERT_EQ(aside.size(), 1);
        QFile kept(dir.path() + "/" + aside[0]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "1000"));
    }
}

TEST(SettingsStore, AHandWrittenFileIsRead) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path());
    QFile f(dir.path() + "/pelmo.conf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; my settings\n[options]\ntimer=15000\n[Drives]\n%200=C\n%201=D\n");
    f.close();
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "15000");
    EXPECT_EQ(store.read("Pelmo", "Drives", " 1", ""), "D");
    EXPECT_TRUE(setAside(dir.path()).isEmpty());
}

TEST(SettingsStore, TwoWritersAtOnceLoseNothing) {
    QTemporaryDir dir;
    const int count = 150;
    QProcess a, b;
    a.start(writerPath(), {dir.path(), "a", QString::number(count)});
    b.start(writerPath(), {dir.path(), "b", QString::number(count)});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.listSection("Quillet", "Reminders").size(), 2 * count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(store.read("Quillet", "Reminders", QStringLiteral("a%1").arg(i), ""),
                  QStringLiteral("value %1 of a").arg(i));
        EXPECT_EQ(store.read("Quillet", "Reminders", QStringLiteral("b%1").arg(i), ""),
                  QStringLiteral("value %1 of b").arg(i));
    }
}

TEST(SettingsStore, AWriterKilledMidWayLeavesAWholeFile) {
    QTemporaryDir dir;
    for (int round = 0; round < 5; ++round) {
        QProcess w;
        w.start(writerPath(), {dir.path(), QStringLiteral("r%1_").arg(round), "100000"});
        ASSERT_TRUE(w.waitForStarted());
        QThread::msleep(150 + 70 * round);
        w.kill(); // SIGKILL
        w.waitForFinished();
        IniSettingsStore store(dir.path());
        const auto pairs = store.listSection("Quillet", "Reminders");
        EXPECT_TRUE(setAside(dir.path()).isEmpty()) << "round " << round;
        for (const auto& [k, v] : pairs)
            EXPECT_TRUE(v.startsWith("value ")) << k.toStdString();
    }
}
