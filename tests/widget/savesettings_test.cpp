/*
 * Drives the Save Settings, Options and Properties windows over a monitor window on a fake
 * machine, and checks what reaches its settings store. Apart from the check of titleAndVersion,
 * each test builds its own Monitor and an OptionsWindows on its form, so nothing carries over
 * between tests. The save happens in the click on Yes: whatever is to be saved must be set on the
 * form, or on the Save Settings window, before that click, and stored() reads the result after it.
 * Failures show up as messages recorded by the fake dialogs.
 */
#include "monitor.h"
#include "options/optionswindows.h"
#include "options/savesettingswindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using options::SaveSettingsWindow;

namespace {

// Lets events run until the condition holds; the bound only ends a wait that never would.
bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 30000);
}

QString stored(Monitor& m, const char* section, const QString& key) {
    return m.machine.store.read(m.form.variant().app, QLatin1String(section), key,
                                QStringLiteral("<none>"));
}

// The first row of a picture with a dark pixel, as a text's ink is; -1 for none.
int firstDarkRow(const QImage& picture) {
    // Rows are scanned from the top and the first hit returns, so the result is the upper edge of
    // the ink. On qGray's scale of 0 to 255, antialiased edge pixels of 96 or lighter are passed
    // over.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 96)
                return y;
        }
    }
    return -1;
}

} // namespace

TEST(SaveSettings, OpensWithItsControlsAndTheStoredStartChoice) {
    Monitor m;
    // Written after the monitor is built, so the radio button checked below must come from a later
    // read of the store, not from the state the form started with.
    EXPECT_TRUE(m.machine.store.write("PELMO", "Form", "Hidden", "1"));
    options::OptionsWindows windows(m.form);
    SaveSettingsWindow& w = windows.showSaveSettings();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Save Settings");
    EXPECT_TRUE(w.titleLabel->text().startsWith("Pelmo  "));
    EXPECT_EQ(w.webSiteLink->text(), "Go To Web Site");
    EXPECT_EQ(w.webSiteLink->toolTip(), "Click To Check Web Site For Updates");
    EXPECT_EQ(w.yesButton->text(), "Yes");
    EXPECT_EQ(w.noButton->toolTip(), "Click No To Cancel");
    EXPECT_TRUE(w.buttonsAtStart[SaveSettingsWindow::ButtonsHidden]->isChecked());
    EXPECT_EQ(&windows.showSaveSettings(), &w); // a second press raises the same window
}

TEST(SaveSettings, TheFramesLineRunsAboveItsFirstLine) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        SCOPED_TRACE(v->programName.toStdString());
        Monitor m(*v);
        options::OptionsWindows windows(m.form);
        SaveSettingsWindow& w = windows.showSaveSettings();
        auto* frame = w.findChild<QGroupBox*>();
        ASSERT_NE(frame, nullptr);
        const QImage shot = frame->grab().toImage();
        // Left of everything the frame holds, the first row unlike the face is the line.
        const QRgb face = shot.pixel(4, shot.height() / 2);
        // The first loop stops at the top row of the line, the second at its bottom row. With face
        // in rows 0 to 6 and a line in rows 7 and 8, line becomes 7 and then 8, and text ink must
        // start at row 9 or lower. The bottom row matters because a thick line could otherwise
        // touch the text unnoticed.
        int line = 0;
        while (line < shot.height() && shot.pixel(4, line) == face)
            ++line;
        while (line < shot.height() && shot.pixel(4, line + 1) != face)
            ++line; // its lowest row
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            // The label is grabbed alone, so ink counts from the label's own top; adding
            // label->y() brings it to the scale that line is measured on.
            const int ink = firstDarkRow(label->grab().toImage());
            ASSERT_GE(ink, 0) << "no text drawn";
            EXPECT_GT(label->y() + ink, line);
        }
    }
}

TEST(SaveSettings, TitleAndVersionPutABlankBeforeEachNumber) {
    // The two blanks after the title are the separator and the blank that belongs to the 4; the 3
    // and the 0 bring their own after each point.
    EXPECT_EQ(options::titleAndVersion("Pelmo", 4, 3, 0), "Pelmo  4. 3. 0");
}

