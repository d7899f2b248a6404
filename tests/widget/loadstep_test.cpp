/*
 * Runs the load step of the monitor window on a fake machine and checks what good, odd and
 * unreadable stored settings do to the window. A test first fills the fake store, then starts the
 * window through Started, and last reads its settings, elements, timer, dialogs and store writes.
 * That order matters, because the settings are read during the load. Tests that watch the first
 * paint or show build the window themselves, so that an event filter is in place before loading.
 * The Start tests cover the delay before starting and how the program ends.
 */
#include "app/startup.h"
#include "fakes/fakeplatform.h"
#include "options/optionswindows.h"
#include "options/savesettingswindow.h"
#include "seam.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <gtest/gtest.h>

using monitor::MonitorWindow;
using monitor::Variant;

namespace {

// The machine is declared before the window, so the window is destroyed first, while the platform
// it was given still exists. The store lives in the machine and outlasts a window.
struct Started {
    fakes::FakePlatform machine;
    std::unique_ptr<MonitorWindow> form;
    bool loaded = false;

    // Keeps only a reference, so the variant must outlive this object. The default serves because
    // tower() returns a lasting object, whose address a later test takes.
    explicit Started(const Variant& v = Variant::tower()) : variant(v) {}
    Started& set(const char* section, const QString& key, const QString& value) {
        EXPECT_TRUE(machine.store.write(variant.app, QLatin1String(section), key, value));
        return *this;
    }
    // The window is in form before the load begins, so a callback during the load can already
    // reach it there. A refused load still leaves a window object behind; loaded tells the
    // outcomes apart.
    MonitorWindow& start() {
        form = std::make_unique<MonitorWindow>(machine.platform(), variant);
        loaded = app::loadMonitorWindow(*form);
        return *form;
    }
    const Variant& variant;
};

} // namespace

TEST(LoadStep, AnEmptyStoreGivesTheTowerItsDefaults) {
    Started s;
    MonitorWindow& f = s.start();
    ASSERT_TRUE(s.loaded);
    EXPECT_EQ(static_cast<int>(f.settings().graph), 1);
    EXPECT_EQ(f.settings().memory, monitor::MemoryFigure::SwapInUse);
    EXPECT_EQ(f.tickTimer.interval(), 5000);
    EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "5");
    EXPECT_FALSE(f.settings().clock24);
    EXPECT_FALSE(f.settings().dayFirst);
    // The stored caption is "PELMO"; the first tick titles the window.
    EXPECT_EQ(f.caption(), "Pelmo");
    EXPECT_EQ(f.usedSlots(), 1);
    EXPECT_EQ(f.driveLetters[0]->caption(), "C");
    EXPECT_FALSE(f.settings().onTop);
    EXPECT_EQ(f.buttons[monitor::OnTopButton]->foreColor(), 8421504u);
    EXPECT_EQ(f.settings().remindMinutes, 0);
    EXPECT_TRUE(f.settings().warnExit);
    EXPECT_EQ(f.winVersion(), 98);
    // These sizes are what the load step applies when a key is missing. A font step that fails
    // leaves the design size instead, which the garbage test below shows as 8.25 for the same
    // field.
    EXPECT_EQ(f.figures[monitor::Time]->fontSize(), 10);
    EXPECT_EQ(f.figures[monitor::Date]->fontSize(), 8);
    EXPECT_TRUE(f.figures[monitor::Time]->fontBold());
    EXPECT_EQ(f.figures[monitor::Time]->foreColor(), 16711680u);
    EXPECT_TRUE(s.machine.dialogs.shown.empty());
    EXPECT_EQ(s.machine.store.writes, 0);
    EXPECT_EQ(s.machine.system.lockedNames, QStringList{"Pelmo"});
    EXPECT_EQ(f.driveList(), QStringList{"c: [/]"});
}

TEST(LoadStep, AnEmptyStoreGivesTheBarItsDefaults) {
    Started s(Variant::bar());
    MonitorWindow& f = s.start();
    EXPECT_EQ(f.caption(), "Pelmo");
    EXPECT_EQ(f.settings().remindMinutes, 5);
    EXPECT_EQ(f.driveLetters.size(), 6u);
    EXPECT_EQ(s.machine.system.lockedNames, QStringList{"PelmoBar"});
    // The graph bars end 40 twips above the bottom of the graph field.
    EXPECT_EQ(seam(f).graph().bars()[0].y2, 255 - 40);
}

