#include "options/elementpopup.h"

#include "monitor/stopwatch.h"
#include "monitor/variant.h"
#include "monitor/windowflags.h"
#include "platform/platform.h"

#include "monitor/windowstyle.h"
#include "options/twips.h"
#include "settings/failure.h"

#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace options {

using monitor::Element;

namespace {

constexpr int kWidth = 3630;
constexpr int kButtonHeight = 375;
constexpr int kButtonStep = 360;
// The button count the constructor sizes the window for; openFor replaces it for each element.
constexpr int kDesignCommands = 3;
// The font sizes the font dialog takes, in points.
constexpr int kSmallestPoints = 2;
constexpr int kLargestPoints = 18;

} // namespace

// Halves depend on the current rounding mode: 9 pt at 100 dpi is 12.5 and gives 12 pixels by
// default, not 13.
int pixelHeight(double points, double dpi) {
    return static_cast<int>(std::nearbyint(points * dpi / 72.0)); // the default mode: to even
}

// The sign is dropped, so a height of -11 at 96 dpi gives the same 8.25 points as 11.
double pointsOf(int pixels, double dpi) {
    return std::abs(pixels) * 72.0 / dpi;
}

ElementPopup::ElementPopup(monitor::PopupHost& form) : f_(form) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Properties"));
    f_.addHelpKey(*this, QStringLiteral("element-properties"));
    monitor::closeOnEscape(*this);
    monitor::styleWindow(*this, f_.platform().display);
    const std::array<const char*, 5> captions{
        QT_TR_NOOP("Change Font"), QT_TR_NOOP("Change Background Color"), QT_TR_NOOP("Do This"),
        QT_TR_NOOP("Do That"), QT_TR_NOOP("Do the Other")};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        commands[i] = new QPushButton(tr(captions[i]), this);
        options::place(commands[i], 0, kButtonStep * static_cast<int>(i), 3615, kButtonHeight);
        connect(commands[i], &QPushButton::clicked, this,
                [this, i] { run(static_cast<Command>(i)); });
    }
    monitor::pressFocusedOnEnter(*this);
    showCommands(kDesignCommands);
    place();
}

// Beside the monitor window, on the side where there is room, and never off the screen the
// monitor window stands on.
void ElementPopup::place() {
    const monitor::TwipRect w = f_.outerTwips();
    const monitor::TwipRect s = f_.screenTwips();
    const QSize own = frameGeometry().size();
    const int width = own.width() * palette::kTwipsPerPixel;
    const int height = own.height() * palette::kTwipsPerPixel;
    int left = w.left - width;
    if (left < s.left)
        left = f_.variant().isBar ? w.left : w.left + w.width;
    int top = w.top - height;
    if (top < s.top)
        top = w.top + w.height;
    left = std::clamp(left, s.left, std::max(s.left, s.left + s.width - width));
    top = std::clamp(top, s.top, std::max(s.top, s.top + s.height - height));
    move(left / palette::kTwipsPerPixel, top / palette::kTwipsPerPixel);
}

void ElementPopup::showCommands(int count) {
    visible_ = count;
    for (std::size_t i = 0; i < commands.size(); ++i)
        commands[i]->setVisible(static_cast<int>(i) < count);
    // The last button counts with its full height, the others with their step: three buttons need
    // 2 * 360 + 375 = 1095.
    setFixedSize(options::pixels(0, 0, kWidth, kButtonStep * (count - 1) + kButtonHeight).size());
}

// Only records the target and brings the window to the front; captions and button count are left
// to the caller. The element is not owned.
void ElementPopup::showFor(Element* element, int index, Kind kind) {
    element_ = element;
    index_ = index;
    kind_ = kind;
    show();
    raise();
    activateWindow();
}

