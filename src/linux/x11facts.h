#pragma once

#include "platform/machinefacts.h"

#include <QByteArray>

// What the X server this program draws on knows about the keyboard and the desktop. Each
// answer is nullopt when the program does not draw on an X server (offscreen, or a Wayland
// session without XWayland).
namespace platform::x11 {

std::optional<LockKey> capsLock();
std::optional<LockKey> numLock();
std::optional<LockKey> scrollLock();
std::optional<KeyRepeat> keyRepeat();
// The raw _XKB_RULES_NAMES property of the root window.
std::optional<QByteArray> rulesNames();
// The name the running window manager gives itself (_NET_WM_NAME of its check window).
std::optional<QString> windowManagerName();
// Seconds of idle time before the screen saver starts; 0 when it is off.
std::optional<int> screenSaverTimeout();

} // namespace platform::x11
