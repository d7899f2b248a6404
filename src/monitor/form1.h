#pragma once

#include "monitor/element.h"
#include "monitor/graphelement.h"
#include "monitor/timercontrol.h"
#include "monitor/variant.h"
#include "platform/platform.h"

#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace monitor {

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

    void setOnTop(bool on);
    bool isOnTop() const;
    int usedSlots() const;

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

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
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
};

} // namespace monitor
