#pragma once

#include "monitor/form1.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <array>

namespace features {

// Command3d1(i): the buttons by their design index; index 2 is not used.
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

// The features window: twelve of the monitor's commands as large buttons and one to close.
// It closes (and is destroyed) after any button.
class MForm : public QDialog {
  public:
    explicit MForm(monitor::Form1& form);
    QPushButton* button(FeatureButton b) const { return Command3d1[b]; }

  private:
    void press(FeatureButton b);
    void runCommand(FeatureButton b);

    monitor::Form1& form_;
    std::array<QPushButton*, FeatureButtonCount> Command3d1{};
};

// Brings the open features window forward, or opens a new one centred on the screen.
void showFeatures(monitor::Form1& form, QPointer<MForm>& window);

} // namespace features
