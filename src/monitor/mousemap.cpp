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
    leftOrPopup(it[Time], [this] { showWindowsRunTime(); });
    leftOrPopup(it[Date], [this] { hideWindow(); });
    leftOrPopup(it[Mem], [this] { nextMemoryFigure(); });
    leftOrPopup(it[Tasks], [this] { showRunningProcesses(); });
    leftOrPopup(panel3d3, [this] { nextGraphSource(); });
    lit[OnTopButton]->onClick = [this] { toggleStayOnTop(); };
    onPress(lit[ShutDownButton], [this](int b, int) {
        if (b == kLeft)
            exitWindows(ExitCommand::ShutDown);
        else if (b == kRight)
            exitWindows(ExitCommand::ForcedShutDown);
    });
    onPress(lit[RestartButton], [this](int b, int keys) {
        if (b == kRight || (b == kLeft && keys == kCtrl))
            remindWindow().dooldreminder(QStringLiteral("stay"));
        else if (b == kLeft && keys == 0)
            exitWindows(ExitCommand::RestartButton);
        else if (b == kLeft && keys == kAlt)
            exitWindows(ExitCommand::LogOffButton);
    });
    onPress(lit[QuitButton], [this](int b, int) {
        if (b == kLeft || b == kMiddle)
            quitProgram();
        else if (b == kRight)
            switchProgram();
    });
    lit[IntervalButton]->onClick = [this] { nextUpdateInterval(); };
    lit[OptionsButton]->onClick = [this] { showOptionsWindow(); };
    onPress(lit[FeaturesButton], [this](int b, int) {
        if (b == kLeft)
            showFeaturesWindow();
        else if (b == kRight)
            showInfoWindow();
    });
    onPress(lit[SaveButton], [this](int b, int) {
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
    hint(it[Time], [this] {
        return stopwatch_.running()
                   ? QStringLiteral("Timer is ") + it[Time]->caption() + QStringLiteral(" Min.")
                   : QStringLiteral("The Time is ") + it[Time]->caption() + QLatin1Char('M');
    });
    hint(it[Date], [this] { return QStringLiteral("The Date is ") + it[Date]->caption(); });
    hint(it[Mem], [this] { return memoryHint(memMode_); });
    hint(it[Tasks], [this] { return it[Tasks]->caption() + QStringLiteral(" Processes"); });
    hint(panel3d3, [this] {
        return variant_.isBar
                   ? QStringLiteral("L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons")
                   : QStringLiteral("L=Graph R=TBar/Butns");
    });
    hint(lit[OnTopButton], [this] {
        return flags_.onTop() ? QStringLiteral("Will Stay on Top")
                              : QStringLiteral("Will NOT Stay on Top");
    });
    hint(lit[ShutDownButton], [] { return QStringLiteral("ShutDown Computer"); });
    hint(lit[RestartButton], [this] {
        return variant_.isBar ? QStringLiteral("L=Restart L+Alt=Log Off/On  R=Reminders")
                              : QStringLiteral("L=Restart R=Reminders");
    });
    hint(lit[QuitButton], [this] {
        return variant_.isBar ? QStringLiteral("L=Quit  R=Pelmo")
                              : QStringLiteral("L=Quit  R=PelmoBar");
    });
    hint(lit[IntervalButton], [this] { return intervalHint(Timer1.interval()); });
    hint(lit[OptionsButton], [] { return QStringLiteral("Click Set Options"); });
    hint(lit[FeaturesButton], [] { return QStringLiteral("More Features + Info"); });
    hint(lit[SaveButton], [] { return QStringLiteral("L=Save R=Saver"); });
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

void Form1::nextMemoryFigure() {
    if (memMode_ < 1 || memMode_ > 4)
        return;
    memMode_ = static_cast<std::int16_t>(memMode_ % 4 + 1);
    showMemoryFigure();
    if (!caption_.isEmpty())
        setCaption(memoryHint(memMode_));
}

void Form1::nextGraphSource() {
    if (!panel3d3->caption().isEmpty())
        panel3d3->setCaption(QString());
    if (Timer2.enabled())
        Timer2.setEnabled(false);
    graph_.flatten();
    graph_.setColour(palette::Green);
    panel3d3->update();
    switch (graph_.source()) {
    case GraphSource::DialUp:
        graph_.setSource(GraphSource::Cpu);
        break;
    case GraphSource::Cpu:
        graph_.setSource(GraphSource::FreeResources);
        panel3d3->setCaption(QStringLiteral("FSR"));
        break;
    case GraphSource::FreeResources:
        if (winVersion_ < 98) {
            graph_.setSource(GraphSource::Cpu);
        } else {
            initializemodemkeys();
            loadDialIcons();
            graph_.setSource(GraphSource::DialUp);
        }
        break;
    }
}

void Form1::nextUpdateInterval() {
    setUpdateInterval(1000 * nextIntervalSeconds(Timer1.interval() / 1000.0));
}

void Form1::toggleStayOnTop() {
    const bool wasOnTop = flags_.onTop();
    setOnTop(!wasOnTop);
    if (!caption_.isEmpty())
        setCaption(wasOnTop ? QStringLiteral("Will NOT Stay on Top")
                            : QStringLiteral("Will Stay on Top"));
}

} // namespace monitor
