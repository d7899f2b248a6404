/*
 * Owns one Linux implementation of each service the program uses and hands them out together
 * through platform(). The constructor wires those that depend on others: the drives get the
 * settings store, and both then take spare stat workers.
 */
#pragma once

#include "linux/inisettingsstore.h"
#include "linux/linuxclock.h"
#include "linux/linuxcounters.h"
#include "linux/linuxmachinefacts.h"
#include "linux/linuxmemory.h"
#include "linux/linuxprocesses.h"
#include "linux/linuxsession.h"
#include "linux/linuxsystem.h"
#include "linux/mountdrives.h"
#include "linux/nmdialup.h"
#include "linux/qtdialogs.h"
#include "linux/qtdisplay.h"
#include "linux/xdgautostart.h"
#include "platform/platform.h"

namespace platform {

// The real machine, wired once by main.
class LinuxPlatform {
  public:
    // The settings file's and the drives' first looks, both part of the start, take the
    // spare workers.
    explicit LinuxPlatform(SpareStatWorkers& spares)
        : store_(defaultSettingsFolder()), drives_(store_),
          autostart_(XdgAutostart::defaultFolder()) {
        store_.takeWorkersFrom(spares);
        drives_.takeWorkersFrom(spares);
    }
    Platform platform() {
        return {store_,  clock_,     system_,  dialogs_, display_,   drives_, counters_,
                memory_, processes_, session_, dialUp_,  autostart_, machine_};
    }

  private:
    // Members are built in the order declared here, whatever the initializer list says. store_
    // must stay above drives_, which receives it in its constructor; destruction runs in reverse,
    // so drives_ goes before the store.
    IniSettingsStore store_;
    LinuxClock clock_;
    LinuxSystem system_;
    QtDialogs dialogs_;
    QtDisplay display_;
    MountDrives drives_;
    LinuxCounters counters_;
    LinuxMemory memory_;
    LinuxProcesses processes_;
    LinuxSession session_;
    NmDialUp dialUp_;
    XdgAutostart autostart_;
    LinuxMachineFacts machine_;
};

} // namespace platform
