/*
 * These tests feed word lists to readCommandLine and check the request it settles on, the refusal
 * text and the window options it keeps; helpText is checked for both of its forms. The parser gets
 * plain words and needs no application object, so a command line can be judged before Qt starts. A
 * refusal is returned as a value with its one-line reason.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

using app::CommandLine;
using Request = CommandLine::Request;

// The rows also fix which request wins: HelpAll over Help, Help over Version, and a refusal over
// them all, wherever the words stand. A word after an option that takes a value is that value even
// if it starts with a dash, so "-x" after "-qwindowtitle" is not an unknown option.
TEST(CommandLine, OwnOptionsAreAnsweredAndTheToolkitsAreLetThrough) {
    const struct {
        QStringList words;
        Request request;
        const char* problem; // the start of the refusal
    } cases[] = {
        {{}, Request::Start, nullptr},
        {{"-h"}, Request::Help, nullptr},
        {{"--help"}, Request::Help, nullptr},
        {{"--help-all"}, Request::HelpAll, nullptr},
        {{"--help", "--help-all"}, Request::HelpAll, nullptr},
        {{"-v"}, Request::Version, nullptr},
        {{"--version"}, Request::Version, nullptr},
        {{"--version", "--help"}, Request::Help, nullptr},
        {{"-platform", "offscreen", "--version"}, Request::Version, nullptr},
        {{"-style=fusion", "-reverse", "--stylesheet", "a.qss", "-qwindowtitle", "-x"},
         Request::Start,
         nullptr},
        {{"-session", "1234_5", "-widgetcount", "-plugin", "evdevtouch"}, Request::Start, nullptr},
        {{"--frobnicate"}, Request::Refuse, "Unknown option '--frobnicate'."},
        {{"--help", "--frobnicate"}, Request::Refuse, "Unknown option '--frobnicate'."},
        {{"-help"}, Request::Refuse, "Unknown option '-help'."},
        // Qt takes its options' values only as the next word.
        {{"-platform=xcb"}, Request::Refuse, "Unknown option '-platform=xcb'."},
        {{"notes.txt"}, Request::Refuse, "Unexpected argument 'notes.txt'."},
        {{"-"}, Request::Refuse, "Unexpected argument '-'."},
        {{"--", "-v"}, Request::Refuse, "Unexpected argument '--'."},
        {{"-display"}, Request::Refuse, "Missing value after '-display'."},
        {{"-style", "fusion", "--platform"}, Request::Refuse, "Missing value after '--platform'."},
    };
    for (const auto& c : cases) {
        const CommandLine line = app::readCommandLine(c.words);
        const std::string what = c.words.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.request, c.request) << what;
        // The text is compared whole. For an accepted line it must be empty, and a null QString
        // equals an empty one.
        EXPECT_EQ(line.problem, c.problem ? QString::fromLatin1(c.problem) : QString()) << what;
    }
}

TEST(CommandLine, TheOptionsThatPlaceTheWindowAreKept) {
    const CommandLine given = app::readCommandLine(
        {"--platform", "xcb:nograb", "-display", ":3.0", "-platformpluginpath", "/opt/qt"});
    EXPECT_EQ(given.request, Request::Start);
    EXPECT_EQ(given.platform, QStringLiteral("xcb:nograb"));
    EXPECT_EQ(given.xDisplay, QStringLiteral(":3.0"));
    EXPECT_EQ(given.pluginPath, QStringLiteral("/opt/qt"));

    const CommandLine none = app::readCommandLine({"-style", "fusion"});
    // An option that was not given leaves its field testing false, so a caller can tell it from
    // one that was given.
    EXPECT_FALSE(none.platform);
    EXPECT_FALSE(none.xDisplay);
    EXPECT_FALSE(none.pluginPath);
}

TEST(CommandLine, TheWordsAfterTheProgramNameAreRead) {
    const char* argv[] = {"pelmo", "-platform", "offscreen", "--version", nullptr};
    // The count of 4 leaves out the closing null. The program's name has to be skipped: read as a
    // word, "pelmo" would be refused as "notes.txt" is above.
    const CommandLine line = app::readCommandLine(4, argv);
    EXPECT_EQ(line.request, Request::Version);
    EXPECT_EQ(line.platform, QStringLiteral("offscreen"));
}

TEST(CommandLine, HelpNamesTheOptionsAndHelpAllTheToolkitsToo) {
    const QString help = app::helpText(QStringLiteral("pelmobar"), false);
    const QString all = app::helpText(QStringLiteral("pelmobar"), true);
    EXPECT_TRUE(help.startsWith(QLatin1String("Usage: pelmobar [options]\n")));
    for (const char* option : {"--help", "--help-all", "--version"}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
        EXPECT_TRUE(all.contains(QLatin1String(option))) << option;
    }
    for (const char* option : {"-platform NAME", "-display NAME", "-style NAME", "-reverse"}) {
        EXPECT_FALSE(help.contains(QLatin1String(option))) << option;
        EXPECT_TRUE(all.contains(QLatin1String(option))) << option;
    }
    // The long help is the short one with more text after it, so a change to the short form has to
    // show in both.
    EXPECT_TRUE(all.startsWith(help));
}

} // namespace
