#include "linux/linuxsystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void makeProgram(const QString& path, bool executable = true) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    if (executable) {
        ASSERT_TRUE(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }
}

TEST(ProgramFolder, InstalledProgramUsesItsSharedFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/pelmo")));
    EXPECT_EQ(platform::programFolderFor(prefix.path() + QStringLiteral("/bin")),
              prefix.path() + QStringLiteral("/share/pelmo"));
}

TEST(ProgramFolder, ProgramInABuildFolderUsesItsOwnFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("build")));
    // A share folder beside the build that holds no pelmo folder is someone else's.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/other")));
    EXPECT_EQ(platform::programFolderFor(root.path() + QStringLiteral("/build")),
              root.path() + QStringLiteral("/build"));
}

TEST(ProgramCommand, NamesTheProgramFileNotTheFolderOfItsPictures) {
    QTemporaryDir root;
    const QString prefix = root.path() + QStringLiteral("/usr");
    const QString bin = prefix + QStringLiteral("/bin");
    makeProgram(bin + QStringLiteral("/pelmo"));
    makeProgram(bin + QStringLiteral("/pelmobar"));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/pelmo")));
    makeProgram(root.path() + QStringLiteral("/other/pelmo"));
    makeProgram(root.path() + QStringLiteral("/plain/pelmobar"), false);
    ASSERT_TRUE(QFile::link(bin, root.path() + QStringLiteral("/merged")));
    const QString other = root.path() + QStringLiteral("/other");
    const QString merged = root.path() + QStringLiteral("/merged");
    const struct {
        QString path;
        const char* program;
        QString command;
    } cases[] = {
        // Not on PATH: the absolute path beside this program.
        {QString(), "pelmo", bin + QStringLiteral("/pelmo")},
        {QStringLiteral("/nonexistent"), "pelmobar", bin + QStringLiteral("/pelmobar")},
        // On PATH, as a packaged launcher names it.
        {QStringLiteral("/nonexistent:") + bin, "pelmo", QStringLiteral("pelmo")},
        {merged, "pelmo", QStringLiteral("pelmo")},
        // PATH would find another copy first: only the path starts this one.
        {other + QLatin1Char(':') + bin, "pelmo", bin + QStringLiteral("/pelmo")},
        // Not beside this program: PATH's, or none.
        {other, "pelmosr", QString()},
        {other + QStringLiteral(":") + root.path() + QStringLiteral("/plain"), "pelmobar",
         bin + QStringLiteral("/pelmobar")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::programCommandFor(bin, QLatin1String(c.program), c.path), c.command)
            << c.program << " with PATH " << c.path.toStdString();
    }
    // A program file that is missing, or no program, beside this one.
    EXPECT_EQ(platform::programCommandFor(other, QStringLiteral("pelmobar"), bin),
              QStringLiteral("pelmobar"));
    // An empty PATH finds nothing, whatever the test's own PATH finds (an installed copy).
    const QByteArray testPath = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit());
    EXPECT_EQ(platform::programCommandFor(root.path() + QStringLiteral("/plain"),
                                          QStringLiteral("pelmobar"), QString()),
              QString());
    qputenv("PATH", testPath);
}

} // namespace
