#pragma once

#include "monitor/command.h"

#include <QString>
#include <optional>

class QWidget;

namespace platform {
struct Platform;
}

namespace monitor {

class Element;
class Stopwatch;
struct Variant;

// What the features window needs of the monitor window, rather than the whole window: the
// window it belongs to, the platform and variant its font, place and captions come from, the
// stopwatch its timer button names, F1, and the commands its buttons run.
class FeaturesHost {
  public:
    virtual QWidget& hostWindow() = 0;
    virtual const platform::Platform& platform() const = 0;
    virtual const Variant& variant() const = 0;
    virtual const Stopwatch& stopwatch() const = 0;
    // F1 in that window opens the help at this section.
    virtual void addHelpKey(QWidget& window, const QString& section) = 0;
    // A command of the element table or the tray menu; the element and the drive slot are
    // those pressed, where a press runs it.
    virtual void run(Command command, Element* pressed, std::optional<int> slot) = 0;

  protected:
    FeaturesHost() = default;
    ~FeaturesHost() = default;
    FeaturesHost(const FeaturesHost&) = default;
    FeaturesHost& operator=(const FeaturesHost&) = default;
    FeaturesHost(FeaturesHost&&) = default;
    FeaturesHost& operator=(FeaturesHost&&) = default;
};

} // namespace monitor
