/*
 * Drives the Options window through its real widgets, with fake machine parts behind the monitor,
 * and checks what the form, the fake store, the dialogs and the autostart entries hold afterwards.
 * A test sets up a Monitor first, builds OptionsWindows on its form, and then opens the window,
 * because the window takes its choices and drive lists from the state it finds on opening. Picking
 * a choice alone applies nothing: the Change button beside it carries the choice to the form, and
 * for some choices the window title then reports it. Helpers turn lists and drive slots into
 * letters, so that whole selections can be compared at once. Layout and keyboard tests run over
 * both the tower and the bar, as the two lay out their pages differently.
 */
#include "monitor.h"
#include "options/frames.h"
#include "options/optionswindows.h"
#include "reminders/reminderswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <gtest/gtest.h>

using options::OptionsWindow;

namespace {

// Returns the texts in row order, so comparing the result with a QStringList checks the order of
// the drives as well as which ones are there.
QStringList items(const QListWidget* list, bool selectedOnly = false) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        if (!selectedOnly || list->item(i)->isSelected())
            out << list->item(i)->text();
    }
    return out;
}

// Sets each row to selected or not, so a selection left from opening the window is replaced and
// not added to. A letter that is not in the list is passed over without a failure.
void select(QListWidget* list, const QStringList& letters) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(letters.contains(list->item(i)->text()));
}

// Reads only the first usedSlots() captions. The order is that of the slots, which lets a test
// tell which drive went into which slot.
QStringList slotLetters(const Monitor& m) {
    QStringList out;
    for (int i = 0; i < m.form.usedSlots(); ++i)
        out << m.form.driveLetters[static_cast<std::size_t>(i)]->caption();
    return out;
}

// A machine with fixed C, D, E, a stick, a disc, and a connected and a gone network drive.
void driveMap(Monitor& m) {
    using T = platform::DriveType;
    // The list text uses lower-case letters while the details are keyed by the upper-case letter;
    // a drive needs both. An entry left at its defaults counts as a fixed, connected drive, which
    // is why C, D and E set nothing.
    auto& d = m.machine.drives;
    d.list = {"c: [/]",         "d: [/home]",      "e: [/data]",    "f: [/media/stick]",
              "g: [/media/cd]", "n: [/net/share]", "o: [/net/gone]"};
    d.drives['C'] = {};
    d.drives['D'] = {};
    d.drives['E'] = {};
    d.drives['F'].type = T::Removable;
    d.drives['G'].type = T::CdRom;
    d.drives['N'].network = true;
    d.drives['O'].network = true;
    d.drives['O'].connected = false;
}

// A machine with n fixed drives from C on.
void fixedDrives(Monitor& m, int n) {
    // Adds to the machine's list: n = 10 gives C to L and n = 12 gives C to N. Counts above 24
    // would run past Z.
    for (int i = 0; i < n; ++i) {
        const QChar letter('C' + i);
        m.machine.drives.list << QString(letter).toLower() + ": [/x]";
        m.machine.drives.drives[letter] = {};
    }
}

} // namespace

TEST(Options, OpensOnTheLiveState) {
    Monitor m;
    // These values must be in place before showOptions(), since the test is about which choices
    // the window checks as it opens.
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.updateMs = 30000;
        s.memory = monitor::MemoryFigure::UsedPercent;
        s.onTop = true;
        s.remindMinutes = 15;
        s.graph = monitor::GraphSource::FreeResources;
        s.clock24 = true;
    });
    // The start-up choice is not among the settings edited above; the window finds it in the
    // store, so it is written there directly.
    EXPECT_TRUE(m.machine.store.write("Pelmo", "Options", "ShortCut", "PelmoBar"));
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Options");
    EXPECT_EQ(w.page(), OptionsWindow::Drives);
    // The position of a choice stands for its value: index 9 is 30000 ms here, and
    // EachChangeAppliesNowAndSaysSo clicks the same index to get that interval. Reordering the
    // choices breaks both tests.
    EXPECT_TRUE(w.updateChoices[9]->isChecked()) << "30 seconds";
    EXPECT_TRUE(w.memoryChoices[1]->isChecked());
    EXPECT_TRUE(w.onTopChoices[0]->isChecked());
    EXPECT_TRUE(w.remindChoices[3]->isChecked());
    EXPECT_TRUE(w.warnAndGraphChoices[OptionsWindow::GraphFsr]->isChecked());
    EXPECT_TRUE(w.clockChoices[1]->isChecked());
    EXPECT_TRUE(w.startUpChoices[OptionsWindow::StartPelmoBar]->isChecked());
    EXPECT_TRUE(w.disableNetBox->isChecked()); // network drives off until the user allows them
}

