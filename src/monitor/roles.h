#pragma once

#include "monitor/command.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {
struct Platform;
}

namespace monitor {

class Element;
class Stopwatch;
struct MonitorSettings;
struct Variant;

// The part of the monitor window every window above it may use: the platform and variant it
// runs on, F1 in another window, and the commands of the element table and the tray menu.
class MonitorHost {
  public:
    virtual const platform::Platform& platform() const = 0;
    virtual const Variant& variant() const = 0;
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
class FeaturesHost : public MonitorHost {
  public:
    virtual QWidget& hostWindow() = 0;
    virtual const Stopwatch& stopwatch() const = 0;

  protected:
    ~FeaturesHost() = default;
};

// What the information windows show of the monitor besides: the processes the last tick counted,
// the system family, and the clock's and date's forms.
class InfoHost : public MonitorHost {
  public:
    virtual std::int16_t processCount() const = 0;
    virtual std::int8_t winVersion() const = 0;
    virtual const MonitorSettings& settings() const = 0;

  protected:
    ~InfoHost() = default;
};

} // namespace monitor
