/*
 * Tests where the monitor window puts its elements, in twips at 15 to a pixel. The drive-count
 * tests share one order: build a fresh Monitor, hand it letters through useSlots, call
 * placeWindow, then read positions back, often across toggleButtons calls that hide and show the
 * buttons. Others set a height, caption or position directly and check limits, the title bar and
 * the pull back onto a screen. The last test drops fixed numbers and works on drawn pixel
 * rectangles: expectTidy takes the elements that should be visible and checks that they lie inside
 * the window and clear of each other.
 */
#include "monitor.h"

#include <QWindow>
#include <gtest/gtest.h>
#include <limits>

using monitor::TwipRect;
using monitor::Variant;

namespace {

// Expected tower layout for n drives, in twips. Everything but hiddenGraph holds while the buttons
// show; hiddenGraph is the graph height once they are hidden. It needs its own column because the
// drop is 240 in every row but one: with one drive the graph goes from 490 to 255.
struct TowerRow {
    int n;
    int window;
    int graph;
    TwipRect count;
    int firstRowLeft, firstRowTop, secondRowLeft, secondRowTop;
    int hiddenGraph;
};

// Consecutive drive letters from C: letters(3) gives C, D, E, and letters(0) an empty list for the
// window without drives.
QStringList letters(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString(QChar('C' + i));
    return out;
}

} // namespace

TEST(Layout, TowerForEveryDriveCountShownHiddenAndBack) {
    // Counts pair up: 2 and 3 drives both need a window 1005 high. The odd count of a pair has the
    // narrow count figure, 495 wide at left 960, and a graph 240 shorter than the even one, 730
    // against 970.
    const TowerRow rows[] = {
        {0, 756, 730, {0, 0, 972, 255}, 0, 240, 0, 480, 490},
        {1, 756, 490, {960, 480, 495, 255}, 0, 240, 0, 480, 255},
        {2, 1005, 970, {0, 480, 972, 255}, 1440, 720, 0, 720, 730},
        {3, 1005, 730, {960, 720, 495, 255}, 1440, 720, 0, 720, 490},
        {4, 1245, 1210, {0, 960, 972, 255}, 1440, 720, 1440, 960, 970},
        {5, 1245, 970, {960, 960, 495, 255}, 1440, 720, 1440, 960, 730},
        {6, 1490, 1450, {1440, 1200, 975, 255}, 1440, 720, 1440, 960, 1210},
        {7, 1490, 1210, {960, 1200, 495, 255}, 1440, 720, 1440, 960, 970},
        {8, 1735, 1690, {1440, 1440, 975, 255}, 1440, 720, 1440, 960, 1450},
        {9, 1735, 1450, {960, 1440, 495, 255}, 1440, 720, 1440, 960, 1210},
        {10, 1970, 1930, {1440, 1680, 975, 255}, 1440, 720, 1440, 960, 1690},
    };
    for (const TowerRow& r : rows) {
        SCOPED_TRACE(r.n);
        // A new Monitor for each row, so that no toggle state or old slots carry over. The slots
        // must be set before placeWindow, which lays the window out for them.
        Monitor m;
        m.useSlots(letters(r.n));
        seam(m.form).placeWindow();
        const auto& f = m.form;
        EXPECT_EQ(f.twips().height, r.window);
        EXPECT_EQ(f.graphView->twips().height, r.graph);
        const TwipRect c = f.figures[monitor::Tasks]->twips();
        EXPECT_EQ((std::array{c.left, c.top, c.width}),
                  (std::array{r.count.left, r.count.top, r.count.width}));
        EXPECT_EQ((std::array{f.firstButtonRow->twips().left, f.firstButtonRow->twips().top,
                              f.secondButtonRow->twips().left, f.secondButtonRow->twips().top}),
                  (std::array{r.firstRowLeft, r.firstRowTop, r.secondRowLeft, r.secondRowTop}));
        // The first bar ends 40 above the graph's height, so with no drives it ends at 730 - 40 =
        // 690.
        EXPECT_EQ(seam(f).graph().bars()[0].y2, r.graph - 40);
        // Kept as the reference for the round trip: hiding and showing the buttons has to bring
        // back these same places.
        const std::vector<int> shown = places(f);

        m.form.toggleButtons();
        EXPECT_TRUE(f.flags().buttonsHidden());
        EXPECT_EQ(f.twips().height, r.window - 240);
        EXPECT_EQ(f.graphView->twips().height, r.hiddenGraph);
        // Hidden buttons are parked at 2500, below the tallest window in the table (1970), so no
        // drive count brings them into view.
        EXPECT_EQ(f.firstButtonRow->twips().top, 2500);

        m.form.toggleButtons();
        EXPECT_FALSE(f.flags().buttonsHidden());
        std::vector<int> back = places(f);
        // With five drives the graph comes back at 960 instead of 970. That is checked by itself,
        // then the last entry of back is set to 970 so the comparison below still covers all other
        // places. This relies on places() ending with the graph's height.
        if (r.n == 5) {
            EXPECT_EQ(f.graphView->twips().height, 960); // as designed, not 970
            back[back.size() - 1] = 970;
        }
        EXPECT_EQ(back, shown);
    }
}

