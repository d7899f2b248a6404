#pragma once

#include "monitor/form1.h"

#include <QWidget>
#include <array>

class QPushButton;

namespace options {

// The size of a font in whole pixels at a screen's dots per inch, rounded half to even, and
// back: 8.25 pt at 96 dpi is 11 px, which is 8.25 pt again.
int pixelHeight(double points, double dpi);
double pointsOf(int pixels, double dpi);

// The "Properties" pop-up of one element of the monitor window.
class PropForm : public QWidget {
  public:
    enum class Kind { Drive, Graph, It };
    enum Command : std::size_t { FontOrTitle, ColourOrButtons, Own, StopwatchCommand, Spare };

    explicit PropForm(monitor::Form1& form);

    // Shows the pop-up for this element; pint is its index in its array (1 for the graph).
    void loadpropertysheet(monitor::Element* pctl, int pint, Kind whctl);
    // The captions and commands for one element, as a right press opens them.
    void openFor(monitor::Element* element);
    int visibleCommands() const { return visible_; }

    std::array<QPushButton*, 5> Command1{};

  private:
    void place();
    void showCommands(int count);
    void run(Command c);
    void changeFont();
    void changeColour();
    void ownCommand();
    double dotsPerInch() const;

    monitor::Form1& f_;
    monitor::Element* pctl_ = nullptr;
    int pint_ = 0;
    Kind whctl_ = Kind::It;
    int visible_ = 3;
};

} // namespace options
