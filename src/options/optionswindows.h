#pragma once

#include "monitor/monitorwindow.h"
#include "options/elementpopup.h"
#include "options/optionswindow.h"
#include "options/savesettingswindow.h"

#include <QPointer>

namespace options {

// The Options, Save Settings and element pop-up windows of one monitor window: each is made
// when first opened and lives until it is closed.
class OptionsWindows {
  public:
    explicit OptionsWindows(monitor::MonitorWindow& form) : f_(form) {}
    OptionsWindows(const OptionsWindows&) = delete;
    OptionsWindows& operator=(const OptionsWindows&) = delete;
    ~OptionsWindows();

    SaveSettingsWindow& showSaveSettings();
    // Opened anew shows the live state; open already, it comes to the front as it is.
    OptionsWindow& showOptions();
    // One pop-up at a time: open already, it shows this element's commands where it stands.
    ElementPopup& showElementPopup(monitor::Element* element);

    SaveSettingsWindow* saveSettingsWindow() const { return saveSettingsWindow_; }
    OptionsWindow* optionsWindow() const { return optionsWindow_; }
    ElementPopup* popup() const { return popup_; }

  private:
    monitor::MonitorWindow& f_;
    QPointer<SaveSettingsWindow> saveSettingsWindow_;
    QPointer<OptionsWindow> optionsWindow_;
    QPointer<ElementPopup> popup_;
};

} // namespace options
