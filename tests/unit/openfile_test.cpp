#include "actions/openfile.h"
#include "fakes/fakeplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace actions;

namespace {

const QString kError = QStringLiteral("An Error Occurred While Trying to Run The Program\n\r"
                                      "Check The File Name");

// Writes a file in the folder, with the run bit when asked; returns its path.
QString put(const QTemporaryDir& dir, const QString& name, const QByteArray& content,
            bool executable = false) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

struct Chosen {
    fakes::FakeSystem system;
    fakes::FakeDialogs dialogs;
    void choose(const QString& path, bool handlerTakesIt = true) {
        system.startWorks = handlerTakesIt;
        dialogs.fileAnswers.push_back({path});
        openFileOrProgram(system, dialogs, QStringLiteral("/"));
    }
};

} // namespace

TEST(OpenFile, EachKindOfFileIsRunOrOpenedWithoutAShell) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    struct Case {
        QString name;
        QByteArray content;
        bool executable;
        QString program; // empty: opened with the default handler
        QStringList arguments;
        QString runIn;
    };
    const QByteArray entry =
        "[Desktop Entry]\nType=Application\nName=Viewer\n"
        "Exec=viewer --title \"My \\\\\"big\\\\\" $HOME; rm\" %U -x=%f %%done\n"
        "[Desktop Action New]\nExec=other\n";
    const Case cases[] = {
        {"tool",
         "\x7f"
         "ELF",
         true,
         folder + "/tool",
         {},
         folder},
        {"run me; $(x) 'q\".sh", "#!/bin/sh\n", true, folder + "/run me; $(x) 'q\".sh", {}, folder},
        {"-rf", "#!/bin/sh\n", true, folder + "/-rf", {}, folder},
        {"plain.sh", "#!/bin/sh\n", false, {}, {}, {}},
        {"notes $HOME.txt", "hello", false, {}, {}, {}},
        // On a FAT stick every file has the run bit: documents still open in their application.
        {"letter.txt", "Dear", true, {}, {}, {}},
        {"slides.pdf", "%PDF-1.7", true, {}, {}, {}},
        {"empty", "", true, {}, {}, {}},
        {"viewer.desktop",
         entry,
         false,
         "viewer",
         {"--title", "My \"big\" $HOME; rm", "-x=", "%done"},
         folder},
        {"pathed.desktop",
         "[Desktop Entry]\nExec=\"/opt/a b/app\" %F\nPath=/srv\n",
         false,
         "/opt/a b/app",
         {},
         "/srv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Chosen run;
        const QString path = put(dir, c.name, c.content, c.executable);
        run.choose(path);
        if (c.program.isEmpty()) {
            ASSERT_EQ(run.system.opened.size(), 1);
            EXPECT_EQ(run.system.opened.front(), QUrl::fromLocalFile(path));
            EXPECT_TRUE(run.system.ran.empty());
        } else {
            ASSERT_EQ(run.system.ran.size(), 1U);
            EXPECT_EQ(run.system.ran.front().path, c.program);
            EXPECT_EQ(run.system.ran.front().arguments, c.arguments);
            EXPECT_EQ(run.system.ran.front().folder, c.runIn);
            EXPECT_TRUE(run.system.opened.empty());
        }
        EXPECT_TRUE(run.dialogs.shown.empty());
    }
}

TEST(OpenFile, WhatNothingCanOpenGivesTheErrorMessage) {
    QTemporaryDir dir;
    struct Case {
        QString name;
        QByteArray content;
        bool handlerTakesIt;
    };
    const Case cases[] = {
        {"odd.xyz", "??", false},
        {"unclosed.desktop", "[Desktop Entry]\nExec=app \"half\n", true},
        {"badcode.desktop", "[Desktop Entry]\nExec=app %z\n", true},
        {"badescape.desktop", "[Desktop Entry]\nExec=app \"a\\qb\"\n", true},
        {"noexec.desktop", "[Desktop Entry]\nName=x\n[Other]\nExec=app\n", true},
        {"onlycodes.desktop", "[Desktop Entry]\nExec=%U\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Chosen run;
        run.choose(put(dir, c.name, c.content), c.handlerTakesIt);
        EXPECT_TRUE(run.system.ran.empty());
        ASSERT_EQ(run.dialogs.shown.size(), 1U);
        EXPECT_EQ(run.dialogs.shown[0].text, kError);
        EXPECT_EQ(run.dialogs.shown[0].title, "Error");
        EXPECT_EQ(run.dialogs.shown[0].buttons, std::vector{platform::mb::Answer::Ok});
    }
}

TEST(OpenFile, DialogStartsInTheFolderWithItsFiltersAndCancelDoesNothing) {
    Chosen run;
    openFileOrProgram(run.system, run.dialogs, QStringLiteral("/home"));
    ASSERT_EQ(run.dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(run.dialogs.fileDialogs[0].folder, "/home");
    const QStringList& filters = run.dialogs.fileDialogs[0].filters;
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[0].startsWith("All Files | *.*"));
    EXPECT_TRUE(filters[1].startsWith("Programs | *.exe *.lnk *.bat *.com"));
    EXPECT_TRUE(filters[1].contains("*.desktop"));
    EXPECT_TRUE(filters[2].startsWith("Text Files | *.txt *.wri *.doc"));
    EXPECT_TRUE(run.system.ran.empty());
    EXPECT_TRUE(run.system.opened.empty());
    EXPECT_TRUE(run.dialogs.shown.empty());
}

TEST(OpenFile, SeveralChosenOpensTheFirst) {
    QTemporaryDir dir;
    Chosen run;
    run.dialogs.fileAnswers.push_back({put(dir, "a.txt", "a"), put(dir, "b.txt", "b")});
    openFileOrProgram(run.system, run.dialogs, QStringLiteral("/"));
    ASSERT_EQ(run.system.opened.size(), 1);
    EXPECT_EQ(run.system.opened[0], QUrl::fromLocalFile(dir.filePath("a.txt")));
}

TEST(OpenFile, DriveLetterStartsInItsMountPoint) {
    const QStringList list{"c: [/]", "d: [/home]", "e: [/media/my disk]"};
    EXPECT_EQ(driveFolder(list, "D"), "/home");
    EXPECT_EQ(driveFolder(list, "e"), "/media/my disk");
    EXPECT_EQ(driveFolder(list, "C"), "/");
    EXPECT_EQ(driveFolder(list, "Q"), "/");
    EXPECT_EQ(driveFolder(list, ""), "/");
}
