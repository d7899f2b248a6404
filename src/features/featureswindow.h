#pragma once

#include "monitor/roles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <array>

namespace features {

// The buttons, by their index in the features window; 2 is not used.
enum FeatureButton : std::size_t {
    RunProgramButton = 0,
    LogOffButton = 1,
    ProcessesButton = 3,
    SetTimeButton = 4,
    RebootButton = 5,
    SetDateButton = 6,
    MinimizeButton = 7,
    RunTimeButton = 8,
    InfoButton = 9,
    CloseButton = 10,
    TimerButton = 11,
    SaverButton = 12,
    RemindersButton = 13,
    FeatureButtonCount
};

// The features window, centred on the screen: twelve of the monitor's commands as large
// buttons and one to close. It closes after any button.
class FeaturesWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(features::FeaturesWindow)

  public:
    explicit FeaturesWindow(monitor::FeaturesHost& host);
    QPushButton* button(FeatureButton b) const { return buttons_[b]; }

  private:
    void placeButtons();
    void press(FeatureButton b);
    void runCommand(FeatureButton b);

    monitor::FeaturesHost& host_;
    std::array<QPushButton*, FeatureButtonCount> buttons_{};
};

} // namespace features