TEST(LoadStep, ASecondCopyEndsBeforeShowingOrWritingAnything) {
    Started s;
    s.machine.system.otherCopyRuns = true;
    s.set("Fonts", " 0N", "No Such Font"); // would otherwise report and write
    MonitorWindow& f = s.start();
    EXPECT_FALSE(s.loaded);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(s.machine.dialogs.shown.empty());
    EXPECT_EQ(s.machine.store.writes, 1); // only the set-up write above
}

// The scan stops at the first empty letter: with C, empty, E one slot is used and the E is not
// reached. Slot keys have a blank before the number.
TEST(LoadStep, DriveSlotsRunFromSlotZeroToTheFirstEmptyOne) {
    Started s;
    s.set("Drives", " 0", "C").set("Drives", " 1", "").set("Drives", " 2", "E");
    EXPECT_EQ(s.start().usedSlots(), 1);

    Started t;
    // The Net section is keyed by the same slot number, so here slot 1 alone is a network drive,
    // shown by underlining its letter.
    t.set("Drives", " 0", "C").set("Drives", " 1", "D").set("Net", " 1", "Yes");
    t.set("Drives", "2", "X"); // without the blank it is another key
    MonitorWindow& f = t.start();
    EXPECT_EQ(f.usedSlots(), 2);
    EXPECT_EQ(f.driveLetters[1]->caption(), "D");
    EXPECT_TRUE(f.driveLetters[1]->fontUnderline());
    EXPECT_FALSE(f.driveLetters[0]->fontUnderline());
}

TEST(LoadStep, OptionsAreDecodedAsStored) {
    // Each row stores one key on a fresh machine. The exact text matters: False turns the exit
    // warning off while false leaves it on, and x is enough to select the 24-hour clock, which an
    // empty store leaves off. A stored empty caption counts as a value and does not fall back to
    // Pelmo.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        std::function<void(MonitorWindow&)> check;
    } cases[] = {
        {"Options", "Timer", "15000",
         [](MonitorWindow& f) {
             EXPECT_EQ(f.tickTimer.interval(), 15000);
             // Above nine seconds the button shows H: 15000 and 9500 both give it, while 9000
             // still shows 9.
             EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "H");
         }},
        {"Options", "Timer", "9000",
         [](MonitorWindow& f) { EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "9"); }},
        {"Options", "Timer", "2500",
         [](MonitorWindow& f) {
             EXPECT_EQ(f.tickTimer.interval(), 2500);
             EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "2.5");
         }},
        {"Options", "Timer", "9500",
         [](MonitorWindow& f) { EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "H"); }},
        {"Toggles", "On Top", "no",
         [](MonitorWindow& f) {
             EXPECT_TRUE(f.settings().onTop);
             EXPECT_EQ(f.buttons[monitor::OnTopButton]->foreColor(), 0u);
         }},
        {"Options", "Warnexit", "false",
         [](MonitorWindow& f) { EXPECT_TRUE(f.settings().warnExit); }},
        {"Options", "Warnexit", "False",
         [](MonitorWindow& f) { EXPECT_FALSE(f.settings().warnExit); }},
        {"Toggles", "MEM", "0",
         [](MonitorWindow& f) {
             EXPECT_EQ(f.settings().memory, monitor::MemoryFigure::FreePhysical);
         }},
        {"Toggles", "MEM", "-3",
         [](MonitorWindow& f) {
             EXPECT_EQ(f.settings().memory, monitor::MemoryFigure::FreePhysical);
         }},
        {"Options", "Traydial", "1",
         [](MonitorWindow& f) { EXPECT_TRUE(f.settings().trayShowsDialUp); }},
        {"Options", "Traydial", "yes",
         [](MonitorWindow& f) { EXPECT_FALSE(f.settings().trayShowsDialUp); }},
        {"Options", "TimeInt", "x", [](MonitorWindow& f) { EXPECT_TRUE(f.settings().clock24); }},
        {"Options", "DateInt", "INT", [](MonitorWindow& f) { EXPECT_TRUE(f.settings().dayFirst); }},
        {"Form", "Caption", "", [](MonitorWindow& f) { EXPECT_EQ(f.caption(), ""); }},
        {"Fonts", " 0S", "6",
         [](MonitorWindow& f) { EXPECT_EQ(f.figures[monitor::Time]->fontSize(), 6); }},
        {"Fonts", " 1B", "False",
         [](MonitorWindow& f) { EXPECT_FALSE(f.figures[monitor::Date]->fontBold()); }},
        {"Colors2", "Tasks", "255",
         [](MonitorWindow& f) { EXPECT_EQ(f.figures[monitor::Tasks]->foreColor(), 255u); }},
        {"Colors2", "MemBack", "65535",
         [](MonitorWindow& f) { EXPECT_EQ(f.figures[monitor::Mem]->backColor(), 65535u); }},
    };
    for (const auto& c : cases) {
        Started s;
        s.set(c.section, QLatin1String(c.key), QLatin1String(c.value));
        MonitorWindow& f = s.start();
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        c.check(f);
        EXPECT_TRUE(s.machine.dialogs.shown.empty());
    }
}

