#pragma once

#include "fakes/fakeplatform.h"
#include "linux/linuxclock.h"
#include "linux/linuxcounters.h"
#include "linux/linuxmachinefacts.h"
#include "linux/linuxmemory.h"
#include "linux/linuxprocesses.h"
#include "linux/mountdrives.h"

// The real probes of this machine; the store, the desktop services and the session are fakes,
// so nothing is written and nothing reaches the machine's state.
struct RealMachine {
    fakes::FakePlatform fake;
    platform::LinuxClock clock;
    platform::LinuxCounters counters;
    platform::LinuxMemory memory;
    platform::LinuxProcesses processes;
    platform::MountDrives drives{fake.store};
    platform::LinuxMachineFacts machine;

    platform::Platform platform() {
        return {fake.store, clock,     fake.system,  fake.dialogs, fake.display,   drives, counters,
                memory,     processes, fake.session, fake.dialUp,  fake.autostart, machine};
    }
};
