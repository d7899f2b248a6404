/*
 * Sends mouse events to the elements of a monitor window on a fake machine, drives its tray menu,
 * and checks the captions, settings, dialogs and session commands that result. The window has not
 * gone through the load step, so a test first sets the state it depends on, mostly through
 * editSettings, and queues the dialog answers before the event that asks. Events are delivered
 * synchronously, so results can be read as soon as the helper returns. Window hints are read from
 * the form's caption.
 */
#include "monitor.h"

#include "monitor/figuretext.h"
#include "reminders/reminderswindow.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using monitor::Element;

namespace {

// A real press and release on an element, as the window system delivers them.
void press(Element* e, Qt::MouseButton b, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, e->mapToGlobal(at), b, b, keys);
    QCoreApplication::sendEvent(e, &down);
    // On a release the set of buttons still held no longer includes the one let go, hence NoButton
    // here and b in the press.
    QMouseEvent up(QEvent::MouseButtonRelease, at, e->mapToGlobal(at), b, Qt::NoButton, keys);
    QCoreApplication::sendEvent(e, &up);
}

void hover(Element* e) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &move);
}

// Gives the message text of the newest dialog. With no dialog it gives an empty string, which
// matches the rows below that expect none.
QString lastTitle(const Monitor& m) {
    return m.machine.dialogs.shown.empty() ? QString() : m.machine.dialogs.shown.back().text;
}

} // namespace

TEST(MouseMap, ThePressComesBeforeTheClick) {
    Monitor m;
    QStringList order;
    m.form.figures[monitor::Time]->onPress = [&](int b, int keys) {
        order << QString("press %1 %2").arg(b).arg(keys);
    };
    m.form.figures[monitor::Time]->onClick = [&] { order << "click"; };
    // Right and middle buttons click as well as the left. The handler gets numbers: right is 2 and
    // middle 4, while shift with alt gives 5 and control alone 2.
    press(m.form.figures[monitor::Time], Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    press(m.form.figures[monitor::Time], Qt::MiddleButton, Qt::ControlModifier);
    EXPECT_EQ(order, (QStringList{"press 2 5", "click", "press 4 2"}));
}

TEST(MouseMap, TheRButtonByKeysHeld) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        const char* message; // the exit confirmation, or "" for none
        bool reminders;
    };
    // With the left button the keys must match exactly: control opens the reminders and alt asks
    // about logging off, but both together do nothing, and neither does shift. The right button
    // opens the reminders with or without alt.
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, "Are You Sure You Want to Restart Computer?", false},
        {Qt::LeftButton, Qt::AltModifier, "Are You Sure You Want to Log Off and Back On System?",
         false},
        {Qt::LeftButton, Qt::ControlModifier, "", true},
        {Qt::LeftButton, Qt::ShiftModifier, "", false},
        {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, "", false},
        {Qt::RightButton, Qt::AltModifier, "", true},
        {Qt::RightButton, Qt::NoModifier, "", true},
    };
    for (const Case& c : cases) {
        // A new window for each row, or reminders opened by one row would still be visible in the
        // next.
        Monitor m;
        m.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = true; });
        m.machine.dialogs.answers = {platform::mb::Answer::No};
        press(m.form.buttons[monitor::RestartButton], c.button, c.keys);
        EXPECT_EQ(lastTitle(m), c.message);
        // hasRemindWindow is asked first, so remindWindow() is called only where such a window
        // exists.
        EXPECT_EQ(seam(m.form).hasRemindWindow() && m.form.remindWindow().isVisible(), c.reminders);
        EXPECT_TRUE(m.machine.session.exits.empty());
    }
}

TEST(MouseMap, ExitCommandsAskFirstWhenWarned) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = true; });
    m.machine.dialogs.answers = {platform::mb::Answer::Yes, platform::mb::Answer::Yes};
    press(m.form.buttons[monitor::ShutDownButton], Qt::LeftButton);
    press(m.form.buttons[monitor::ShutDownButton], Qt::RightButton);
    ASSERT_EQ(m.machine.dialogs.shown.size(), 2u);
    EXPECT_EQ(m.machine.dialogs.shown[1].text,
              "Are You Sure You Want to Force a Shut Down of the Computer?");
    EXPECT_EQ(m.machine.dialogs.shown[1].title, "Warning");
    EXPECT_EQ(m.machine.dialogs.shown[1].style, platform::mb::Style{276});
    // Left sends 1 and right sends 5, the forced form, and each goes out only after its Yes. With
    // the warning off below, command 2 goes out without adding a dialog.
    EXPECT_EQ(m.machine.session.exits, (std::vector<int>{1, 5}));

    m.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = false; });
    m.form.exitWindows(monitor::ExitCommand::RestartTray);
    EXPECT_EQ(m.machine.dialogs.shown.size(), 2u);
    EXPECT_EQ(m.machine.session.exits.back(), 2);
}

