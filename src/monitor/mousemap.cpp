#include "monitor/form1.h"

#include "probes/processwalk.h"
#include "probes/statistics.h"
#include "reminders/formremind.h"
#include "text/numbertext.h"

#include <QCoreApplication>

namespace monitor {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 4;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr std::uint32_t kGreen = 65280;

QString memoryHint(int mode) {
    switch (mode) {
    case 1:
        return QStringLiteral("MEM=Free Physical");
    case 2:
        return QStringLiteral("MEM=Used Physical");
    case 3:
        return QStringLiteral("SwapFile Size");
    case 4:
        return QStringLiteral("SwapFile Usage");
    default:
        return {};
    }
}

} // namespace

int nextIntervalSeconds(double seconds) {
    if (seconds > 9)
        return 1;
    if (seconds == 9)
        return 30;
    for (int x = 8; x >= 2; --x) {
        if (seconds == x)
            return x + 1;
    }
    return seconds <= 1 ? 2 : 5;
}

void Form1::wireMouse() {
    const auto onPress = [](Element* e, std::function<void(int, int)> f) {
        e->onPress = std::move(f);
    };
    // Most elements: the left button runs their command, the right opens their pop-up.
    const auto leftOrPopup = [this](Element* e, std::function<void()> left) {
        e->onPress = [this, e, left = std::move(left)](int b, int) {
            if (b == kLeft)
                left();
            else if (b == kRight)
                showElementPopup(e);
        };
    };
    leftOrPopup(it[0], [this] { showWindowsRunTime(); });
    leftOrPopup(it[1], [this] { hideWindow(); });
    leftOrPopup(it[2], [this] { nextMemoryFigure(); });
    leftOrPopup(it[3], [this] { probes::showRunningProcesses(platform_); });
    leftOrPopup(panel3d3, [this] { nextGraphSource(); });
    lit[0]->onClick = [this] { toggleStayOnTop(); };
    onPress(lit[1], [this](int b, int) {
        if (b == kLeft)
            exitWindows(ExitCommand::ShutDown);
        else if (b == kRight)
            exitWindows(ExitCommand::ForcedShutDown);
    });
    onPress(lit[2], [this](int b, int keys) {
        if (b == kRight || (b == kLeft && keys == kCtrl))
            remindWindow().dooldreminder(QStringLiteral("stay"));
        else if (b == kLeft && keys == 0)
            exitWindows(ExitCommand::RestartButton);
        else if (b == kLeft && keys == kAlt)
            exitWindows(ExitCommand::LogOffButton);
    });
    onPress(lit[3], [this](int b, int) {
        if (b == kLeft || b == kMiddle)
            quitProgram();
        else if (b == kRight)
            switchProgram();
    });
    lit[4]->onClick = [this] { nextUpdateInterval(); };
    lit[5]->onClick = [this] { showOptionsWindow(); };
    onPress(lit[6], [this](int b, int) {
        if (b == kLeft)
            showFeaturesWindow();
        else if (b == kRight)
            showInfoWindow();
    });
    onPress(lit[7], [this](int b, int) {
        if (b == kLeft || b == kMiddle)
            showSaveSettingsWindow();
        else if (b == kRight)
            deferScreenSaver();
    });
    for (std::size_t i = 0; i < Command3.size(); ++i) {
        leftOrPopup(Command3[i],
                    [this, i] { showDriveReport(Command3[i]->caption() + QStringLiteral(":\\")); });
        leftOrPopup(Command2[i], [this, i] { opfile(static_cast<int>(i)); });
    }
    wireHints();
}

