/*
 * Opens the properties pop-up on different elements of the monitor window, clicks its commands and
 * checks the effect on the element, the window or the fake dialogs. The commands sit in fixed
 * slots whose meaning follows the element last passed to showElementPopup(): FontOrTitle changes a
 * font on a figure but toggles the title bar on the graph. Dialog answers are queued in the fake
 * before the click, since the command takes them while it runs. A command closes the pop-up, so it
 * is opened again before the next one.
 */
#include "monitor.h"
#include "options/optionswindows.h"

#include <QPushButton>
#include <gtest/gtest.h>

using options::ElementPopup;

namespace {

// Returns the captions in slot order. isVisibleTo() asks whether a button is shown within the
// pop-up, so the result does not depend on the pop-up itself being on the screen.
QStringList shownCaptions(const ElementPopup& p) {
    QStringList out;
    for (const QPushButton* b : p.commands) {
        if (b->isVisibleTo(&p))
            out << b->text();
    }
    return out;
}

} // namespace

TEST(ElementPopup, EachElementShowsItsCommands) {
    Monitor m;
    m.useSlots({"C"});
    // The graph's first command reads Hide Title Bar only while there is a caption to hide.
    m.form.setCaption("PELMO");
    const struct {
        monitor::Element* element;
        QStringList captions;
    } cases[] = {
        {m.form.figures[monitor::Time],
         {"Change Font", "Change Background Color", "Set Time", "Use Timer"}},
        {m.form.figures[monitor::Date], {"Change Font", "Change Background Color", "Set Date"}},
        {m.form.figures[monitor::Mem], {"Change Font", "Change Background Color"}},
        {m.form.figures[monitor::Tasks], {"Change Font", "Change Background Color"}},
        {m.form.driveFree[0], {"Change Font", "Change Background Color", "Show Drive Info"}},
        {m.form.driveLetters[0], {"Change Font", "Change Background Color", "Show Drive Info"}},
        {m.form.graphView, {"Hide Title Bar", "Hide Buttons"}},
    };
    for (const auto& c : cases) {
        // A new set of windows for each case keeps the commands of one element from carrying over
        // to the next; the following test covers reuse.
        options::OptionsWindows windows(m.form);
        const ElementPopup& p = windows.showElementPopup(c.element);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.windowTitle(), "Properties");
        EXPECT_EQ(shownCaptions(p), c.captions);
    }
}

TEST(ElementPopup, AfterTheGraphsCommandsADriveShowsItsOwn) {
    Monitor m;
    m.useSlots({"C"});
    m.form.setCaption("PELMO");
    options::OptionsWindows windows(m.form);
    windows.showElementPopup(m.form.graphView);
    // The pop-up is still open: the drive's right press reuses it.
    ElementPopup& p = windows.showElementPopup(m.form.driveFree[0]);
    EXPECT_EQ(shownCaptions(p),
              (QStringList{"Change Font", "Change Background Color", "Show Drive Info"}));
    // This slot held the title bar command a moment ago. One font dialog and an unchanged caption
    // together show that the slot now acts for the drive.
    p.commands[ElementPopup::FontOrTitle]->click();
    EXPECT_EQ(m.machine.dialogs.fontDialogs.size(), 1U);
    EXPECT_EQ(m.form.caption(), "PELMO"); // the title bar stayed
}

TEST(ElementPopup, ARightPressOnTheTimeOpensIt) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    monitor::MonitorWindow::Windows hooks;
    hooks.elementPopup = [&](monitor::Element* e) { windows.showElementPopup(e); };
    m.form.connectWindows(std::move(hooks));
    // Button 2 is the right one, and the press goes through the hook just connected.
    m.form.figures[monitor::Time]->onPress(2, 0);
    ASSERT_TRUE(windows.popup());
    // The time has four commands, the longest list among the elements.
    EXPECT_EQ(windows.popup()->visibleCommands(), 4);
}

TEST(ElementPopup, AtTheTopLeftCornerItOpensRightOfAndBelowTheWindow) {
    Monitor m;
    // With the window in the corner there is no room to its left or above it, and its width and
    // height are also its right and bottom edges.
    m.form.setLeftTwips(0);
    m.form.setTopTwips(0);
    options::OptionsWindows windows(m.form);
    const ElementPopup& p = windows.showElementPopup(m.form.figures[monitor::Date]);
    // The pop-up's position is in pixels and the window's size in twips, so the position is scaled
    // before comparing.
    EXPECT_GE(p.x() * palette::kTwipsPerPixel, m.form.twips().width);
    EXPECT_GE(p.y() * palette::kTwipsPerPixel, m.form.twips().height);
}

