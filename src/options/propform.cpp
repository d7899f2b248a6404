/*
 * Fills a small tool window with command buttons for one element of the monitor window and carries
 * out the command pressed. openFor matches the element to a drive slot, the graph or a listed
 * figure, and loadpropertysheet stores the target, its index and its kind before the captions and
 * the button count are set. A click reaches run, which picks the action from the button's position
 * and the stored kind, then closes the window. Positions are worked out in twips and turned into
 * pixels at the Qt calls.
 */
#include "options/propform.h"

#include "monitor/windowstyle.h"
#include "options/twips.h"
#include "settings/failure.h"

#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace options {

using monitor::Element;

namespace {

constexpr int kWidth = 3630;
constexpr int kButtonHeight = 375;
// In twips, and 15 less than the button height, so each button overlaps the one above it.
constexpr int kButtonStep = 360;
constexpr int kDesignCommands = 3;

} // namespace

int pixelHeight(double points, double dpi) {
    return static_cast<int>(std::nearbyint(points * dpi / 72.0)); // the default mode: to even
}

// The sign is dropped, so -11 and 11 pixels both give 8.25 pt at 96 dpi.
double pointsOf(int pixels, double dpi) {
    return std::abs(pixels) * 72.0 / dpi;
}

PropForm::PropForm(monitor::Form1& form) : f_(form) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Properties"));
    monitor::styleWindow(*this, f_.platform().display);
    const std::array<const char*, 5> captions{"Change Font", "Change Background Color", "Do This",
                                              "Do That", "Do the Other"};
    // The button's index becomes its Command, so the captions must stay in the order of that enum.
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = new QPushButton(QLatin1String(captions[i]), this);
        options::place(Command1[i], 0, kButtonStep * static_cast<int>(i), 3615, kButtonHeight);
        connect(Command1[i], &QPushButton::clicked, this,
                [this, i] { run(static_cast<Command>(i)); });
    }
    // Sets the window's size, which place() then measures; the two calls cannot be swapped.
    showCommands(kDesignCommands);
    place();
}

// Beside the monitor window, on the side where there is room, and never off the screen.
void PropForm::place() {
    const monitor::TwipRect w = f_.twips();
    const QSize own = frameGeometry().size();
    const int width = own.width() * palette::kTwipsPerPixel;
    const int height = own.height() * palette::kTwipsPerPixel;
    int left = w.left - width;
    // With the monitor window at 3000 and a pop-up 3630 wide, left is -630: the pop-up moves to
    // the right edge, or for a bar lines up with its left edge.
    if (left < 0)
        left = f_.variant().isBar ? w.left : w.left + w.width;
    int top = w.top - height;
    if (top < 0)
        top = w.top + w.height;
    // The inner max keeps the upper bound from falling below 0 when the pop-up is larger than the
    // screen; std::clamp needs its bounds in order.
    left = std::clamp(left, 0, std::max(0, f_.screenWidthTwips() - width));
    top = std::clamp(top, 0, std::max(0, f_.screenHeightTwips() - height));
    move(left / palette::kTwipsPerPixel, top / palette::kTwipsPerPixel);
}

// Shows the first count buttons in enum order and fits the window to them: 3 commands take 360 * 2
// + 375 = 1095 twips, 2 take 735.
void PropForm::showCommands(int count) {
    visible_ = count;
    for (std::size_t i = 0; i < Command1.size(); ++i)
        Command1[i]->setVisible(static_cast<int>(i) < count);
    setFixedSize(options::pixels(0, 0, kWidth, kButtonStep * (count - 1) + kButtonHeight).size());
}

void PropForm::loadpropertysheet(Element* pctl, int pint, Kind whctl) {
    pctl_ = pctl;
    pint_ = pint;
    whctl_ = whctl;
    show();
    raise();
    activateWindow();
}

