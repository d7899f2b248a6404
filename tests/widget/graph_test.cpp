/*
 * The graph of the monitor window is tested by feeding readings into the fixture's machine,
 * calling the form's update or sampling methods directly, and reading the outcome. Most checks
 * look at the bar records, captions and tray record; one grabs the painted widget and searches its
 * pixels. A reading list hands out its values in order, one per update, so the number of calls
 * decides which reading a bar shows. The graph source in the settings has to be chosen before the
 * update that depends on it.
 */
#include "monitor.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Red is in the lowest byte and green in the next: 65535 = 65280 + 255 is green plus red, which
// gives yellow. This is not the layout of QRgb, so the pixel test builds its colours with qRgb.
constexpr std::uint32_t kGreen = 65280;
constexpr std::uint32_t kYellow = 65535;
constexpr std::uint32_t kRed = 255;

// The bar height in percent of the graph field, as the user reads it.
int percent(const Monitor& m, std::size_t bar) {
    // The bar's top edge y1 grows downward, so its distance from the field's top is the empty
    // share. With top 0, height 1000 and y1 700 the result is 100 - 70 = 30. Rounding absorbs the
    // whole-number positions of the bar.
    const auto panel = m.form.graphView->twips();
    return static_cast<int>(std::lround(
        100.0 - 100.0 * (seam(m.form).graph().bars()[bar].y1 - panel.top) / panel.height));
}

} // namespace

TEST(Graph, CpuHistoryScrollsRightToLeftWithColours) {
    Monitor m;
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.graph = static_cast<monitor::GraphSource>(1); });
    m.machine.counters.values["KERNEL\\CPUUsage"] = {10, 20, 30};
    for (int i = 0; i < 3; ++i)
        m.form.updateGraph();
    // After readings 10, 20 and 30 the newest stands in both bar 0 and bar 1, and older ones
    // follow at higher indexes.
    EXPECT_EQ(percent(m, 0), 30);
    EXPECT_EQ(percent(m, 1), 30);
    EXPECT_EQ(percent(m, 2), 20);
    EXPECT_EQ(percent(m, 3), 10);

    // Both sides of each limit are tried: 95 and above is red, 30 to 94 yellow, below 30 green.
    const std::pair<std::int64_t, std::uint32_t> colours[] = {
        {95, kRed}, {94, kYellow}, {30, kYellow}, {29, kGreen}, {0, kGreen}};
    for (const auto& [usage, colour] : colours) {
        // Assigning a list of one value replaces what was left, so the next update reads exactly
        // this usage.
        m.machine.counters.values["KERNEL\\CPUUsage"] = {usage};
        m.form.updateGraph();
        EXPECT_EQ(seam(m.form).graph().bars()[1].colour, colour) << usage;
    }
    // The reading before this one was 0 and left green, the colour that must remain.
    m.machine.counters.values["KERNEL\\CPUUsage"] = {-5};
    m.form.updateGraph();
    EXPECT_EQ(seam(m.form).graph().bars()[0].colour, kGreen); // a negative reading keeps the colour
}

// What the user sees: the newest reading at the right, each bar reaching up to its share of
// the field from a common foot, in its colour, with the field's face above it.
TEST(Graph, TheBarsShowTheReadingsOnScreen) {
    Monitor m;
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.graph = static_cast<monitor::GraphSource>(1); });
    // 20 falls in the green range and 80 in the yellow one, so the two readings can be told apart
    // by colour in the picture.
    m.machine.counters.values["KERNEL\\CPUUsage"] = {20, 80};
    m.form.updateGraph();
    m.form.updateGraph();
    const QImage shown = m.form.graphView->grab().toImage();
    struct Bar {
        int right = -1;
        int top = 0;
        int foot = -1;
    };
    auto find = [&](QRgb colour) {
        // The limits start outside the picture, so the first matching pixel sets them all. A
        // colour that is not found keeps right and foot at -1 and top at the full height.
        Bar bar{-1, shown.height(), -1};
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Rows are scanned downward, so the last y stored is the foot, while top and right
                // need a comparison.
                if (shown.pixel(x, y) == colour)
                    bar = {std::max(bar.right, x), std::min(bar.top, y), y};
            }
        }
        return bar;
    };
    const Bar low = find(qRgb(0, 255, 0));
    const Bar high = find(qRgb(255, 255, 0));
    const double field = shown.height();
    // Pixel rows count from the top, so a reading of 20 percent begins at 0.8 of the height and
    // one of 80 percent at 0.2.
    EXPECT_NEAR(low.top / field, 0.8, 0.05);
    EXPECT_NEAR(high.top / field, 0.2, 0.05);
    EXPECT_EQ(low.foot, high.foot);
    EXPECT_GT(high.right, low.right);
    // The pixel directly above the taller bar must show the window's background, so the bar ends
    // where its colour ends.
    EXPECT_EQ(shown.pixel(high.right, high.top - 1),
              m.form.palette().color(QPalette::Window).rgb());
}