// Follows one unreadable store through load, refusal and consent. The load tells the user and
// falls back on defaults. Saving those would replace settings that were never read, so the first
// save asks, and a No leaves the store alone.
TEST(LoadStep, SettingsThatCannotBeReadAreToldAndWrittenOverOnlyWhenTheUserAgrees) {
    Started s;
    s.set("Fonts", " 0S", "14");
    s.machine.store.unread = "The settings file /home/u/.config/pelmo/pelmo.conf does not answer.";
    MonitorWindow& f = s.start();
    ASSERT_TRUE(s.loaded);
    ASSERT_EQ(s.machine.dialogs.shown.size(), 1u);
    EXPECT_TRUE(s.machine.dialogs.shown[0].text.contains(s.machine.store.unread));
    EXPECT_EQ(s.machine.dialogs.shown[0].buttons, std::vector{platform::mb::Answer::Ok});
    EXPECT_EQ(f.figures[monitor::Time]->fontSize(), 10);

    // The drive answers again; the window still shows its defaults.
    s.machine.store.unread.clear();
    options::OptionsWindows windows(f);
    s.machine.dialogs.answers = {platform::mb::Answer::No};
    windows.showSaveSettings().yesButton->click();
    ASSERT_EQ(s.machine.dialogs.shown.size(), 2u);
    const fakes::ShownMessage& asked = s.machine.dialogs.shown[1];
    EXPECT_TRUE(asked.text.contains("pelmo.conf does not answer"));
    EXPECT_EQ(asked.buttons, (std::vector{platform::mb::Answer::Yes, platform::mb::Answer::No}));
    // No is the button Enter presses.
    EXPECT_EQ(asked.style, platform::mb::Style::YesNo | platform::mb::Style::Exclamation |
                               platform::mb::Style::DefaultButton2);
    EXPECT_EQ(s.machine.store.read("Pelmo", "Fonts", " 0S", ""), "14");

    s.machine.dialogs.answers = {platform::mb::Answer::Yes};
    windows.showSaveSettings().yesButton->click();
    // Yes puts the window's default size over the 14, written with a leading blank.
    EXPECT_EQ(s.machine.store.read("Pelmo", "Fonts", " 0S", ""), " 10");
    // Once written, the stored settings are the window's own: a later save asks nothing.
    windows.showSaveSettings().yesButton->click();
    // Three in all: the notice at load, the save refused and the save agreed to. The last save
    // adds none.
    EXPECT_EQ(s.machine.dialogs.shown.size(), 3u);
}