TEST(SaveSettings, ThreeDrivesWriteTheirLettersAndLeaveUnusedSlotsAlone) {
    Monitor m;
    // Slot 5 stays unused in this test. Its old entries are seeded so that a save which cleared or
    // rewrote them would show; the colour is seeded as "255" without the leading blank that a
    // saved colour gets, so even a rewrite with the same number would be noticed.
    EXPECT_TRUE(m.machine.store.write("PELMO", "Fonts", "DN 5", "Old Font"));
    EXPECT_TRUE(m.machine.store.write("PELMO", "Colors2", "Drive 5", "255"));
    m.useSlots({"C", "D", "N"}, {"N"});
    m.form.driveFree[1]->setForeColor(palette::Red);
    m.form.figures[monitor::Time]->setFontSize(8.25);
    options::OptionsWindows windows(m.form);
    windows.showSaveSettings().yesButton->click();

    EXPECT_EQ(stored(m, "Drives", " 0"), "C");
    EXPECT_EQ(stored(m, "Drives", " 2"), "N");
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(stored(m, "Drives", QStringLiteral(" %1").arg(i)), "") << i;
    EXPECT_EQ(stored(m, "Net", " 2"), "Yes");
    EXPECT_EQ(stored(m, "Net", " 0"), "");
    // Palette colours hold red in the lowest byte, so pure red is stored as 255; a QRgb has red in
    // the third byte and would give another number.
    EXPECT_EQ(stored(m, "Colors2", "Drive 1"), " 255");
    EXPECT_EQ(stored(m, "Fonts", " 0S"), " 8.25");
    EXPECT_EQ(stored(m, "Fonts", "DN 5"), "Old Font");
    EXPECT_EQ(stored(m, "Colors2", "Drive 5"), "255");
    EXPECT_EQ(stored(m, "Fonts", "DN 3"), "<none>");
    EXPECT_EQ(stored(m, "Form", "Hidden"), "0");
    EXPECT_FALSE(shown(windows.saveSettingsWindow())); // closed and gone
}

TEST(SaveSettings, SavedStateReadsBackAsTheNextStartWouldSeeIt) {
    Monitor m;
    m.form.setCaption("");
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.memory = monitor::MemoryFigure::UsedPercent;
        s.updateMs = 15000;
        s.clock24 = true;
        s.onTop = true;
    });
    options::OptionsWindows windows(m.form);
    SaveSettingsWindow& w = windows.showSaveSettings();
    w.buttonsAtStart[SaveSettingsWindow::ButtonsHidden]->setChecked(true);
    w.yesButton->click();
    EXPECT_EQ(stored(m, "Form", "Caption"), "");
    EXPECT_EQ(stored(m, "Toggles", "MEM"), " 2");
    EXPECT_EQ(stored(m, "Options", "Timer"), "15000");
    EXPECT_EQ(stored(m, "Options", "TimeInt"), "INT");
    EXPECT_EQ(stored(m, "Options", "DateInt"), "");
    EXPECT_EQ(stored(m, "Toggles", "On Top"), "Yes");
    EXPECT_EQ(stored(m, "Form", "Hidden"), "1");
    EXPECT_FALSE(m.form.flags().buttonsHidden()); // only at the next start
}

TEST(SaveSettings, StayOnTopIsSavedFromTheWindowWhateverColourItsButtonShows) {
    // The first two cases pair the setting with one colour and the last two swap the colours. A
    // save that took its answer from the button would pass the first pair and fail the second.
    const struct {
        bool onTop;
        std::uint32_t buttonColour;
        const char* stored;
    } cases[] = {
        {true, palette::Black, "Yes"},
        {false, palette::Grey, "No"},
        {true, palette::Grey, "Yes"},
        {false, palette::Black, "No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Monitor m;
        m.form.editSettings([&](monitor::MonitorSettings& s) { s.onTop = c.onTop; });
        m.form.buttons[monitor::OnTopButton]->setForeColor(c.buttonColour);
        options::OptionsWindows windows(m.form);
        windows.showSaveSettings().yesButton->click();
        EXPECT_EQ(stored(m, "Toggles", "On Top"), c.stored);
    }
}

TEST(SaveSettings, ThePlaceSavedIsWhereTheWindowManagerMovedTheWindow) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        SCOPED_TRACE(v->programName.toStdString());
        Monitor m(*v);
        // These twips are pixels times 15, so the window starts at 200, 100. That differs from the
        // place it is moved to, so a save of the old position cannot pass.
        m.form.setLeftTwips(3000);
        m.form.setTopTwips(1500);
        m.form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.form));
        // As a drag does: the window system moves the window, not the program.
        m.form.windowHandle()->setPosition(412, 233);
        ASSERT_TRUE(waitFor([&] { return m.form.geometry().topLeft() == QPoint(412, 233); }));
        options::OptionsWindows windows(m.form);
        windows.showSaveSettings().yesButton->click();
        // 412 * 15 = 6180 and 233 * 15 = 3495, each stored with a leading blank.
        EXPECT_EQ(stored(m, "Form", "Left"), " 6180");
        EXPECT_EQ(stored(m, "Form", "Top"), " 3495");
        const options::ElementPopup& p = windows.showElementPopup(m.form.figures[monitor::Date]);
        // The pop-up opens beside the window where it now stands (its frame, unknown until it
        // shows, may take a few pixels more).
        const QPoint gap = m.form.frameGeometry().topLeft() - p.frameGeometry().bottomRight();
        // The gap runs from the pop-up's bottom right corner to the window's top left one, so the
        // pop-up is expected above and to the left. The absolute value also allows a small
        // overlap.
        EXPECT_LE(std::abs(gap.x()), 16) << gap.x();
        EXPECT_LE(std::abs(gap.y()), 16) << gap.y();
    }
}