TEST(Options, EveryFrameTitleAndChoiceIsWhollyOnItsPage) {
    for (const bool bar : {false, true}) {
        Monitor m(bar ? monitor::Variant::bar() : monitor::Variant::tower());
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        for (QGroupBox* page : w.pages) {
            for (const QGroupBox* f : page->findChildren<QGroupBox*>()) {
                EXPECT_GE(f->x(), 0) << f->title().toStdString() << (bar ? " (bar)" : "");
                // right() is x + width - 1, so a frame that starts at 0 and is as wide as its page
                // ends at width - 1 and passes.
                EXPECT_LE(f->geometry().right(), page->width()) << f->title().toStdString();
            }
        }
        // In the tower the memory choices still line up with the update choices above them.
        if (!bar) {
            // The two choices sit in different frames, so their own x() values have different
            // origins. Mapping both to the window makes them comparable.
            EXPECT_EQ(w.memoryChoices[0]->mapTo(&w, QPoint()).x(),
                      w.updateChoices[0]->mapTo(&w, QPoint()).x());
        }
    }
}

TEST(Options, EachPageButtonShowsItsPageAloneAndTheButtonsFormOneRow) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        Monitor m(*v);
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        // The buttons must be listed from left to right, because the loop below compares each one
        // with the right edge of the one before it.
        const std::pair<OptionsWindow::Page, const char*> buttons[] = {
            {OptionsWindow::Drives, "Drives"},
            {OptionsWindow::Timing, "1"},
            {OptionsWindow::StartUp, "2"},
            {OptionsWindow::Display, "3"},
            {OptionsWindow::Reminders, "Remind"}};
        int right = 0;
        for (const auto& [page, caption] : buttons) {
            QPushButton* b = w.pageButtons[page];
            EXPECT_EQ(b->text(), caption);
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(w.page(), page);
            // The pages are stored in the order of the Page values, so the index can be compared
            // with the page directly. Checking all of them catches a former page that stays
            // visible under the new one.
            for (std::size_t p = 0; p < w.pages.size(); ++p)
                EXPECT_EQ(w.pages[p]->isVisible(), p == page) << caption << ", page " << p;
            // Each button starts on its neighbour's border: no gap, no button hidden.
            EXPECT_LE(b->x(), right) << caption;
            // If one button ends at pixel 39, the next must start at 39 or before and end at 40 or
            // after. As right begins at 0, the first button has to start at the window's left
            // edge.
            EXPECT_GT(b->geometry().right(), right) << caption;
            right = b->geometry().right();
        }
        EXPECT_EQ(w.saveButton->text(), "Save");
        // right is the last pixel of the Remind button, so right + 1 is the first free one: Save
        // may touch its neighbour without overlapping it, but may leave no gap.
        EXPECT_LE(w.saveButton->x(), right + 1);
        EXPECT_GT(w.saveButton->x(), w.pageButtons[OptionsWindow::Reminders]->x());
        EXPECT_LE(w.saveButton->geometry().right(), w.width());
    }
}

TEST(Options, TabReachesOnlyTheControlsOfThePageShown) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        Monitor m(*v);
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        // Qt reports a focus widget only while one of the program's windows is active, so the
        // keyboard steps have to wait for the activation.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (std::size_t shown = 0; shown < w.pages.size(); ++shown) {
            SCOPED_TRACE(
                QStringLiteral("%1, page %2").arg(v->programName).arg(shown).toStdString());
            w.showPage(static_cast<OptionsWindow::Page>(shown));
            int onThePage = 0;
            // Twice round the window.
            for (int tab = 0; tab < 120; ++tab) {
                // The focus is looked at before the key is sent, so the first round also checks
                // where showPage() left it. The key goes to that widget, hence the hard stop on
                // null.
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                for (std::size_t p = 0; p < w.pages.size(); ++p) {
                    // A focus widget on no page at all, such as a page button, Save or Close,
                    // passes for every p. Only a control on a page that is not shown fails.
                    EXPECT_TRUE(p == shown || !w.pages[p]->isAncestorOf(focus))
                        << "page " << p << ": " << focus->metaObject()->className();
                }
                // Without this count the test would pass even if Tab went round the outer buttons
                // and never entered the page.
                if (w.pages[shown]->isAncestorOf(focus))
                    ++onThePage;
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            EXPECT_GT(onThePage, 0);
        }
    }
}

