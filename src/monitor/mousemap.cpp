/*
 * Decides what a mouse button does on an element of the monitor window and what the title bar says
 * while the pointer moves over it. wireMouse installs the callbacks and finishes with the hints,
 * so the elements must exist before it runs. The callbacks look up settings, captions and drives
 * when they fire, so one wiring stays right after those change. The commands at the end step a
 * setting through its cycle, and some of them put the new state in the title bar at once.
 */
#include "monitor/monitorwindow.h"

#include "probes/processwalk.h"
#include "probes/statistics.h"
#include "reminders/reminderswindow.h"
#include "text/numbertext.h"

#include <QCoreApplication>

namespace monitor {

namespace {

// Button and key codes overlap: 2 is both kRight and kCtrl, 4 both kMiddle and kAlt. They arrive
// as separate arguments of onPress, so each must be compared only with its own.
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
        // The empty text tells the hint to leave the caption as it is.
        return {};
    }
}

} // namespace

// Repeated calls run 1, 2, 3 and so on to 9, then 30, then 1 again. Values off that cycle rejoin
// it: 0.5 gives 2, 2.5 matches no whole number and gives 5, and 9.5 gives 1. Comparing doubles for
// equality works here because whole seconds divide exactly from milliseconds.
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

void MonitorWindow::wireMouse() {
    const auto onPress = [](Element* e, std::function<void(int, int)> f) {
        e->onPress = std::move(f);
    };
    // Most elements: the left button runs their command, the right opens their pop-up.
    const auto leftOrPopup = [this](Element* e, std::function<void()> left) {
        // The element is captured by plain pointer so that the pop-up knows which one was pressed.
        // Buttons other than left and right do nothing.
        e->onPress = [this, e, left = std::move(left)](int b, int) {
            if (b == kLeft)
                left();
            else if (b == kRight)
                showElementPopup(e);
        };
    };
    leftOrPopup(figures[Time], [this] { showWindowsRunTime(); });
    leftOrPopup(figures[Date], [this] { hideWindow(); });
    leftOrPopup(figures[Mem], [this] { nextMemoryFigure(); });
    leftOrPopup(figures[Tasks], [this] { showRunningProcesses(); });
    leftOrPopup(graphView, [this] { nextGraphSource(); });
    // onClick gets no button or key, so it suits commands that do not tell them apart; the others
    // use onPress.
    buttons[OnTopButton]->onClick = [this] { toggleStayOnTop(); };
    onPress(buttons[ShutDownButton], [this](int b, int) {
        if (b == kLeft)
            exitWindows(ExitCommand::ShutDown);
        else if (b == kRight)
            exitWindows(ExitCommand::ForcedShutDown);
    });
    // The right button shows reminders whatever keys are held, and Ctrl with the left does the
    // same. The left button's keys must match exactly, so a keys value other than 0, kCtrl or kAlt
    // does nothing, which keeps a stray combination from restarting or logging off.
    onPress(buttons[RestartButton], [this](int b, int keys) {
        if (b == kRight || (b == kLeft && keys == kCtrl))
            remindWindow().showDueReminders(reminders::RemindersWindow::Asker::User);
        else if (b == kLeft && keys == 0)
            exitWindows(ExitCommand::RestartButton);
        else if (b == kLeft && keys == kAlt)
            exitWindows(ExitCommand::LogOffButton);
    });
    onPress(buttons[QuitButton], [this](int b, int) {
        if (b == kLeft || b == kMiddle)
            quitProgram();
        else if (b == kRight)
            switchProgram();
    });
    buttons[IntervalButton]->onClick = [this] { nextUpdateInterval(); };
    buttons[OptionsButton]->onClick = [this] { showOptionsWindow(); };
    onPress(buttons[FeaturesButton], [this](int b, int) {
        if (b == kLeft)
            showFeaturesWindow();
        else if (b == kRight)
            showInfoWindow();
    });
    onPress(buttons[SaveButton], [this](int b, int) {
        if (b == kLeft || b == kMiddle)
            showSaveSettingsWindow();
        else if (b == kRight)
            deferScreenSaver();
    });
    for (std::size_t i = 0; i < driveLetters.size(); ++i) {
        // The slot number is captured by value, but driveRoot runs at the press, so a slot given
        // another drive reports the new one.
        leftOrPopup(driveLetters[i],
                    [this, i] { showDriveReport(driveRoot(static_cast<int>(i))); });
        leftOrPopup(driveFree[i], [this, i] { openFileOrProgram(static_cast<int>(i)); });
    }
    wireHints();
}