void ElementPopup::openFor(Element* e) {
    const monitor::PlacedElement* placed = f_.placed(e);
    if (placed == nullptr || placed->def->popup.kind == Kind::None)
        return;
    const monitor::PopupDef& popup = placed->def->popup;
    const auto caption = [this](Command c, const QString& text) { commands[c]->setText(text); };
    own_ = popup.runs;
    fourth_ = popup.fourth;
    showFor(e, placed->index, popup.kind);
    if (popup.kind == Kind::Graph) {
        caption(FontOrTitle, f_.hasTitleBar() ? tr("Hide Title Bar") : tr("Show Title Bar"));
        caption(ColourOrButtons,
                f_.flags().buttonsHidden() ? tr("Show Buttons") : tr("Hide Buttons"));
    } else {
        caption(FontOrTitle, tr("Change Font"));
        caption(ColourOrButtons, tr("Change Background Color"));
    }
    caption(Own, QCoreApplication::translate("monitor::Elements", popup.command));
    if (fourth_ == monitor::Command::ToggleStopwatch)
        caption(StopwatchCommand, f_.stopwatch().running() ? tr("Stop Timer") : tr("Use Timer"));
    showCommands(popup.commands);
}

void ElementPopup::run(Command c) {
    switch (c) {
    case FontOrTitle:
        if (kind_ == Kind::Graph)
            f_.toggleTitleBar();
        else
            changeFont();
        break;
    case ColourOrButtons:
        if (kind_ == Kind::Graph)
            f_.toggleButtons();
        else
            changeColour();
        break;
    case Own:
        // A drive's command reads the slot's letter, also when the free-space label was pressed.
        f_.run(own_, element_, index_);
        break;
    case StopwatchCommand:
        f_.run(fourth_, element_, index_);
        break;
    case Spare:
        break;
    }
    close();
}

void ElementPopup::changeColour() {
    if (const auto c = f_.platform().dialogs.chooseColour(element_->backColor(), QString()))
        element_->setBackColor(*c);
}

void ElementPopup::changeFont() {
    platform::Platform p = f_.platform();
    const double dpi = f_.dotsPerInch();
    const QString family = p.display.drawingFamily(element_->fontName());
    platform::FontRequest request;
    request.font = QFont(family);
    request.font.setPointSizeF(pointsOf(pixelHeight(element_->fontSize(), dpi), dpi));
    request.font.setBold(element_->fontBold());
    request.font.setItalic(element_->fontItalic());
    // A drive letter's underline marks a network drive and its colour tells the free space,
    // both the drive row's to set: the letter offers no effects.
    request.effects = !isDriveLetter();
    if (request.effects) {
        request.font.setUnderline(element_->fontUnderline());
        request.font.setStrikeOut(element_->fontStrikeOut());
    }
    request.colour = element_->foreColor();
    request.smallest = kSmallestPoints;
    request.largest = kLargestPoints;
    const std::optional<platform::FontChoice> chosen = p.dialogs.chooseFont(request);
    if (!chosen)
        return;
    const QFont& font = chosen->font;
    // The stored name stays when the user kept the family it draws with.
    const QString name = font.family() == family ? element_->fontName() : font.family();
    const double points =
        std::clamp(font.pointSizeF(), double{kSmallestPoints}, double{kLargestPoints});
    const double size = pointsOf(pixelHeight(points, dpi), dpi);
    const QString oldName = element_->fontName();
    const double oldSize = element_->fontSize();
    try {
        element_->setFontName(name);
        element_->setFontSize(size);
    } catch (const settings::InvalidPropertyValue& refused) {
        element_->setFontName(oldName);
        element_->setFontSize(oldSize);
        p.dialogs.messageBox(QString::fromLatin1(refused.what()),
                             platform::mb::Style::OkOnly | platform::mb::Style::Critical,
                             f_.variant().programName);
        return;
    }
    element_->setFontItalic(font.italic());
    if (request.effects) {
        element_->setFontStrikeOut(font.strikeOut());
        element_->setFontUnderline(font.underline());
        element_->setForeColor(chosen->colour);
    }
    element_->setFontBold(font.weight() >= QFont::Medium);
}

bool ElementPopup::isDriveLetter() const {
    const monitor::PlacedElement* placed = f_.placed(element_);
    return placed != nullptr && placed->def == &monitor::kSlotParts[monitor::LetterPart].element;
}

} // namespace options
