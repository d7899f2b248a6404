#pragma once

namespace monitor {

// The window's switches that the save step, Options and the pop-ups read.
class WindowFlags {
  public:
    bool onTop() const { return onTop_; }
    void setOnTop(bool on) { onTop_ = on; }
    // The time on the 24-hour clock ("HH:MM") rather than "h:mm A/P".
    bool clock24() const { return clock24_; }
    void setClock24(bool on) { clock24_ = on; }
    // The date day first ("dd/mm/yy") rather than month first.
    bool dayFirst() const { return dayFirst_; }
    void setDayFirst(bool on) { dayFirst_ = on; }

    bool buttonsHidden() const { return buttonsHidden_; }
    // The bar moves its figures left by this many twips while its buttons are hidden.
    int barShift() const { return barShift_; }
    void hideButtons(int barShift) {
        buttonsHidden_ = true;
        barShift_ = barShift;
    }
    void showButtons() {
        buttonsHidden_ = false;
        barShift_ = 0;
    }

  private:
    bool onTop_ = false;
    bool clock24_ = false;
    bool dayFirst_ = false;
    bool buttonsHidden_ = false;
    int barShift_ = 0;
};

} // namespace monitor
