#pragma once

#include "monitor/ondemandwindow.h"
#include "monitor/roles.h"
#include "options/elementpopup.h"
#include "options/optionswindow.h"
#include "options/savesettingswindow.h"

namespace options {

// The Options, Save Settings and element pop-up windows of one monitor window: each is made
// when first opened and lives until it is closed.
class OptionsWindows {
  public:
    explicit OptionsWindows(monitor::OptionsWindowsHost& form) : f_(form) {}
    OptionsWindows(const OptionsWindows&) = delete;
    OptionsWindows& operator=(const OptionsWindows&) = delete;

    SaveSettingsWindow& showSaveSettings();
    // Opened anew shows the live state; open already, it comes to the front as it is.
    OptionsWindow& showOptions();
    // One pop-up at a time: open already, it shows this element's commands where it stands.
    ElementPopup& showElementPopup(monitor::Element* element);

    SaveSettingsWindow* saveSettingsWindow() const { return saveSettingsWindow_.window(); }
    OptionsWindow* optionsWindow() const { return optionsWindow_.window(); }
    ElementPopup* popup() const { return popup_.window(); }

  private:
    monitor::OptionsWindowsHost& f_;
    monitor::OnDemandWindow<SaveSettingsWindow> saveSettingsWindow_;
    monitor::OnDemandWindow<OptionsWindow> optionsWindow_;
    monitor::OnDemandWindow<ElementPopup> popup_;
};

} // namespace options
