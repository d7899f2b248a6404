#include "platform/linux/linuxsystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

} // namespace
