#include "options/optionswindows.h"

namespace options {

namespace {

// A window is made on first use; one closed but not yet deleted counts as gone.
template <typename Window, typename... Args> Window& front(QPointer<Window>& w, Args&&... args) {
    if (w == nullptr || !w->isVisible())
        w = new Window(std::forward<Args>(args)...);
    w->show();
    w->raise();
    w->activateWindow();
    return *w;
}

} // namespace

OptionsWindows::~OptionsWindows() {
    delete form4_;
    delete form3_;
    delete propform_;
}

Form4& OptionsWindows::showSaveSettings() {
    return front(form4_, f_);
}

Form3& OptionsWindows::showOptions() {
    return front(form3_, f_, [this] { showSaveSettings(); });
}

PropForm& OptionsWindows::showElementPopup(monitor::Element* element) {
    PropForm& p = front(propform_, f_);
    p.openFor(element);
    return p;
}

} // namespace options
