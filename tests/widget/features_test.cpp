/*
 * The features window is driven here as a user reaches it: a mouse press on the monitor's M button
 * opens it, and clicks or keys run its commands. WithFeatures hands the monitor window callbacks,
 * so a press travels through the form into an OnDemandWindow. Outcomes are read from the features
 * window, from the form, or from what the fixture's machine recorded, such as dialogs and session
 * calls. Closing a window clears the held pointer at once but leaves the object to a deferred
 * deletion, which the tests run by hand.
 */
#include "features/featureswindow.h"
#include "monitor.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace features;

namespace {

// A monitor whose M button opens the features window, as the program connects it.
struct WithFeatures : Monitor {
    // The callbacks capture this, so the fixture must stay at the address where it was built. The
    // form lives in the Monitor base and therefore outlives the features member that its callback
    // refers to.
    explicit WithFeatures(const monitor::Variant& v = monitor::Variant::tower()) : Monitor(v) {
        monitor::MonitorWindow::Windows w;
        w.features = [this] { features.open(form); };
        w.info = [this] { ++infoOpened; };
        w.openFile = [this](std::optional<int> slot) { openedFrom.push_back(slot); };
        form.connectWindows(w);
        form.show();
    }
    // The press alone opens the window, without a release. The callback runs inside sendEvent, so
    // featuresWindow() can be read as soon as this returns.
    void pressM() {
        const QPointF at(2, 2);
        auto* e = form.buttons[monitor::FeaturesButton];
        QMouseEvent down(QEvent::MouseButtonPress, at, e->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once and takes no ownership, which is why the event can live on
        // the stack; postEvent would need one from the heap.
        QCoreApplication::sendEvent(e, &down);
    }
    // Presses a button of the open window and lets its deferred deletion run.
    void click(FeatureButton b) {
        // The window must be open here, since the pointer is not tested. The command runs to its
        // end within click().
        features.window()->button(b)->click();
        // Deferred deletions wait for an event loop, and the test body runs none, so they are
        // delivered here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null before the first opening and again as soon as the window closes, even while the closed
    // object still awaits deletion.
    FeaturesWindow* featuresWindow() const { return features.window(); }
    monitor::OnDemandWindow<FeaturesWindow> features;
    int infoOpened = 0;
    // One entry per request to open a file; nullopt stands for a request that names no slot.
    std::vector<std::optional<int>> openedFrom;
};

} // namespace

TEST(Features, AMinimisedWindowComesBackOnTheNextOpen) {
    WithFeatures m;
    m.pressM();
    ASSERT_NE(m.featuresWindow(), nullptr);
    // Minimising does not close the window, so the next press has to restore this one instead of
    // merely finding it open.
    m.featuresWindow()->showMinimized();
    m.pressM();
    EXPECT_FALSE(m.featuresWindow()->isMinimized());
    EXPECT_TRUE(m.featuresWindow()->isVisible());
}

TEST(Features, MButtonOpensTheWindowCentredWithItsButtons) {
    WithFeatures m;
    m.pressM();
    ASSERT_NE(m.featuresWindow(), nullptr);
    EXPECT_TRUE(m.featuresWindow()->isVisible());
    EXPECT_EQ(m.featuresWindow()->windowTitle(), "Use Features");
    // The expected place is worked out for a screen of 1024 by 768 with integer division: a window
    // 301 wide would start at (1024 - 301) / 2 = 361.
    EXPECT_EQ(m.featuresWindow()->pos(), QPoint((1024 - m.featuresWindow()->width()) / 2,
                                                (768 - m.featuresWindow()->height()) / 2));
    // Left column then right column, top to bottom, as the user reads them.
    const std::pair<FeatureButton, const char*> rows[] = {
        {RemindersButton, "Reminders"},
        {RunTimeButton, "Time Windows Running?"},
        {SetTimeButton, "Set Time"},
        {RunProgramButton, "Run A Program"},
        {TimerButton, "Use Timer"},
        {SaverButton, "Start Screen Saver"},
        {LogOffButton, "Log Off and Back On"},
        {RebootButton, "ReBoot Computer"},
        {SetDateButton, "Set Date"},
        {ProcessesButton, "Show Processes"},
        {MinimizeButton, "Minimize Pelmo"},
        {InfoButton, "Open More Info Window"},
    };
    // Starting at -1 lets a first button at y = 0 pass the strict comparison.
    int lastTop = -1;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const QPushButton* b = m.featuresWindow()->button(rows[i].first);
        EXPECT_EQ(b->text(), rows[i].second);
        // Rows 0 to 5 form the left column, which begins at x = 0; rows 6 to 11 must start
        // elsewhere.
        EXPECT_EQ(b->x() == 0, i < 6) << rows[i].second;
        // Row 6 is the top of the right column, so its y jumps back up and is not compared with
        // the foot of the left one.
        if (i != 6) {
            EXPECT_GT(b->y(), lastTop) << rows[i].second;
        }
        lastTop = b->y();
    }
    const QPushButton* close = m.featuresWindow()->button(CloseButton);
    EXPECT_EQ(close->text(), "Close This Window");
    EXPECT_TRUE(close->isDefault());
    // After the loop lastTop belongs to the last button of the right column, so the closing button
    // must lie below it.
    EXPECT_GT(close->y(), lastTop);