TEST(Options, TabGoesThroughThePageBeforeCloseAndEnterPressesTheFocusedButton) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (std::size_t shown = 0; shown < w.pages.size(); ++shown) {
        SCOPED_TRACE(shown);
        w.showPage(static_cast<OptionsWindow::Page>(shown));
        // Starting from Save makes the order definite: the Tabs that follow must pass through the
        // page's controls before they come to Close.
        w.saveButton->setFocus(Qt::TabFocusReason);
        int onThePage = 0;
        // Only stops on the page are counted, so the limit of 60 ends the loop when Tab keeps
        // circling inside the page and never gets to Close.
        while (QApplication::focusWidget() != w.closeButton && onThePage < 60) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            onThePage += w.pages[shown]->isAncestorOf(QApplication::focusWidget()) ? 1 : 0;
        }
        EXPECT_GT(onThePage, 0);
        // Close is the last stop of the round, and one more Tab has to wrap to the first page
        // button.
        QTest::keyClick(w.closeButton, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.pageButtons[OptionsWindow::Drives]);
    }

    // A choice made with the arrows, then its "Change" pressed with Enter.
    w.showPage(OptionsWindow::Timing);
    // Down moves the focus to the next radio button and checks it, which unchecks the first. One
    // Tab then has to leave the whole group and land on its Change button, not on the third
    // choice.
    w.memoryChoices[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.memoryChoices[0], Qt::Key_Down);
    ASSERT_TRUE(w.memoryChoices[1]->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.memoryChangeButton);
    QTest::keyClick(w.memoryChangeButton, Qt::Key_Return);
    EXPECT_EQ(w.windowTitle(), "Memory Display Changed Changed");
    EXPECT_EQ(m.form.settings().memory, monitor::MemoryFigure::UsedPercent);
}

TEST(Options, EveryCaptionShowsWholeInsideItsFrame) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        Monitor m(*v);
        m.form.setWinVersion(98);
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        for (std::size_t p = 0; p < w.pages.size(); ++p) {
            w.showPage(static_cast<OptionsWindow::Page>(p));
            for (const QGroupBox* frame : w.pages[p]->findChildren<QGroupBox*>()) {
                const QRect inside = options::insideOf(frame);
                // Direct children only: geometry() is relative to the parent, and the inside
                // rectangle is in the frame's own coordinates. A control nested deeper would be
                // measured from another origin.
                for (const QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // isHidden() is true just for controls hidden on their own account, so those
                    // the window leaves out are skipped.
                    if (c->isHidden())
                        continue;
                    SCOPED_TRACE(
                        QStringLiteral("%1, %2: %3")
                            .arg(v->programName, frame->title(), c->property("text").toString())
                            .toStdString());
                    EXPECT_TRUE(inside.contains(c->geometry()))
                        << c->geometry().top() << " below " << inside.top();
                    if (const auto* b = qobject_cast<const QPushButton*>(c)) {
                        // A button's caption is drawn between its margins, so both are taken off:
                        // a button 60 pixels wide with a margin of 4 has 52 for its text. Other
                        // controls are held to their size hint.
                        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin);
                        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()),
                                  b->width() - 2 * margin);
                    } else {
                        EXPECT_GE(c->width(), c->sizeHint().width());
                    }
                }
            }
        }
    }
}

