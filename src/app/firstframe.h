#pragma once

#include <QWidget>
#include <chrono>
#include <functional>

namespace app {

// The longest a step waits for the window's first frame: a window the window manager keeps
// unmapped (started iconic, on another desktop) paints nothing, and the step must not wait
// for the user to look at it.
constexpr std::chrono::milliseconds kFirstFrameWait{2000};

// Runs the step once the window's first frame has reached the display: just after its first
// exposure has been painted, or after the events in hand when it was exposed already, or at
// the latest after kFirstFrameWait. Nothing runs once the window is gone.
void afterFirstFrame(QWidget& window, std::function<void()> step);

} // namespace app