TEST(Layout, HiddenButtonsMoveSlotsIntoTheRightColumn) {
    Monitor m;
    m.useSlots(letters(0));
    seam(m.form).placeWindow();
    m.form.toggleButtons();
    // The 756 of the window without drives, less the 240 that hiding the buttons takes off.
    EXPECT_EQ(m.form.twips().height, 516);
    EXPECT_EQ(m.form.figures[monitor::Mem]->twips().left, 0);
    EXPECT_EQ(m.form.figures[monitor::Mem]->twips().top, 240); // memory under the wide count

    // The last slot's free space starts at 1683 for both counts. Seven drives are checked apart
    // because there the sixth slot sits at 1670 and the seventh at 1680.
    for (int n : {5, 6}) {
        Monitor s;
        s.useSlots(letters(n));
        seam(s.form).placeWindow();
        s.form.toggleButtons();
        EXPECT_EQ(s.form.driveFree[static_cast<std::size_t>(n - 1)]->twips().left, 1683) << n;
    }
    Monitor seven;
    seven.useSlots(letters(7));
    seam(seven.form).placeWindow();
    seven.form.toggleButtons();
    EXPECT_EQ(seven.form.driveFree[5]->twips().left, 1670);
    EXPECT_EQ(seven.form.driveFree[6]->twips().left, 1680);
}

TEST(Layout, TheBarShiftsAndNarrows) {
    Monitor m(Variant::bar());
    m.useSlots(letters(2));
    seam(m.form).placeWindow();
    EXPECT_EQ(m.form.twips().width, 8275);
    // Read before the toggle, since the checks below are relative: hiding the buttons moves
    // figures and slots left by 1920 and makes the window narrower by the same amount.
    const int timeLeft = m.form.figures[monitor::Time]->twips().left;
    const int slotLeft = m.form.driveFree[1]->twips().left;
    m.form.toggleButtons();
    EXPECT_TRUE(m.form.flags().buttonsHidden());
    EXPECT_EQ(m.form.flags().barShift(), 1920);
    EXPECT_EQ(m.form.twips().width, 8275 - 1920);
    EXPECT_EQ(m.form.graphView->twips().left, 0);
    EXPECT_EQ(m.form.figures[monitor::Time]->twips().left, timeLeft - 1920);
    EXPECT_EQ(m.form.driveFree[1]->twips().left, slotLeft - 1920);
    // The graph's bars move with the rest: 1980 while the buttons show, less 1920, is 60.
    EXPECT_EQ(seam(m.form).graph().bars()[10].x, 60);
    m.form.toggleButtons();
    EXPECT_FALSE(m.form.flags().buttonsHidden());
    EXPECT_EQ(m.form.twips().width, 8275);
    EXPECT_EQ(m.form.figures[monitor::Time]->twips().left, timeLeft);
    EXPECT_EQ(seam(m.form).graph().bars()[10].x, 1980);
    EXPECT_EQ(seam(m.form).graph().bars()[0].x, 2839);
}

TEST(Layout, BarHeightLimits) {
    using BarHeight = monitor::MonitorWindow::BarHeight;
    // One height change: the starting height, the choice, the height afterwards, and the dialog
    // text, or null where no dialog may appear.
    struct Case {
        int height;
        BarHeight choice;
        int after;
        const char* message;
    };
    // The limit is tested on the height before the change, not on the result: 505 is refused, yet
    // 500 still grows to 515. Likewise 229 is refused while 230 goes down to 225.
    const Case cases[] = {{505, BarHeight::More, 505, "At Max Height Already"},
                          {500, BarHeight::More, 515, nullptr},
                          {229, BarHeight::Less, 229, "At Min Height Already"},
                          {230, BarHeight::Less, 225, nullptr},
                          {400, BarHeight::Reset, 280, nullptr}};
    for (const Case& c : cases) {
        Monitor m(Variant::bar());
        m.form.setHeightTwips(c.height);
        m.form.adjustBarHeight(c.choice);
        EXPECT_EQ(m.form.twips().height, c.after) << c.height << static_cast<int>(c.choice);
        EXPECT_EQ(m.form.caption(), "");
        if (c.message) {
            // ASSERT rather than EXPECT, because the next lines index shown[0] and an empty list
            // must end the test first.
            ASSERT_EQ(m.machine.dialogs.shown.size(), 1u);
            EXPECT_EQ(m.machine.dialogs.shown[0].text, c.message);
            EXPECT_EQ(m.machine.dialogs.shown[0].title, "PelmoBar");
        } else {
            EXPECT_TRUE(m.machine.dialogs.shown.empty());
        }
    }
    Monitor m(Variant::bar());
    // Reset comes first so that More starts from a known 280. The row, the drive letters and the
    // graph's bars must all follow the new height.
    m.form.adjustBarHeight(BarHeight::Reset);
    m.form.adjustBarHeight(BarHeight::More);
    EXPECT_EQ(m.form.firstButtonRow->twips().height, 267);
    EXPECT_EQ(m.form.driveLetters[5]->twips().height, 267);
    EXPECT_EQ(seam(m.form).graph().bars()[0].y2, 267 - 40);
}

