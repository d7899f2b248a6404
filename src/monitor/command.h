#pragma once

namespace monitor {

// What a press on an element, a click, a pop-up button or a tray item runs
// (MonitorWindow::run). The slot is the drive slot of the element pressed, where it has one.
enum class Command {
    None,
    RunTime,
    HideWindow,
    ShowWindow,
    NextMemoryFigure,
    RunningProcesses,
    NextGraphSource,
    Popup,
    ToggleOnTop,
    ShutDown,
    ForcedShutDown,
    Restart,
    LogOff,
    RestartFromTray,
    RestartFromFeatures,
    LogOffFromTray,
    Reminders,
    Quit,
    SwitchProgram,
    NextInterval,
    Options,
    Features,
    Info,
    SaveSettings,
    DeferScreenSaver,
    ScreenSaver,
    DriveReport,
    OpenFile,
    HangUp,
    SetTime,
    SetDate,
    ToggleStopwatch,
};

} // namespace monitor