TEST(ElementPopup, FontSizesSurviveTheRoundTripThroughPixels) {
    // Pixels are points times dpi over 72, rounded to the nearest whole number, so the way back
    // can miss the start. 10 points at 96 dpi is 13.33, stored as 13, which gives 9.75; 8.25 at
    // 120 dpi is 13.75, stored as 14, which gives 8.4.
    const struct {
        double points;
        double dpi;
        int pixels;
        double back;
    } cases[] = {{8.25, 96, 11, 8.25}, {10, 96, 13, 9.75}, {8.25, 120, 14, 8.4}, {12, 72, 12, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(options::pixelHeight(c.points, c.dpi), c.pixels) << c.points;
        EXPECT_DOUBLE_EQ(options::pointsOf(c.pixels, c.dpi), c.back) << c.points;
    }
}

TEST(ElementPopup, TheFontDialogChangesTheElementAndCancelLeavesIt) {
    Monitor m;
    monitor::Element* time = m.form.figures[monitor::Time];
    time->setFontName("MS Sans Serif");
    time->setFontSize(8.25);
    time->setFontBold(true);
    options::OptionsWindows windows(m.form);
    auto& dialogs = m.machine.dialogs;

    // An empty answer stands for Cancel.
    dialogs.fontAnswers = {std::nullopt};
    windows.showElementPopup(time).commands[ElementPopup::FontOrTitle]->click();
    EXPECT_EQ(time->fontSize(), 8.25);
    EXPECT_FALSE(shown(windows.popup())); // each command closes the pop-up

    QFont bigger("DejaVu Sans");
    bigger.setPointSizeF(12);
    bigger.setItalic(true);
    // Passes the element's own colour back, so only the font differs.
    dialogs.fontAnswers = {platform::FontChoice{bigger, time->foreColor()}};
    windows.showElementPopup(time).commands[ElementPopup::FontOrTitle]->click();
    EXPECT_EQ(time->fontName(), "MS Sans Serif"); // the family it draws with was kept
    EXPECT_TRUE(time->fontItalic());
    EXPECT_FALSE(time->fontBold());
    // A range rather than an exact 12, because a size taken through whole pixels can come back
    // slightly off: at 100 dpi it would be 16.67 pixels, rounded to 17, or 12.24 points.
    EXPECT_GT(time->fontSize(), 11.5);
    EXPECT_LT(time->fontSize(), 12.5);
}

TEST(ElementPopup, TheFontDialogOffersWhatTheElementTakesAndAllOfItApplies) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        Monitor m(*v);
        m.useSlots({"C", "N"}, {"N"});
        const struct {
            monitor::Element* element;
            // Whether the dialog offers colour, underline and strikeout for this element, and so
            // whether those parts of the answer are applied.
            bool effects;
        } cases[] = {
            {m.form.figures[monitor::Time], true},
            {m.form.figures[monitor::Tasks], true},
            {m.form.driveFree[1], true},
            // A letter's underline marks a network drive and its colour the free space.
            {m.form.driveLetters[1], false},
            {m.form.driveLetters[0], false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2").arg(v->programName, c.element->toolTip()).toStdString());
            monitor::Element& e = *c.element;
            e.setForeColor(palette::DarkBlue);
            const bool underlined = e.fontUnderline();
            // Both pictures are taken at this size, so a difference comes from the drawing and not
            // from the dimensions.
            e.resize(120, 30);
            const QImage before = e.grab().toImage();
            options::OptionsWindows windows(m.form);
            auto& dialogs = m.machine.dialogs;
            // The fake is shared by all cases of one variant; without this the count below would
            // include earlier dialogs.
            dialogs.fontDialogs.clear();
            QFont chosen("DejaVu Sans");
            chosen.setPointSizeF(40); // beyond what the dialog takes
            chosen.setBold(true);
            chosen.setStrikeOut(true);
            // The opposite of the present state, so applying and ignoring it can be told apart for
            // an underlined network letter as well as for the others.
            chosen.setUnderline(!underlined);
            dialogs.fontAnswers = {platform::FontChoice{chosen, palette::Red}};
            windows.showElementPopup(&e).commands[ElementPopup::FontOrTitle]->click();

            ASSERT_EQ(dialogs.fontDialogs.size(), 1U);
            const platform::FontRequest& asked = dialogs.fontDialogs[0];
            EXPECT_EQ(asked.effects, c.effects);
            EXPECT_EQ(asked.colour, palette::DarkBlue);
            EXPECT_EQ(asked.smallest, 2);
            EXPECT_EQ(asked.largest, 18);
            // The 40 points of the answer are cut to the largest size allowed, even though the
            // fake dialog let them through.
            EXPECT_EQ(e.fontSize(), 18);
            EXPECT_EQ(e.fontStrikeOut(), c.effects);
            EXPECT_EQ(e.fontUnderline(), c.effects ? !underlined : underlined);
            EXPECT_EQ(e.foreColor(), c.effects ? palette::Red : palette::DarkBlue);
            // Holds for the letters too: size and bold apply even where the effects do not.
            EXPECT_NE(e.grab().toImage(), before);
        }
    }
}

