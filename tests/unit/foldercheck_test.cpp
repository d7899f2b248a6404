/*
 * Checks which folders startFolders names for a given environment, and that FolderCheck reports
 * none as silent when each gives some answer. The environment comes in through a lookup function,
 * so the cases use a map instead of the process's own variables. The results are flattened to text
 * lines, which compares origin, path and order in one go. The second test runs real checks on
 * temporary folders and compares the process's children before and after.
 */
#include "app/foldercheck.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::FolderCheck;
using app::StartFolder;

// The paths and where each comes from, one "origin=path" line each.
QStringList named(const std::vector<StartFolder>& folders) {
    QStringList lines;
    for (const StartFolder& f : folders)
        lines << f.origin + QLatin1Char('=') + f.path;
    return lines;
}

TEST(FolderCheck, TheFoldersAreTheVariablesOrTheirDefaults) {
    const struct {
        QMap<QString, QString> environment;
        QStringList folders;
    } cases[] = {
        {{{"HOME", "/h"},
          {"XDG_CONFIG_HOME", "/c"},
          {"XDG_CACHE_HOME", "/k"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_RUNTIME_DIR", "/r"},
          {"TMPDIR", "/t"}},
         {"HOME=/h", "XDG_CONFIG_HOME=/c", "XDG_CACHE_HOME=/k", "XDG_DATA_HOME=/d",
          "XDG_RUNTIME_DIR=/r", "TMPDIR=/t"}},
        {{{"HOME", "/h"}},
         {"HOME=/h", "XDG_CONFIG_HOME's default=/h/.config", "XDG_CACHE_HOME's default=/h/.cache",
          "XDG_DATA_HOME's default=/h/.local/share", "TMPDIR's default=/tmp"}},
        // An empty variable counts as unset; without HOME the XDG folders have no default.
        {{{"HOME", ""}, {"XDG_CONFIG_HOME", ""}, {"TMPDIR", ""}}, {"TMPDIR's default=/tmp"}},
        {{{"XDG_RUNTIME_DIR", "/r"}, {"XAUTHORITY", "/r/gdm/Xauthority"}},
         {"XDG_RUNTIME_DIR=/r", "TMPDIR's default=/tmp", "XAUTHORITY's folder=/r/gdm"}},
    };
    for (const auto& c : cases) {
        // A name missing from the map gives an empty string, so the lookup cannot tell an unset
        // variable from an empty one.
        const auto variable = [&c](const char* name) {
            return c.environment.value(QLatin1String(name));
        };
        EXPECT_EQ(named(app::startFolders(variable)), c.folders)
            << c.folders.join(' ').toStdString();
    }
}

// The children of this process, zombies too.
QByteArray children() {
    // The kernel lists children under the thread that created them, so the file of each thread has
    // to be read.
    QByteArray all;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/children").arg(task));
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

TEST(FolderCheck, FoldersThatAnswerLetTheStartGoOnAndLeaveNoChildBehind) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // With no permission bits the folder refuses an ordinary user with an error, and an error is
    // an answer too.
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    // Whatever a folder answers, even that it is none, it answered.
    const std::vector<std::vector<StartFolder>> cases = {
        {{dir.path(), "HOME"}, {QStringLiteral("/tmp"), "TMPDIR"}},
        {{dir.filePath(QStringLiteral("gone")), "HOME"},
         {file, "TMPDIR"},
         {locked, "XDG_RUNTIME_DIR"}},
        {},
    };
    // Taken before the first check, so that a child the process already had does not count.
    const QByteArray before = children();
    for (const auto& folders : cases) {
        // Each check ends with its round of the loop, so none is alive when the children are
        // compared below.
        FolderCheck check(folders, std::chrono::seconds(30));
        const std::optional<StartFolder> silent = check.silent();
        // The text after << is evaluated only on failure, so silent is dereferenced only when it
        // holds a folder.
        EXPECT_FALSE(silent) << silent->path.toStdString();
    }
    EXPECT_EQ(children(), before);
}

} // namespace
