#include "app/firstframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace app {

namespace {

// Watches the window's native window for its first exposure, and runs the step once.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget& window, std::function<void()> step)
        : QObject(&window), step_(std::move(step)) {
        QTimer::singleShot(kFirstFrameWait, this, [this] { runStep(); });
    }

    void watch(QWindow& native) { native.installEventFilter(this); }

    // After the events in hand: the exposure that is being delivered paints its frame first.
    void runSoon() {
        QTimer::singleShot(0, this, [this] { runStep(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            runSoon();
        }
        return false;
    }

  private:
    void runStep() {
        if (!step_)
            return;
        const std::function<void()> step = std::move(step_);
        step_ = nullptr;
        // The frame's pictures may still wait in the connection's buffer: they go out before
        // the step makes the window wait.
        QGuiApplication::sync();
        step();
        deleteLater();
    }

    std::function<void()> step_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> step) {
    auto* watch = new FirstFrameWatch(window, std::move(step));
    QWindow* native = window.windowHandle();
    if (native == nullptr || native->isExposed())
        watch->runSoon();
    else
        watch->watch(*native);
}

} // namespace app
