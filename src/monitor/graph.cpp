#include "monitor/form1.h"

#include "probes/statistics.h"
#include "text/numberpattern.h"
#include "text/numbertext.h"

#include <QSystemTrayIcon>
#include <algorithm>
#include <cmath>

namespace monitor {

namespace {

constexpr std::uint32_t kGreen = 65280;
constexpr std::uint32_t kYellow = 65535;
constexpr std::uint32_t kRed = 255;

const QString kConnectSpeed = QStringLiteral("Dial-Up Adapter\\ConnectSpeed");

} // namespace

void Form1::startStatistics() {
    probes::startStatistics(platform_.counters);
}

void Form1::initializemodemkeys() {
    probes::startDialUpStatistics(platform_.counters);
    if (graphMode != 2)
        return;
    for (GraphBar& b : Line1) {
        b.colour = kGreen;
        b.y1 = b.y2;
    }
    panel3d3->update();
}

int Form1::graphTopAt(double percentFree) const {
    const TwipRect panel = panel3d3->twips();
    return panel.top + static_cast<int>(std::lround(percentFree / 100.0 * panel.height));
}

void Form1::setBar(std::size_t i, int y1) {
    // Odd readings (a negative load) must not draw outside the graph field.
    const TwipRect panel = panel3d3->twips();
    Line1[i].y1 = std::clamp(y1, panel.top, panel.top + panel.height);
}

void Form1::updateGraph() {
    if (trayDial == 1 || graphMode == 2) {
        dialConnected = checkDialUp();
        if (dialConnected == 1 && !Timer2.enabled())
            Timer2.setEnabled(true);
    }
    if (graphMode == 1)
        graphCpu();
    else if (graphMode == 2 && dialConnected == 1)
        graphDialUp();
    else if (graphMode == 0)
        graphFreeResources();
}

void Form1::graphCpu() {
    const std::int64_t v =
        probes::readStatistic(platform_.counters, QStringLiteral("KERNEL\\CPUUsage"));
    if (v >= 95)
        Line1[0].colour = kRed;
    else if (v >= 30)
        Line1[0].colour = kYellow;
    else if (v >= 0)
        Line1[0].colour = kGreen;
    setBar(0, graphTopAt(100.0 - static_cast<double>(v)));
    for (std::size_t n = Line1.size() - 1; n >= 1; --n) {
        Line1[n].y1 = Line1[n - 1].y1;
        Line1[n].colour = Line1[n - 1].colour;
    }
    panel3d3->update();
}

void Form1::graphDialUp() {
    const std::int64_t s = probes::readStatistic(platform_.counters, kConnectSpeed);
    if (text::readNumber(panel3d3->caption()) == 0)
        panel3d3->setCaption(QString());
    const auto hundreds =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(s / 100, INT32_MIN, INT32_MAX));
    if (hundreds == lastDialSpeed && !panel3d3->caption().isEmpty())
        return;
    lastDialSpeed = hundreds;
    const QString t = QString::number(lastDialSpeed);
    panel3d3->setCaption(t.chopped(1) + QLatin1Char('.') + t.right(1));
}

void Form1::graphFreeResources() {
    const auto r = probes::freeSystemResources(platform_.counters, 0);
    const int v = r.value_or(0);
    if (v == text::readNumber(panel3d3->caption()))
        return;
    panel3d3->setCaption((r ? text::blankLed(static_cast<qint64>(*r)) : QString()) +
                         QLatin1Char('%'));
    const std::uint32_t colour = v >= 70 ? kGreen : v >= 30 ? kYellow : kRed;
    for (std::size_t i = 0; i < Line1.size(); ++i) {
        Line1[i].colour = colour;
        setBar(i, graphTopAt(100.0 - v));
    }
    panel3d3->update();
}

std::int8_t Form1::checkDialUp() {
    const std::int64_t flag =
        platform_.registry
            .number(platform::Root::LocalMachine,
                    QStringLiteral("System\\CurrentControlSet\\Services\\RemoteAccess"),
                    QStringLiteral("Remote Connection"))
            .value_or(probes::kStatisticPreset);
    if (flag >= 1 && flag <= 5) {
        if (speedTipCount == 0) {
            const std::int64_t s = probes::readStatistic(platform_.counters, kConnectSpeed);
            trayRecord.tip = text::formatNumber(static_cast<double>(s), u"#,#") +
                             QStringLiteral(" Dial-Up Speed");
            modifyTrayIcon();
        }
        speedTipCount = static_cast<std::uint8_t>((speedTipCount + 1) % 20);
        return 1;
    }
    if ((graphMode == 2 || trayDial == 1) && Timer2.enabled()) {
        Timer2.setEnabled(false);
        platform_.clock.sleep(1000);
        trayRecord.icon = windowIcon();
        trayRecord.tip = QStringLiteral("Click for %1 Menu").arg(variant_.programName);
        modifyTrayIcon();
    }
    if (graphMode == 2) {
        if (panel3d3->caption() == QLatin1String("00.0"))
            return 0;
        panel3d3->setCaption(QStringLiteral("00.0"));
        for (GraphBar& b : Line1)
            b.y1 = b.y2;
        panel3d3->update();
    }
    return 0;
}

void Form1::sampleDialActivity() {
    if (graphMode != 2 && trayDial != 1)
        return;
    const auto sample = [this](const QString& counter, std::int64_t& last, std::size_t firstBar) {
        const std::int64_t b = probes::readStatistic(platform_.counters, counter);
        const bool moved = b != last;
        if (graphMode == 2) {
            for (std::size_t i = firstBar; i < firstBar + 5; ++i)
                Line1[i].y1 = moved ? panel3d3->twips().top : Line1[i].y2;
            panel3d3->update();
        }
        last = b;
        return moved;
    };
    const bool receiving = sample(QStringLiteral("Dial-Up Adapter\\BytesRecvd"), lastBytesRecvd, 0);
    const bool sending = sample(QStringLiteral("Dial-Up Adapter\\BytesXmit"), lastBytesXmit, 6);
    if (trayDial == 1 && dialIcons.size() == 4) {
        trayRecord.icon = dialIcons[(receiving ? 1U : 0U) + (sending ? 2U : 0U)];
        modifyTrayIcon();
    }
}

void Form1::loadDialIcons() {
    if (trayDial == 0)
        return;
    dialIcons = {command1Pictures.Picture, command1Pictures.DisabledPicture,
                 command1Pictures.DownPicture, command1Pictures.DragIcon};
}

void Form1::modifyTrayIcon() {
    if (trayIcon == nullptr)
        return;
    trayIcon->setIcon(trayRecord.icon);
    trayIcon->setToolTip(trayRecord.tip.left(63));
}

} // namespace monitor