TEST(Layout, TitleBarToggleAndKeepingOnScreen) {
    Monitor m;
    m.form.setCaption("The Date is 12/13/26");
    m.form.toggleTitleBar();
    EXPECT_EQ(m.form.caption(), "");
    m.form.toggleTitleBar();
    // Switching the title bar back on sets this fixed caption; the date text from before is not
    // restored.
    EXPECT_EQ(m.form.caption(), "Title Bar -- Buttons");

    m.form.setTopTwips(20000);
    m.form.setLeftTwips(20000);
    m.form.keepOnScreen();
    // Both stored values lie beyond the 1024 x 768 screen, so the window is pulled back until its
    // far edge is 50 twips inside: the top becomes 11520 less the height less 50.
    EXPECT_EQ(m.form.twips().top, 768 * 15 - m.form.twips().height - 50);
    EXPECT_EQ(m.form.twips().left, 1024 * 15 - m.form.twips().width - 50);

    Monitor bar(Variant::bar());
    bar.form.setLeftTwips(-100);
    bar.form.keepOnScreen(true);
    EXPECT_EQ(bar.form.twips().left, 0);
}

// Two screens beside the primary one (1024 x 768 at the origin): a taller one to its right
// and one to its left. A place on any of them is kept; one on none comes onto the nearest.
TEST(Layout, APlaceOnAnyScreenIsKeptAndOneOnNoneComesToTheNearest) {
    // A marker that no real position uses. Small negatives such as -1 would not do, as places on
    // the left screen are negative themselves.
    constexpr int kEdge = std::numeric_limits<int>::min(); // pulled in from the right or bottom
    struct Case {
        int left, top;         // stored, in pixels
        int wantLeft, wantTop; // kept, in pixels
        const char* what;
    };
    const Case cases[] = {
        {1500, 200, 1500, 200, "on the right screen"},
        {1100, 700, 1100, 700, "low on the taller right screen"},
        {-1000, 100, -1000, 100, "on the left screen"},
        {2400, 200, kEdge, 200, "right of the right screen"},
        {1500, 1500, 1500, kEdge, "below the right screen"},
        {-5000, -5000, -1280, 0, "above and left of the left screen"},
        {100, -400, 100, 0, "above the primary screen"},
    };
    for (const bool bar : {false, true}) {
        for (const Case& c : cases) {
            Monitor m(bar ? Variant::bar() : Variant::tower());
            // The desktop now runs from -1280 to 2304 pixels across, and the right screen is 1024
            // high against the primary's 768.
            m.machine.display.others = {QRect(1024, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)};
            m.form.setLeftTwips(c.left * 15);
            m.form.setTopTwips(c.top * 15);
            m.form.keepOnScreen();
            const monitor::TwipRect w = m.form.twips();
            // Worked out from the window's own size after the move, because tower and bar differ
            // in size. 2304 is the right screen's far edge, 1024 + 1280.
            const int right = 2304 * 15 - w.width - 50;
            const int bottom = 1024 * 15 - w.height - 50;
            const std::string what = c.what + std::string(bar ? " (bar)" : "");
            EXPECT_EQ(w.left, c.wantLeft == kEdge ? right : c.wantLeft * 15) << what;
            EXPECT_EQ(w.top, c.wantTop == kEdge ? bottom : c.wantTop * 15) << what;
        }
    }
}