TEST(SaveSettings, TheStopwatchDoesNotBecomeTheUpdateInterval) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 7000; });
    m.form.toggleStopwatch();
    options::OptionsWindows windows(m.form);
    windows.showSaveSettings().yesButton->click();
    EXPECT_EQ(stored(m, "Options", "Timer"), "7000");
}

TEST(SaveSettings, AStoreThatRefusesIsToldOnceWithItsReasonAndKeepsTheOldValues) {
    Monitor m;
    ASSERT_TRUE(m.machine.store.write(m.form.variant().app, "Options", "TimeInt", "INT"));
    // Two keys refuse, yet a single message is expected: one save gives one report, however many
    // of its keys fail. The "INT" above was stored after the form was built, so the form still has
    // its 12-hour clock and a completed save would have replaced that value.
    m.machine.store.failingKeys = {"graph", "traydial"};
    options::OptionsWindows windows(m.form);
    windows.showSaveSettings().yesButton->click();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_EQ(m.machine.dialogs.shown[0].text, "Problem\r\nNo space left on device");
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "error");
    EXPECT_EQ(m.machine.dialogs.shown[0].buttons,
              std::vector<platform::mb::Answer>{platform::mb::Answer::Ok});
    EXPECT_EQ(stored(m, "Options", "TimeInt"), "INT"); // nothing half-saved
}

TEST(SaveSettings, NoWritesNothing) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    windows.showSaveSettings().noButton->click();
    // Nothing is seeded in this test, so the zero also covers building the monitor and opening the
    // window.
    EXPECT_EQ(m.machine.store.writes, 0);
    EXPECT_FALSE(shown(windows.saveSettingsWindow()));
}

TEST(OptionsWindows, AMinimisedWindowComesBackOnTheNextOpen) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    const std::pair<const char*, std::function<QWidget*()>> cases[] = {
        {"Options", [&] { return &windows.showOptions(); }},
        {"Save Settings", [&] { return &windows.showSaveSettings(); }},
    };
    for (const auto& [title, open] : cases) {
        SCOPED_TRACE(title);
        // A QPointer turns null if its window is deleted. A plain pointer could compare equal to a
        // new window that happened to be given the same address.
        const QPointer<QWidget> first = open();
        first->showMinimized();
        QWidget* again = open();
        EXPECT_EQ(again, first.data()); // the same window, not a second one
        EXPECT_FALSE(again->isMinimized());
        EXPECT_TRUE(again->isVisible());
    }
}

TEST(OptionsWindows, EscapeClosesOptionsSaveSettingsAndProperties) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    const std::pair<const char*, std::function<QWidget*()>> cases[] = {
        {"Options", [&] { return &windows.showOptions(); }},
        {"Save Settings", [&] { return &windows.showSaveSettings(); }},
        {"Properties", [&] { return &windows.showElementPopup(m.form.figures[monitor::Date]); }},
    };
    for (const auto& [title, open] : cases) {
        SCOPED_TRACE(title);
        const QPointer<QWidget> w = open();
        ASSERT_EQ(w->windowTitle(), title);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QWidget* focus = QApplication::focusWidget();
        // Sent to the widget with the focus, as a real key press is, so a child that swallowed
        // Escape would make the test fail. The window itself is the target only when nothing has
        // the focus.
        QTest::keyClick(focus != nullptr ? focus : w.data(), Qt::Key_Escape);
        EXPECT_FALSE(shown(w));
    }
    EXPECT_EQ(m.machine.store.writes, 0);
}

TEST(SaveSettings, TheBarStoresItsHeight) {
    Monitor m(monitor::Variant::bar());
    m.form.adjustBarHeight(monitor::MonitorWindow::BarHeight::More);
    options::OptionsWindows windows(m.form);
    windows.showSaveSettings().yesButton->click();
    EXPECT_NE(stored(m, "Form", "Height1"), "");
    // Compared with the row's present height, not a fixed number, so the test holds whatever step
    // More adds.
    EXPECT_EQ(stored(m, "Form", "Height2"),
              QStringLiteral(" %1").arg(m.form.firstButtonRow->twips().height));
    EXPECT_EQ(stored(m, "Drives", " 6"), "<none>"); // the bar has six slots
}

TEST(SaveSettings, TheLinkOpensTheHelpPageWithTheDesktopsHandler) {
    Monitor m;
    m.form.setHelpFile("/opt/pelmo/pelmo-help.html");
    options::OptionsWindows windows(m.form);
    SaveSettingsWindow& w = windows.showSaveSettings();
    w.openWebSite();
    ASSERT_EQ(m.machine.system.opened.size(), 1);
    EXPECT_EQ(m.machine.system.opened[0], QUrl::fromLocalFile("/opt/pelmo/pelmo-help.html"));

    // The second attempt fails to start the handler. The message then gives the plain file path,
    // not the file URL that was handed to the handler.
    m.machine.system.startWorks = false;
    w.openWebSite();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "Web Site Access Error");
    EXPECT_EQ(m.machine.dialogs.shown[0].text,
              "Unable to Go To Web Site\r\nConnect Manually\r\n/opt/pelmo/pelmo-help.html");
}