TEST(LoadStep, AMissingFontIsReportedOnceAllSettingsAreApplied) {
    Started s;
    // The key is a blank, the figure's index and a letter for the font property: 2 is the memory
    // field, checked below, and N is the font name.
    s.set("Fonts", " 2N", "Gone Sans");
    MonitorWindow& f = s.start();
    ASSERT_EQ(s.machine.dialogs.shown.size(), 1u);
    const fakes::ShownMessage& m = s.machine.dialogs.shown[0];
    EXPECT_EQ(m.title, "Do You Want To Show This Message in The Future");
    EXPECT_EQ(m.style, platform::mb::Style::YesNo | platform::mb::Style::Critical);
    EXPECT_TRUE(m.text.endsWith("The Problem Fonts were: \n\r-Gone Sans"));
    EXPECT_EQ(f.figures[monitor::Mem]->fontName(), "MS Sans Serif"); // keeps its design value
    EXPECT_EQ(s.machine.store.read("Pelmo", "Error", "Show", ""), "Yes");
}

TEST(LoadStep, AnsweringNoSilencesTheFontReportAtLaterStarts) {
    Started s;
    s.set("Fonts", "DN 0", "Gone Sans");
    s.machine.dialogs.answers = {platform::mb::Answer::No};
    s.start();
    EXPECT_EQ(s.machine.store.read("Pelmo", "Error", "Show", ""), "No");

    s.machine.dialogs.shown.clear();
    // The old window must go first, or start() would construct the new one while the old still
    // existed. The stored No stays behind in the machine, which is what the second start reads.
    s.form.reset();
    s.start();
    EXPECT_TRUE(s.machine.dialogs.shown.empty());
}

TEST(LoadStep, OnlyTheLastKindOfFailureIsReported) {
    Started s;
    s.set("Fonts", " 0N", "Gone Sans"); // font problem first
    s.set("Fonts", " 3I", "perhaps");   // then a type mismatch
    s.start();
    // Two steps fail but one dialog appears. The type mismatch comes later and replaces the font
    // problem, so the question about showing font reports is not put.
    ASSERT_EQ(s.machine.dialogs.shown.size(), 1u);
    const fakes::ShownMessage& m = s.machine.dialogs.shown[0];
    EXPECT_EQ(m.title, "Unknown ERROR Number  Type mismatch");
    EXPECT_EQ(m.style, platform::mb::Style::OkOnly | platform::mb::Style::Critical);
    EXPECT_TRUE(m.text.contains("Try Deleting Pelmo section of Registry"));
    // This report has only an OK button, so there is no answer to keep. Getting the fallback text
    // back shows that the key was not written.
    EXPECT_EQ(s.machine.store.read("Pelmo", "Error", "Show", "unset"), "unset");
}

TEST(LoadStep, TheBarNamesItsOwnStoreInTheReport) {
    Started s(Variant::bar());
    s.set("Remind", "Interval", "300"); // beyond a byte
    s.start();
    ASSERT_EQ(s.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(s.machine.dialogs.shown[0].title, "Unknown ERROR Number  Overflow");
    EXPECT_TRUE(s.machine.dialogs.shown[0].text.contains("Or Damaged PelmoBar Registry Entry"));
    // An empty store would give the bar 5 minutes. A step that fails assigns nothing, so the 0
    // from before the load remains.
    EXPECT_EQ(s.form->settings().remindMinutes, 0); // keeps its design value
}

TEST(LoadStep, AnIntervalOfZeroOrLessKeepsTheDesignIntervalWithoutAReport) {
    // Zero, a negative number, an empty value and a word all count as no interval; even the word
    // is not treated as a type mismatch here.
    for (const char* timer : {"0", "-5", "", "none"}) {
        SCOPED_TRACE(timer);
        Started s;
        s.set("Options", "Timer", QLatin1String(timer));
        // A font report answered with No would write to Error/Show, so the check for unset below
        // would notice it too.
        s.machine.dialogs.answers = {platform::mb::Answer::No}; // were anything asked
        MonitorWindow& f = s.start();
        EXPECT_TRUE(s.machine.dialogs.shown.empty());
        EXPECT_EQ(s.machine.store.read("Pelmo", "Error", "Show", "unset"), "unset");
        EXPECT_TRUE(f.tickTimer.running());
        EXPECT_EQ(f.tickTimer.interval(), 5000);
        EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "5");
    }
}