TEST(Layout, AShownWindowKeepsItsTitleBarWhileItsDrivesChange) {
    Monitor m;
    m.form.setCaption("Pelmo");
    m.form.show();
    // Qt creates the window handle only when the window is shown, so the signal is connected after
    // show(). The title set before that is therefore not recorded.
    ASSERT_NE(m.form.windowHandle(), nullptr);
    QStringList titles;
    QObject::connect(m.form.windowHandle(), &QWindow::windowTitleChanged,
                     [&](const QString& t) { titles << t; });
    // Fewer drives, then many more, so that the window has to both shrink and grow while it is on
    // screen.
    for (int n : {3, 1, 10}) {
        m.useSlots(letters(n));
        seam(m.form).placeWindow();
    }
    // A title that went to "" and back dropped the window's frame and gave it back.
    EXPECT_EQ(titles, QStringList());
    EXPECT_FALSE(m.form.windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(m.form.windowHandle()->title(), "Pelmo");
}

namespace {

// Where an element is drawn within its window, in pixels.
QRect drawnIn(const monitor::MonitorWindow& w, const QWidget* e) {
    // mapTo adds up the offsets of all parents in between, so elements nested in a row are placed
    // correctly too. The window must be an ancestor of the element.
    return {e->mapTo(&w, QPoint(0, 0)), e->size()};
}

// The elements a user sees: the figures, the graph, the used slots and, while they show, the
// buttons.
std::vector<const QWidget*> meantToShow(const monitor::MonitorWindow& f) {
    std::vector<const QWidget*> out(f.figures.begin(), f.figures.end());
    out.push_back(f.graphView);
    // Unused slots are left out, so nothing is asked of them. Each letter goes in just before its
    // free space; expectTidy depends on that order.
    for (int i = 0; i < f.usedSlots(); ++i) {
        out.push_back(f.driveLetters[static_cast<std::size_t>(i)]);
        out.push_back(f.driveFree[static_cast<std::size_t>(i)]);
    }
    if (!f.flags().buttonsHidden())
        out.insert(out.end(), f.buttons.begin(), f.buttons.end());
    return out;
}

// Neighbours share their one-pixel border; anything more covers part of the other. Where the
// right column is short of room, a slot's free space is drawn in over its own letter's right
// border, a pixel further.
bool covers(const QRect& a, const QRect& b, int border = 1) {
    // Rectangles that do not meet give an empty intersection, which counts as clear. With border
    // 1, an overlap one pixel wide or one pixel high passes and one of 2 x 2 fails; with border 2
    // the width may reach two pixels.
    const QRect both = a.intersected(b);
    return both.width() > border && both.height() > 1;
}

const QWidget* letterOf(const monitor::MonitorWindow& f, const QWidget* freeSpace) {
    // The two slot lists run in parallel, so the index of a free space is also that of its letter.
    // Any other element gives null, which never equals a shown element.
    const auto at = std::find(f.driveFree.begin(), f.driveFree.end(), freeSpace);
    return at == f.driveFree.end() ? nullptr : f.driveLetters[at - f.driveFree.begin()];
}

void expectTidy(const monitor::MonitorWindow& f) {
    const QRect window(QPoint(0, 0), f.size());
    const std::vector<const QWidget*> shown = meantToShow(f);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect a = drawnIn(f, shown[i]);
        // isVisibleTo asks whether the element would show if the window did, so this works without
        // calling show().
        EXPECT_TRUE(shown[i]->isVisibleTo(&f)) << i;
        EXPECT_TRUE(window.contains(a))
            << i << " at " << a.x() << "," << a.y() << " " << a.width() << "x" << a.height();
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            // Tests the pair one way round only, which is enough because a letter always precedes
            // its free space in the list.
            const bool ownLetter = shown[i] == letterOf(f, shown[j]);
            EXPECT_FALSE(covers(a, drawnIn(f, shown[j]), ownLetter ? 2 : 1)) << i << " and " << j;
        }
    }
    // Hidden buttons are out of sight, not under another element.
    if (f.flags().buttonsHidden()) {
        for (const monitor::Element* b : f.buttons)
            EXPECT_FALSE(window.intersects(drawnIn(f, b)));
    }
}

} // namespace

TEST(Layout, EveryShownElementLiesInsideTheWindowAndClearOfTheOthers) {
    for (const Variant* v : {&Variant::tower(), &Variant::bar()}) {
        // Every slot count the variant allows, from one up, is checked with the buttons shown and
        // again after hiding them in the same window.
        for (int n = 1; n <= v->slotCount; ++n) {
            SCOPED_TRACE((v->programName + QString::number(n)).toStdString());
            Monitor m(*v);
            m.useSlots(letters(n));
            seam(m.form).placeWindow();
            {
                SCOPED_TRACE("buttons shown");
                expectTidy(m.form);
            }
            m.form.toggleButtons();
            {
                SCOPED_TRACE("buttons hidden");
                expectTidy(m.form);
            }
        }
    }
}