void MonitorWindow::wireHints() {
    const auto hint = [this](Element* e, std::function<QString()> text) {
        // Setting text on an empty caption would bring the title bar back, and setting an empty
        // text would remove it, so both cases are left alone.
        e->onMove = [this, text = std::move(text)] {
            if (!hasTitleBar())
                return;
            const QString h = text();
            if (!h.isEmpty())
                setCaption(h);
        };
    };
    hint(figures[Time], [this] {
        // The time figure also carries the stopwatch reading, so the wording depends on which of
        // the two it shows now.
        return stopwatch_.running()
                   ? QStringLiteral("Timer is ") + figures[Time]->caption() +
                         QStringLiteral(" Min.")
                   : QStringLiteral("The Time is ") + figures[Time]->caption() + QLatin1Char('M');
    });
    hint(figures[Date],
         [this] { return QStringLiteral("The Date is ") + figures[Date]->caption(); });
    hint(figures[Mem], [this] { return memoryHint(settings_.memMode); });
    hint(figures[Tasks],
         [this] { return QString::number(processCount_) + QStringLiteral(" Processes"); });
    hint(graphView, [this] {
        return variant_.isBar
                   ? QStringLiteral("L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons")
                   : QStringLiteral("L=Graph R=TBar/Butns");
    });
    hint(buttons[OnTopButton], [this] {
        return settings_.onTop ? QStringLiteral("Will Stay on Top")
                               : QStringLiteral("Will NOT Stay on Top");
    });
    hint(buttons[ShutDownButton], [] { return QStringLiteral("ShutDown Computer"); });
    hint(buttons[RestartButton], [this] {
        return variant_.isBar ? QStringLiteral("L=Restart L+Alt=Log Off/On  R=Reminders")
                              : QStringLiteral("L=Restart R=Reminders");
    });
    hint(buttons[QuitButton], [this] {
        return variant_.isBar ? QStringLiteral("L=Quit  R=Pelmo")
                              : QStringLiteral("L=Quit  R=PelmoBar");
    });
    hint(buttons[IntervalButton], [this] { return intervalHint(settings_.updateMs); });
    hint(buttons[OptionsButton], [] { return QStringLiteral("Click Set Options"); });
    hint(buttons[FeaturesButton], [] { return QStringLiteral("More Features + Info"); });
    hint(buttons[SaveButton], [] { return QStringLiteral("L=Save R=Saver"); });
    for (std::size_t i = 0; i < driveLetters.size(); ++i) {
        hint(driveLetters[i], [] { return QStringLiteral("Click and F1 for Help"); });
        // Letter and free space are read from the elements themselves, so the hint repeats what
        // the row shows: "C" and "512M" give "C: Has 512M Left".
        hint(driveFree[i], [this, i] {
            return driveLetters[i]->caption() + QStringLiteral(": Has ") + driveFree[i]->caption() +
                   QStringLiteral(" Left");
        });
    }
}

// The tests run from the longest interval down: 30000 is a half minute, 2500 is given in seconds,
// and 1000 or anything shorter reads as each second.
QString intervalHint(int ms) {
    if (ms >= 10000)
        return QStringLiteral("Updates: Half Minute");
    if (ms > 1000)
        return QStringLiteral("Updates: ") + text::blankLed(ms / 1000.0) +
               QStringLiteral(" Seconds");
    return QStringLiteral("Updates: Each Second");
}

void MonitorWindow::nextMemoryFigure() {
    if (settings_.memMode < 1 || settings_.memMode > 4)
        return;
    // Steps 1, 2, 3, 4 and back to 1: 2 % 4 + 1 is 3, and 4 % 4 + 1 is 1. It writes settings_
    // directly, since the memory figure touches neither the timer nor stay on top, and then
    // redraws the figure itself.
    settings_.memMode = static_cast<std::int16_t>(settings_.memMode % 4 + 1);
    showMemoryFigure();
    if (hasTitleBar())
        setCaption(memoryHint(settings_.memMode));
}

// The old source's label, sampling and bars are cleared before the new one is chosen, so its
// readings do not stay in the graph. The cycle is DialUp, Cpu, FreeResources and back to DialUp.
void MonitorWindow::nextGraphSource() {
    graph_.showLabel({});
    if (dialSampleTimer.enabled())
        dialSampleTimer.setEnabled(false);
    graph_.flatten(palette::Green);
    switch (settings_.graph) {
    case GraphSource::DialUp:
        settings_.graph = GraphSource::Cpu;
        break;
    case GraphSource::Cpu:
        settings_.graph = GraphSource::FreeResources;
        graph_.showLabel({GraphLabel::Kind::SourceName, {}});
        break;
    case GraphSource::FreeResources:
        // Versions 95, 2 and 3 all fall below 98, so there the cycle skips DialUp and alternates
        // between Cpu and FreeResources.
        if (winVersion_ < 98) {
            settings_.graph = GraphSource::Cpu;
        } else {
            // The counters and icons are prepared before the source becomes DialUp.
            primeDialUpCounters();
            loadDialIcons();
            settings_.graph = GraphSource::DialUp;
        }
        break;
    }
}

// An interval of 9000 passes 9 and stores 30000. Going through editSettings updates the button
// too, and while the stopwatch runs the new interval is kept but the tick stays at one second.
void MonitorWindow::nextUpdateInterval() {
    editSettings(
        [](MonitorSettings& s) { s.updateMs = 1000 * nextIntervalSeconds(s.updateMs / 1000.0); });
}

void MonitorWindow::toggleStayOnTop() {
    // Read before the edit, because editSettings replaces settings_ and the caption below still
    // needs the old value.
    const bool wasOnTop = settings_.onTop;
    editSettings([wasOnTop](MonitorSettings& s) { s.onTop = !wasOnTop; });
    if (hasTitleBar())
        setCaption(wasOnTop ? QStringLiteral("Will NOT Stay on Top")
                            : QStringLiteral("Will Stay on Top"));
}

} // namespace monitor
