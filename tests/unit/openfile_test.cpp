/*
 * Tests the action behind the open-file dialog with a fake system and fake dialogs, so no program
 * is launched and no window appears. A test writes real files into a temporary folder, queues one
 * of them as the dialog's answer and calls openFileOrProgram. The fakes then hold what came of it:
 * a program run, a URL opened or a message shown. The last tests work on lists of drives and their
 * mount points, from which the folder the dialog starts in is chosen.
 */
#include "actions/openfile.h"
#include "fakes/fakeplatform.h"
#include "linux/linuxsystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace actions;

namespace {

// Compared whole with the message shown, so the line feed has to stay before the carriage return.
const QString kError = QStringLiteral("An Error Occurred While Trying to Run The Program\n\r"
                                      "Check The File Name");

// Writes a file in the folder, with the run bit when asked; returns its path.
QString put(const QTemporaryDir& dir, const QString& name, const QByteArray& content,
            bool executable = false) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    // Closing flushes the buffered bytes, so the action finds the whole content when it opens the
    // file.
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// One run of the action with fakes of its own, so what one case recorded cannot be counted in
// another.
struct Chosen {
    fakes::FakeSystem system;
    fakes::FakeDialogs dialogs;
    void choose(const QString& path, bool handlerTakesIt = true) {
        system.startWorks = handlerTakesIt;
        // The answer has to be queued before the action runs, because the dialog is asked inside
        // that call. One entry stands for one dialog and holds the list of paths chosen in it.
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
        // Folder the program must start in: the file's own, or the one a desktop entry names with
        // Path.
        QString runIn;
    };
    // The file holds two layers of escapes: each \\" first becomes \", and the quoted argument
    // then becomes My "big" $HOME; rm. The dollar sign and semicolon stay plain text. With no file
    // to pass, %U vanishes as an argument, -x=%f shrinks to -x= and %% gives one percent sign. The
    // second group's Exec must not replace the first.
    const QByteArray entry =
        "[Desktop Entry]\nType=Application\nName=Viewer\n"
        "Exec=viewer --title \"My \\\\\"big\\\\\" $HOME; rm\" %U -x=%f %%done\n"
        "[Desktop Action New]\nExec=other\n";
    // The ELF mark is split into two literals because E is a hex digit and would be read as part
    // of the \x7f escape. The script named -rf is expected under its full path, where it cannot
    // pass for an option. The run bit alone does not make a program: plain.sh has the content
    // without the bit, the documents have the bit without the content, and both are opened.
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
            // ASSERT rather than EXPECT, since front() on an empty list would be undefined.
            ASSERT_EQ(run.system.opened.size(), 1);
            EXPECT_EQ(run.system.opened.front(), QUrl::fromLocalFile(path));
            EXPECT_TRUE(run.system.ran.empty());
        } else {
            ASSERT_EQ(run.system.ran.size(), 1U);
            EXPECT_EQ(run.system.ran.front().path, c.program);
            EXPECT_EQ(run.system.ran.front().arguments, c.arguments);
            EXPECT_EQ(run.system.ran.front().folder, c.runIn);
            EXPECT_FALSE(run.system.ran.front().inTerminal);
            EXPECT_TRUE(run.system.opened.empty());
        }
        EXPECT_TRUE(run.dialogs.shown.empty());
    }
}

TEST(OpenFile, DesktopEntriesRunInATerminalOrOpenTheirLink) {
    QTemporaryDir dir;
    Chosen term;
    term.choose(put(dir, "top.desktop",
                    "[Desktop Entry]\nType=Application\nExec=top -d 2\nTerminal=true\n"));
    ASSERT_EQ(term.system.ran.size(), 1U);
    EXPECT_TRUE(term.system.ran[0].inTerminal);
    EXPECT_EQ(term.system.ran[0].path, "top");
    EXPECT_EQ(term.system.ran[0].arguments, (QStringList{"-d", "2"}));
    EXPECT_TRUE(term.dialogs.shown.empty());
    Chosen noTerminal; // no terminal could be started
    // Uses the entry written above again, now with startWorks false, so the failed start has to
    // end in one message.
    noTerminal.choose(dir.filePath("top.desktop"), false);
    ASSERT_EQ(noTerminal.dialogs.shown.size(), 1U);
    EXPECT_EQ(noTerminal.dialogs.shown[0].text, kError);

    // A web address keeps its %20 as written. A value without a scheme is a file name, taken
    // relative to the folder of the entry and not to the working folder.
    const std::pair<QByteArray, QUrl> links[] = {
        {"URL=https://example.org/a%20b?q=1", QUrl("https://example.org/a%20b?q=1")},
        {"URL=manual page.html", QUrl::fromLocalFile(dir.filePath("manual page.html"))},
        {"URL=file:///srv/share", QUrl("file:///srv/share")},
    };
    // Each round writes link.desktop anew, as opening it write-only cuts off the old content.
    for (const auto& [line, url] : links) {
        SCOPED_TRACE(line.constData());
        Chosen link;
        link.choose(
            put(dir, "link.desktop", "[Desktop Entry]\nType=Link\nName=Site\n" + line + "\n"));
        EXPECT_TRUE(link.system.ran.empty());
        EXPECT_EQ(link.system.opened, QList<QUrl>{url});
        EXPECT_TRUE(link.dialogs.shown.empty());
    }
}