TEST(Options, EachChangeAppliesNowAndSaysSo) {
    // The caption does double duty: its first words pick the Change button, and the whole of it is
    // the title expected afterwards. applied is called twice, and must be false after the choice
    // and true after Change.
    struct Case {
        const char* caption;
        std::function<void(OptionsWindow&)> choose;
        std::function<bool(const Monitor&)> applied;
    };
    const Case cases[] = {
        {"Update Time Changed", [](OptionsWindow& w) { w.updateChoices[9]->click(); },
         [](const Monitor& m) {
             // A new interval has to reach both the running timer and the letter on the interval
             // button; the setting alone would not prove that the monitor ticks at the new rate.
             return m.form.tickTimer.interval() == 30000 &&
                    m.form.buttons[monitor::IntervalButton]->caption() == "H";
         }},
        {"Memory Display Changed Changed", [](OptionsWindow& w) { w.memoryChoices[2]->click(); },
         [](const Monitor& m) {
             return m.form.settings().memory == monitor::MemoryFigure::SwapSize;
         }},
        {"On Top Status Changed", [](OptionsWindow& w) { w.onTopChoices[0]->click(); },
         [](const Monitor& m) {
             return m.form.settings().onTop &&
                    m.form.buttons[monitor::OnTopButton]->foreColor() == 0;
         }},
        {"Warn Status Changed",
         [](OptionsWindow& w) { w.warnAndGraphChoices[OptionsWindow::WarnNo]->click(); },
         [](const Monitor& m) { return !m.form.settings().warnExit; }},
        {"Graph Display Changed",
         [](OptionsWindow& w) { w.warnAndGraphChoices[OptionsWindow::GraphFsr]->click(); },
         [](const Monitor& m) {
             return m.form.settings().graph == monitor::GraphSource::FreeResources &&
                    m.form.graphView->caption() == "FSR";
         }},
        {"Reminder Interval Changed", [](OptionsWindow& w) { w.remindChoices[5]->click(); },
         [](const Monitor& m) { return m.form.settings().remindMinutes == 60; }},
    };
    // Matches on the start of the caption and falls back to the reminder button, so a new case
    // with another caption needs its own branch here or it would press the wrong button.
    const auto change = [](OptionsWindow& w, const char* caption) -> QPushButton* {
        const QString c = caption;
        if (c.startsWith("Update"))
            return w.updateChangeButton;
        if (c.startsWith("Memory"))
            return w.memoryChangeButton;
        if (c.startsWith("On Top"))
            return w.onTopChangeButton;
        if (c.startsWith("Warn"))
            return w.warnChangeButton;
        if (c.startsWith("Graph"))
            return w.graphChangeButton;
        return w.remindChangeButton;
    };
    for (const Case& c : cases) {
        Monitor m;
        // Each start value differs from the one its case chooses, or the check before Change would
        // fail. On top and the reminder interval stay at their defaults, which must therefore
        // differ from the chosen values too.
        m.form.editSettings([&](monitor::MonitorSettings& s) {
            s.updateMs = 5000;
            s.memory = monitor::MemoryFigure::FreePhysical;
            s.warnExit = true;
            s.graph = monitor::GraphSource::Cpu;
        });
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        c.choose(w);
        EXPECT_FALSE(c.applied(m)) << c.caption << ": not before Change";
        change(w, c.caption)->click();
        EXPECT_TRUE(c.applied(m)) << c.caption;
        EXPECT_EQ(w.windowTitle(), c.caption);
    }
}

TEST(Options, TimeAndDateFormatsChangeWithoutACaption) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.clockChoices[1]->click();
    w.clockChangeButton->click();
    w.dateChoices[1]->click();
    w.dateChangeButton->click();
    EXPECT_TRUE(m.form.settings().clock24);
    EXPECT_TRUE(m.form.settings().dayFirst);
    EXPECT_EQ(w.windowTitle(), "Options");
}

TEST(Options, DisablingRemindersClosesTheRemindersWindow) {
    Monitor m;
    // Begins with reminders on, so that choosing index 0, which stores 0 minutes, is a real change
    // from on to off.
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.remindMinutes = 5; });
    m.form.remindWindow().show();
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.remindChoices[0]->click();
    w.remindChangeButton->click();
    EXPECT_EQ(m.form.settings().remindMinutes, 0);
    EXPECT_FALSE(seam(m.form).hasRemindWindow());
}

TEST(Options, DriveListsComeFromTheDriveMap) {
    Monitor m;
    driveMap(m);
    // The slots are filled before the window opens, because the rows selected at the start are the
    // drives being monitored.
    m.useSlots({"C", "E"});
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    // F and G are removable and CD drives and appear in neither list. O is a network drive but not
    // connected, so N stands alone in the network list.
    EXPECT_EQ(items(w.localDrives), (QStringList{"C", "D", "E"}));
    EXPECT_EQ(items(w.localDrives, true), (QStringList{"C", "E"}));
    EXPECT_EQ(items(w.networkDrives), (QStringList{"N"}));
    EXPECT_FALSE(w.networkDrives->isHidden());
}

