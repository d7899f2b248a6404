#pragma once

#include "monitor/geometry.h"
#include "settings/schema.h"

#include <array>
#include <cstddef>

namespace monitor {

// The figures, as indices of MonitorWindow::figures and of kFigures.
enum Figure : std::size_t { Time, Date, Mem, Tasks };

// One figure of the monitor window: what the window, its help, its properties pop-up, the load
// step, Save Settings and Options know of it. Its paint and tick code, its press command and
// its hover hint are its own.
struct FigureDef {
    Figure index;
    const char* caption; // until the first tick
    TwipRect towerPlace;
    TwipRect barPlace;
    // Its font keys are numbered by its index; its size has a row of its own.
    settings::Key fontSize;
    settings::Key foreColour;
    settings::Key backColour;
    const char* tip;
    const char* helpSection;
    // The properties pop-up's own command and how many of its commands the figure has.
    const char* popupCommand;
    int popupCommands;

    const TwipRect& place(bool isBar) const { return isBar ? barPlace : towerPlace; }
    int fontNumber() const { return static_cast<int>(index); }
};

inline constexpr std::array<FigureDef, 4> kFigures{{
    {.index = Time,
     .caption = "Time",
     .towerPlace = {1440, 0, 975, 255},
     .barPlace = {3360, 0, 975, 255},
     .fontSize = settings::Key::TimeFontSize,
     .foreColour = settings::Key::TimeColour,
     .backColour = settings::Key::TimeBack,
     .tip = "Left=Windows Run Time  Right=Timer, Set Time, Properties",
     .helpSection = "time",
     .popupCommand = "Set Time",
     .popupCommands = 4},
    {.index = Date,
     .caption = "Date",
     .towerPlace = {1440, 240, 975, 255},
     .barPlace = {4320, 0, 975, 255},
     .fontSize = settings::Key::FontSize,
     .foreColour = settings::Key::DateColour,
     .backColour = settings::Key::DateBack,
     .tip = "Left=Minimize  Right=Set Date, Properties",
     .helpSection = "date",
     .popupCommand = "Set Date",
     .popupCommands = 3},
    {.index = Mem,
     .caption = "Mem",
     .towerPlace = {1440, 480, 975, 255},
     .barPlace = {5280, 0, 975, 255},
     .fontSize = settings::Key::FontSize,
     .foreColour = settings::Key::MemColour,
     .backColour = settings::Key::MemBack,
     .tip = "Left=Select Memory Displayed  Right=Properties",
     .helpSection = "memory",
     .popupCommand = "Show Memory Info",
     .popupCommands = 2},
    {.index = Tasks,
     .caption = "0",
     .towerPlace = {960, 480, 495, 255},
     .barPlace = {2880, 0, 495, 255},
     .fontSize = settings::Key::FontSize,
     .foreColour = settings::Key::TasksColour,
     .backColour = settings::Key::TasksBack,
     .tip = "Left=Show Running Processes  Right=Properties",
     .helpSection = "processes",
     .popupCommand = "Show Process Details",
     .popupCommands = 2},
}};

constexpr bool figuresFollowTheirIndex() {
    for (std::size_t i = 0; i < kFigures.size(); ++i) {
        if (kFigures[i].index != i)
            return false;
    }
    return true;
}
static_assert(figuresFollowTheirIndex(), "kFigures rows must follow the order of Figure");

} // namespace monitor