// An empty or blank setting falls back to x-terminal-emulator, and a single word gets -e put
// before the command. Words are counted after the quotes are resolved: "/opt/my term/term" -x is
// two words, so no -e is added, although the path holds a space.
TEST(OpenFile, ATerminalProgramRunsInTheUsersTerminal) {
    const std::pair<QString, QStringList> cases[] = {
        {"", {"x-terminal-emulator", "-e", "top", "-d", "2"}},
        {"  ", {"x-terminal-emulator", "-e", "top", "-d", "2"}},
        {"kitty", {"kitty", "-e", "top", "-d", "2"}},
        // Several words carry their own option for the command, as the user wrote them.
        {"gnome-terminal --", {"gnome-terminal", "--", "top", "-d", "2"}},
        {"\"/opt/my term/term\" -x", {"/opt/my term/term", "-x", "top", "-d", "2"}},
    };
    for (const auto& [terminal, command] : cases)
        EXPECT_EQ(platform::terminalCommand(terminal, "top", {"-d", "2"}), command)
            << terminal.toStdString();
}

TEST(OpenFile, WhatNothingCanOpenGivesTheErrorMessage) {
    QTemporaryDir dir;
    struct Case {
        QString name;
        QByteArray content;
        bool handlerTakesIt;
    };
    // Only the first and last case fail because the handler refuses. The others fail although it
    // would accept: an open quote, an unknown field code, a backslash before a letter that needs
    // none, an Exec outside the main group, an Exec with nothing left once %U is dropped, and a
    // link whose Exec is no substitute for its URL.
    const Case cases[] = {
        {"odd.xyz", "??", false},
        {"unclosed.desktop", "[Desktop Entry]\nExec=app \"half\n", true},
        {"badcode.desktop", "[Desktop Entry]\nExec=app %z\n", true},
        {"badescape.desktop", "[Desktop Entry]\nExec=app \"a\\qb\"\n", true},
        {"noexec.desktop", "[Desktop Entry]\nName=x\n[Other]\nExec=app\n", true},
        {"onlycodes.desktop", "[Desktop Entry]\nExec=%U\n", true},
        {"nourl.desktop", "[Desktop Entry]\nType=Link\nExec=app\n", true},
        {"unopened.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.org/\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Chosen run;
        run.choose(put(dir, c.name, c.content), c.handlerTakesIt);
        EXPECT_TRUE(run.system.ran.empty());
        // Exactly one message: a failure reported at two levels would show up here as two.
        ASSERT_EQ(run.dialogs.shown.size(), 1U);
        EXPECT_EQ(run.dialogs.shown[0].text, kError);
        EXPECT_EQ(run.dialogs.shown[0].title, "Error");
        EXPECT_EQ(run.dialogs.shown[0].buttons, std::vector{platform::mb::Answer::Ok});
    }
}

// No answer is queued, so the fake dialog returns without a file, as it does after Cancel.
TEST(OpenFile, DialogStartsInTheFolderWithItsFiltersAndCancelDoesNothing) {
    Chosen run;
    openFileOrProgram(run.system, run.dialogs, QStringLiteral("/home"));
    ASSERT_EQ(run.dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(run.dialogs.fileDialogs[0].folder, "/home");
    const QStringList& filters = run.dialogs.fileDialogs[0].filters;
    ASSERT_EQ(filters.size(), 3);
    // Only the start is compared, which leaves room for further patterns behind the ones named
    // here.
    EXPECT_TRUE(filters[0].startsWith("All Files | *.*"));
    EXPECT_TRUE(filters[1].startsWith("Programs | *.exe *.lnk *.bat *.com"));
    EXPECT_TRUE(filters[1].contains("*.desktop"));
    EXPECT_TRUE(filters[2].startsWith("Text Files | *.txt *.wri *.doc"));
    EXPECT_TRUE(run.system.ran.empty());
    EXPECT_TRUE(run.system.opened.empty());
    EXPECT_TRUE(run.dialogs.shown.empty());
}

TEST(OpenFile, ADriveThatDoesNotAnswerIsNotWhereTheDialogStarts) {
    fakes::FakeDrives drives;
    drives.list = {"c: [/]", "d: [/home]", "n: [/mnt/server]"};
    drives.drives['C'] = {};
    drives.drives['D'] = {};
    drives.drives['N'] = {};
    // The drive is listed with a mount point, yet the dialog must not start there, since listing a
    // folder on it could block. The expected folder is the root, as for a letter that is not in
    // the list.
    drives.drives['N'].stuck = true;
    EXPECT_EQ(openFolder(drives, "D"), "/home");
    EXPECT_EQ(openFolder(drives, "N"), "/");
    EXPECT_EQ(openFolder(drives, "E"), "/"); // not there
}

TEST(OpenFile, SeveralChosenOpensTheFirst) {
    QTemporaryDir dir;
    Chosen run;
    // Two paths in one entry are one dialog with two files chosen, not two dialogs.
    run.dialogs.fileAnswers.push_back({put(dir, "a.txt", "a"), put(dir, "b.txt", "b")});
    openFileOrProgram(run.system, run.dialogs, QStringLiteral("/"));
    ASSERT_EQ(run.system.opened.size(), 1);
    EXPECT_EQ(run.system.opened[0], QUrl::fromLocalFile(dir.filePath("a.txt")));
}

// The folder is the text between the brackets, spaces included, and the letter matches in either
// case. An unlisted or empty letter gives the root.
TEST(OpenFile, DriveLetterStartsInItsMountPoint) {
    const QStringList list{"c: [/]", "d: [/home]", "e: [/media/my disk]"};
    EXPECT_EQ(driveFolder(list, "D"), "/home");
    EXPECT_EQ(driveFolder(list, "e"), "/media/my disk");
    EXPECT_EQ(driveFolder(list, "C"), "/");
    EXPECT_EQ(driveFolder(list, "Q"), "/");
    EXPECT_EQ(driveFolder(list, ""), "/");
}