    // A second opening brings the same window forward.
    const FeaturesWindow* first = m.featuresWindow();
    // Pressing again while the window is open must not build another; comparing the pointers shows
    // that.
    m.pressM();
    EXPECT_EQ(m.featuresWindow(), first);
}

TEST(Features, EscapeEndsTheWindowAndTheNextOpenShowsTheLiveState) {
    WithFeatures m;
    m.pressM();
    // A QPointer turns null when its object is destroyed, so it can tell a window that is only
    // closed from one that is deleted.
    const QPointer<FeaturesWindow> first = m.featuresWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->button(TimerButton)->text(), "Use Timer");
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(m.featuresWindow(), nullptr);

    // Opened again before the closed one is deleted: a new window, which stays.
    m.form.toggleStopwatch();
    // The stopwatch changes between the two openings, so the caption shows whether the second
    // window read the state afresh.
    m.pressM();
    ASSERT_NE(m.featuresWindow(), nullptr);
    // Both objects exist at this moment, so different addresses prove different windows. After the
    // deletion the address could have been used again.
    EXPECT_NE(m.featuresWindow(), first.data());
    // Deleting the old window now must not clear the pointer to its successor, nor close it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(m.featuresWindow(), nullptr);
    EXPECT_TRUE(m.featuresWindow()->isVisible());
    EXPECT_EQ(m.featuresWindow()->button(TimerButton)->text(), "Stop Timer");
}

TEST(Features, EveryCaptionFitsItsButtonAndTheButtonsStayApart) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        SCOPED_TRACE(v->programName.toStdString());
        WithFeatures m(*v);
        m.pressM();
        ASSERT_NE(m.featuresWindow(), nullptr);
        const FeaturesWindow& w = *m.featuresWindow();
        std::vector<const QPushButton*> buttons;
        for (std::size_t b = 0; b < FeatureButtonCount; ++b) {
            // Some values of the enumeration may have no button, for which button() gives null;
            // those are left out.
            if (const QPushButton* button = w.button(static_cast<FeatureButton>(b)))
                buttons.push_back(button);
        }
        // Comes to 153 pixels. It is a lower bound next to the size hint, so a short caption does
        // not make a narrow button.
        const int designWidth = 2295 / 15;
        for (const QPushButton* b : buttons) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_GE(b->width(), b->sizeHint().width());
            EXPECT_GE(b->width(), designWidth);
            EXPECT_TRUE(w.rect().contains(b->geometry()));
            for (const QPushButton* other : buttons) {
                // Buttons may touch, because rectangles that merely adjoin do not intersect. A
                // button is not compared with itself.
                EXPECT_TRUE(b == other || !b->geometry().intersects(other->geometry()))
                    << other->text().toStdString();
            }
        }
    }
}

