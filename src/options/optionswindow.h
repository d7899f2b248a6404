#pragma once

#include "monitor/roles.h"
#include "options/optionslayout.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class QGroupBox;

namespace options {

// The Options window: five pages of choices, each group applied to the running monitor by its
// own "Change" button. Only the start-up entry, "Net"/"Enabled" and the font and colour resets
// write to the store; the rest is saved through the Save Settings window.
class OptionsWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(options::OptionsWindow)

  public:
    // The pages, as indices of pages and pageButtons.
    enum Page : std::size_t { Drives, Timing, StartUp, Display, Reminders };
    enum WarnAndGraph : std::size_t { WarnYes, WarnNo, GraphCpu, GraphFsr, GraphDialUp };
    enum StartChoice : std::size_t { StartPelmo, StartPelmoBar, StartNone };

    OptionsWindow(monitor::OptionsHost& form, std::function<void()> openSaveSettings);

    Page page() const { return page_; }
    void showPage(Page p);

    std::array<QPushButton*, 5> pageButtons{};
    QPushButton* saveButton = nullptr;
    std::array<QGroupBox*, 5> pages{};
    QPushButton* closeButton = nullptr;
    // Drives
    QListWidget* localDrives = nullptr;
    QListWidget* networkDrives = nullptr;
    QCheckBox* disableNetBox = nullptr;
    QPushButton* drivesChangeButton = nullptr;
    // Update seconds, memory figure, stay on top
    std::array<QRadioButton*, 10> updateChoices{};
    QPushButton* updateChangeButton = nullptr;
    std::array<QRadioButton*, 4> memoryChoices{};
    QPushButton* memoryChangeButton = nullptr;
    std::array<QRadioButton*, 2> onTopChoices{};
    QPushButton* onTopChangeButton = nullptr;
    // Bar height (the bar only), start-up entry, exit warning
    std::array<QRadioButton*, 3> barHeightChoices{};
    QPushButton* barHeightChangeButton = nullptr;
    std::array<QRadioButton*, 3> startUpChoices{};
    QPushButton* startUpChangeButton = nullptr;
    std::array<QRadioButton*, 5> warnAndGraphChoices{};
    QPushButton* warnChangeButton = nullptr;
    // Time and date, resets, graph
    std::array<QRadioButton*, 2> clockChoices{};
    QPushButton* clockChangeButton = nullptr;
    std::array<QRadioButton*, 2> dateChoices{};
    QPushButton* dateChangeButton = nullptr;
    QPushButton* resetFontsButton = nullptr;
    QPushButton* resetColoursButton = nullptr;
    QCheckBox* trayDialBox = nullptr;
    QPushButton* graphChangeButton = nullptr;
    // Reminders
    std::array<QRadioButton*, 6> remindChoices{};
    QPushButton* remindChangeButton = nullptr;

  private:
    // One page: its button's caption, width and tip, and what makes its controls.
    struct PageDef {
        Page page;
        const char* caption;
        int buttonWidth;
        const char* tip;
        void (OptionsWindow::*create)();
    };
    static const std::array<PageDef, 5>& pageTable();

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

    monitor::OptionsHost& f_;
    const OptionsLayout& layout_;
    std::function<void()> openSaveSettings_;
    Page page_ = Drives;
};

} // namespace options
