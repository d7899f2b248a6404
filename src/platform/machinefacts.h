#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

// The processor as the information window names it: a type number ("8664" for x86-64) or
// the machine's name for an architecture without one, then its model and its maker.
struct Processor {
    QString type;
    QString identifier; // "" when the machine does not say
    QString vendor;     // "" when the machine does not say
};

// A program the session starts by itself: an autostart entry or an enabled user service.
struct StartupProgram {
    QString name;
    QString command;
};

// The desktop settings the information windows list, in their order.
enum class DesktopValue {
    BorderWidth,
    CursorBlinkRate,
    MenuShowDelay,
    Pattern,
    Wallpaper,
    ScreenSaveTimeOut,
    DoubleClickSpeed
};

struct LockKey {
    bool on = false;
    bool held = false; // the key is down at this moment
};
struct KeyRepeat {
    bool enabled = true;
    int delayMs = 0;
    int intervalMs = 0;
};
// Each part is nullopt when the keyboard extension cannot be asked.
struct KeyboardState {
    std::optional<LockKey> caps;
    std::optional<LockKey> num;
    std::optional<LockKey> scroll;
    std::optional<KeyRepeat> repeat;
};

// Facts about the machine, its screen, its desktop and its user; nullopt (or "") for a fact
// that cannot be read here.
class MachineFacts {
  public:
    virtual ~MachineFacts() = default;
    virtual std::optional<Processor> processor() = 0;
    virtual std::optional<QString> hostName() = 0;
    virtual std::optional<QString> userName() = 0;
    // Where the system's programs live, and where its shared libraries do.
    virtual std::optional<QString> systemFolder() = 0;
    virtual std::optional<QString> libraryFolder() = 0;
    // The user's folder for temporary files as the environment names it; "" without one.
    virtual QString tempFolder() = 0;
    virtual std::optional<QString> displayDriver() = 0;
    // The primary screen in physical pixels, and its colour depth in bits.
    virtual std::optional<QSize> screenPixels() = 0;
    virtual std::optional<int> colourDepth() = 0;
    virtual std::optional<QString> keyboardType() = 0;
    // The running desktop or window manager.
    virtual std::optional<QString> desktopShell() = 0;
    virtual std::vector<StartupProgram> startupPrograms() = 0;
    virtual std::optional<QString> desktopSetting(DesktopValue value) = 0;
    virtual KeyboardState keyboardState() = 0;
};

} // namespace platform