TEST(LoadStep, ARefusedIntervalLeavesTheDesignIntervalRunning) {
    // All three lie outside a signed 32-bit integer, which runs from -2147483648 to 2147483647.
    // The second misses it by one, and the third shows that exponent form is read as a number.
    // Unlike a plain -5, they are reported.
    for (const char* timer : {"3000000000", "-2147483649", "1e12"}) {
        SCOPED_TRACE(timer);
        Started s;
        s.set("Options", "Timer", QLatin1String(timer));
        std::vector<bool> runningWhileReported;
        // Called while a dialog is up, that is, in the middle of start(). Both captured locals
        // outlive that call, and form is already set by then.
        s.machine.dialogs.whileShown = [&s, &runningWhileReported] {
            runningWhileReported.push_back(s.form->tickTimer.running());
        };
        MonitorWindow& f = s.start();
        ASSERT_EQ(s.machine.dialogs.shown.size(), 1u);
        EXPECT_EQ(s.machine.dialogs.shown[0].title, "Unknown ERROR Number  Overflow");
        // No tick comes before the first one, however long the report waits.
        EXPECT_EQ(runningWhileReported, std::vector{false});
        EXPECT_TRUE(f.tickTimer.running());
        EXPECT_EQ(f.tickTimer.interval(), 5000);
        EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "5");
    }
}

TEST(LoadStep, GarbageInEveryKeyFailsOnlyItsOwnStepsAndReportsOnce) {
    Started s;
    const QStringList keys = {"Options/Graph",    "Options/Traydial", "Options/Warnexit",
                              "Remind/Interval",  "Options/Timer",    "Options/TimeInt",
                              "Options/DateInt",  "Form/Top",         "Form/Left",
                              "Toggles/On Top",   "Toggles/MEM",      "Form/Hidden",
                              "Error/Show",       "Colors2/Time",     "Colors2/Date",
                              "Colors2/Mem",      "Colors2/Tasks",    "Colors2/TimeBack",
                              "Colors2/DateBack", "Colors2/MemBack",  "Colors2/TasksBack"};
    // The part after the first slash is the key. The bytes from toLatin1() live until the end of
    // the full expression, long enough for set() to use the pointer.
    for (const QString& k : keys)
        s.set(k.section('/', 0, 0).toLatin1().constData(), k.section('/', 1), "\x7fzz;[=");
    for (int i = 0; i < 4; ++i) {
        for (const char* suffix : {"S", "N", "B", "I"})
            s.set("Fonts", QStringLiteral(" %1%2").arg(i).arg(QLatin1String(suffix)), "zz");
    }
    s.set("Drives", " 0", "C").set("Colors2", "Drive 0", "99999999999");
    MonitorWindow& f = s.start();
    ASSERT_TRUE(s.loaded);
    EXPECT_EQ(s.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.tickTimer.interval(), 5000);
    EXPECT_TRUE(f.tickTimer.running());
    EXPECT_EQ(f.buttons[monitor::IntervalButton]->caption(), "5");
    EXPECT_EQ(f.figures[monitor::Time]->fontName(), "MS Sans Serif");
    // This is the design size, not the 10 used for a missing key: a value that cannot be read
    // leaves the property untouched.
    EXPECT_EQ(f.figures[monitor::Time]->fontSize(), 8.25);
    EXPECT_TRUE(f.isVisible());
}

TEST(LoadStep, WindowsVersionsClassify) {
    const struct {
        // On platform 1 with major 4, minor 0 gives 95, while 10 and 90 both give 98. The last two
        // rows give 2 and 3 and bring a message, but the load still succeeds.
        int platformId, major, minor, expected;
        bool message;
    } cases[] = {{1, 4, 0, 95, false},
                 {1, 4, 10, 98, false},
                 {1, 4, 90, 98, false},
                 {2, 5, 1, 2, true},
                 {0, 3, 11, 3, true}};
    for (const auto& c : cases) {
        Started s;
        s.machine.system.record = platform::VersionRecord{c.platformId, c.major, c.minor, {}};
        MonitorWindow& f = s.start();
        EXPECT_EQ(f.winVersion(), c.expected);
        ASSERT_EQ(s.machine.dialogs.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(s.machine.dialogs.shown[0].title, "Wrong Version of Windows for This Pelmo");
            EXPECT_TRUE(s.machine.dialogs.shown[0].text.startsWith(
                "This version of Pelmo is for Win 95/98 ONLY.\r\r"));
        }
        EXPECT_TRUE(s.loaded);
    }
    Started failing;
    // With no version record at all, the version is 0 and one dialog is shown.
    failing.machine.system.record.reset();
    EXPECT_EQ(failing.start().winVersion(), 0);
    EXPECT_EQ(failing.machine.dialogs.shown.size(), 1u);
}

