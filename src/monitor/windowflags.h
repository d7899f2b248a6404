#pragma once

namespace monitor {

// Whether the buttons are hidden, which the save step and the pop-ups read.
class WindowFlags {
  public:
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
    bool buttonsHidden_ = false;
    int barShift_ = 0;
};

} // namespace monitor
