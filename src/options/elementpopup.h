#pragma once

#include "monitor/element.h"
#include "monitor/roles.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>

class QPushButton;

namespace options {

// The size of a font in whole pixels at a screen's dots per inch, rounded half to even, and
// back: 8.25 pt at 96 dpi is 11 px, which is 8.25 pt again.
int pixelHeight(double points, double dpi);
double pointsOf(int pixels, double dpi);

// The "Properties" pop-up of one element of the monitor window.
class ElementPopup : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(options::ElementPopup)

  public:
    using Kind = monitor::PopupDef::Kind;
    enum Command : std::size_t { FontOrTitle, ColourOrButtons, Own, StopwatchCommand, Spare };

    explicit ElementPopup(monitor::PopupHost& form);

    // Shows the pop-up for this element; index is its index in its array (1 for the graph).
    void showFor(monitor::Element* element, int index, Kind kind);
    // The captions and commands for one element, as a right press opens them.
    void openFor(monitor::Element* element);
    int visibleCommands() const { return visible_; }

    std::array<QPushButton*, 5> commands{};

  private:
    void place();
    void showCommands(int count);
    void run(Command c);
    void changeFont();
    void changeColour();
    bool isDriveLetter() const;

    monitor::PopupHost& f_;
    monitor::Element* element_ = nullptr;
    int index_ = 0;
    Kind kind_ = Kind::Figure;
    // What the element's own button and its fourth one run.
    monitor::Command own_ = monitor::Command::None;
    monitor::Command fourth_ = monitor::Command::None;
    int visible_ = 3;
};

} // namespace options