TEST(Graph, AMissingCpuCounterReadsSixtyFourPercent) {
    Monitor m;
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.graph = static_cast<monitor::GraphSource>(1); });
    // No value was given for the counter, so the update has to use its substitute reading.
    m.form.updateGraph();
    EXPECT_EQ(percent(m, 0), 64);
}

TEST(Graph, FreeResourcesRepaintOnlyOnChange) {
    Monitor m;
    m.form.changeGraph(monitor::GraphSource::FreeResources, false);
    EXPECT_EQ(m.form.graphView->caption(), "FSR");
    // The colours run opposite to those of processor use, since much is good here: 70 and above is
    // green, 30 to 69 yellow, below 30 red.
    const std::pair<int, std::uint32_t> levels[] = {
        {70, kGreen}, {69, kYellow}, {30, kYellow}, {29, kRed}};
    for (const auto& [free, colour] : levels) {
        m.machine.counters.resources[0] = free;
        m.form.updateGraph();
        EXPECT_EQ(m.form.graphView->caption(), " " + QString::number(free) + "%");
        // Bars 5 and 10 are looked at in place of bar 0, because a level fills the field instead
        // of scrolling through it.
        EXPECT_EQ(seam(m.form).graph().bars()[10].colour, colour) << free;
        EXPECT_EQ(percent(m, 5), free);
    }
    // The last level was 29 and stays 29. Bars that remain flat, with y1 equal to y2, prove that
    // the update did not redraw them.
    m.form.resetGraphBars(); // a redraw would raise the bars again
    m.form.updateGraph();
    EXPECT_EQ(seam(m.form).graph().bars()[3].y1, seam(m.form).graph().bars()[3].y2);

    // With no reading at all the number is left out and the percent sign stands alone.
    m.machine.counters.resources.clear();
    m.form.updateGraph();
    EXPECT_EQ(m.form.graphView->caption(), "%");
}

TEST(Graph, DialUpSpeedCaption) {
    // The caption is the speed in thousands with one decimal: 28800 gives 28.8. Below one thousand
    // no leading zero is written, so 64 gives ".0".
    const std::pair<std::int64_t, const char*> speeds[] = {
        {28800, "28.8"}, {33600, "33.6"}, {56000, "56.0"}, {115200, "115.2"}, {64, ".0"}};
    for (const auto& [bps, text] : speeds) {
        Monitor m;
        m.form.editSettings(
            [&](monitor::MonitorSettings& s) { s.graph = static_cast<monitor::GraphSource>(2); });
        m.machine.dialUp.linkUp = true;
        m.machine.counters.values["Dial-Up Adapter\\ConnectSpeed"] = {bps};
        m.form.updateGraph();
        EXPECT_EQ(m.form.graphView->caption(), text);
        EXPECT_TRUE(m.form.dialSampleTimer.enabled());
    }
}

TEST(Graph, DialUpWhileNotConnectedAndBack) {
    Monitor m;
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.graph = static_cast<monitor::GraphSource>(2); });
    // Puts the form in the state of a running sampler, so the update has something to switch off
    // when it finds the link down.
    m.form.primeDialUpCounters();
    m.form.dialSampleTimer.setEnabled(true);
    m.form.updateGraph();
    EXPECT_EQ(m.form.graphView->caption(), "00.0");
    EXPECT_FALSE(m.form.dialSampleTimer.enabled());
    // Exactly one wait of 1000 is recorded for the whole update.
    EXPECT_EQ(m.machine.clock.sleeps, std::vector<int>{1000});
    EXPECT_EQ(seam(m.form).tray().record().tip, "Click for Pelmo Menu");
    for (const auto& bar : seam(m.form).graph().bars())
        EXPECT_EQ(bar.y1, bar.y2);

    // The same form must recover when the link comes up, replacing both the caption and the tray
    // tip.
    m.machine.dialUp.linkUp = true;
    m.machine.counters.values["Dial-Up Adapter\\ConnectSpeed"] = {28800};
    m.form.updateGraph();
    EXPECT_EQ(m.form.graphView->caption(), "28.8");
    EXPECT_EQ(seam(m.form).tray().record().tip, "28,800 Dial-Up Speed");
}