TEST(MouseMap, QuitAndSwitch) {
    for (const auto b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        Monitor m;
        // Even when the other program cannot be started, the right button still quits this one:
        // the tick interval drops to 0 for each button, and only the right one tries to start
        // pelmobar.
        m.machine.system.startWorks = false; // the other program cannot be found
        press(m.form.buttons[monitor::QuitButton], b);
        EXPECT_EQ(m.form.tickTimer.interval(), 0);
        EXPECT_EQ(m.machine.system.started,
                  b == Qt::RightButton ? QStringList{"pelmobar"} : QStringList{});
    }
}

TEST(MouseMap, UpdateIntervalCycle) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 1000; });
    QStringList captions;
    for (int i = 0; i < 11; ++i) {
        press(m.form.buttons[monitor::IntervalButton], Qt::LeftButton);
        captions << m.form.buttons[monitor::IntervalButton]->caption();
    }
    // Eleven presses from 1000 ms: eight steps from 2 to 9, then H, then round to 1 and 2. The
    // timer and the stored setting must both end at 2000.
    EXPECT_EQ(captions.join(' '), "2 3 4 5 6 7 8 9 H 1 2");
    EXPECT_EQ(m.form.tickTimer.interval(), 2000);
    EXPECT_EQ(m.form.settings().updateMs, 2000);
    // A stored value between the steps is allowed. The right button leads from it to 5000, without
    // passing through the cycle.
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 2500; });
    press(m.form.buttons[monitor::IntervalButton], Qt::RightButton);
    EXPECT_EQ(m.form.tickTimer.interval(), 5000);
}

TEST(MouseMap, MemoryFigureAndGraphSourceCycles) {
    Monitor m;
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.memory = monitor::MemoryFigure::FreePhysical; });
    QStringList hints;
    for (int i = 0; i < 4; ++i) {
        press(m.form.figures[monitor::Mem], Qt::LeftButton);
        hints << m.form.caption();
    }
    EXPECT_EQ(hints, (QStringList{"MEM=Used Physical", "SwapFile Size", "SwapFile Usage",
                                  "MEM=Free Physical"}));
    EXPECT_EQ(m.form.figures[monitor::Mem]->caption(), "4194304K");

    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.graph = static_cast<monitor::GraphSource>(1); });
    // The version decides which graph sources are offered. On 98 the cycle from 1 is 0, 2, 1. On
    // 95 source 2 is left out, so two presses are enough to come back to 1.
    m.form.setWinVersion(98);
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i) {
        press(m.form.graphView, Qt::LeftButton);
        modes.push_back(static_cast<int>(m.form.settings().graph));
        if (static_cast<int>(m.form.settings().graph) == 0) {
            EXPECT_EQ(m.form.graphView->caption(), "FSR");
        }
        if (static_cast<int>(m.form.settings().graph) == 2) {
            // Not connected: the graph lies flat in green.
            for (const auto& bar : seam(m.form).graph().bars())
                EXPECT_EQ(std::pair(bar.y1, bar.colour), std::pair(bar.y2, 65280u));
        }
    }
    EXPECT_EQ(modes, (std::vector<int>{0, 2, 1}));

    m.form.setWinVersion(95);
    press(m.form.graphView, Qt::LeftButton);
    press(m.form.graphView, Qt::LeftButton);
    EXPECT_EQ(static_cast<int>(m.form.settings().graph), 1); // never the dial-up source
}

TEST(MouseMap, StayOnTopToggle) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.onTop = false; });
    press(m.form.buttons[monitor::OnTopButton], Qt::LeftButton);
    EXPECT_TRUE(m.form.settings().onTop);
    EXPECT_EQ(m.form.buttons[monitor::OnTopButton]->foreColor(), 0u);
    EXPECT_EQ(m.form.caption(), "Will Stay on Top");
    // An empty caption stays empty: no hint is written into it, as the second press shows.
    // Hovering follows the same rule in a later test.
    m.form.setCaption("");
    press(m.form.buttons[monitor::OnTopButton], Qt::RightButton);
    EXPECT_FALSE(m.form.settings().onTop);
    EXPECT_EQ(m.form.caption(), "");
}