TEST(LoadStep, AWindowBelowTheScreenIsPulledBackUp) {
    Started s;
    s.set("Form", "Top", "99999").set("Form", "Left", "99999");
    MonitorWindow& f = s.start();
    // Fifteen twips make a pixel here, so the screen is 15360 by 11520 twips and the stored 99999
    // lies past both edges.
    const int screenH = 768 * 15;
    const int screenW = 1024 * 15;
    // With the frame around it, the window ends 50 twips inside the screen's edges.
    const monitor::TwipRect outer = f.outerTwips();
    EXPECT_EQ(outer.top, screenH - outer.height - 50);
    EXPECT_EQ(outer.left, screenW - outer.width - 50);
    EXPECT_LT(f.frameGeometry().bottom(), 768);
}

TEST(LoadStep, AnyStoredPlaceAndHeightLeavesTheWholeWindowOnTheScreen) {
    const QRect screen(0, 0, 1024 * 15, 768 * 15);
    // Both ends of a 32-bit integer are included, because a height added to a position there no
    // longer fits. The mild case, -300, is 20 pixels outside the edge.
    const char* extremes[] = {"-2147483648", "2147483647", "1000000000", "-1000000000", "-300"};
    for (const Variant* v : {&Variant::tower(), &Variant::bar()}) {
        for (const char* place : extremes) {
            for (const char* height : extremes) {
                SCOPED_TRACE(QStringLiteral("%1 place %2 height %3")
                                 .arg(v->programName, QLatin1String(place), QLatin1String(height))
                                 .toStdString());
                Started s(*v);
                s.set("Form", "Top", QLatin1String(place))
                    .set("Form", "Left", QLatin1String(place));
                s.set("Form", "Height1", QLatin1String(height));
                s.set("Form", "Height2", QLatin1String(height));
                MonitorWindow& f = s.start();
                const monitor::TwipRect w = f.twips();
                EXPECT_TRUE(screen.contains(QRect(w.left, w.top, w.width, w.height)));
                // Checked again in pixels with the frame included, since rounding from twips or
                // the frame's border could push an edge over.
                EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(f.frameGeometry()));
                EXPECT_TRUE(f.isVisible());
            }
        }
    }
}

TEST(LoadStep, AStoredBarHeightTheWindowCannotShowGivesWayToTheDefault) {
    // Height1 is for the window and Height2 for its elements; 255 and 245 are the defaults. A
    // stored 100 cannot hold elements of 245 and gives way to 255. With 20000 and 300 the window
    // cannot be that tall, and 255 would cut the elements, so it ends at 300. The defaults are no
    // minimum: 230 with 202 is kept as stored.
    const struct {
        const char* height1;
        const char* height2;
        int window; // twips
        int elements;
    } cases[] = {
        {"-2147483648", "1000000000", 255, 245},
        {"1000000000", "-5", 255, 245},
        {"0", "245", 255, 245},
        {"100", "245", 255, 245},
        {"20000", "300", 300, 300},
        {"400", "0", 400, 245},
        {"600", "500", 600, 500},
        {"230", "202", 230, 202},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.height1, c.height2).toStdString());
        Started s(Variant::bar());
        s.set("Form", "Height1", QLatin1String(c.height1));
        s.set("Form", "Height2", QLatin1String(c.height2));
        MonitorWindow& f = s.start();
        EXPECT_EQ(f.twips().height, c.window);
        // Whole pixels by integer division: 400 twips give 26, not 26.67.
        EXPECT_EQ(f.height(), c.window / 15);
        for (const monitor::Element* e : {f.figures[monitor::Time], f.figures[monitor::Tasks],
                                          f.buttons[monitor::QuitButton], f.driveFree[0]}) {
            EXPECT_EQ(e->twips().height, c.elements);
            // Each element shows whole inside the window.
            EXPECT_GT(e->height(), 0);
            // mapTo adds the offsets of the parents in between, so a nested element is also
            // measured against the window itself.
            EXPECT_LE(e->mapTo(&f, QPoint(0, e->height())).y(), f.height());
        }
        EXPECT_TRUE(s.machine.dialogs.shown.empty());
    }
}