// An element that matches no slot, graph or row changes nothing and does not show the pop-up.
void PropForm::openFor(Element* e) {
    const auto caption = [this](Command c, const char* text) {
        Command1[c]->setText(QLatin1String(text));
    };
    for (std::size_t i = 0; i < f_.Command2.size(); ++i) {
        // The free-space label and the letter of one slot share an index, so either opens the same
        // commands.
        if (e == f_.Command2[i] || e == f_.Command3[i]) {
            loadpropertysheet(e, static_cast<int>(i), Kind::Drive);
            caption(Own, "Show Drive Info");
            showCommands(3);
            return;
        }
    }
    if (e == f_.panel3d3) {
        loadpropertysheet(e, 1, Kind::Graph);
        // Both captions name what a press will do, the opposite of the present state.
        caption(FontOrTitle, f_.caption().isEmpty() ? "Show Title Bar" : "Hide Title Bar");
        caption(ColourOrButtons, f_.flags().buttonsHidden() ? "Show Buttons" : "Hide Buttons");
        caption(Own, "Graph Clicked");
        showCommands(2);
        return;
    }
    struct Row {
        monitor::ItIndex index;
        const char* own;
        int commands;
    };
    // The last number is how many buttons show: with 2 the row's own command stays hidden, and
    // only Time reaches the stopwatch button.
    const std::array<Row, 4> rows{{{monitor::Tasks, "Show Process Details", 2},
                                   {monitor::Mem, "Show Memory Info", 2},
                                   {monitor::Date, "Set Date", 3},
                                   {monitor::Time, "Set Time", 4}}};
    for (const Row& r : rows) {
        if (e != f_.it[r.index])
            continue;
        loadpropertysheet(e, static_cast<int>(r.index), Kind::It);
        caption(FontOrTitle, "Change Font");
        caption(ColourOrButtons, "Change Background Color");
        caption(Own, r.own);
        if (r.index == monitor::Time)
            caption(StopwatchCommand, f_.stopwatch().running() ? "Stop Timer" : "Use Timer");
        showCommands(r.commands);
    }
}

void PropForm::run(Command c) {
    switch (c) {
    case FontOrTitle:
        if (whctl_ == Kind::Graph)
            f_.toggleTitleBar();
        else
            changeFont();
        break;
    case ColourOrButtons:
        if (whctl_ == Kind::Graph)
            f_.hibut();
        else
            changeColour();
        break;
    case Own:
        ownCommand();
        break;
    case StopwatchCommand:
        f_.toggleStopwatch();
        break;
    case Spare:
        break;
    }
    // The window is deleted after closing, so this comes last, once the command and its dialogs
    // are done with the members.
    close();
}

void PropForm::ownCommand() {
    // The graph, Tasks and Mem have no branch here and do nothing.
    if (whctl_ == Kind::Drive) {
        // The slot's letter, also when the free-space label was pressed.
        f_.showDriveReport(f_.Command3[static_cast<std::size_t>(pint_)]->caption() +
                           QStringLiteral(":\\"));
    } else if (whctl_ == Kind::It && pint_ == monitor::Time) {
        f_.setTimeDialog();
    } else if (whctl_ == Kind::It && pint_ == monitor::Date) {
        f_.setDateDialog();
    }
}

double PropForm::dotsPerInch() const {
    const QScreen* s = f_.screen();
    return s != nullptr ? s->logicalDotsPerInchY() : 96.0;
}

void PropForm::changeColour() {
    // Cancelling gives no value and leaves the colour as it was.
    if (const auto c = f_.platform().dialogs.chooseColour(pctl_->backColor(), QString()))
        pctl_->setBackColor(*c);
}

void PropForm::changeFont() {
    platform::Platform p = f_.platform();
    const double dpi = dotsPerInch();
    const QString family = p.display.drawingFamily(pctl_->fontName());
    QFont initial(family);
    // The dialog starts from the size at whole pixels: at 96 dpi 10 pt is 13.33, drawn as 13
    // pixels, so it offers 9.75 pt.
    initial.setPointSizeF(pointsOf(pixelHeight(pctl_->fontSize(), dpi), dpi));
    initial.setBold(pctl_->fontBold());
    initial.setItalic(pctl_->fontItalic());
    initial.setUnderline(pctl_->fontUnderline());
    const std::optional<QFont> chosen = p.dialogs.chooseFont(initial, QString());
    if (!chosen)
        return;
    // The stored name stays when the user kept the family it draws with.
    const QString name = chosen->family() == family ? pctl_->fontName() : chosen->family();
    const double size = pointsOf(pixelHeight(chosen->pointSizeF(), dpi), dpi);
    // Kept so that a refused size also takes back a name that was already accepted.
    const QString oldName = pctl_->fontName();
    const double oldSize = pctl_->fontSize();
    try {
        pctl_->setFontName(name);
        pctl_->setFontSize(size);
    } catch (const settings::InvalidPropertyValue& refused) {
        pctl_->setFontName(oldName);
        pctl_->setFontSize(oldSize);
        p.dialogs.messageBox(QString::fromLatin1(refused.what()),
                             platform::mb::Style::OkOnly | platform::mb::Style::Critical,
                             f_.variant().programName);
        return;
    }
    // Reached only once name and size are accepted, so a refusal leaves the styles untouched.
    pctl_->setFontItalic(chosen->italic());
    // A drive letter's underline marks a network drive; it is not the user's to choose.
    if (whctl_ != Kind::Drive || pctl_ != f_.Command3[static_cast<std::size_t>(pint_)])
        pctl_->setFontUnderline(chosen->underline());
    // The element knows only bold or not, so Medium and every heavier weight count as bold.
    pctl_->setFontBold(chosen->weight() >= QFont::Medium);
}

} // namespace options
