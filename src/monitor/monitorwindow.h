#pragma once

#include "actions/systemactions.h"
#include "monitor/dialupactivity.h"
#include "monitor/driverow.h"
#include "monitor/element.h"
#include "monitor/elements.h"
#include "monitor/graph.h"
#include "monitor/graphelement.h"
#include "monitor/graphstate.h"
#include "monitor/monitorsettings.h"
#include "monitor/ondemandwindow.h"
#include "monitor/roles.h"
#include "monitor/stopwatch.h"
#include "monitor/timercontrol.h"
#include "monitor/tray.h"
#include "monitor/variant.h"
#include "monitor/windowflags.h"
#include "platform/platform.h"
#include "reminders/remindschedule.h"
#include "text/datetimepattern.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace reminders {
class RemindersWindow;
}

namespace monitor {

using actions::ExitCommand;

// The monitor window: its elements, timers and tray menu, and the program-wide state every
// other window reads through this class and changes through its commands.
class MonitorWindow final : public QWidget,
                            public FeaturesHost,
                            public InfoHost,
                            public OptionsWindowsHost {
  public:
    using BarHeight = monitor::BarHeight;
    using PlacedElement = monitor::PlacedElement;

    MonitorWindow(const platform::Platform& platform, const Variant& variant);
    ~MonitorWindow() override;
    MonitorWindow(const MonitorWindow&) = delete;
    MonitorWindow& operator=(const MonitorWindow&) = delete;

    QWidget& hostWindow() override { return *this; }
    const platform::Platform& platform() const override { return platform_; }
    const Variant& variant() const override { return variant_; }

    // The caption doubles as the title bar switch: "" means no title bar.
    QString caption() const override { return caption_; }
    bool hasTitleBar() const override { return !caption_.isEmpty(); }
    void setCaption(const QString& caption) override;

    // The window's place and size: those of its inside, below any title bar.
    TwipRect twips() const override { return window_; }
    TwipRect buttonRowTwips() const override;
    // With the frame the window manager draws around it.
    TwipRect outerTwips() const override;
    // The screen the window stands on (or the nearest), in twips of the whole desktop.
    TwipRect screenTwips() const override;
    double dotsPerInch() const override;
    void setLeftTwips(double left);
    void setTopTwips(double top);
    void setHeightTwips(double height);
    int screenWidthTwips() const;
    int screenHeightTwips() const;
    // Where the window's top goes when no place was saved.
    double defaultTopTwips() const;

    // State, each part behind its own type.
    const WindowFlags& flags() const override { return flags_; }
    const DriveSlots& drives() const override { return driveRow_.driveSlots(); }
    const Stopwatch& stopwatch() const override { return stopwatch_; }
    int usedSlots() const override { return drives().used(); }
    Element& figure(Figure f) const override { return *figures[f]; }
    Element& slotElement(SlotPart part, int slot) const override;
    // The root of the drive in a used slot: "C:\\".
    QString driveRoot(int slot) const { return drives()[slot].letter + QStringLiteral(":\\"); }
    // The running processes the last tick counted, as the process figure shows them.
    std::int16_t processCount() const override { return processCount_; }

    // The user's choices. changeSettings applies the refresh interval (the tick runs every
    // second instead while the stopwatch runs or a screen saver start waits) and stay on top;
    // the others are read where they are used. The graph's source and the tray's dial-up
    // indicator are only stored: changeGraph also switches what they show while running.
    const MonitorSettings& settings() const override { return settings_; }
    void changeSettings(const MonitorSettings& s) override;
    // Switches the graph and the tray's dial-up indicator while running: a flat graph, the
    // program's own tray icon, and the dial-up statistics when either needs them.
    void changeGraph(GraphSource s, bool trayShowsDialUp) override;
    // 95, 98 (or a later one of that family), 2 for the business family, 3 for the old one.
    std::int8_t winVersion() const override { return winVersion_; }
    void setWinVersion(std::int8_t v) { winVersion_ = v; }
    // Shows these drives in slots 0.. (at most the window's slot count) and hides the rest.
    void setDrives(std::vector<DriveSlot> list);
    // The system's drives as the Options and information windows list them: "c: [/]".
    const QStringList& driveList() const override { return systemDrives_; }
    void readDriveList() override;
    // Why the stored settings could not be read at start, so the window runs on its defaults;
    // empty when they were read. A save asks before it writes the defaults over them.
    const QString& settingsUnreadAtStart() const override { return settingsUnread_; }
    void setSettingsUnreadAtStart(QString why) override { settingsUnread_ = std::move(why); }
    QString helpFile() const override { return helpFile_; }
    void setHelpFile(const QString& path) { helpFile_ = path; }
    // F1 in another window of the program opens the help at that window's section.
    void addHelpKey(QWidget& window, const QString& section) override;

    // Layout
    // Shows these drives and lays the window out for them, its bottom edge kept on the screen.
    void changeDrives(std::vector<DriveSlot> list) override;
    void resetGraphBars();
    void toggleTitleBar() override;
    // At start the whole window, with its frame, is brought onto the screen. After a drive
    // change only the bottom edge is kept (and the bar's left edge at 0 or more).
    void keepOnScreen(bool afterDriveChange = false);
    // False when the height is at its limit.
    bool adjustBarHeight(BarHeight change) override;
    // Every element's height, in twips: the bar's stored height.
    void setElementHeights(int height);
    // The graph's bars stand on the foot of its field, after its height changed.
    void standBarsOnFoot();

    // Operations of the window's subsystems.
    // The two halves of placing the window: the size before the window is shown, so that it is
    // mapped at that size and its first frame drawn once; the top once it is shown, since a stored
    // place is that of the window's inside, which only a framed window can be given.
    void sizeWindow();
    void placeDefaultTop();
    void toggleButtons() override;
    void addTrayIcon();
    // The window's picture (pelmo.ico in the program folder, else the built-in one) and the
    // tray's activity pictures the user put there.
    void loadIconFiles();
    void useWindowIconInTray();
    void monitorTick();
    // The load step's tick: the window it has just shown is first painted with every figure.
    void firstTick();
    void sampleDialActivity();
    void startStatistics();
    void primeDialUpCounters();
    void loadDialIcons();

    // The graph and dial-up activity.
    void updateGraph();
    std::int8_t checkDialUp();

    // The drive row.
    void refreshDriveRow() { driveRow_.refresh(graph_.state().tickCount()); }
    void markFat32(int slot) { driveRow_.markFat32(slot); }

    // The reminders window, made hidden on first use and gone once closed.
    reminders::RemindersWindow& remindWindow();
    void closeRemindWindow() override;
    void checkReminders(int intervalMinutes);

    // System actions
    void exitWindows(ExitCommand command);
    void startScreenSaver();
    void deferScreenSaver();
    void setTimeDialog();
    void setDateDialog();
    void showWindowsRunTime();
    void toggleStopwatch();

    // Commands of the mouse map that other windows run too.
    void hideWindow();
    void showWindowNow();
    void showRunningProcesses();

    // Runs a command of the element table or the tray menu; the element and the drive slot are
    // those pressed, where a press runs it.
    void run(Command command, Element* pressed, std::optional<int> slot) override;
    // The element's row; null for one not in the table (the button rows).
    const PlacedElement* placed(const Element* e) const override;

    // The tray icon's messages (TrayMessage).
    void trayCallback(int message);

    // The windows above the monitor, which the program connects at start; a command whose
    // window is not connected does nothing.
    struct Windows {
        std::function<void(Element*)> elementPopup;
        std::function<void()> options;
        std::function<void()> features;
        std::function<void()> info;
        std::function<void()> saveSettings;
        std::function<void(const QString& root)> driveReport;
        // In the folder of that drive slot; without one, or for a slot not in use, at the root.
        std::function<void(std::optional<int> slot)> openFile;
        std::function<void()> hangUp;
    };
    void connectWindows(Windows windows) { windows_ = std::move(windows); }

    // The commands that open those windows.
    void showElementPopup(Element* element);
    void showInfoWindow();
    void showDriveReport(const QString& root);
    void openFileOrProgram(std::optional<int> slot);
    void hangUpDialUp();

    // The elements, public since other windows set their fonts and colours. driveLetters[i] and
    // driveFree[i] show the letter and the free space of drive slot i; the two button rows hold
    // buttons[0..3] and buttons[4..7].
    std::array<Element*, FigureCount> figures{};
    std::array<Element*, ButtonCount> buttons{};
    std::vector<Element*> driveFree;
    std::vector<Element*> driveLetters;
    GraphElement* graphView = nullptr;
    Element* firstButtonRow = nullptr;
    Element* secondButtonRow = nullptr;

    // The tick, and the sampling of dial-up activity.
    TimerControl tickTimer;
    TimerControl dialSampleTimer;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab passes over buttons moved out of sight.
    bool focusNextPrevChild(bool next) override;

  private:
    // The figures' tick code, which the element table names.
    friend struct ElementTables;
    // What the tests reach beyond the face other windows use (tests/widget/seam.h).
    friend class MonitorWindowSeam;
    const GraphState& graph() const { return graph_.state(); }
    const DialUpActivity& dialUp() const { return dialUp_; }
    bool hasRemindWindow() const;
    bool saverPending() const { return saverPending_; }
    // Sizes the window for its drives, then gives it the default top where none is stored.
    void placeWindow();
    bool tickTime();
    bool tickDate();
    bool tickProcesses();
    bool tickMemory();
    bool tickFigures(TickPhase phase);

    // Commands and steps only the window itself runs.
    void setWidthTwips(double width);
    // Opens the help file in the desktop's browser at the section of the element last pointed
    // at or pressed (F1).
    void showHelp();
    // Opens the help file at one of its sections.
    void showHelpAt(const QString& section);
    void sizeForDrives(int n);
    void placeGraphBars();
    // Names the settings files the store has set aside since the last time, once each.
    void tellSetAsideSettings();
    void queryUnload();
    void runPendingSaver();
    void nextMemoryFigure();
    void nextGraphSource();
    void nextUpdateInterval();
    void toggleStayOnTop();
    void quitProgram();
    void switchProgram();
    void showOptionsWindow();
    void showFeaturesWindow();
    void showSaveSettingsWindow();

    void placeInside();
    void wire(const PlacedElement& p);
    void watchHelpTopics();
    QString helpSection(const Element* e) const;
    void wireTrayMenu();
    void markSlots(int n);
    void countToGraphColumn();
    void hideTowerButtons();
    void showTowerButtons();
    void shiftBar();
    std::vector<Element*> allElements() const;

    void showStopwatch();
    void showMemoryFigure();
    void letEventsRunUnpainted();
    void paintTickChanges();
    void applyTickInterval();
    void applyOnTop();
    void graphDialUp();

    Element* addElement(QWidget* parent, const QString& caption, std::uint32_t fore,
                        const TwipRect& where, const QString& tip = {});
    Element* addElement(QWidget* parent, const ElementDef& def, std::uint32_t fore,
                        const TwipRect& where, int index);
    void createElements();
    // The keyboard and a screen reader: every element in Tab's order (the first button row, the
    // figures, the drives, the second row), named and given its role and hint.
    void setUpKeyboard();
    // The tray menu, opened from the window by F10 (or the menu key where nothing has the focus).
    bool popUpTrayMenuByKey(const QKeyEvent& key);
    void applyWindowFlags();

    platform::Platform platform_;
    const Variant& variant_;
    // Every element of the table, in the order they were made.
    std::vector<PlacedElement> elements_;
    // The fields' glyph tables, shared by every field of the window.
    std::shared_ptr<CaptionFonts> captionFonts_ = std::make_shared<CaptionFonts>();
    Windows windows_;
    actions::SystemActions actions_;
    QString caption_;
    TwipRect window_;

    WindowFlags flags_;
    Graph graph_;
    DriveRow driveRow_;
    DialUpActivity dialUp_;
    Stopwatch stopwatch_;
    reminders::RemindSchedule remindSchedule_;
    reminders::DueWatch dueWatch_;

    MonitorSettings settings_;
    std::int16_t processCount_ = 0;
    // The clock's reading the tick shows.
    QDateTime tickTime_;
    text::DateTimeText timeText_;
    text::DateTimeText dateText_;
    std::int8_t winVersion_ = 0;
    // A screen saver start waits for the next tick.
    bool saverPending_ = false;

    // The system's drives, as driveList() gives them.
    QStringList systemDrives_;
    QString settingsUnread_;
    QString helpFile_;
    // The element whose help F1 shows.
    QPointer<Element> helpTopic_;
    Tray tray_;
    OnDemandWindow<reminders::RemindersWindow> remindersWindow_;

    bool ticking_ = false;
    bool yieldInTick_ = true;
    bool minimisedForLack_ = false;
};

} // namespace monitor