TEST(LoadStep, AStoredIntervalOfAFewMillisecondsIsRaisedToTheShortest) {
    // Both are positive, so they count as intervals and are raised to the minimum, whereas zero or
    // less keeps the design interval.
    for (const char* timer : {"1", "99"}) {
        Started s;
        s.set("Options", "Timer", QLatin1String(timer));
        EXPECT_EQ(s.start().tickTimer.interval(), monitor::MonitorSettings::kShortestUpdateMs)
            << timer;
    }
}

TEST(Start, TheStartDelayIsReadUnderPelmoForBothPrograms) {
    const struct {
        // A missing key sleeps 1 ms, an empty value not at all. Fractions are cut, so 2.5 sleeps
        // 2. The wait is capped at 60000 ms, and the notice mentions the cap only when more was
        // asked for. In this table 999 passes in silence, while 1500 is announced as 1.5 s.
        const char* stored;
        std::vector<int> sleeps;
        const char* told; // nullptr: nothing is said
    } cases[] = {{nullptr, {1}, nullptr},
                 {"3000", {3000}, "waiting 3 s before starting (LoadDelay in pelmo.conf)"},
                 {"0", {}, nullptr},
                 {"", {}, nullptr},
                 {"-5", {}, nullptr},
                 {"2.5", {2}, nullptr},
                 {"999", {999}, nullptr},
                 {"1500", {1500}, "waiting 1.5 s"},
                 {"60000", {60000}, "waiting 60 s before starting (LoadDelay in pelmo.conf)"},
                 {"2147483647",
                  {60000},
                  "waiting 60 s before starting (LoadDelay in pelmo.conf "
                  "asks for more; a minute at most)"},
                 {"1e300", {60000}, "a minute at most"}};
    for (const auto& c : cases) {
        fakes::FakePlatform machine;
        if (c.stored) {
            // The next test writes the same key in other letter case, so the lookup has to ignore
            // case in all three names.
            EXPECT_TRUE(
                machine.store.write("PELMO", "options", "loaddelay", QLatin1String(c.stored)));
        }
        EXPECT_TRUE(machine.store.write("PelmoBar", "Options", "LoadDelay", "9999")); // never read
        QString said;
        QTextStream notices(&said);
        // The constructor reads the setting and finish() sleeps. The fake clock does not move in
        // between, so the whole delay is slept.
        app::StartDelay(machine.platform(), notices).finish();
        EXPECT_EQ(machine.clock.sleeps, c.sleeps) << (c.stored ? c.stored : "(none)");
        if (c.told) {
            EXPECT_TRUE(said.contains(QLatin1String(c.told))) << said.toStdString();
            EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        } else {
            EXPECT_EQ(said, QString()) << c.stored;
        }
    }
}

TEST(Start, TheStartDelayCountsFromItsReadingWhateverThePassOfTheBootCount) {
    // Time spent since the construction is taken off: from 1000 to 2200 leaves 3000 - 1200 = 1800,
    // and from 4000 on nothing is left. In the last row unsigned 32-bit subtraction gives 0x100 -
    // 0xFFFFFF00 = 0x200, which is 512, and 3000 - 512 = 2488.
    const struct {
        std::uint32_t readAt;
        std::uint32_t finishedAt;
        std::vector<int> sleeps;
    } cases[] = {{1000, 1000, {3000}},
                 {1000, 2200, {1800}},
                 {1000, 4000, {}},
                 {1000, 9000, {}},
                 {0xFFFFFF00U, 0x100U, {2488}}}; // the count wrapped between
    for (const auto& c : cases) {
        fakes::FakePlatform machine;
        EXPECT_TRUE(machine.store.write("Pelmo", "Options", "LoadDelay", "3000"));
        QString said;
        QTextStream notices(&said);
        machine.clock.ms = c.readAt;
        app::StartDelay delay(machine.platform(), notices);
        machine.clock.ms = c.finishedAt;
        delay.finish();
        EXPECT_EQ(machine.clock.sleeps, c.sleeps) << c.finishedAt;
    }
}

