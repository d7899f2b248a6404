#include "options/optionswindows.h"

#include "monitor/windowstyle.h"

namespace options {

namespace {

// A window is made on first use; one closed but not yet deleted counts as gone.
template <typename Window, typename... Args> Window& front(QPointer<Window>& w, Args&&... args) {
    if (w == nullptr || !w->isVisible())
        w = new Window(std::forward<Args>(args)...);
    monitor::bringBack(*w);
    return *w;
}

} // namespace

OptionsWindows::~OptionsWindows() {
    delete saveSettingsWindow_;
    delete optionsWindow_;
    delete popup_;
}

SaveSettingsWindow& OptionsWindows::showSaveSettings() {
    return front(saveSettingsWindow_, f_);
}

OptionsWindow& OptionsWindows::showOptions() {
    return front(optionsWindow_, f_, [this] { showSaveSettings(); });
}

ElementPopup& OptionsWindows::showElementPopup(monitor::Element* element) {
    ElementPopup& p = front(popup_, f_);
    p.openFor(element);
    return p;
}

} // namespace options
