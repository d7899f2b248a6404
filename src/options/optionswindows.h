#pragma once

#include "monitor/form1.h"
#include "options/form3.h"
#include "options/form4.h"
#include "options/propform.h"

#include <QPointer>

namespace options {

// The Options, Save Settings and element pop-up windows of one monitor window: each is made
// when first opened and lives until it is closed.
class OptionsWindows {
  public:
    explicit OptionsWindows(monitor::Form1& form) : f_(form) {}
    OptionsWindows(const OptionsWindows&) = delete;
    OptionsWindows& operator=(const OptionsWindows&) = delete;
    ~OptionsWindows();

    Form4& showSaveSettings();
    // Opened anew shows the live state; open already, it comes to the front as it is.
    Form3& showOptions();
    // One pop-up at a time: open already, it shows this element's commands where it stands.
    PropForm& showElementPopup(monitor::Element* element);

    Form4* saveSettingsWindow() const { return form4_; }
    Form3* optionsWindow() const { return form3_; }
    PropForm* popup() const { return propform_; }

  private:
    monitor::Form1& f_;
    QPointer<Form4> form4_;
    QPointer<Form3> form3_;
    QPointer<PropForm> propform_;
};

} // namespace options
