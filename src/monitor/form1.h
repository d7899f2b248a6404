#pragma once

#include "monitor/element.h"
#include "monitor/graphelement.h"
#include "monitor/timercontrol.h"
#include "monitor/variant.h"
#include "platform/platform.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>
#include <array>
#include <cstdint>
#include <vector>

namespace reminders {
class FormRemind;
}

namespace monitor {

// The exit commands, each with its own confirmation text.
enum class ExitCommand {
    ShutDown,
    ForcedShutDown,
    RestartButton,
    RestartTray,
    RestartFeatures,
    LogOffButton,
    LogOffTray
};

// The invisible list of the system's drives, and the flag kept in its tag.
struct DriveListControl {
    QStringList list;
    QString tag;
};

// The monitor window: its elements, hidden controls, timers, tray menu and the
// program-wide state every other window reads and writes.
class Form1 : public QWidget {
  public:
    Form1(const platform::Platform& platform, const Variant& variant);
    ~Form1() override;

    const platform::Platform& platform() const { return platform_; }
    const Variant& variant() const { return variant_; }
    QString readSetting(const QString& section, const QString& key, const QString& fallback) const;

    // The caption doubles as the title bar switch: "" means no title bar.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    TwipRect twips() const;
    void setLeftTwips(double left);
    void setTopTwips(double top);
    void setWidthTwips(double width);
    void setHeightTwips(double height);
    int screenWidthTwips() const;
    int screenHeightTwips() const;
    // Where the window's top goes when no place was saved.
    double defaultTopTwips() const;

    int usedSlots() const;

    // Layout
    void sizeForDrives(int n);
    void resetGraphBars();
    void placeGraphBars();
    void toggleTitleBar();
    void setOnTop(bool on);
    bool isOnTop() const;
    // After a drive change only the bottom edge is kept (and the bar's left edge at 0 or more).
    void keepOnScreen(bool afterDriveChange = false);
    // "More", "Less" or "Reset"; false when the height is at its limit.
    bool adjustBarHeight(const QString& choice);

    // Operations of the window's subsystems.
    void placeWindow();
    void hibut();
    void addTrayIcon();
    void loadIconFiles();
    void removeTrayIcon();
    void useWindowIconInTray();
    void monitorTick();
    void sampleDialActivity();
    void startStatistics();
    void initializemodemkeys();
    void loadDialIcons();
    void queryUnload();

    // The graph and dial-up activity.
    void updateGraph();
    std::int8_t checkDialUp();
    // The tray icon takes the record's picture and tip.
    void modifyTrayIcon();

    // The drive row.
    void refreshDriveRow();
    void markFat32(const QString& letter, int slot);
    std::int64_t GetDiskSpace(const QString& root);
    std::int64_t GetDiskSpace32(const QString& root);

    // The reminders window, created hidden on first use.
    reminders::FormRemind& remindWindow();
    bool hasRemindWindow() const { return !formremind_.isNull(); }
    void checkremindtime(int chremint);
    // System actions
    void exitWindows(ExitCommand command);
    void startScreenSaver();
    void deferScreenSaver();
    void runPendingSaver();
    void setTimeDialog();
    void setDateDialog();
    void showWindowsRunTime();
    void toggleStopwatch();

    // The mouse command map
    void nextMemoryFigure();
    void nextGraphSource();
    void nextUpdateInterval();
    void toggleStayOnTop();
    void quitProgram();
    void switchProgram();
    void hideWindow();
    void showWindowNow();

    // The tray icon: 514 is a left click, 517 a right click.
    void trayCallback(int message);
    QAction* trayItem(const char* name) const;
    bool trayShown() const;

    // Windows of later work, opened by the commands above.
    void showElementPopup(Element* element);
    void showOptionsWindow();
    void showFeaturesWindow();
    void showInfoWindow();
    void showSaveSettingsWindow();
    void showDriveReport(const QString& root);
    void opfile(int slot);
    void hangUpDialUp();

