#include "monitor/monitorwindow.h"

#include "probes/statistics.h"
#include "text/numberpattern.h"

#include <algorithm>
#include <cmath>

namespace monitor {

namespace {

using palette::Green;
using palette::Red;
using palette::Yellow;

const QString kConnectSpeed = QStringLiteral("Dial-Up Adapter\\ConnectSpeed");

} // namespace

void MonitorWindow::startStatistics() {
    probes::startStatistics(platform_.counters);
}

void MonitorWindow::primeDialUpCounters() {
    if (settings_.graph != GraphSource::DialUp)
        return;
    graph_.setColour(Green);
    graph_.flatten();
    graphView->updateBars();
}

int MonitorWindow::graphTopAt(double percentFree) const {
    const TwipRect panel = graphView->twips();
    return panel.top + static_cast<int>(std::lround(percentFree / 100.0 * panel.height));
}

int MonitorWindow::clampToGraph(int y) const {
    // Odd readings (a negative load) must not draw outside the graph field.
    const TwipRect panel = graphView->twips();
    return std::clamp(y, panel.top, panel.top + panel.height);
}

void MonitorWindow::updateGraph() {
    const GraphSource source = settings_.graph;
    if (settings_.trayShowsDialUp || source == GraphSource::DialUp) {
        dialUp_.setConnected(checkDialUp() == 1);
        if (dialUp_.connected() && !dialSampleTimer.enabled())
            dialSampleTimer.setEnabled(true);
    }
    if (source == GraphSource::Cpu)
        graphCpu();
    else if (source == GraphSource::DialUp && dialUp_.connected())
        graphDialUp();
    else if (source == GraphSource::FreeResources)
        graphFreeResources();
}

void MonitorWindow::graphCpu() {
    const std::int64_t v =
        probes::readStatistic(platform_.counters, QStringLiteral("KERNEL\\CPUUsage"));
    std::optional<std::uint32_t> colour; // a negative reading keeps the last colour
    if (v >= 95)
        colour = Red;
    else if (v >= 30)
        colour = Yellow;
    else if (v >= 0)
        colour = Green;
    graph_.addReading(clampToGraph(graphTopAt(100.0 - static_cast<double>(v))), colour);
    graphView->updateBars();
}

void MonitorWindow::graphDialUp() {
    const std::int64_t s = probes::readStatistic(platform_.counters, kConnectSpeed);
    if (graph_.label().reading() == 0)
        showGraphLabel({});
    const auto hundreds =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(s / 100, INT32_MIN, INT32_MAX));
    if (!dialUp_.setSpeed(hundreds) && graph_.label().kind != GraphLabel::Kind::Blank)
        return;
    showGraphLabel({GraphLabel::Kind::Speed, hundreds});
}

void MonitorWindow::graphFreeResources() {
    const auto r = probes::freeSystemResources(platform_.counters, 0);
    const int v = r.value_or(0);
    if (v == graph_.label().reading())
        return;
    showGraphLabel({GraphLabel::Kind::FreePercent, r});
    const std::uint32_t colour = v >= 70 ? Green : v >= 30 ? Yellow : Red;
    graph_.fill(clampToGraph(graphTopAt(100.0 - v)), colour);
    graphView->updateBars();
}

std::int8_t MonitorWindow::checkDialUp() {
    if (platform_.dialUp.connected()) {
        if (dialUp_.speedTipDue()) {
            const std::int64_t s = probes::readStatistic(platform_.counters, kConnectSpeed);
            tray_.showTip(text::formatNumber(static_cast<double>(s), u"#,#") +
                          QStringLiteral(" Dial-Up Speed"));
        }
        return 1;
    }
    const bool dialGraph = settings_.graph == GraphSource::DialUp;
    if ((dialGraph || settings_.trayShowsDialUp) && dialSampleTimer.enabled()) {
        dialSampleTimer.setEnabled(false);
        platform_.clock.sleep(1000);
        tray_.showProgram(windowIcon());
    }
    if (dialGraph) {
        if (graph_.label().kind == GraphLabel::Kind::NoLink)
            return 0;
        showGraphLabel({GraphLabel::Kind::NoLink, {}});
        graph_.flatten();
        graphView->updateBars();
    }
    return 0;
}

void MonitorWindow::sampleDialActivity() {
    const bool dialGraph = settings_.graph == GraphSource::DialUp;
    if (!dialGraph && !settings_.trayShowsDialUp)
        return;
    const auto sample = [&](const QString& counter, DialUpActivity::Direction d,
                            std::size_t firstBar) {
        const bool moved = dialUp_.takeBytes(d, probes::readStatistic(platform_.counters, counter));
        if (dialGraph) {
            graph_.setActivity(firstBar, 5, moved, graphView->twips().top);
            graphView->updateBars();
        }
        return moved;
    };
    const bool receiving =
        sample(QStringLiteral("Dial-Up Adapter\\BytesRecvd"), DialUpActivity::Received, 0);
    const bool sending =
        sample(QStringLiteral("Dial-Up Adapter\\BytesXmit"), DialUpActivity::Sent, 6);
    if (settings_.trayShowsDialUp)
        tray_.showActivity(receiving, sending);
}

void MonitorWindow::showGraphLabel(const GraphLabel& label) {
    graph_.setLabel(label);
    graphView->setCaption(graphLabelText(label));
}

void MonitorWindow::changeGraph(GraphSource s, bool trayShowsDialUp) {
    showGraphLabel({});
    graph_.flatten();
    graph_.setColour(Green);
    graphView->updateBars();
    if (dialSampleTimer.enabled())
        dialSampleTimer.setEnabled(false);
    tray_.showProgram(windowIcon());
    if (settings_.trayShowsDialUp)
        tray_.stopActivityPictures();
    settings_.trayShowsDialUp = trayShowsDialUp;
    settings_.graph = s;
    if (s == GraphSource::FreeResources)
        showGraphLabel({GraphLabel::Kind::SourceName, {}});
    if (s == GraphSource::DialUp || trayShowsDialUp) {
        loadDialIcons();
        primeDialUpCounters();
    }
}

} // namespace monitor
