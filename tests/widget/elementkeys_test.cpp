/*
 * Drives monitor elements from the keyboard and through the accessibility interface. TwoElements
 * gives a small active window whose elements record each press and click, so a test sends a key or
 * an accessible action and compares the records. Focus frames are checked by comparing pictures of
 * an element, and the Tab order by walking the real monitor window in both variants. Key events
 * depend on focus, so the windows have to be active before keys are sent.
 */
#include "fakes/fakeplatform.h"
#include "monitor.h"
#include "monitor/element.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using monitor::Element;

namespace {

// A window of two elements that record their presses, the first of them activated.
struct TwoElements {
    TwoElements() {
        window.resize(80, 40);
        for (int i = 0; i < 2; ++i) {
            auto* e = new Element(&window, machine.display, QStringLiteral("T"), 0);
            e->setGeometry(4 + 20 * i, 4, 17, 17);
            e->setKeyboardPressable(true);
            // `i` is captured by value, so each element reports its own index after the loop has
            // ended.
            e->onPress = [this, i](int button, int keys) { presses.push_back({i, button, keys}); };
            e->onClick = [this, i] { clicks.push_back(i); };
            elements.push_back(e);
        }
        window.show();
        window.activateWindow();
        // Focus takes effect only in the active window, and activation may arrive later than the
        // call that asks for it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    struct Pressed {
        int element, button, keys;
        // Lets EXPECT_EQ compare whole vectors of presses.
        bool operator==(const Pressed&) const = default;
    };

    // Declared before the window, so it is destroyed after it: the elements are given
    // machine.display and go away with the window, their parent.
    fakes::FakePlatform machine;
    QWidget window;
    std::vector<Element*> elements;
    std::vector<Pressed> presses;
    std::vector<int> clicks;
};

} // namespace

TEST(ElementKeys, EnterSpaceAndTheMenuKeyPressAsTheMouseButtonsDo) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int button, keys;
    };
    // Button 1 is the main press and 2 the menu press. `keys` adds up Shift 1, Ctrl 2 and Alt 4,
    // so Ctrl with Alt gives 6. Shift+F10 reports 0 because there Shift is part of the menu
    // shortcut, not a modifier of the press.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
        {Qt::Key_Space, Qt::NoModifier, 1, 0},
        {Qt::Key_Return, Qt::ShiftModifier, 1, 1},
        {Qt::Key_Return, Qt::ControlModifier, 1, 2},
        {Qt::Key_Return, Qt::AltModifier, 1, 4},
        {Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier, 1, 6},
        {Qt::Key_Menu, Qt::NoModifier, 2, 0},
        {Qt::Key_Menu, Qt::AltModifier, 2, 4},
        {Qt::Key_F10, Qt::ShiftModifier, 2, 0},
    };
    TwoElements w;
    // The second element takes the focus, so index 1 in the records proves that the press went to
    // the focused one.
    w.elements[1]->setFocus(Qt::TabFocusReason);
    for (const Case& c : cases) {
        w.presses.clear();
        w.clicks.clear();
        QTest::keyClick(w.elements[1], c.key, c.mods);
        EXPECT_EQ(w.presses, (std::vector<TwoElements::Pressed>{{1, c.button, c.keys}}))
            << c.key << " " << c.mods;
        // Every one of these keys also makes exactly one click, the menu keys included.
        EXPECT_EQ(w.clicks, std::vector<int>{1});
    }
    // Other keys press nothing, and a key held down presses once.
    w.presses.clear();
    QTest::keyClick(w.elements[1], Qt::Key_F10);
    QTest::keyClick(w.elements[1], Qt::Key_A);
    // The last argument marks the event as an auto-repeat, which keyClick cannot do, so it is sent
    // directly.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(w.elements[1], &repeat);
    EXPECT_TRUE(w.presses.empty());
}