    // Elements
    std::array<Element*, 4> it{};
    std::array<Element*, 8> lit{};
    std::vector<Element*> Command2;
    std::vector<Element*> Command3;
    GraphElement* panel3d3 = nullptr;
    Element* Frame1 = nullptr;
    Element* Frame2 = nullptr;
    GraphBars Line1{};

    // Hidden controls
    Element* Label1 = nullptr;
    Element* Command1 = nullptr;
    DriveListControl Drive1;
    TimerControl Timer1;
    TimerControl Timer2;
    QMenu mTray;
    QString helpFile;
    // Command1's four picture slots: the dial-up activity pictures.
    struct {
        QIcon Picture, DisabledPicture, DownPicture, DragIcon;
    } command1Pictures;
    struct {
        QIcon icon;
        QString tip;
    } trayRecord;
    QSystemTrayIcon* trayIcon = nullptr;

    // Window state
    std::int16_t graphMode = 0;
    std::int16_t memMode = 0;
    std::int8_t trayDial = 0;
    bool warnExit = false;
    std::int8_t remindInterval = 0;
    std::int8_t winVersion = 0;
    std::int16_t stopwatchOn = 0;
    std::int32_t stopwatchStart = 0;
    std::int16_t saverPending = 0;
    std::int16_t tickCount = 0;
    std::int8_t stopwatchTicks = 0;
    std::int8_t dialConnected = 0;
    std::int32_t lastDialSpeed = 0;
    // Byte totals pass 2^31 on a modern link, so they are kept in 64 bits.
    std::int64_t lastBytesRecvd = 0;
    std::int64_t lastBytesXmit = 0;
    std::uint8_t speedTipCount = 0;
    std::vector<QIcon> dialIcons;
    // When the automatic reminder check last searched; empty until its first search.
    QString lastCheckHour;
    QString lastCheckMinute;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void wireMouse();
    void wireHints();
    void wireTrayMenu();
    void markSlots(int n);
    int visibleSlots() const;
    void moveSlot(int k, int top, int letterLeft, int freeLeft);
    void hideTowerButtons();
    void showTowerButtons();
    void shiftBar();

    void showStopwatch();
    void showMemoryFigure();
    void showFreeSpace(std::size_t slot, std::int64_t bytes);
    void graphCpu();
    void graphDialUp();
    void graphFreeResources();
    void setBar(std::size_t i, int y1);
    int graphTopAt(double percentFree) const;

    Element* addElement(QWidget* parent, const QString& caption, std::uint32_t fore,
                        const TwipRect& where, const QString& tip = {});
    void createElements();
    void createTrayMenu();
    void applyWindowFlags();

    platform::Platform platform_;
    const Variant& variant_;
    QString caption_;
    TwipRect window_;
    bool onTop_ = false;
    bool ticking_ = false;
    bool minimisedForLack_ = false;
    QPointer<reminders::FormRemind> formremind_;
};

// The next update interval in seconds after one of x seconds.
int nextIntervalSeconds(double seconds);
// The update button's hint for an interval.
QString intervalHint(int ms);
// The update button's caption: the interval in seconds ("2.5"), or "H" above 9 seconds.
QString intervalCaption(int ms);
// The run-time message for the milliseconds since the machine started.
QString runTimeText(std::uint32_t msSinceBoot);
// Entered times and dates as the set-time and set-date prompts accept them; invalid if not.
QTime readTimeOfDay(const QString& text);
QDate readDate(const QString& text, int thisYear);

// The stopwatch reading of a number of seconds: "0:59", "1:00", "100:00".
QString stopwatchText(std::int64_t seconds);
// The free-memory figure: "M 0K", "512B", "7812K".
QString freeMemoryText(std::uint64_t bytes);
// The free-space text of a drive slot and its letter colour.
struct FreeSpaceClass {
    QString text;
    std::uint32_t colour;
};
FreeSpaceClass freeSpaceClass(std::int64_t bytes);

} // namespace monitor