TEST(Features, BarNamesItselfAndTheTimerButtonFollowsTheStopwatch) {
    WithFeatures m(monitor::Variant::bar());
    // Started before the window opens, so the caption must be right from the first showing and a
    // click on it must stop the stopwatch.
    m.form.toggleStopwatch();
    m.pressM();
    EXPECT_EQ(m.featuresWindow()->button(MinimizeButton)->text(), "Minimize PelmoBar");
    EXPECT_EQ(m.featuresWindow()->button(TimerButton)->text(), "Stop Timer");
    m.click(TimerButton);
    EXPECT_FALSE(m.form.stopwatch().running());
    EXPECT_EQ(m.featuresWindow(), nullptr);
}

TEST(Features, EachButtonRunsItsCommandAndTheWindowCloses) {
    using Answer = platform::mb::Answer;
    // Pairs a button with the trace its command must leave. With hidesFirst set, the features
    // window must already be off the screen when the command's first dialog appears.
    struct Case {
        FeatureButton button;
        bool hidesFirst;
        std::function<bool(WithFeatures&)> done;
    };
    // Joins title and text as "title|text". With no box shown it gives an empty string, so a case
    // fails its comparison instead of reading the back of an empty list.
    const auto lastBox = [](WithFeatures& m) {
        const auto& shown = m.machine.dialogs.shown;
        return shown.empty() ? QString() : shown.back().title + "|" + shown.back().text;
    };
    // The lambdas that use lastBox hold it by reference, which is sound because the table is used
    // in the same scope. Log off and reboot also require that no exit took place, since the
    // question is answered with No.
    const Case cases[] = {
        {RunProgramButton, true,
         [](WithFeatures& m) {
             return m.openedFrom == std::vector<std::optional<int>>{std::nullopt};
         }},
        {LogOffButton, true,
         [&](WithFeatures& m) {
             return lastBox(m) ==
                        "Warning|Are You Sure You Want to Log Off and Back On as New User?" &&
                    m.machine.session.exits.empty();
         }},
        {RebootButton, true,
         [&](WithFeatures& m) {
             return lastBox(m) == "Warning|Are You Sure You Want to Reboot Your Computer?" &&
                    m.machine.session.exits.empty();
         }},
        {ProcessesButton, true, [](WithFeatures& m) { return !m.machine.dialogs.shown.empty(); }},
        {SetTimeButton, true,
         [](WithFeatures& m) { return m.machine.dialogs.prompts.back().title == "Set Time"; }},
        {SetDateButton, true,
         [](WithFeatures& m) { return m.machine.dialogs.prompts.back().title == "Set Date"; }},
        {RunTimeButton, true,
         [&](WithFeatures& m) { return lastBox(m).startsWith("Windows Timer|"); }},
        {InfoButton, true, [](WithFeatures& m) { return m.infoOpened == 1; }},
        {MinimizeButton, false,
         [](WithFeatures& m) { return !m.form.isVisible() || m.form.isMinimized(); }},
        {TimerButton, false, [](WithFeatures& m) { return m.form.stopwatch().running(); }},
        {SaverButton, false, [](WithFeatures& m) { return m.machine.session.saverStarts == 1; }},
        {RemindersButton, false, [](WithFeatures& m) { return seam(m.form).hasRemindWindow(); }},
        {CloseButton, false, [](WithFeatures& m) { return m.machine.dialogs.shown.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh fixture for each case starts the counters and recorded dialogs anew, so a result
        // cannot come from an earlier button.
        WithFeatures m;
        m.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = true; });
        m.machine.dialogs.answers = {Answer::No};
        m.pressM();
        // Whether the features window was still on the screen while the command asked.
        std::optional<bool> visibleWhileAsking;
        // Installed after the window is open and before the click, so it sees the dialogs of this
        // command.
        m.machine.dialogs.whileShown = [&] {
            // Tests whether a value was stored, not whether it is true, so the first dialog
            // decides and later ones change nothing.
            if (!visibleWhileAsking && m.featuresWindow())
                visibleWhileAsking = m.featuresWindow()->isVisible();
        };
        m.click(c.button);
        EXPECT_TRUE(c.done(m));
        EXPECT_EQ(m.featuresWindow(), nullptr);
        // A command that shows no dialog stores nothing, and the order of hiding and asking is
        // then not checked.
        if (visibleWhileAsking) {
            EXPECT_EQ(*visibleWhileAsking, !c.hidesFirst);
        }
    }
}
