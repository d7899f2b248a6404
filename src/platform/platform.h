#pragma once

#include "platform/autostart.h"
#include "platform/clock.h"
#include "platform/counters.h"
#include "platform/dialogs.h"
#include "platform/dialup.h"
#include "platform/display.h"
#include "platform/drives.h"
#include "platform/machinefacts.h"
#include "platform/memory.h"
#include "platform/processes.h"
#include "platform/session.h"
#include "platform/settingsstore.h"
#include "platform/system.h"

namespace platform {

// Everything the logic may ask of the machine; owned by main (or a test) and outliving
// the monitor window.
struct Platform {
    SettingsStore& store;
    Clock& clock;
    System& system;
    Dialogs& dialogs;
    Display& display;
    Drives& drives;
    Counters& counters;
    Memory& memory;
    Processes& processes;
    Session& session;
    DialUp& dialUp;
    Autostart& autostart;
    MachineFacts& machine;
};

} // namespace platform
