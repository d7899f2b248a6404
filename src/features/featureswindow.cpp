#include "features/featureswindow.h"

#include "monitor/stopwatch.h"
#include "monitor/variant.h"
#include "platform/palette.h"
#include "platform/platform.h"

namespace features {

namespace {

// All these sizes are twips, which placeButtons() turns into pixels; the font size is in points.
constexpr int kButtonWidth = 2295;
constexpr int kRightColumn = 2400;
constexpr int kCloseWidth = 4695;
constexpr int kButtonHeight = 495;
constexpr int kClientWidth = 4710;
constexpr int kClientHeight = 3480;
constexpr double kFontPoints = 8.25;

// A button's place, whether the window hides before its command runs, and the command.
struct ButtonPlace {
    FeatureButton button;
    int left; // twips
    int top;
    bool hideFirst;
    monitor::Command command;
};

// The two columns and six rows, then the wide close button below them.
constexpr std::array<ButtonPlace, 13> kPlaces{{
    {RemindersButton, 0, 0, false, monitor::Command::Reminders},
    {LogOffButton, kRightColumn, 0, true, monitor::Command::LogOffFromTray},
    {RunTimeButton, 0, 500, true, monitor::Command::RunTime},
    {RebootButton, kRightColumn, 500, true, monitor::Command::RestartFromFeatures},
    {SetTimeButton, 0, 1000, true, monitor::Command::SetTime},
    {SetDateButton, kRightColumn, 1000, true, monitor::Command::SetDate},
    {RunProgramButton, 0, 1500, true, monitor::Command::OpenFile},
    {ProcessesButton, kRightColumn, 1500, true, monitor::Command::RunningProcesses},
    {TimerButton, 0, 2000, false, monitor::Command::ToggleStopwatch},
    {MinimizeButton, kRightColumn, 2000, false, monitor::Command::HideWindow},
    {SaverButton, 0, 2500, false, monitor::Command::ScreenSaver},
    {InfoButton, kRightColumn, 2500, true, monitor::Command::Info},
    {CloseButton, 0, 3000, false, monitor::Command::None},
}};

QString caption(FeatureButton b, const monitor::FeaturesHost& form) {
    switch (b) {
    case RunProgramButton:
        return FeaturesWindow::tr("Run A Program");
    case LogOffButton:
        return FeaturesWindow::tr("Log Off and Back On");
    case ProcessesButton:
        return FeaturesWindow::tr("Show Processes");
    case SetTimeButton:
        return FeaturesWindow::tr("Set Time");
    case RebootButton:
        return FeaturesWindow::tr("ReBoot Computer");
    case SetDateButton:
        return FeaturesWindow::tr("Set Date");
    case MinimizeButton:
        return FeaturesWindow::tr("Minimize %1").arg(form.variant().programName);
    case RunTimeButton:
        return FeaturesWindow::tr("Time Windows Running?");
    case InfoButton:
        return FeaturesWindow::tr("Open More Info Window");
    case CloseButton:
        return FeaturesWindow::tr("Close This Window");
    case TimerButton:
        return form.stopwatch().running() ? FeaturesWindow::tr("Stop Timer")
                                          : FeaturesWindow::tr("Use Timer");
    case SaverButton:
        return FeaturesWindow::tr("Start Screen Saver");
    case RemindersButton:
    case FeatureButtonCount:
        break;
    }
    return FeaturesWindow::tr("Reminders");
}

// A button missing from the table counts as one that does not hide first.
bool hidesFirst(FeatureButton b) {
    for (const ButtonPlace& p : kPlaces) {
        if (p.button == b)
            return p.hideFirst;
    }
    return false;
}

} // namespace

FeaturesWindow::FeaturesWindow(monitor::FeaturesHost& host)
    : QDialog(&host.hostWindow()), host_(host) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Use Features"));
    host_.addHelpKey(*this, QStringLiteral("features"));
    QFont f = font();
    f.setFamily(host.platform().display.drawingFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(kFontPoints);
    f.setBold(true);
    setFont(f);
    for (const ButtonPlace& p : kPlaces) {
        auto* b = new QPushButton(caption(p.button, host), this);
        b->setObjectName(QStringLiteral("featureButton%1").arg(p.button));
        connect(b, &QPushButton::clicked, this, [this, button = p.button] { press(button); });
        buttons_[p.button] = b;
    }
    buttons_[CloseButton]->setDefault(true);
    placeButtons();
    buttons_[CloseButton]->setFocus();
    const QSize screen = host.platform().display.screenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

// A caption wider than its button at the desktop's font widens its column, moving the right
// column and widening the window; the design's widths are the least.
void FeaturesWindow::placeButtons() {
    const auto px = [](int twips) { return twips / palette::kTwipsPerPixel; };
    int leftWidth = px(kButtonWidth);
    int rightWidth = px(kButtonWidth);
    for (const ButtonPlace& p : kPlaces) {
        if (p.button == CloseButton)
            continue;
        // The reference picks the column, so each one ends up as wide as its widest caption. The
        // close button is left out because it spans both.
        int& width = p.left == 0 ? leftWidth : rightWidth;
        width = std::max(width, buttons_[p.button]->sizeHint().width());
    }
    // Keeps the design's gap between the columns. At 15 twips a pixel the design gives widths of
    // 153, a right column at 160 and a window of 314; a left caption needing 180 moves the right
    // column to 187 and widens the window to 341.
    const int rightLeft = leftWidth + px(kRightColumn) - px(kButtonWidth);
    const int clientWidth =
        rightLeft + rightWidth + px(kClientWidth) - px(kRightColumn + kButtonWidth);
    for (const ButtonPlace& p : kPlaces) {
        const bool left = p.left == 0;
        const int width = p.button == CloseButton ? clientWidth - px(kClientWidth - kCloseWidth)
                          : left                  ? leftWidth
                                                  : rightWidth;
        buttons_[p.button]->setGeometry(left ? 0 : rightLeft, px(p.top), width, px(kButtonHeight));
    }
    // The close button reaches a pixel past the design's window; the window takes it in.
    const int lowest = buttons_[CloseButton]->geometry().bottom() + 1;
    // At 15 twips a pixel the close button ends at 200 + 33 = 233 while the design's height is
    // 232, so the window becomes 233 high.
    setFixedSize(clientWidth, std::max(px(kClientHeight), lowest));
}

// Closing comes last, after the command has returned; for commands that do not hide first, the
// window stays visible until then.
void FeaturesWindow::press(FeatureButton b) {
    if (hidesFirst(b))
        hide();
    runCommand(b);
    close();
}

// The run-a-program button starts in no drive slot.
void FeaturesWindow::runCommand(FeatureButton b) {
    for (const ButtonPlace& p : kPlaces) {
        if (p.button == b)
            host_.run(p.command, nullptr, std::nullopt);
    }
}

} // namespace features