void Form1::wireHints() {
    const auto hint = [this](Element* e, std::function<QString()> text) {
        e->onMove = [this, text = std::move(text)] {
            if (caption_.isEmpty())
                return;
            const QString h = text();
            if (!h.isEmpty())
                setCaption(h);
        };
    };
    hint(it[0], [this] {
        return stopwatchOn == 1
                   ? QStringLiteral("Timer is ") + it[0]->caption() + QStringLiteral(" Min.")
                   : QStringLiteral("The Time is ") + it[0]->caption() + QLatin1Char('M');
    });
    hint(it[1], [this] { return QStringLiteral("The Date is ") + it[1]->caption(); });
    hint(it[2], [this] { return memoryHint(memMode); });
    hint(it[3], [this] { return it[3]->caption() + QStringLiteral(" Processes"); });
    hint(panel3d3, [this] {
        return variant_.isBar
                   ? QStringLiteral("L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons")
                   : QStringLiteral("L=Graph R=TBar/Butns");
    });
    hint(lit[0], [this] {
        return lit[0]->foreColor() == 8421504 ? QStringLiteral("Will NOT Stay on Top")
                                              : QStringLiteral("Will Stay on Top");
    });
    hint(lit[1], [] { return QStringLiteral("ShutDown Computer"); });
    hint(lit[2], [this] {
        return variant_.isBar ? QStringLiteral("L=Restart L+Alt=Log Off/On  R=Reminders")
                              : QStringLiteral("L=Restart R=Reminders");
    });
    hint(lit[3], [this] {
        return variant_.isBar ? QStringLiteral("L=Quit  R=Pelmo")
                              : QStringLiteral("L=Quit  R=PelmoBar");
    });
    hint(lit[4], [this] { return intervalHint(Timer1.interval()); });
    hint(lit[5], [] { return QStringLiteral("Click Set Options"); });
    hint(lit[6], [] { return QStringLiteral("More Features + Info"); });
    hint(lit[7], [] { return QStringLiteral("L=Save R=Saver"); });
    for (std::size_t i = 0; i < Command3.size(); ++i) {
        hint(Command3[i], [] { return QStringLiteral("Click and F1 for Help"); });
        hint(Command2[i], [this, i] {
            return Command3[i]->caption() + QStringLiteral(": Has ") + Command2[i]->caption() +
                   QStringLiteral(" Left");
        });
    }
}

QString intervalHint(int ms) {
    if (ms >= 10000)
        return QStringLiteral("Updates: Half Minute");
    if (ms > 1000)
        return QStringLiteral("Updates: ") + text::blankLed(ms / 1000.0) +
               QStringLiteral(" Seconds");
    return QStringLiteral("Updates: Each Second");
}

QString intervalCaption(int ms) {
    const double seconds = ms / 1000.0;
    return seconds > 9 ? QStringLiteral("H") : text::blankLed(seconds).trimmed();
}

void Form1::nextMemoryFigure() {
    if (memMode < 1 || memMode > 4)
        return;
    memMode = static_cast<std::int16_t>(memMode % 4 + 1);
    showMemoryFigure();
    if (!caption_.isEmpty())
        setCaption(memoryHint(memMode));
}

void Form1::nextGraphSource() {
    if (!panel3d3->caption().isEmpty())
        panel3d3->setCaption(QString());
    if (Timer2.enabled())
        Timer2.setEnabled(false);
    for (GraphBar& b : Line1) {
        b.y1 = b.y2;
        b.colour = kGreen;
    }
    panel3d3->update();
    if (graphMode == 2) {
        graphMode = 1;
    } else if (graphMode == 1) {
        graphMode = 0;
        panel3d3->setCaption(QStringLiteral("FSR"));
    } else if (graphMode == 0) {
        if (winVersion < 98) {
            graphMode = 1;
        } else {
            initializemodemkeys();
            loadDialIcons();
            graphMode = 2;
        }
    }
}

void Form1::nextUpdateInterval() {
    const int v = nextIntervalSeconds(Timer1.interval() / 1000.0);
    lit[4]->setCaption(intervalCaption(1000 * v));
    Timer1.setInterval(1000 * v);
    Timer1.tag = text::blankLed(static_cast<qint64>(v));
}

void Form1::toggleStayOnTop() {
    const bool wasOnTop = lit[0]->foreColor() == 0;
    setOnTop(!wasOnTop);
    if (!caption_.isEmpty())
        setCaption(wasOnTop ? QStringLiteral("Will NOT Stay on Top")
                            : QStringLiteral("Will Stay on Top"));
}

void Form1::quitProgram() {
    Timer1.setInterval(0);
    probes::stopStatistics(platform_.counters);
    removeTrayIcon();
    QCoreApplication::quit();
}

void Form1::switchProgram() {
    // Whether or not the other program starts, this one ends.
    platform_.system.startProgram(variant_.partnerBinary);
    quitProgram();
}

// Windows that later work supplies; until then their commands do nothing.
void Form1::showElementPopup(Element*) {}
void Form1::showOptionsWindow() {}
void Form1::showFeaturesWindow() {}
void Form1::showInfoWindow() {}
void Form1::showSaveSettingsWindow() {}
void Form1::showDriveReport(const QString&) {}
void Form1::opfile(int) {}

} // namespace monitor