TEST(Graph, TheSpeedTipIsRewrittenEveryTwentiethCheck) {
    Monitor m;
    m.machine.dialUp.linkUp = true;
    m.machine.counters.values["Dial-Up Adapter\\ConnectSpeed"] = {28800, 33600};
    std::vector<QString> tips;
    // The first check writes the tip and the next nineteen leave it, so index 19 still shows the
    // first speed. Index 20, the twenty-first check, writes again and takes the second reading.
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(m.form.checkDialUp(), 1);
        tips.push_back(seam(m.form).tray().record().tip);
    }
    EXPECT_EQ(tips[0], "28,800 Dial-Up Speed");
    EXPECT_EQ(tips[19], "28,800 Dial-Up Speed");
    EXPECT_EQ(tips[20], "33,600 Dial-Up Speed");
}

TEST(Graph, SamplerShowsTrafficInBarsAndTrayPicture) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.graph = static_cast<monitor::GraphSource>(2);
        s.trayShowsDialUp = true;
    });
    m.form.loadDialIcons();
    // Copies of an icon share its cache key, so equal keys mean that the tray holds this very
    // picture.
    const auto shows = [&m](monitor::Tray::Activity picture) {
        return seam(m.form).tray().record().icon.cacheKey() ==
               seam(m.form).tray().activityPicture(picture).cacheKey();
    };
    using A = monitor::Tray::Activity;
    // Null pictures would have equal keys and make the comparisons below meaningless, so loading
    // is checked first.
    for (const A picture : {A::Quiet, A::Receiving, A::Sending, A::Both})
        ASSERT_FALSE(seam(m.form).tray().activityPicture(picture).isNull());
    // The received total is beyond 32 bits, whose limit is 4294967295. From sample to sample it
    // grows by 5000000000, 0 and 100, the sent total by 7, 1 and 0.
    m.machine.counters.values["Dial-Up Adapter\\BytesRecvd"] = {5000000000, 5000000000, 5000000100};
    m.machine.counters.values["Dial-Up Adapter\\BytesXmit"] = {7, 8, 8};
    // A bar whose y1 equals the field's top is at full height; traffic raises bars fully, whatever
    // its amount.
    const auto top = m.form.graphView->twips().top;

    m.form.sampleDialActivity(); // totals start at 0: both directions count as traffic
    EXPECT_EQ(seam(m.form).graph().bars()[0].y1, top);
    EXPECT_EQ(seam(m.form).graph().bars()[10].y1, top);
    EXPECT_TRUE(shows(A::Both));
    m.form.sampleDialActivity(); // only sending
    EXPECT_TRUE(shows(A::Sending));
    // Bars 0 and 4 follow receiving, bars 6 and 10 sending. A flat bar has y1 equal to y2.
    EXPECT_EQ(seam(m.form).graph().bars()[4].y1, seam(m.form).graph().bars()[4].y2);
    EXPECT_EQ(seam(m.form).graph().bars()[6].y1, top);
    m.form.sampleDialActivity(); // only receiving
    EXPECT_EQ(seam(m.form).graph().bars()[0].y1, top);
    EXPECT_EQ(seam(m.form).graph().bars()[6].y1, seam(m.form).graph().bars()[6].y2);
    EXPECT_TRUE(shows(A::Receiving));
    m.form.sampleDialActivity(); // idle
    EXPECT_TRUE(shows(A::Quiet));
    // The total must come back whole, not cut to 32 bits.
    EXPECT_EQ(seam(m.form).dialUp().lastBytes(monitor::DialUpActivity::Received), 5000000100);
}

TEST(Graph, TrayIndicatorAloneLeavesTheBars) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.graph = static_cast<monitor::GraphSource>(0);
        s.trayShowsDialUp = true;
    });
    // auto makes a copy, so the later sampling cannot change what is compared against.
    const auto before = seam(m.form).graph().bars();
    // A received byte is real traffic, so bars that stay put are due to the graph source and not
    // to an idle link.
    m.machine.counters.values["Dial-Up Adapter\\BytesRecvd"] = {1};
    m.form.sampleDialActivity();
    EXPECT_EQ(seam(m.form).graph().bars()[0].y1, before[0].y1);
}
