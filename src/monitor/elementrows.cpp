/*
 * Holds the rows that describe the monitor's figures, graph, one-letter buttons and drive-slot
 * elements, together with the code that makes their hover hints. Texts are stored untranslated,
 * marked with QT_TRANSLATE_NOOP, and looked up at the time of use under the context
 * "monitor::Elements"; the mark and the lookup must name the same context, or the translation is
 * not found. Hints that depend on the window come from functions of the HintOf signature, which
 * ElementDef::hintText() calls in place of a fixed text. They read the window's captions, settings
 * and counts, so its elements must exist before a hint is asked for.
 */
#include "monitor/elements.h"

#include "monitor/figuretext.h"
#include "monitor/monitorwindow.h"

#include <QCoreApplication>

namespace monitor {

using settings::Key;

namespace {

// A figure's colour key, under Colors2; the key's id is the schema's own business.
constexpr settings::SettingDef colourKey(const char* name, const char* colour) {
    // Each definition made here carries the same id, Key::Graph, so these keys can be told apart
    // by name only, not by id.
    return {Key::Graph,
            "Colors2",
            name,
            colour,
            colour,
            settings::Decoding::Colour,
            settings::StoredAs::BlankLed,
            false};
}
// Colours are decimal text with blue in the highest of three bytes: 255 * 65536 = 16711680.
constexpr const char* kBlue = "16711680";
// Half as bright: 128 * 65536 = 8388608.
constexpr const char* kDarkBlue = "8388608";
// All three bytes are 192: 192 * (65536 + 256 + 1) = 12632256.
constexpr const char* kLightGrey = "12632256";

QString timeHint(const MonitorWindow& w, int /*slot*/) {
    // Taken from the figure rather than a clock, so the hint agrees with what the user sees in it.
    // The stopwatch only decides the words around it.
    const QString shown = w.figures[Time]->caption();
    return w.stopwatch().running()
               ? QCoreApplication::translate("monitor::Elements", "Timer is %1 Min.").arg(shown)
               : QCoreApplication::translate("monitor::Elements", "The Time is %1M").arg(shown);
}

QString dateHint(const MonitorWindow& w, int /*slot*/) {
    // The text is translated with its "%1" still in place and filled in afterwards; filled in
    // first, it would match no translation.
    return QCoreApplication::translate("monitor::Elements", "The Date is %1")
        .arg(w.figures[Date]->caption());
}

QString memoryFigureHint(const MonitorWindow& w, int /*slot*/) {
    // Goes by the memory setting and not by the figure's caption.
    return memoryHint(w.settings().memory);
}

QString processHint(const MonitorWindow& w, int /*slot*/) {
    // The number comes from the window's count, not from the caption of the Tasks figure.
    return QCoreApplication::translate("monitor::Elements", "%1 Processes").arg(w.processCount());
}

QString onTopHint(const MonitorWindow& w, int /*slot*/) {
    // Read from the settings at each call, so the hint follows a change of the setting without
    // being told of it.
    return onTopText(w.settings().onTop);
}

QString intervalButtonHint(const MonitorWindow& w, int /*slot*/) {
    return intervalHint(w.settings().updateMs);
}

// The slot picks the same drive in both lists, so it must be a valid index of driveLetters and of
// driveFree; neither access checks it. Captions "C" and "12G" give "C: Has 12G Left".
QString freeSpaceHint(const MonitorWindow& w, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    // Both values go in with one arg() call, which fills the places in a single pass: a "%" sign
    // inside a caption is not taken for another place to fill.
    return QCoreApplication::translate("monitor::Elements", "%1: Has %2 Left")
        .arg(w.driveLetters[i]->caption(), w.driveFree[i]->caption());
}

// For figures without a fourth pop-up command, which stays Command::None. The Time row needs one
// and so writes its PopupDef out in full.
constexpr PopupDef figurePopup(const char* command, Command runs, int commands) {
    return {PopupDef::Kind::Figure, command, runs, commands};
}

} // namespace

QString ElementDef::hintText(const MonitorWindow& window, bool isBar, int slot) const {
    // A hint function wins over the fixed texts, in the tower and the bar alike.
    if (hintOf != nullptr)
        return hintOf(window, slot);
    // The bar falls back to the tower's text when it has none of its own: OptionsButton reads the
    // same in both, while QuitButton names the other program in each. An element without hintOf
    // must set hint, which is null by default.
    return QCoreApplication::translate("monitor::Elements",
                                       isBar && barHint != nullptr ? barHint : hint);
}

// Rows stand in the order of Figure, which indexes this table. That number also numbers the saved
// fonts through fontNumber(), so a changed order would give a figure another one's saved font;
// colours are kept by name instead. The phase, not the row, places a figure in the tick: Tasks
// comes before Mem. Neighbours overlap by 15 twips: in the bar, Time ends at 3360 + 975 = 4335 and
// Date starts at 4320. Time has a font size key of its own, the others share FontSize.
const std::array<FigureDef, FigureCount> ElementTables::figures{{
    {.index = Time,
     .element = {.caption = "Time",
                 .tip =
                     QT_TRANSLATE_NOOP("monitor::Elements",
                                       "Left=Windows Run Time  Right=Timer, Set Time, Properties"),
                 .hintOf = timeHint,
                 .presses = leftOrPopup(Command::RunTime),
                 .helpSection = "time",
                 .popup = {PopupDef::Kind::Figure,
                           QT_TRANSLATE_NOOP("monitor::Elements", "Set Time"), Command::SetTime, 4,
                           Command::ToggleStopwatch},
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Time")},
     .towerPlace = {1440, 0, 975, 255},
     .barPlace = {3360, 0, 975, 255},
     .fonts = {Key::TimeFontSize},
     .foreColour = colourKey("Time", kBlue),
     .backColour = colourKey("TimeBack", kLightGrey),
     .phase = TickPhase::BeforeTitle,
     .tick = &MonitorWindow::tickTime},
    {.index = Date,
     .element = {.caption = "Date",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=Minimize  Right=Set Date, Properties"),
                 .hintOf = dateHint,
                 .presses = leftOrPopup(Command::HideWindow),
                 .helpSection = "date",
                 .popup = figurePopup(QT_TRANSLATE_NOOP("monitor::Elements", "Set Date"),
                                      Command::SetDate, 3),
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Date")},
     .towerPlace = {1440, 240, 975, 255},
     .barPlace = {4320, 0, 975, 255},
     .fonts = {Key::FontSize},
     .foreColour = colourKey("Date", kDarkBlue),
     .backColour = colourKey("DateBack", kLightGrey),
     .phase = TickPhase::BeforeTitle,
     .tick = &MonitorWindow::tickDate},
    {.index = Mem,
     .element = {.caption = "Mem",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=Select Memory Displayed  Right=Properties"),
                 .hintOf = memoryFigureHint,
                 .presses = leftOrPopup(Command::NextMemoryFigure),
                 .helpSection = "memory",
                 .popup = figurePopup(QT_TRANSLATE_NOOP("monitor::Elements", "Show Memory Info"),
                                      Command::None, 2),
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Memory")},
     .towerPlace = {1440, 480, 975, 255},
     .barPlace = {5280, 0, 975, 255},
     .fonts = {Key::FontSize},
     .foreColour = colourKey("Mem", kDarkBlue),
     .backColour = colourKey("MemBack", kLightGrey),
     .phase = TickPhase::AfterGraph,
     .tick = &MonitorWindow::tickMemory},
    {.index = Tasks,
     .element = {.caption = "0",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=Show Running Processes  Right=Properties"),
                 .hintOf = processHint,
                 .presses = leftOrPopup(Command::RunningProcesses),
                 .helpSection = "processes",
                 .popup =
                     figurePopup(QT_TRANSLATE_NOOP("monitor::Elements", "Show Process Details"),
                                 Command::None, 2),
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Processes")},
     .towerPlace = {960, 480, 495, 255},
     .barPlace = {2880, 0, 495, 255},
     .fonts = {Key::FontSize},
     .foreColour = colourKey("Tasks", kDarkBlue),
     .backColour = colourKey("TasksBack", kLightGrey),
     .phase = TickPhase::AfterTitle,
     .tick = &MonitorWindow::tickProcesses},
}};

// A single ElementDef, since there is one graph; no place, font, colour or tick is described here.
// The ProgressBar role does more than name it to a screen reader: ElementAccessible offers a
// value, the percent, to this role only, so another role would silence it. The left button's
// command changes what is drawn, and the right one opens the pop-up with two buttons showing.
const ElementDef ElementTables::graph{
    .caption = "",
    .tip = QT_TRANSLATE_NOOP(
        "monitor::Elements",
        "Left=Toggle Between CPU, FSR, or Dial-Up Graph  Right=Title Bar and Button Settings"),
    .hint = QT_TRANSLATE_NOOP("monitor::Elements", "L=Graph R=TBar/Butns"),
    .barHint = QT_TRANSLATE_NOOP("monitor::Elements",
                                 "L=Toggle CPU or FSR  R=Toggle Title Bar and Buttons"),
    .presses = leftOrPopup(Command::NextGraphSource),
    .helpSection = "graph",
    .popup = {PopupDef::Kind::Graph, QT_TRANSLATE_NOOP("monitor::Elements", "Graph Clicked"),
              Command::None, 2},
    .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Graph"),
    .role = QAccessible::ProgressBar,
};

// Rows stand in the order of CommandButton, which indexes this table; row and column only place
// the button, column 3 at 3 * 240 = 720. Buttons made with onClick() run their command for a
// finished click, the others as soon as the mouse button goes down. The first matching press wins
// and key bits must match exactly: on RestartButton, left with Alt (4) logs off, but left with
// Ctrl and Alt (2 + 4 = 6) finds no row and runs nothing. That button uses all four press rows, so
// a fifth needs a larger array in Presses.
const std::array<ButtonDef, ButtonCount> ElementTables::buttons{{
    {.index = OnTopButton,
     .element = {.caption = "T",
                 .tip =
                     QT_TRANSLATE_NOOP("monitor::Elements", "Click to Toggle Stay On Top Setting"),
                 .hintOf = onTopHint,
                 .presses = onClick(Command::ToggleOnTop),
                 .helpSection = "button-t",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Stay on Top"),
                 .role = QAccessible::PushButton},
     .row = 0,
     .column = 0},
    {.index = ShutDownButton,
     .element = {.caption = "X",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=Shut Down Computer  Right=Forced ShutDown"),
                 .hint = QT_TRANSLATE_NOOP("monitor::Elements", "ShutDown Computer"),
                 .presses = {{{{kLeftButton, kAnyKeys, Command::ShutDown},
                               {kRightButton, kAnyKeys, Command::ForcedShutDown}}}},
                 .helpSection = "button-x",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Shut Down"),
                 .role = QAccessible::PushButton},
     .row = 0,
     .column = 1},
    {.index = RestartButton,
     .element = {.caption = "R",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=ReStart (Alt Re-Logon)  Right=See Reminders"),
                 .hint = QT_TRANSLATE_NOOP("monitor::Elements", "L=Restart R=Reminders"),
                 .barHint = QT_TRANSLATE_NOOP("monitor::Elements",
                                              "L=Restart L+Alt=Log Off/On  R=Reminders"),
                 // Other keys with the left button do nothing.
                 .presses = {{{{kRightButton, kAnyKeys, Command::Reminders},
                               {kLeftButton, kCtrlKey, Command::Reminders},
                               {kLeftButton, 0, Command::Restart},
                               {kLeftButton, kAltKey, Command::LogOff}}}},
                 .helpSection = "button-r",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Restart"),
                 .role = QAccessible::PushButton},
     .row = 0,
     .column = 2},
    {.index = QuitButton,
     .element = {.caption = "Q",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=Quit Pelmo  Right=Switch to PelmoBar"),
                 .barTip = QT_TRANSLATE_NOOP("monitor::Elements",
                                             "Left=Quit PelmoBar  Right=Switch to Pelmo"),
                 .hint = QT_TRANSLATE_NOOP("monitor::Elements", "L=Quit  R=PelmoBar"),
                 .barHint = QT_TRANSLATE_NOOP("monitor::Elements", "L=Quit  R=Pelmo"),
                 .presses = {{{{kLeftButton, kAnyKeys, Command::Quit},
                               {kMiddleButton, kAnyKeys, Command::Quit},
                               {kRightButton, kAnyKeys, Command::SwitchProgram}}}},
                 .helpSection = "button-q",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Quit"),
                 .role = QAccessible::PushButton},
     .row = 0,
     .column = 3},
    {.index = IntervalButton,
     .element = {.caption = "5",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Click to Adjust Pelmo Update Interval"),
                 .hintOf = intervalButtonHint,
                 .presses = onClick(Command::NextInterval),
                 .helpSection = "button-5",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Update Interval"),
                 .role = QAccessible::PushButton},
     .row = 1,
     .column = 0},
    {.index = OptionsButton,
     .element = {.caption = "O",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements", "Click to Change Options"),
                 .hint = QT_TRANSLATE_NOOP("monitor::Elements", "Click Set Options"),
                 .presses = onClick(Command::Options),
                 .helpSection = "button-o",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Options"),
                 .role = QAccessible::PushButton},
     .row = 1,
     .column = 1},
    {.index = FeaturesButton,
     .element = {.caption = "M",
                 .tip = QT_TRANSLATE_NOOP(
                     "monitor::Elements",
                     "Left=Quick Access to More Features  Right=More Info Window"),
                 .hint = QT_TRANSLATE_NOOP("monitor::Elements", "More Features + Info"),
                 .presses = {{{{kLeftButton, kAnyKeys, Command::Features},
                               {kRightButton, kAnyKeys, Command::Info}}}},
                 .helpSection = "button-m",
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "More Features"),
                 .role = QAccessible::PushButton},
     .row = 1,
     .column = 2},
    {.index = SaveButton,
     .element =
         {.caption = "S",
          .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                   "Left= Save Current Settings  Right=Activate Screen Saver Now"),
          .barTip = QT_TRANSLATE_NOOP(
              "monitor::Elements", "Left= Save Current Settings  Right=Activate Screen Saver Now "),
          .hint = QT_TRANSLATE_NOOP("monitor::Elements", "L=Save R=Saver"),
          .presses = {{{{kLeftButton, kAnyKeys, Command::SaveSettings},
                        {kMiddleButton, kAnyKeys, Command::SaveSettings},
                        {kRightButton, kAnyKeys, Command::DeferScreenSaver}}}},
          .helpSection = "button-s",
          .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Save Settings"),
          .role = QAccessible::PushButton},
     .row = 1,
     .column = 3},
}};

// One row serves all slots: the member pointer names the window's list of such elements, and the
// slot picks one from it. Rows stand in the order of SlotPart. The "%1" in a spoken name is for
// the slot's drive letter, as in "Drive C", so a translation has to keep it. An empty optional
// means that nothing is saved for that font or colour, which leaves the letter's to the drive row.
// Both parts open the same drive pop-up; they differ in the left button, which opens a file on the
// free space and the drive report on the letter.
const std::array<SlotPartDef, SlotPartCount> ElementTables::slotParts{{
    {.index = FreeSpacePart,
     .element = {.caption = "FREE",
                 .tip = QT_TRANSLATE_NOOP(
                     "monitor::Elements",
                     "Left=Open a File or Run A Program  Right=Properties and Drive Info"),
                 .hintOf = freeSpaceHint,
                 .presses = leftOrPopup(Command::OpenFile),
                 .helpSection = "drives",
                 .popup = {PopupDef::Kind::Drive,
                           QT_TRANSLATE_NOOP("monitor::Elements", "Show Drive Info"),
                           Command::DriveReport, 3},
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Free on %1")},
     .elements = &MonitorWindow::driveFree,
     .fonts =
         FontKeys{Key::DriveFontSize, Key::DriveFontName, Key::DriveFontBold, Key::DriveFontItalic},
     .foreColour = Key::DriveColour,
     .backColour = Key::DriveBack},
    // Its underline marks a network drive and its colour the free space: the drive row sets them.
    {.index = LetterPart,
     .element = {.caption = "C",
                 .tip = QT_TRANSLATE_NOOP("monitor::Elements",
                                          "Left=Drive Info  Right=Properties and Drive Info"),
                 .hint = QT_TRANSLATE_NOOP("monitor::Elements", "Click and F1 for Help"),
                 .presses = leftOrPopup(Command::DriveReport),
                 .helpSection = "drives",
                 .popup = {PopupDef::Kind::Drive,
                           QT_TRANSLATE_NOOP("monitor::Elements", "Show Drive Info"),
                           Command::DriveReport, 3},
                 .spokenName = QT_TRANSLATE_NOOP("monitor::Elements", "Drive %1"),
                 .role = QAccessible::PushButton},
     .elements = &MonitorWindow::driveLetters,
     .fonts = std::nullopt,
     .foreColour = std::nullopt,
     .backColour = Key::DriveLetterBack},
}};

} // namespace monitor