TEST(ElementKeys, TabMovesTheFocusAndOnlyKeyboardFocusShowsAFrame) {
    TwoElements w;
    const QImage plain = w.elements[0]->grab().toImage();
    // The window's own focus on activation, as a click into it gives, draws nothing.
    w.elements[0]->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(w.elements[0]->grab().toImage(), plain);
    // Setting the focus on an element that already has it brings no new focus event, so the focus
    // is dropped first to let the Tab reason arrive.
    w.elements[0]->clearFocus();
    w.elements[0]->setFocus(Qt::TabFocusReason);
    const QImage framed = w.elements[0]->grab().toImage();
    EXPECT_NE(framed, plain);
    // The frame lies inside the border, which stays as it was.
    EXPECT_EQ(framed.pixel(0, 0), plain.pixel(0, 0));
    QTest::keyClick(w.elements[0], Qt::Key_Tab);
    EXPECT_TRUE(w.elements[1]->hasFocus());
    // Losing the focus must remove the frame without leaving a trace.
    EXPECT_EQ(w.elements[0]->grab().toImage(), plain);
    // A caption change under the frame keeps it.
    w.elements[1]->setCaption(QStringLiteral("X"));
    // Both elements now show the same caption, so the only thing left to tell their pictures apart
    // is the frame on the second.
    w.elements[0]->setCaption(QStringLiteral("X"));
    EXPECT_NE(w.elements[1]->grab().toImage(), w.elements[0]->grab().toImage());
}

TEST(ElementKeys, AScreenReaderHearsTheRoleNameTextAndHint) {
    TwoElements w;
    Element* e = w.elements[0];
    e->setSpokenRole(QAccessible::PushButton);
    e->setAccessibleName(QStringLiteral("Stay on top"));
    e->setToolTip(QStringLiteral("Click to Toggle Stay On Top Setting"));
    // The hint gives the current state; it is spoken before the tooltip, joined to it by a full
    // stop and a space.
    e->hint = [] { return QStringLiteral("Will Stay on Top"); };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::PushButton);
    EXPECT_EQ(a->text(QAccessible::Name), "Stay on top");
    EXPECT_EQ(a->text(QAccessible::Description),
              "Will Stay on Top. Click to Toggle Stay On Top Setting");
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), "T");
    ASSERT_NE(a->actionInterface(), nullptr);
    // The second action stands for the menu press, hence button 2 in the record below.
    a->actionInterface()->doAction(a->actionInterface()->actionNames().at(1));
    // Gives a press that was queued rather than made at once the chance to arrive before the
    // record is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.presses, (std::vector<TwoElements::Pressed>{{0, 2, 0}}));
    // Without a name of its own an element is called by its caption.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.elements[1])->text(QAccessible::Name), "T");
}

namespace {

// The elements Tab visits in one round from the monitor window's own focus.
std::vector<const QWidget*> tabRound(monitor::MonitorWindow& w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    // Starting from the window itself makes the first Tab land on the first element of the round.
    w.setFocus(Qt::OtherFocusReason);
    std::vector<const QWidget*> visited;
    // The round ends when Tab comes back to the first element, which is not added again. The limit
    // of 40 stops the loop if that never happens.
    for (int i = 0; i < 40; ++i) {
        // The key goes to whichever widget holds the focus at that moment, as a real key press
        // would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* f = QApplication::focusWidget();
        if (!visited.empty() && f == visited.front())
            break;
        visited.push_back(f);
    }
    return visited;
}

} // namespace

TEST(ElementKeys, TabVisitsTheMonitorInItsReadingOrderAndPassesOverWhatIsNotShown) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        SCOPED_TRACE(v->programName.toStdString());
        Monitor m(*v);
        m.useSlots({"C", "D"});
        seam(m.form).placeWindow();
        const auto& f = m.form;
        // The 17 stops are four buttons, the graph, four figures, a letter and a free space for
        // each of the two drives in use, and the last four buttons. Unused drive slots are not
        // shown and must not appear.
        const std::vector<const QWidget*> reading{
            f.buttons[0],   f.buttons[1],      f.buttons[2],   f.buttons[3], f.graphView,
            f.figures[0],   f.figures[1],      f.figures[2],   f.figures[3], f.driveLetters[0],
            f.driveFree[0], f.driveLetters[1], f.driveFree[1], f.buttons[4], f.buttons[5],
            f.buttons[6],   f.buttons[7]};
        EXPECT_EQ(tabRound(m.form), reading);
        // Hidden, the buttons are passed over where they lie out of sight.
        m.form.toggleButtons();
        // Cutting four buttons from each end leaves the 9 stops from the graph to the second
        // drive's free space.
        const std::vector<const QWidget*> noButtons(reading.begin() + 4, reading.end() - 4);
        EXPECT_EQ(tabRound(m.form), noButtons);
    }
}
