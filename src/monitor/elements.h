#pragma once

#include "monitor/command.h"
#include "monitor/geometry.h"
#include "settings/schema.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace monitor {

class Element;
class MonitorWindow;

// The figures, as indices of MonitorWindow::figures and of kFigures.
enum Figure : std::size_t { Time, Date, Mem, Tasks, FigureCount };

// The one-letter buttons, as indices of MonitorWindow::buttons and of kButtons: T X R Q in the
// first button row, 5 O M S in the second.
enum CommandButton : std::size_t {
    OnTopButton,
    ShutDownButton,
    RestartButton,
    QuitButton,
    IntervalButton,
    OptionsButton,
    FeaturesButton,
    SaveButton,
    ButtonCount
};

// Mouse presses as the command map reads them: button 1 left, 2 right, 4 middle; key bits
// 1 Shift, 2 Ctrl, 4 Alt.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;
inline constexpr int kAnyKeys = -1;

struct Press {
    int button = 0; // 0 ends the list
    int keys = kAnyKeys;
    Command command = Command::None;
};

// What the element's presses run, the first matching row winning; a click (the left or the right
// button went down and up on the element) runs `click`.
struct Presses {
    std::array<Press, 4> rows{};
    Command click = Command::None;

    Command find(int button, int keys) const {
        for (const Press& p : rows) {
            if (p.button == button && (p.keys == kAnyKeys || p.keys == keys))
                return p.command;
        }
        return Command::None;
    }
};

// The left button runs the element's command, the right one opens its pop-up.
constexpr Presses leftOrPopup(Command left) {
    return {{{{kLeftButton, kAnyKeys, left}, {kRightButton, kAnyKeys, Command::Popup}}}};
}
constexpr Presses onClick(Command c) {
    return {{}, c};
}

// The properties pop-up an element opens (a right press): which kind, the caption and command of
// its own button, how many of its buttons show, and its fourth button's command.
struct PopupDef {
    enum class Kind { None, Figure, Graph, Drive };
    Kind kind = Kind::None;
    const char* command = nullptr;
    Command runs = Command::None;
    int commands = 0;
    Command fourth = Command::None;
};

// A hover hint made from the window's state; an empty one leaves the title bar alone.
using HintOf = QString (*)(const MonitorWindow& window, int slot);

// One element as the user meets it. Texts are the tower's; the bar's where they differ.
struct ElementDef {
    const char* caption = "";
    const char* tip = "";
    const char* barTip = nullptr;
    const char* hint = nullptr;
    const char* barHint = nullptr;
    HintOf hintOf = nullptr; // instead of the fixed hint
    Presses presses{};
    const char* helpSection = "";
    PopupDef popup{};
    // What a screen reader calls it and what it is; "%1" in the name is the slot's drive letter.
    const char* spokenName = "";
    QAccessible::Role role = QAccessible::StaticText;

    QString tipText(bool isBar) const {
        return QCoreApplication::translate("monitor::Elements",
                                           isBar && barTip != nullptr ? barTip : tip);
    }
    QString hintText(const MonitorWindow& window, bool isBar, int slot) const;
};

// What a figure's tick code does with it, in the order the tick runs the steps; false ends the
// tick there.
enum class TickPhase { BeforeTitle, AfterTitle, AfterGraph };
using FigureTick = bool (MonitorWindow::*)();

// The keys of an element's saved font, numbered by the figure or the slot.
struct FontKeys {
    settings::Key size;
    settings::Key name = settings::Key::FontName;
    settings::Key bold = settings::Key::FontBold;
    settings::Key italic = settings::Key::FontItalic;
};

// One figure of the monitor window.
struct FigureDef {
    Figure index;
    ElementDef element;
    TwipRect towerPlace;
    TwipRect barPlace;
    FontKeys fonts;
    // Its own colour keys, saved under Colors2.
    settings::SettingDef foreColour;
    settings::SettingDef backColour;
    TickPhase phase;
    FigureTick tick;

    const TwipRect& place(bool isBar) const { return isBar ? barPlace : towerPlace; }
    int fontNumber() const { return static_cast<int>(index); }
};

// One of the one-letter buttons, at `column` of its button row.
struct ButtonDef {
    CommandButton index;
    ElementDef element;
    int row;
    int column;

    TwipRect place() const { return {240 * column, 0, 255, 255}; }
};

// The two elements of a drive slot, as indices of kSlotParts: the free space, then the letter.
enum SlotPart : std::size_t { FreeSpacePart, LetterPart, SlotPartCount };

// One of the two elements of a drive slot; the slots' places are the variant's. Its saved
// font and colours, where it keeps them, are numbered by the slot.
struct SlotPartDef {
    SlotPart index;
    ElementDef element;
    // The window's elements of this part, by slot.
    std::vector<Element*> MonitorWindow::*elements;
    std::optional<FontKeys> fonts;
    std::optional<settings::Key> foreColour;
    std::optional<settings::Key> backColour;
};

// The tables, whose rows are in monitor/elementrows.cpp; they may name the window's figure code.
struct ElementTables {
    static const std::array<FigureDef, FigureCount> figures;
    static const std::array<ButtonDef, ButtonCount> buttons;
    static const ElementDef graph;
    static const std::array<SlotPartDef, SlotPartCount> slotParts;
};

inline const std::array<FigureDef, FigureCount>& kFigures = ElementTables::figures;
inline const std::array<ButtonDef, ButtonCount>& kButtons = ElementTables::buttons;
inline const std::array<SlotPartDef, SlotPartCount>& kSlotParts = ElementTables::slotParts;

} // namespace monitor