TEST(Options, DrivesChangeFillsTheSlotsAndStoresTheNetBox) {
    Monitor m;
    driveMap(m);
    m.useSlots({"C"});
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.disableNetBox->click(); // allow network drives
    select(w.localDrives, {"C", "D"});
    select(w.networkDrives, {"N"});
    // D is taken away after the list was filled, so its row is still there and selected. Change
    // has to look at the drives again: of C, D and N only C and N get slots, and N moves up to
    // slot 1 with no empty slot between.
    m.machine.drives.drives.remove('D'); // unmounted meanwhile
    w.drivesChangeButton->click();
    EXPECT_EQ(slotLetters(m), (QStringList{"C", "N"}));
    EXPECT_TRUE(m.form.driveLetters[1]->fontUnderline());
    // isVisibleTo() asks whether the figure would show along with the form, so the answer does not
    // depend on the form being on screen. Slot 2 is the first unused one.
    EXPECT_TRUE(m.form.driveFree[1]->isVisibleTo(&m.form));
    EXPECT_FALSE(m.form.driveFree[2]->isVisibleTo(&m.form));
    EXPECT_EQ(w.windowTitle(), "Drives To Monitor Changed");
    EXPECT_EQ(m.machine.store.read("PELMO", "Net", "Enabled", ""), "1");
}

TEST(Options, ADriveChangeLaysTheWindowOutAsAStartWithThoseDrivesWould) {
    // Counts that put the process count elsewhere than the graph column, each followed by
    // the counts that keep it where the last one left it.
    const std::vector<int> counts{1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 6, 3, 0, 10, 2};
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        Monitor m(*v);
        fixedDrives(m, 10);
        m.useSlots({"C"});
        seam(m.form).placeWindow();
        // The same monitor goes through all the counts, so anything a former layout leaves behind
        // shows up in the comparison with a fresh one. That makes the order of the counts matter.
        for (const int n : counts) {
            // Counts above the variant's number of slots are cut to it, since a larger selection
            // could not all be placed.
            const int used = std::min(n, v->slotCount);
            SCOPED_TRACE(
                QStringLiteral("%1, %2 drives").arg(v->programName).arg(used).toStdString());
            // A new window each time, so that its list reflects the slots set in the round before.
            // The selection must be cleared for the same reason: going from 10 drives to 1 would
            // otherwise keep all ten selected.
            options::OptionsWindows windows(m.form);
            OptionsWindow& w = windows.showOptions();
            w.localDrives->clearSelection();
            for (int i = 0; i < used; ++i)
                w.localDrives->item(i)->setSelected(true);
            w.drivesChangeButton->click();
            ASSERT_EQ(m.form.usedSlots(), used);

            // The reference is a second monitor of the same variant that has had these letters
            // from the start. Equal places mean the change left no trace of the earlier layout.
            Monitor fresh(*v);
            fresh.useSlots(slotLetters(m));
            seam(fresh.form).placeWindow();
            EXPECT_EQ(places(m.form), places(fresh.form));
            // The count shows: inside the window and under no button row.
            const monitor::TwipRect c = m.form.figures[monitor::Tasks]->twips();
            // Takes 15 twips, one pixel, off each side, so the count's outermost pixels may touch
            // the window's edge or a button row. A width of 600 from 300 becomes 570 from 315.
            const QRect count(c.left + 15, c.top + 15, c.width - 30, c.height - 30);
            EXPECT_TRUE(QRect(0, 0, m.form.twips().width, m.form.twips().height).contains(count));
            for (const monitor::Element* row : {m.form.firstButtonRow, m.form.secondButtonRow}) {
                const monitor::TwipRect r = row->twips();
                EXPECT_FALSE(count.intersects(QRect(r.left, r.top, r.width, r.height)));
            }
        }
    }
}

TEST(Options, AfterADriveChangeTheWholeWindowWithItsFrameIsOnTheScreen) {
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        SCOPED_TRACE(v->programName.toStdString());
        Monitor m(*v);
        fixedDrives(m, 10);
        m.useSlots({"C"});
        seam(m.form).placeWindow();
        // Puts the bottom of the form on the bottom of a screen 768 pixels high, at 15 twips to
        // the pixel (11520 twips). Any height gained by the change, or the frame around the
        // window, would then pass the edge.
        m.form.setTopTwips(768 * 15 - m.form.twips().height);
        m.form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.form));
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        for (int i = 0; i < v->slotCount; ++i)
            w.localDrives->item(i)->setSelected(true);
        w.drivesChangeButton->click();
        ASSERT_EQ(m.form.usedSlots(), v->slotCount);
        // The position of the frame can settle later than the click, so it is waited for. bottom()
        // is the last row of pixels, which makes 767 the lowest one allowed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.form.frameGeometry().bottom() < 768; }, 30000))
            << m.form.frameGeometry().bottom();
    }
}

