#include "monitor/monitorwindow.h"

#include "probes/statistics.h"
#include "text/numberpattern.h"

#include <QCoreApplication>
#include <algorithm>

namespace monitor {

namespace {

using palette::Green;

const QString kConnectSpeed = QStringLiteral("Dial-Up Adapter\\ConnectSpeed");

} // namespace

void MonitorWindow::startStatistics() {
    probes::startStatistics(platform_.counters);
}

void MonitorWindow::primeDialUpCounters() {
    if (settings_.graph != GraphSource::DialUp)
        return;
    graph_.flatten(Green);
}

void MonitorWindow::updateGraph() {
    const GraphSource source = settings_.graph;
    // The tray may show dial-up activity while the graph draws another source, so either setting
    // calls for the link check.
    if (settings_.trayShowsDialUp || source == GraphSource::DialUp) {
        dialUp_.setConnected(checkDialUp() == 1);
        if (dialUp_.connected() && !dialSampleTimer.enabled())
            dialSampleTimer.setEnabled(true);
    }
    if (source == GraphSource::Cpu)
        graph_.sampleCpu();
    else if (source == GraphSource::DialUp && dialUp_.connected())
        graphDialUp();
    else if (source == GraphSource::FreeResources)
        graph_.sampleFreeResources();
}

void MonitorWindow::graphDialUp() {
    const std::int64_t s = probes::readStatistic(platform_.counters, kConnectSpeed);
    if (graph_.state().label().reading() == 0)
        graph_.showLabel({});
    // The label holds whole hundreds: 33650 becomes 336. Clamping before the cast keeps a huge
    // counter value within 32 bits.
    const auto hundreds =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(s / 100, INT32_MIN, INT32_MAX));
    // A false from setSpeed() does not end the step while the label is blank, so a cleared label
    // gets its speed back.
    if (!dialUp_.setSpeed(hundreds) && graph_.state().label().kind != GraphLabel::Kind::Blank)
        return;
    graph_.showLabel({GraphLabel::Kind::Speed, hundreds});
}

std::int8_t MonitorWindow::checkDialUp() {
    if (platform_.dialUp.connected()) {
        if (dialUp_.speedTipDue()) {
            const std::int64_t s = probes::readStatistic(platform_.counters, kConnectSpeed);
            tray_.showTip(text::formatNumber(static_cast<double>(s), u"#,#") +
                          QCoreApplication::translate("monitor::Tray", " Dial-Up Speed"));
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
        if (graph_.state().label().kind == GraphLabel::Kind::NoLink)
            return 0;
        graph_.showLabel({GraphLabel::Kind::NoLink, {}});
        graph_.flatten();
    }
    return 0;
}

void MonitorWindow::sampleDialActivity() {
    const bool dialGraph = settings_.graph == GraphSource::DialUp;
    if (!dialGraph && !settings_.trayShowsDialUp)
        return;
    const auto sample = [&](const QString& counter, DialUpActivity::Direction d,
                            std::size_t firstBar) {
        // The bytes are taken even when only the tray shows activity; the graph's bars are
        // optional.
        const bool moved = dialUp_.takeBytes(d, probes::readStatistic(platform_.counters, counter));
        if (dialGraph)
            graph_.showActivity(firstBar, moved);
        return moved;
    };
    const bool receiving =
        sample(QStringLiteral("Dial-Up Adapter\\BytesRecvd"), DialUpActivity::Received, 0);
    const bool sending =
        sample(QStringLiteral("Dial-Up Adapter\\BytesXmit"), DialUpActivity::Sent, 6);
    if (settings_.trayShowsDialUp)
        tray_.showActivity(receiving, sending);
}

void MonitorWindow::changeGraph(GraphSource s, bool trayShowsDialUp) {
    graph_.showLabel({});
    graph_.flatten(Green);
    // Left off here even for dial-up: updateGraph() turns it on again when it finds a link.
    if (dialSampleTimer.enabled())
        dialSampleTimer.setEnabled(false);
    tray_.showProgram(windowIcon());
    // Tested before the new value is stored, as the old setting tells whether the activity
    // pictures were in use.
    if (settings_.trayShowsDialUp)
        tray_.stopActivityPictures();
    settings_.trayShowsDialUp = trayShowsDialUp;
    settings_.graph = s;
    if (s == GraphSource::FreeResources)
        graph_.showLabel({GraphLabel::Kind::SourceName, {}});
    // Both calls read settings_, so they must come after the new values are stored.
    if (s == GraphSource::DialUp || trayShowsDialUp) {
        loadDialIcons();
        primeDialUpCounters();
    }
}

} // namespace monitor
