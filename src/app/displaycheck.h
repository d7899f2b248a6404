#pragma once

#include "app/commandline.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace app {

// Where the window would go, from the environment and the toolkit's options on the command line.
struct DisplaySetting {
    QString xDisplay;       // -display, else DISPLAY
    QString xDisplayOrigin; // which of the two
    QString waylandDisplay; // WAYLAND_DISPLAY
    bool waylandSocketGiven = false;
    QString runtimeDir;        // XDG_RUNTIME_DIR
    QString platform;          // -platform, else QT_QPA_PLATFORM; empty when the user chose none
    QString platformOrigin;    // which of the two
    QStringList pluginFolders; // where Qt looks for its platform plugins
};

DisplaySetting readDisplaySetting(const CommandLine& line);

// What a display says when it is asked for the first time.
enum class XAnswer { Usable, NoServer, BadName, NoScreen, Silent };

// The questions put to the displays themselves, each answered within kAnswerMs.
struct DisplayProbes {
    std::function<XAnswer(const QString& name)> x;
    std::function<bool(const QString& socketPath)> wayland;
};
inline constexpr int kAnswerMs = 3000;

// Waits until the descriptor can be read (or has hung up), at most until the deadline.
bool awaitReadable(int fd, std::chrono::steady_clock::time_point deadline);

// The X display the program would start on, asked at once: it answers while the program gets
// on with its start, and the check takes that answer when it asks the same display.
class XProbeAhead {
  public:
    explicit XProbeAhead(const CommandLine& line);
    XAnswer answer(const QString& name);

  private:
    QString name_;
    std::future<XAnswer> early_;
};

DisplayProbes realDisplayProbes(XProbeAhead& x);

struct DisplayVerdict {
    QString platform; // the platform to start on (for -platform); empty when none is usable
    QString problem;  // then why, in one line
    bool nativeWayland = false;
};

// Picks the first usable platform: the user's choice (a list separated by ';' is tried in its
// order), else X where DISPLAY is set, since there the window can place itself and stay on top,
// else native Wayland.
DisplayVerdict checkDisplay(const DisplaySetting& setting, const DisplayProbes& probes);

// The keys of the platform plugins in these folders ("xcb", "wayland", ...), and whether one
// offers this key.
QStringList platformPluginKeys(const QStringList& folders);
bool hasPlatformPlugin(const QStringList& folders, const QString& key);

// The arguments QApplication is built with: the program's, and the platform that was checked,
// which takes precedence over QT_QPA_PLATFORM without changing what programs started later see.
class QtArguments {
  public:
    QtArguments(int argc, const char* const* argv, const QString& platform);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

  private:
    std::vector<QByteArray> words_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// The whole check for Main: the platform to start on, or empty after one line on stderr.
std::optional<QString> usablePlatform(const CommandLine& line, const QString& program,
                                      XProbeAhead& x);

} // namespace app