namespace {

// What the screen showed when a field was first painted.
struct FirstPaint : QObject {
    explicit FirstPaint(const MonitorWindow& form) : form_(form) {}
    // Sees the event before the element does, and returns false so that the painting goes on. The
    // cast holds only for an Element, so the filter must not be installed on other objects.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            caption = static_cast<monitor::Element*>(watched)->caption();
            trayPicture = !seam(form_).tray().record().icon.isNull();
        }
        return false;
    }
    const MonitorWindow& form_;
    bool painted = false;
    QString caption;
    bool trayPicture = false;
};

} // namespace

TEST(LoadStep, TheFirstFrameShowsTheFiguresAndTheTrayFollows) {
    Started s;
    // Not through start(), which would load at once: the filters have to be installed between
    // construction and load.
    s.form = std::make_unique<MonitorWindow>(s.machine.platform(), s.variant);
    MonitorWindow& f = *s.form;
    const QString beforeTick = f.figures[monitor::Time]->caption();
    const QString memBeforeTick = f.figures[monitor::Mem]->caption();
    FirstPaint first(f);
    f.figures[monitor::Time]->installEventFilter(&first);
    // The memory figure is set after the tick's pass for pending events: the first frame must
    // not show the window before it.
    FirstPaint firstMem(f);
    f.figures[monitor::Mem]->installEventFilter(&firstMem);
    ASSERT_TRUE(app::loadMonitorWindow(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seam(f).tray().record().icon.isNull(); }, 30000));
    ASSERT_TRUE(first.painted);
    EXPECT_NE(first.caption, beforeTick);
    EXPECT_EQ(first.caption, f.figures[monitor::Time]->caption());
    ASSERT_TRUE(firstMem.painted);
    EXPECT_NE(firstMem.caption, memBeforeTick);
    EXPECT_EQ(firstMem.caption, f.figures[monitor::Mem]->caption());
    EXPECT_FALSE(first.trayPicture);
    EXPECT_EQ(seam(f).tray().record().icon.cacheKey(), f.windowIcon().cacheKey());
    EXPECT_EQ(seam(f).tray().record().tip, "Click for Pelmo Menu");
}

TEST(Start, ClosingTheWindowFromOutsideEndsTheProgram) {
    // With Qt's own quitting off, exec() returns 0 only if closing the window ends the program by
    // itself.
    QApplication::setQuitOnLastWindowClosed(false); // as in the programs
    Started s;
    MonitorWindow& f = s.start();
    // Queued so that the close comes once the loop runs; ending a loop before exec() would have no
    // effect.
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(99); }); // a guard, never reached
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

namespace {
// The window's size when it is shown: what the window manager maps.
struct SizeAtShow : QObject {
    // A default QSize is invalid and counts as empty, which marks that no show was recorded yet.
    QSize size;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && size.isEmpty())
            size = static_cast<QWidget*>(watched)->size();
        return false;
    }
};
} // namespace

TEST(LoadStep, TheWindowIsShownAtTheSizeOfItsDrives) {
    // The braces copy both variants into a list that lives as long as the loop, so the reference
    // each Started keeps stays valid.
    for (const Variant& v : {Variant::tower(), Variant::bar()}) {
        SCOPED_TRACE(v.programName.toStdString());
        Started s(v);
        // Three drives instead of the single default one, so that a resize after showing would
        // make the two sizes differ.
        s.set("Drives", " 0", "C").set("Drives", " 1", "D").set("Drives", " 2", "E");
        s.form = std::make_unique<MonitorWindow>(s.machine.platform(), s.variant);
        SizeAtShow shown;
        s.form->installEventFilter(&shown);
        ASSERT_TRUE(app::loadMonitorWindow(*s.form));
        EXPECT_EQ(shown.size, s.form->size());
    }
}