TEST(ElementPopup, AStruckOutCaptionIsDrawnStruckOut) {
    Monitor m;
    monitor::Element& e = *m.form.figures[monitor::Date];
    e.resize(120, 30);
    const QImage plain = e.grab().toImage();
    options::OptionsWindows windows(m.form);
    // The control: the font the element already draws with. Applying it must not alter a single
    // pixel, so the change seen after the second click is due to the strikeout alone.
    QFont same("DejaVu Sans");
    same.setPointSizeF(e.fontSize());
    same.setBold(e.fontBold());
    QFont struck = same;
    struck.setStrikeOut(true);
    // Taken in order, one for each click.
    m.machine.dialogs.fontAnswers = {platform::FontChoice{same, e.foreColor()},
                                     platform::FontChoice{struck, e.foreColor()}};
    windows.showElementPopup(&e).commands[ElementPopup::FontOrTitle]->click();
    EXPECT_EQ(e.grab().toImage(), plain);
    windows.showElementPopup(&e).commands[ElementPopup::FontOrTitle]->click();
    EXPECT_NE(e.grab().toImage(), plain);
}

TEST(ElementPopup, AFontTheElementRefusesSaysSoAndLeavesItAsItWas) {
    Monitor m;
    monitor::Element* date = m.form.figures[monitor::Date];
    date->setFontName("MS Sans Serif");
    date->setFontSize(9);
    options::OptionsWindows windows(m.form);
    m.machine.dialogs.fontAnswers = {platform::FontChoice{QFont("No Such Font")}};
    windows.showElementPopup(date).commands[ElementPopup::FontOrTitle]->click();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_EQ(m.machine.dialogs.shown[0].text, "Invalid property value");
    EXPECT_EQ(date->fontName(), "MS Sans Serif");
    // The refusal leaves everything as it was: the size stays at 9 along with the name.
    EXPECT_EQ(date->fontSize(), 9);
}

TEST(ElementPopup, TheColourDialogSetsTheBackground) {
    Monitor m;
    m.useSlots({"C"});
    options::OptionsWindows windows(m.form);
    m.machine.dialogs.colourAnswers = {palette::Yellow};
    windows.showElementPopup(m.form.driveLetters[0])
        .commands[ElementPopup::ColourOrButtons]
        ->click();
    EXPECT_EQ(m.form.driveLetters[0]->backColor(), palette::Yellow);
    ASSERT_EQ(m.machine.dialogs.colourDialogs.size(), 1U);
    // The dialog started from the background the letter had before the change.
    EXPECT_EQ(m.machine.dialogs.colourDialogs[0].first, palette::LightGrey);
}

TEST(ElementPopup, GraphCommandsToggleTheTitleBarAndTheButtons) {
    Monitor m;
    m.form.setCaption("PELMO");
    options::OptionsWindows windows(m.form);
    windows.showElementPopup(m.form.graphView).commands[ElementPopup::FontOrTitle]->click();
    // Hiding the title bar empties the caption.
    EXPECT_EQ(m.form.caption(), "");
    EXPECT_EQ(
        windows.showElementPopup(m.form.graphView).commands[ElementPopup::FontOrTitle]->text(),
        "Show Title Bar");
    // The check above has just opened the pop-up again, so its second command can be clicked
    // directly.
    windows.popup()->commands[ElementPopup::ColourOrButtons]->click();
    EXPECT_TRUE(m.form.flags().buttonsHidden());
    EXPECT_EQ(
        windows.showElementPopup(m.form.graphView).commands[ElementPopup::ColourOrButtons]->text(),
        "Show Buttons");
}

TEST(ElementPopup, TheTimesStopwatchAndTheDrivesReport) {
    Monitor m;
    m.useSlots({"C", "D"});
    QString reported;
    options::OptionsWindows windows(m.form);
    monitor::MonitorWindow::Windows hooks;
    hooks.driveReport = [&](const QString& root) { reported = root; };
    m.form.connectWindows(std::move(hooks));
    windows.showElementPopup(m.form.figures[monitor::Time])
        .commands[ElementPopup::StopwatchCommand]
        ->click();
    EXPECT_TRUE(m.form.stopwatch().running());
    // The caption is worked out anew at each opening, so the running stopwatch turns Use Timer
    // into Stop Timer.
    EXPECT_EQ(windows.showElementPopup(m.form.figures[monitor::Time])
                  .commands[ElementPopup::StopwatchCommand]
                  ->text(),
              "Stop Timer");
    // The element's own command: for a drive it reports the root of that slot, so slot 1, holding
    // D, gives D:\.
    windows.showElementPopup(m.form.driveFree[1]).commands[ElementPopup::Own]->click();
    EXPECT_EQ(reported, "D:\\");
}