TEST(MouseMap, HoverHints) {
    Monitor m;
    m.useSlots({"C"});
    m.runProcesses(76);
    m.form.monitorTick();
    // Set after the tick, which fills the fields itself. The hints are built from these captions,
    // so fixed texts make them predictable.
    m.form.figures[monitor::Time]->setCaption("22:45");
    m.form.driveFree[0]->setCaption("512.3M");
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 5000; });
    const std::pair<Element*, const char*> hints[] = {
        {m.form.figures[monitor::Time], "The Time is 22:45M"},
        {m.form.figures[monitor::Tasks], "76 Processes"},
        {m.form.graphView, "L=Graph R=TBar/Butns"},
        {m.form.buttons[monitor::QuitButton], "L=Quit  R=PelmoBar"},
        {m.form.buttons[monitor::IntervalButton], "Updates:  5 Seconds"},
        {m.form.driveFree[0], "C: Has 512.3M Left"},
        {m.form.driveLetters[0], "Click and F1 for Help"},
    };
    m.form.setCaption("Pelmo");
    for (const auto& [element, hint] : hints) {
        hover(element);
        EXPECT_EQ(m.form.caption(), hint);
    }
    EXPECT_EQ(monitor::intervalHint(30000), "Updates: Half Minute");
    EXPECT_EQ(monitor::intervalHint(1000), "Updates: Each Second");
    m.form.setCaption("");
    hover(m.form.figures[monitor::Time]);
    EXPECT_EQ(m.form.caption(), "");
}

TEST(MouseMap, HidingWithoutATrayHostMinimises) {
    Monitor m;
    m.form.show();
    press(m.form.figures[monitor::Date], Qt::LeftButton);
    // Minimised as a normal window, so the task bar lists it; restored, a tool window again.
    EXPECT_TRUE(m.form.isMinimized());
    // Qt::Tool contains the bit of Qt::Window, so testing that bit would not tell the two apart.
    // The type has to be masked out and compared whole.
    EXPECT_EQ(m.form.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    m.form.showWindowNow();
    EXPECT_EQ(m.form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

TEST(Tray, ClicksShowTheMenuAndTheWindow) {
    for (const bool connected : {false, true}) {
        Monitor m;
        if (connected)
            m.machine.dialUp.linkUp = true;
        m.form.hide();
        // A right click: the tray host opens the menu the icon handed it.
        m.form.trayCallback(monitor::TrayRightClick);
        seam(m.form).tray().menu().popup({0, 0});
        EXPECT_FALSE(m.form.isVisible());
        EXPECT_EQ(seam(m.form).tray().item(monitor::TrayItem::Disconnect)->isVisible(), connected);
        EXPECT_EQ(seam(m.form).tray().item(monitor::TrayItem::DisconnectSeparator)->isVisible(),
                  connected);
        seam(m.form).tray().menu().hide();
        // The connection is flipped between the clicks, so the Disconnect entries must be worked
        // out anew each time the menu is called up, not kept from the right click.
        m.machine.dialUp.linkUp = !connected;
        m.form.trayCallback(monitor::TrayLeftClick);
        EXPECT_TRUE(m.form.isVisible());
        EXPECT_TRUE(seam(m.form).tray().menu().isVisible());
        EXPECT_EQ(seam(m.form).tray().item(monitor::TrayItem::Disconnect)->isVisible(), !connected);
        seam(m.form).tray().menu().hide();
        // The menu was hidden just before, so a pointer move that opened it would be noticed.
        m.form.trayCallback(monitor::TrayMove); // a pointer move only checks the connection
        EXPECT_FALSE(seam(m.form).tray().menu().isVisible());
    }
}

TEST(Tray, MenuCommands) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = true; });
    seam(m.form).tray().item(monitor::TrayItem::Reminders)->trigger();
    EXPECT_TRUE(m.form.remindWindow().isVisible());
    // Logging off from the menu goes through the same exit warning as the buttons, so a Yes has to
    // be waiting before the entry is triggered.
    m.machine.dialogs.answers = {platform::mb::Answer::Yes};
    seam(m.form).tray().item(monitor::TrayItem::LogOff)->trigger();
    EXPECT_EQ(m.machine.dialogs.shown.back().text,
              "Are You Sure You Want to Log Off and Back On as New User?");
    EXPECT_EQ(m.machine.session.exits, std::vector<int>{0});
    seam(m.form).tray().item(monitor::TrayItem::ScreenSaver)->trigger();
    EXPECT_EQ(m.machine.session.saverStarts, 1);
    seam(m.form).tray().item(monitor::TrayItem::Quit)->trigger();
    EXPECT_EQ(m.form.tickTimer.interval(), 0);
}
