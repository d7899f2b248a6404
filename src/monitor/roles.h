#pragma once

#include "monitor/command.h"
#include "monitor/elements.h"
#include "monitor/geometry.h"
#include "monitor/monitorsettings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace platform {
struct Platform;
}

namespace monitor {

class DriveSlots;
class Element;
class Stopwatch;
class WindowFlags;
struct DriveSlot;
struct Variant;

// An element of the window, with its row of the element table and its index in its array (a
// slot's elements their drive slot, the graph 1).
struct PlacedElement {
    Element* widget;
    const ElementDef* def;
    int index;
};

// A step of the bar's height up or down, or back to the standard height.
enum class BarHeight { More, Less, Reset };

// The part of the monitor window every window above it may use: the platform and variant it
// runs on, the user's choices, F1 in another window, and the commands of the element table and
// the tray menu. The roles below share it as a virtual base, so the window is one MonitorHost.
class MonitorHost {
  public:
    virtual const platform::Platform& platform() const = 0;
    virtual const Variant& variant() const = 0;
    virtual const MonitorSettings& settings() const = 0;
    // F1 in that window opens the help at this section.
    virtual void addHelpKey(QWidget& window, const QString& section) = 0;
    // A command; the element and the drive slot are those pressed, where a press runs it.
    virtual void run(Command command, Element* pressed, std::optional<int> slot) = 0;

  protected:
    // A role is never deleted through itself: the window owns its own life.
    ~MonitorHost() = default;
};

// What the features window needs besides: the window it belongs to and the stopwatch its timer
// button names.
class FeaturesHost : public virtual MonitorHost {
  public:
    virtual QWidget& hostWindow() = 0;
    virtual const Stopwatch& stopwatch() const = 0;

  protected:
    ~FeaturesHost() = default;
};

// What the information windows show of the monitor besides: the processes the last tick counted,
// the system family, and the clock's and date's forms.
class InfoHost : public virtual MonitorHost {
  public:
    virtual std::int16_t processCount() const = 0;
    virtual std::int8_t winVersion() const = 0;

  protected:
    ~InfoHost() = default;
};

// The elements whose fonts and colours the Options resets and Save Settings keeps.
class ElementsHost : public virtual MonitorHost {
  public:
    virtual Element& figure(Figure f) const = 0;
    // That part of a used drive slot.
    virtual Element& slotElement(SlotPart part, int slot) const = 0;
    virtual const DriveSlots& drives() const = 0;
    virtual int usedSlots() const = 0;

  protected:
    ~ElementsHost() = default;
};

// What the element pop-up needs besides: where the window stands, the graph's two switches
// and the row of the element pressed.
class PopupHost : public virtual MonitorHost {
  public:
    // With the frame the window manager draws around it, and the screen it stands on.
    virtual TwipRect outerTwips() const = 0;
    virtual TwipRect screenTwips() const = 0;
    // The dots per inch of that screen, which a font's size in points is measured in.
    virtual double dotsPerInch() const = 0;
    virtual bool hasTitleBar() const = 0;
    virtual const WindowFlags& flags() const = 0;
    virtual const Stopwatch& stopwatch() const = 0;
    virtual void toggleTitleBar() = 0;
    virtual void toggleButtons() = 0;
    // The element's row; null for one not in the table.
    virtual const PlacedElement* placed(const Element* e) const = 0;

  protected:
    ~PopupHost() = default;
};

// What Save Settings needs besides: the caption, the window's place, and whether the stored
// settings were read at start.
class SaveSettingsHost : public virtual ElementsHost {
  public:
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    // The window's inside, and the first button row's place, whose height is the frame's.
    virtual TwipRect twips() const = 0;
    virtual TwipRect buttonRowTwips() const = 0;
    virtual const QString& settingsUnreadAtStart() const = 0;
    virtual void setSettingsUnreadAtStart(QString why) = 0;
    virtual QString helpFile() const = 0;

  protected:
    ~SaveSettingsHost() = default;
};

// What the Options window needs besides: the settings' change, the drives to choose from and
// the drives shown, the bar's height and the reminders window its interval closes.
class OptionsHost : public virtual ElementsHost {
  public:
    virtual void changeSettings(const MonitorSettings& s) = 0;
    template <typename Edit> void editSettings(Edit&& edit) {
        MonitorSettings s = settings();
        edit(s);
        changeSettings(s);
    }
    virtual void changeGraph(GraphSource s, bool trayShowsDialUp) = 0;
    virtual std::int8_t winVersion() const = 0;
    virtual const WindowFlags& flags() const = 0;
    virtual const QStringList& driveList() const = 0;
    virtual void readDriveList() = 0;
    virtual void changeDrives(std::vector<DriveSlot> list) = 0;
    // False when the height is at its limit.
    virtual bool adjustBarHeight(BarHeight change) = 0;
    virtual void closeRemindWindow() = 0;

  protected:
    ~OptionsHost() = default;
};

// The Options, Save Settings and pop-up windows of one monitor window, which open each other.
class OptionsWindowsHost : public OptionsHost, public SaveSettingsHost, public PopupHost {
  protected:
    ~OptionsWindowsHost() = default;
};

} // namespace monitor
