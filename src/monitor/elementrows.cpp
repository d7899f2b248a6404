#include "monitor/elements.h"

#include "monitor/figuretext.h"
#include "monitor/monitorwindow.h"

namespace monitor {

using settings::Key;

namespace {

// A figure's colour key, under Colors2; the key's id is the schema's own business.
constexpr settings::SettingDef colourKey(const char* name, const char* colour) {
    return {Key::Graph,
            "Colors2",
            name,
            colour,
            colour,
            settings::Decoding::Colour,
            settings::StoredAs::BlankLed,
            false};
}
constexpr const char* kBlue = "16711680";
constexpr const char* kDarkBlue = "8388608";
constexpr const char* kLightGrey = "12632256";

QString timeHint(const MonitorWindow& w, int /*slot*/) {
    const QString shown = w.figures[Time]->caption();
    return w.stopwatch().running() ? QStringLiteral("Timer is ") + shown + QStringLiteral(" Min.")
                                   : QStringLiteral("The Time is ") + shown + QLatin1Char('M');
}

QString dateHint(const MonitorWindow& w, int /*slot*/) {
    return QStringLiteral("The Date is ") + w.figures[Date]->caption();
}

QString memoryFigureHint(const MonitorWindow& w, int /*slot*/) {
    return memoryModeHint(w.settings().memMode);
}

QString processHint(const MonitorWindow& w, int /*slot*/) {
    return QString::number(w.processCount()) + QStringLiteral(" Processes");
}

QString onTopHint(const MonitorWindow& w, int /*slot*/) {
    return onTopText(w.settings().onTop);
}

QString intervalButtonHint(const MonitorWindow& w, int /*slot*/) {
    return intervalHint(w.settings().updateMs);
}

QString freeSpaceHint(const MonitorWindow& w, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return w.driveLetters[i]->caption() + QStringLiteral(": Has ") + w.driveFree[i]->caption() +
           QStringLiteral(" Left");
}

constexpr PopupDef figurePopup(const char* command, Command runs, int commands) {
    return {PopupDef::Kind::Figure, command, runs, commands};
}

} // namespace

QString ElementDef::hintText(const MonitorWindow& window, bool isBar, int slot) const {
    if (hintOf != nullptr)
        return hintOf(window, slot);
    return QLatin1String(isBar && barHint != nullptr ? barHint : hint);
}

const std::array<FigureDef, FigureCount> ElementTables::figures{{
    {.index = Time,
     .element = {.caption = "Time",
                 .tip = "Left=Windows Run Time  Right=Timer, Set Time, Properties",
                 .hintOf = timeHint,
                 .presses = leftOrPopup(Command::RunTime),
                 .helpSection = "time",
                 .popup = {PopupDef::Kind::Figure, "Set Time", Command::SetTime, 4,
                           Command::ToggleStopwatch}},
     .towerPlace = {1440, 0, 975, 255},
     .barPlace = {3360, 0, 975, 255},
     .fonts = {Key::TimeFontSize},
     .foreColour = colourKey("Time", kBlue),
     .backColour = colourKey("TimeBack", kLightGrey),
     .phase = TickPhase::BeforeTitle,
     .tick = &MonitorWindow::tickTime},
    {.index = Date,
     .element = {.caption = "Date",
                 .tip = "Left=Minimize  Right=Set Date, Properties",
                 .hintOf = dateHint,
                 .presses = leftOrPopup(Command::HideWindow),
                 .helpSection = "date",
                 .popup = figurePopup("Set Date", Command::SetDate, 3)},
     .towerPlace = {1440, 240, 975, 255},
     .barPlace = {4320, 0, 975, 255},
     .fonts = {Key::FontSize},
     .foreColour = colourKey("Date", kDarkBlue),
     .backColour = colourKey("DateBack", kLightGrey),
     .phase = TickPhase::BeforeTitle,
     .tick = &MonitorWindow::tickDate},
    {.index = Mem,
     .element = {.caption = "Mem",
                 .tip = "Left=Select Memory Displayed  Right=Properties",
                 .hintOf = memoryFigureHint,
                 .presses = leftOrPopup(Command::NextMemoryFigure),
                 .helpSection = "memory",
                 .popup = figurePopup("Show Memory Info", Command::None, 2)},
     .towerPlace = {1440, 480, 975, 255},
     .barPlace = {5280, 0, 975, 255},
     .fonts = {Key::FontSize},
     .foreColour = colourKey("Mem", kDarkBlue),
     .backColour = colourKey("MemBack", kLightGrey),
     .phase = TickPhase::AfterGraph,
     .tick = &MonitorWindow::tickMemory},
    {.index = Tasks,
     .element = {.caption = "0",
                 .tip = "Left=Show Running Processes  Right=Properties",
                 .hintOf = processHint,
                 .presses = leftOrPopup(Command::RunningProcesses),
                 .helpSection = "processes",
                 .popup = figurePopup("Show Process Details", Command::None, 2)},
     .towerPlace = {960, 480, 495, 255},
     .barPlace = {2880, 0, 495, 255},
     .fonts = {Key::FontSize},
     .foreColour = colourKey("Tasks", kDarkBlue),
     .backColour = colourKey("TasksBack", kLightGrey),
     .phase = TickPhase::AfterTitle,
     .tick = &MonitorWindow::tickProcesses},
}};

const ElementDef ElementTables::graph{
    .caption = "",
    .tip = "Left=Toggle Between CPU, FSR, or Dial-Up Graph  Right=Title Bar and Button Settings",
    .hint = "L=Graph R=TBar/Butns",
    .barHint = "L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons",
    .presses = leftOrPopup(Command::NextGraphSource),
    .helpSection = "graph",
    .popup = {PopupDef::Kind::Graph, "Graph Clicked", Command::None, 2},
};

const std::array<ButtonDef, ButtonCount> ElementTables::buttons{{
    {.index = OnTopButton,
     .element = {.caption = "T",
                 .tip = "Click to Toggle Stay On Top Setting",
                 .hintOf = onTopHint,
                 .presses = onClick(Command::ToggleOnTop),
                 .helpSection = "button-t"},
     .row = 0,
     .column = 0},
    {.index = ShutDownButton,
     .element = {.caption = "X",
                 .tip = "Left=Shut Down Computer  Right=Forced ShutDown",
                 .hint = "ShutDown Computer",
                 .presses = {{{{kLeftButton, kAnyKeys, Command::ShutDown},
                               {kRightButton, kAnyKeys, Command::ForcedShutDown}}}},
                 .helpSection = "button-x"},
     .row = 0,
     .column = 1},
    {.index = RestartButton,
     .element = {.caption = "R",
                 .tip = "Left=ReStart (Alt Re-Logon)  Right=See Reminders",
                 .hint = "L=Restart R=Reminders",
                 .barHint = "L=Restart L+Alt=Log Off/On  R=Reminders",
                 // Other keys with the left button do nothing.
                 .presses = {{{{kRightButton, kAnyKeys, Command::Reminders},
                               {kLeftButton, kCtrlKey, Command::Reminders},
                               {kLeftButton, 0, Command::Restart},
                               {kLeftButton, kAltKey, Command::LogOff}}}},
                 .helpSection = "button-r"},
     .row = 0,
     .column = 2},
    {.index = QuitButton,
     .element = {.caption = "Q",
                 .tip = "Left=Quit Pelmo  Right=Switch to PelmoBar",
                 .barTip = "Left=Quit PelmoBar  Right=Switch to Pelmo",
                 .hint = "L=Quit  R=PelmoBar",
                 .barHint = "L=Quit  R=Pelmo",
                 .presses = {{{{kLeftButton, kAnyKeys, Command::Quit},
                               {kMiddleButton, kAnyKeys, Command::Quit},
                               {kRightButton, kAnyKeys, Command::SwitchProgram}}}},
                 .helpSection = "button-q"},
     .row = 0,
     .column = 3},
    {.index = IntervalButton,
     .element = {.caption = "5",
                 .tip = "Click to Adjust Pelmo Update Interval",
                 .hintOf = intervalButtonHint,
                 .presses = onClick(Command::NextInterval),
                 .helpSection = "button-5"},
     .row = 1,
     .column = 0},
    {.index = OptionsButton,
     .element = {.caption = "O",
                 .tip = "Click to Change Options",
                 .hint = "Click Set Options",
                 .presses = onClick(Command::Options),
                 .helpSection = "button-o"},
     .row = 1,
     .column = 1},
    {.index = FeaturesButton,
     .element = {.caption = "M",
                 .tip = "Left=Quick Access to More Features  Right=More Info Window",
                 .hint = "More Features + Info",
                 .presses = {{{{kLeftButton, kAnyKeys, Command::Features},
                               {kRightButton, kAnyKeys, Command::Info}}}},
                 .helpSection = "button-m"},
     .row = 1,
     .column = 2},
    {.index = SaveButton,
     .element = {.caption = "S",
                 .tip = "Left= Save Current Settings  Right=Activate Screen Saver Now",
                 .barTip = "Left= Save Current Settings  Right=Activate Screen Saver Now ",
                 .hint = "L=Save R=Saver",
                 .presses = {{{{kLeftButton, kAnyKeys, Command::SaveSettings},
                               {kMiddleButton, kAnyKeys, Command::SaveSettings},
                               {kRightButton, kAnyKeys, Command::DeferScreenSaver}}}},
                 .helpSection = "button-s"},
     .row = 1,
     .column = 3},
}};

const std::array<SlotPartDef, SlotPartCount> ElementTables::slotParts{{
    {.index = FreeSpacePart,
     .element = {.caption = "FREE",
                 .tip = "Left=Open a File or Run A Program  Right=Properties and Drive Info",
                 .hintOf = freeSpaceHint,
                 .presses = leftOrPopup(Command::OpenFile),
                 .helpSection = "drives",
                 .popup = {PopupDef::Kind::Drive, "Show Drive Info", Command::DriveReport, 3}},
     .elements = &MonitorWindow::driveFree,
     .fonts =
         FontKeys{Key::DriveFontSize, Key::DriveFontName, Key::DriveFontBold, Key::DriveFontItalic},
     .foreColour = Key::DriveColour,
     .backColour = Key::DriveBack},
    // Its underline marks a network drive and its colour the free space: the drive row sets them.
    {.index = LetterPart,
     .element = {.caption = "C",
                 .tip = "Left=Drive Info  Right=Properties and Drive Info",
                 .hint = "Click and F1 for Help",
                 .presses = leftOrPopup(Command::DriveReport),
                 .helpSection = "drives",
                 .popup = {PopupDef::Kind::Drive, "Show Drive Info", Command::DriveReport, 3}},
     .elements = &MonitorWindow::driveLetters,
     .fonts = std::nullopt,
     .foreColour = std::nullopt,
     .backColour = Key::DriveLetterBack},
}};

} // namespace monitor
