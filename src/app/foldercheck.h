#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace app {

// A folder the start reads before anything of its own is bounded: Qt looks up its logging
// rules in the configuration folder, fontconfig its files there, in the cache and data folders
// and under the home folder, libxcb the X authority file, and saves write beside the settings
// and in the temporary folder.
struct StartFolder {
    QString path;
    QString origin; // the variable it comes from ("HOME"), or whose default it is
};

// The folders of HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR and
// TMPDIR, from a look-up of the environment (an unset or empty variable stands for its
// default where it has one), and the folder of the file XAUTHORITY names.
std::vector<StartFolder> startFolders(const std::function<QString(const char*)>& variable);
std::vector<StartFolder> environmentFolders();

// Asks the folders at once from one child process, in turn, so that the start can go on
// meanwhile with what does not look into them. A call stuck in the kernel holds that child
// only: the program never enters it and can end at once.
class FolderCheck {
  public:
    FolderCheck(std::vector<StartFolder> folders, std::chrono::milliseconds bound);
    ~FolderCheck();
    FolderCheck(const FolderCheck&) = delete;
    FolderCheck& operator=(const FolderCheck&) = delete;
    // The first folder that has not answered by the bound (counted from the construction),
    // none when all answered; called once.
    std::optional<StartFolder> silent();

  private:
    std::vector<StartFolder> folders_;
    std::chrono::steady_clock::time_point deadline_;
    pid_t child_ = -1;
    int answers_ = -1;
};

// For Main: false after one line on stderr naming the folder that did not answer.
bool allAnswer(FolderCheck& check, const QString& program);

} // namespace app