TEST(Options, DrivesChangeRefusals) {
    struct Case {
        bool hideButtons;
        int drives;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {true, 1, "Pelmo",
         "Can Not Change Drives While Main Buttons Are Hidden\n\r\n\rUnHide The Buttons "
         "First\n\r(Right Click FSR Graph)"},
        {false, 11, "Too Many Drives Selected",
         "This Version Can Monitor 10 Drives\n\rPlease Select 10 or Less"},
    };
    // Each case breaks one rule only: one drive is an allowed number, so the hidden buttons alone
    // cause the first refusal, and 11 drives with the buttons showing cause the second. The
    // machine has 12 drives so that 11 rows exist to select.
    for (const Case& c : cases) {
        Monitor m;
        fixedDrives(m, 12);
        m.useSlots({"C", "D"});
        if (c.hideButtons)
            m.form.toggleButtons();
        options::OptionsWindows windows(m.form);
        OptionsWindow& w = windows.showOptions();
        w.localDrives->clearSelection();
        for (int i = 0; i < c.drives; ++i)
            w.localDrives->item(i)->setSelected(true);
        w.drivesChangeButton->click();
        ASSERT_EQ(m.machine.dialogs.shown.size(), 1U) << c.title;
        EXPECT_EQ(m.machine.dialogs.shown[0].title, c.title);
        EXPECT_EQ(m.machine.dialogs.shown[0].text, c.text);
        // A refusal must come before anything is altered: the slots still hold C and D, and the
        // title has not changed.
        EXPECT_EQ(slotLetters(m), (QStringList{"C", "D"}));
        EXPECT_EQ(w.windowTitle(), "Options");
    }
}

TEST(Options, StartUpChoiceReplacesTheOtherEntryAndNoneRemovesBoth) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    // A reference to the fake's own entries, so each check below sees what the latest Change left
    // there.
    auto& entries = m.machine.autostart.entries;
    w.startUpChoices[OptionsWindow::StartPelmo]->click();
    w.startUpChangeButton->click();
    // The program file itself, not the folder of its pictures.
    EXPECT_EQ(entries.value("Pelmo"), "/opt/bin/pelmo");
    w.startUpChoices[OptionsWindow::StartPelmoBar]->click();
    w.startUpChangeButton->click();
    // Comparing the whole key list proves that the Pelmo entry went when PelmoBar was added;
    // otherwise both programs would start.
    EXPECT_EQ(entries.keys(), QStringList{"PelmoBar"});
    EXPECT_EQ(entries.value("PelmoBar"), "/opt/bin/pelmobar");
    // The choice is written under both program names, so that the tower and the bar each find the
    // same one.
    EXPECT_EQ(m.machine.store.read("Pelmo", "Options", "ShortCut", ""), "PelmoBar");
    EXPECT_EQ(m.machine.store.read("PelmoBar", "Options", "ShortCut", ""), "PelmoBar");
    w.startUpChoices[OptionsWindow::StartNone]->click();
    w.startUpChangeButton->click();
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_EQ(m.machine.store.read("PelmoBar", "Options", "ShortCut", "x"), "");
}

TEST(Options, AnUnwritableAutostartFolderSaysSoAndChangesNothing) {
    Monitor m;
    m.machine.autostart.entries["PelmoBar"] = "/opt/pelmo/pelmobar";
    EXPECT_TRUE(m.machine.store.write("Pelmo", "Options", "ShortCut", "PelmoBar"));
    // The entry and the stored choice agree on PelmoBar before the folder stops taking writes.
    // After the failed change both must still say so, which means the store may not be updated
    // ahead of the entry.
    m.machine.autostart.writable = false;
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.startUpChoices[OptionsWindow::StartPelmo]->click();
    w.startUpChangeButton->click();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_TRUE(m.machine.dialogs.shown[0].text.startsWith("Unable to Change the StartUp"));
    EXPECT_EQ(m.machine.autostart.entries.keys(), QStringList{"PelmoBar"});
    EXPECT_EQ(m.machine.store.read("Pelmo", "Options", "ShortCut", ""), "PelmoBar");
}

