/*
 * Passes the host to three on-demand window holders; the Options window reaches Save Settings
 * through a callback into this same object.
 */
#include "options/optionswindows.h"

namespace options {

SaveSettingsWindow& OptionsWindows::showSaveSettings() {
    return saveSettingsWindow_.open(f_);
}

OptionsWindow& OptionsWindows::showOptions() {
    return optionsWindow_.open(f_, [this] { showSaveSettings(); });
}

ElementPopup& OptionsWindows::showElementPopup(monitor::Element* element) {
    ElementPopup& p = popup_.open(f_);
    p.openFor(element);
    return p;
}

} // namespace options
