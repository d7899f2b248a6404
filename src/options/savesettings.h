#pragma once

#include "monitor/roles.h"

namespace options {

// Writes every saved setting from the monitor's live state, in the save command's order. A
// write that fails shows "Problem" and the next one is still written. Settings that could not
// be read at start are written over only when the user agrees.
void saveAllSettings(monitor::SaveSettingsHost& form, bool buttonsHiddenAtStart);

} // namespace options