TEST(Options, AStartUpChoiceWhoseProgramIsMissingSaysSoAndChangesNothing) {
    Monitor m;
    m.machine.autostart.entries["Pelmo"] = "/opt/bin/pelmo";
    EXPECT_TRUE(m.machine.store.write("Pelmo", "Options", "ShortCut", "Pelmo"));
    // Here the folder can be written, so the missing program alone must stop the change. An entry
    // for it would start nothing, and the old Pelmo entry would be lost.
    m.machine.system.missingPrograms = {"pelmobar"};
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.startUpChoices[OptionsWindow::StartPelmoBar]->click();
    w.startUpChangeButton->click();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_EQ(m.machine.dialogs.shown[0].text,
              "Unable to Change the StartUp Setting\r\nThe Program pelmobar Was Not Found");
    EXPECT_EQ(m.machine.autostart.entries.keys(), QStringList{"Pelmo"});
    EXPECT_EQ(m.machine.store.read("Pelmo", "Options", "ShortCut", ""), "Pelmo");
}

TEST(Options, ResetsDeleteTheirSectionsAndShowTheDefaultsNow) {
    Monitor m;
    // Two slots are in use so that driveLetters[1], recoloured below, belongs to a monitored
    // drive.
    m.useSlots({"C", "D"});
    // Each section gets a key first; an empty listing after the reset then shows that the section
    // was deleted, not that it never held anything.
    EXPECT_TRUE(m.machine.store.write("PELMO", "Fonts", " 0N", "Courier"));
    EXPECT_TRUE(m.machine.store.write("PELMO", "Colors2", "Time", "255"));
    EXPECT_TRUE(m.machine.store.write("PELMO", "Error", "Show", "No"));
    m.form.figures[monitor::Date]->setFontSize(14);
    m.form.figures[monitor::Time]->setBackColor(palette::Red);
    m.form.driveLetters[1]->setBackColor(palette::Yellow);
    // The answer is queued before the click, as the font reset asks its question while the click
    // is being handled. Yes turns the stored No into Yes.
    m.machine.dialogs.answers = {platform::mb::Answer::Yes};
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    w.resetFontsButton->click();
    EXPECT_EQ(w.windowTitle(), "Fonts Were Reset");
    // The resets must also act on the figures in view, not just on the store, and must give each
    // its own default: 8 for the date and 10 for the time.
    EXPECT_EQ(m.form.figures[monitor::Date]->fontSize(), 8);
    EXPECT_EQ(m.form.figures[monitor::Time]->fontSize(), 10);
    EXPECT_TRUE(m.machine.store.listSection("PELMO", "Fonts").isEmpty());
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "Font Error Messages Enabled?");
    EXPECT_EQ(m.machine.store.read("PELMO", "Error", "Show", ""), "Yes");
    w.resetColoursButton->click();
    EXPECT_EQ(w.windowTitle(), "Colors Were Reset");
    EXPECT_EQ(m.form.figures[monitor::Time]->backColor(), palette::LightGrey);
    EXPECT_EQ(m.form.driveLetters[1]->backColor(), palette::LightGrey);
    EXPECT_TRUE(m.machine.store.listSection("PELMO", "Colors2").isEmpty());
}

TEST(Options, SaveOpensSaveSettingsAndCloses) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    // No reference to the window is kept, because the click closes it and a closed window may be
    // deleted. Its state is asked for again through optionsWindow().
    windows.showOptions().saveButton->click();
    EXPECT_FALSE(shown(windows.optionsWindow()));
    ASSERT_TRUE(windows.saveSettingsWindow());
    EXPECT_TRUE(windows.saveSettingsWindow()->isVisible());
}

TEST(Options, TheBarAdjustsItsHeight) {
    Monitor m(monitor::Variant::bar());
    options::OptionsWindows windows(m.form);
    OptionsWindow& w = windows.showOptions();
    // Only the direction is checked: the first height choice must make the bar taller than it was,
    // whatever the exact step.
    const int before = m.form.twips().height;
    w.barHeightChoices[0]->click();
    w.barHeightChangeButton->click();
    EXPECT_GT(m.form.twips().height, before);
    EXPECT_EQ(w.windowTitle(), "Bar Height Changed");
}
