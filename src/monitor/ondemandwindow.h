#pragma once

#include "monitor/windowstyle.h"

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace monitor {

// A window opened on demand (Options, Use Features, the information summary, the reminders):
// made on first use, brought to the front when opened again, kept with its state while only
// hidden, and gone once closed, whether by its close box, its own close() or a dialog's Escape.
// The next open makes a new one, which shows the state of the moment. A closed window is
// deleted when its close event is over (Qt's WA_DeleteOnClose), never inside it; every window
// still there goes with its owner, so the monitor's windows go with the monitor.
template <typename Window> class OnDemandWindow {
  public:
    OnDemandWindow() = default;
    ~OnDemandWindow() {
        for (const QPointer<Window>& w : made_)
            delete w.data();
    }
    OnDemandWindow(const OnDemandWindow&) = delete;
    OnDemandWindow& operator=(const OnDemandWindow&) = delete;

    // The window from its making until it is closed, shown or hidden; nullptr otherwise.
    Window* window() const {
        Window* w = made_.empty() ? nullptr : made_.back().data();
        // Qt takes the attribute off a window once it has accepted its close and set its
        // deletion going (QDialog::done() closes that way too), so a window that still
        // carries it is open or only hidden. QDialog::exec() takes it off for its run too:
        // these windows are never run that way.
        return w != nullptr && w->testAttribute(Qt::WA_DeleteOnClose) ? w : nullptr;
    }

    // Makes the window, hidden, from its constructor's arguments; there must be none.
    template <typename... Args> Window& make(Args&&... args) {
        Q_ASSERT(window() == nullptr);
        std::erase_if(made_, [](const QPointer<Window>& w) { return w.isNull(); });
        auto* w = new Window(std::forward<Args>(args)...);
        w->setAttribute(Qt::WA_DeleteOnClose);
        made_.emplace_back(w);
        return *w;
    }

    // Brings the window back to the front (shown, not minimised, active), made from these
    // arguments if there is none.
    template <typename... Args> Window& open(Args&&... args) {
        Window* w = window();
        if (w == nullptr)
            w = &make(std::forward<Args>(args)...);
        bringBack(*w);
        return *w;
    }

  private:
    // Every window made that still exists: the open one last, before it those closed but not
    // yet deleted.
    std::vector<QPointer<Window>> made_;
};

} // namespace monitor
