#pragma once

#include "monitor/form1.h"
#include "options/form3layout.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace options {

// The Options window: five pages of choices, each group applied to the running monitor by its
// own "Change" button. Only the start-up entry, "Net"/"Enabled" and the font and colour resets
// write to the store; the rest is saved through the Save Settings window.
class Form3 : public QWidget {
  public:
    // Command1's indices: the page buttons, and "Save".
    enum PageButton : std::size_t { DrivesPage, Page1, Page2, Page3, SaveButton, RemindPage };
    enum Page : std::size_t { Drives, Timing, StartUp, Display, Reminders };
    enum WarnAndGraph : std::size_t { WarnYes, WarnNo, GraphCpu, GraphFsr, GraphDialUp };
    enum StartChoice : std::size_t { StartPelmo, StartPelmoBar, StartNone };

    Form3(monitor::Form1& form, std::function<void()> openSaveSettings);

    Page page() const { return page_; }
    void showPage(Page p);

    std::array<QPushButton*, 6> Command1{};
    std::array<QGroupBox*, 5> Frame1{};
    QPushButton* Command3d8 = nullptr;
    // Drives
    QListWidget* List3 = nullptr;
    QListWidget* List2 = nullptr;
    QCheckBox* Check3d1 = nullptr;
    QPushButton* Command3d3 = nullptr;
    // Update seconds, memory figure, stay on top
    std::array<QRadioButton*, 10> Option3d1{};
    QPushButton* Command3d6 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QPushButton* Command4 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QPushButton* Command5 = nullptr;
    // Bar height (the bar only), start-up entry, exit warning
    std::array<QRadioButton*, 3> Option3{};
    QPushButton* Command6 = nullptr;
    std::array<QRadioButton*, 3> Option6{};
    QPushButton* Command9 = nullptr;
    std::array<QRadioButton*, 5> option3d2{};
    QPushButton* command3d7 = nullptr;
    // Time and date, resets, graph
    std::array<QRadioButton*, 2> Option4{};
    QPushButton* Command7 = nullptr;
    std::array<QRadioButton*, 2> Option5{};
    QPushButton* Command8 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command3d2 = nullptr;
    // Reminders
    std::array<QRadioButton*, 6> Option7{};
    QPushButton* Command13 = nullptr;

  private:
    void createPageButtons();
    void createDrivesPage();
    void createTimingPage();
    void createStartUpPage();
    void createDisplayPage();
    void createRemindersPage();
    void load();
    void loadDriveLists();

    void changeDrives();
    void changeUpdateSeconds();
    void changeMemoryFigure();
    void changeOnTop();
    void changeBarHeight();
    void changeStartUp();
    void changeWarnExit();
    void changeGraph();
    void changeReminders();
    void resetFonts();
    void resetColours();
    void netBoxClicked();

    bool refuseDriveChange(int selected);
    QString programStoreName() const;

    monitor::Form1& f_;
    const Form3Layout& layout_;
    std::function<void()> openSaveSettings_;
    Page page_ = Drives;
};

} // namespace options
