/*
 * Runs XdgAutostart on real folders below a QTemporaryDir, so the user's own autostart folder is
 * not touched. Entries go through add, has and remove, and the tests look at the file left on disk
 * as well as at the returned flags. The escaping of the Exec value is checked apart from any file,
 * through quotedExec.
 */
#include "linux/xdgautostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::XdgAutostart;

namespace {

// A file that cannot be opened reads as an empty string, so a missing entry fails the text checks
// that follow.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(XdgAutostart, TheEntryStartsTheProgramByItsQuotedAbsolutePath) {
    QTemporaryDir home;
    const QString folder = home.path() + "/autostart";
    // The folder does not exist yet: add has to make it, and names the file in lower case,
    // pelmo.desktop for "Pelmo".
    XdgAutostart autostart(folder);
    ASSERT_TRUE(autostart.add("Pelmo", "/opt/my apps/pelmo"));
    const QString entry = readAll(folder + "/pelmo.desktop");
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/my apps/pelmo\"\n")) << entry.toStdString();
    EXPECT_TRUE(autostart.has("Pelmo"));
    EXPECT_TRUE(autostart.remove("Pelmo"));
    EXPECT_FALSE(QFile::exists(folder + "/pelmo.desktop"));
    EXPECT_TRUE(autostart.remove("Pelmo")); // nothing left to remove is no failure
}

TEST(XdgAutostart, ReservedCharactersAreEscaped) {
    // Two layers of escaping add up: quoting turns a"b into a\"b, then the desktop file's string
    // rule doubles that backslash. A backslash in the path therefore ends up as four. A percent
    // sign is doubled because a single one starts a field code.
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/a\"b/pelmo", R"("/opt/a\\"b/pelmo")"},
        {"/opt/$HOME/pelmo", R"("/opt/\\$HOME/pelmo")"},
        {"/opt/a`b/pelmo", R"("/opt/a\\`b/pelmo")"},
        {"/opt/a\\b/pelmo", R"("/opt/a\\\\b/pelmo")"},
        {"/opt/100%/pelmo", R"("/opt/100%%/pelmo")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::quotedExec(c.path), c.exec) << c.path;
}

TEST(XdgAutostart, AFolderThatCannotBeMadeRefusesTheEntry) {
    QTemporaryDir home;
    QFile blocker(home.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    XdgAutostart autostart(home.path() + "/autostart");
    EXPECT_FALSE(autostart.add("Pelmo", "/opt/pelmo/pelmo"));
}

TEST(XdgAutostart, AFolderThatDoesNotAnswerIsLeftAlone) {
    QTemporaryDir home;
    const QString folder = home.path() + "/autostart";
    // Written through an instance that answers, so that the stuck one has an entry it could find
    // or remove.
    ASSERT_TRUE(XdgAutostart(folder).add("Pelmo", "/opt/pelmo/pelmo"));
    // Every call on the folder is held, as on a mount whose server is gone.
    XdgAutostart stuck(folder, [](const std::string&) -> std::optional<platform::VolumeStat> {
        // pause() returns once a signal has been handled, hence the loop.
        for (;;)
            ::pause();
    });
    EXPECT_FALSE(stuck.add("PelmoBar", "/opt/pelmo/pelmobar"));
    EXPECT_FALSE(stuck.remove("Pelmo"));
    EXPECT_FALSE(stuck.has("Pelmo"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"pelmo.desktop"});
}
