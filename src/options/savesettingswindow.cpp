/*
 * Builds the confirmation window for saving: a title with the version, a web site link, a choice
 * of how the buttons start, and Yes and No. The constructor creates the controls before it calls
 * load, because load fills in the title and checks a radio button. Yes passes the choice to
 * options::saveAllSettings and closes; No only closes. The link is a plain label, so its mouse and
 * key events are caught in eventFilter, which leads to openWebSite.
 */
#include "options/savesettingswindow.h"

#include "monitor/variant.h"
#include "platform/platform.h"

#include "version.h"

#include "monitor/windowstyle.h"
#include "options/frames.h"
#include "options/savesettings.h"
#include "options/twips.h"
#include "settings/schema.h"
#include "text/numbertext.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace options {

// Joins the title, one blank and the three numbers with dots between them. Each number goes
// through text::blankLed, so any spacing around the digits comes from there.
QString titleAndVersion(const QString& title, int major, int minor, int revision) {
    const auto n = [](int v) { return text::blankLed(qint64{v}); };
    return title + QLatin1Char(' ') + n(major) + QLatin1Char('.') + n(minor) + QLatin1Char('.') +
           n(revision);
}

SaveSettingsWindow::SaveSettingsWindow(monitor::SaveSettingsHost& form) : f_(form) {
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Save Settings"));
    f_.addHelpKey(*this, QStringLiteral("save-settings"));
    monitor::closeOnEscape(*this);
    monitor::styleWindow(*this, f_.platform().display);
    setFixedSize(pixels(0, 0, 4440, 4185).size());
    createControls();
    monitor::pressFocusedOnEnter(*this);
    load();
}

void SaveSettingsWindow::createControls() {
    titleLabel = new QLabel(this);
    place(titleLabel, 0, 0, 4452, 252);
    webSiteLink = new QLabel(tr("Go To Web Site"), this);
    if (f_.variant().isBar)
        place(webSiteLink, 2280, 1200, 2055, 375);
    else
        place(webSiteLink, 2400, 1200, 1815, 375);
    QFont link = font();
    link.setUnderline(true);
    webSiteLink->setFont(link);
    webSiteLink->setToolTip(tr("Click To Check Web Site For Updates"));
    webSiteLink->setCursor(Qt::PointingHandCursor);
    // Without tracking, a widget gets mouse moves only while a button is held, and eventFilter
    // colours the link on plain moves too.
    webSiteLink->setMouseTracking(true);
    // Tab reaches it too, where it turns blue as under the pointer; Enter or Space opens it.
    webSiteLink->setFocusPolicy(Qt::TabFocus);
    webSiteLink->installEventFilter(this);

    auto* frame = new QGroupBox(QStringLiteral(" "), this);
    place(frame, 0, 1680, 4455, 2415);
    place(new QLabel(tr("Saving Will OverWrite All Old Settings"), frame), 120, 120, 4095, 375);
    place(new QLabel(tr("Are You Sure?"), frame), 120, 600, 1725, 375);
    // Both radio buttons have the frame as parent, so Qt makes them exclusive: checking one clears
    // the other, and reading ButtonsHidden alone gives the choice.
    buttonsAtStart[ButtonsShow] = new QRadioButton(tr("Buttons Will Show"), frame);
    place(buttonsAtStart[ButtonsShow], 240, 1080, 2655, 255);
    buttonsAtStart[ButtonsHidden] = new QRadioButton(tr("Buttons Will Be Hidden"), frame);
    place(buttonsAtStart[ButtonsHidden], 240, 1440, 2655, 255);
    for (QRadioButton* o : buttonsAtStart)
        o->setToolTip(tr("StartUp Setting of the Buttons Showing or Hidden"));
    yesButton = new QPushButton(tr("Yes"), frame);
    place(yesButton, 120, 1800, 1815, 495);
    yesButton->setToolTip(tr("Click To Save Current Settings Now"));
    noButton = new QPushButton(tr("No"), frame);
    place(noButton, 2400, 1800, 1815, 495);
    noButton->setToolTip(tr("Click No To Cancel"));
    fitIntoFrame(frame);
    connect(yesButton, &QPushButton::clicked, this, [this] { saveAllSettings(); });
    connect(noButton, &QPushButton::clicked, this, &QWidget::close);
}

void SaveSettingsWindow::load() {
    titleLabel->setText(titleAndVersion(f_.variant().programName, pelmo::versionMajor,
                                        pelmo::versionMinor, pelmo::versionPatch));
    centre(*this, f_.platform().display.screenSize());
    const settings::SettingDef& d = settings::def(settings::Key::Hidden);
    // The choice is taken from the store, not from the live state. The default of 0 gives
    // ButtonsShow; a stored 1 is non-zero and gives ButtonsHidden.
    const QString hidden = f_.platform().store.read(f_.variant().app, QLatin1String(d.section),
                                                    QLatin1String(d.key), QStringLiteral("0"));
    buttonsAtStart[text::readNumber(hidden) != 0 ? ButtonsHidden : ButtonsShow]->setChecked(true);
}

void SaveSettingsWindow::saveAllSettings() {
    // The options:: prefix is needed: inside the class the plain name finds this member, which
    // takes no arguments. The window closes whether the settings were written, refused by the
    // store or kept by the user's answer.
    options::saveAllSettings(f_, buttonsAtStart[ButtonsHidden]->isChecked());
    close();
}

QString SaveSettingsWindow::webAddress() const {
    const settings::SettingDef& d = settings::def(settings::Key::WebSite);
    // The empty default makes a missing key and an empty value look alike; both fall back to
    // helpFile().
    const QString stored = f_.platform().store.read(f_.variant().app, QLatin1String(d.section),
                                                    QLatin1String(d.key), {});
    return stored.isEmpty() ? f_.helpFile() : stored;
}

// The failure message is a callable used in two ways: passed to openWatched for a later answer, or
// called at once if the text makes no valid URL. It holds its own copy of the address and does not
// capture this; tr works there because it is static.
void SaveSettingsWindow::openWebSite() {
    const QString address = webAddress();
    // The opener's answer may come after this window has closed; the dialogs outlive it.
    const auto unable = [&dialogs = f_.platform().dialogs, address] {
        const QLatin1String crlf("\r\n");
        dialogs.messageBox(tr("Unable to Go To Web Site") + crlf + tr("Connect Manually") + crlf +
                               address,
                           platform::mb::Style::Critical, tr("Web Site Access Error"));
    };
    // fromUserInput adds a scheme to a bare host name and turns an absolute file path into a file
    // URL, so either kind of text can be opened.
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isValid())
        f_.platform().system.openWatched(url, unable);
    else
        unable();
}

// Runs before the label sees the event. Returning true ends the handling of a key press or mouse
// release that opened the site; the colouring events go on to the base filter.
bool SaveSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == webSiteLink) {
        // The cast is valid only for a key press; for other events key stays null and the key test
        // fails first.
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                               key->key() == Qt::Key_Space)) {
            openWebSite();
            return true;
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter ||
            event->type() == QEvent::FocusIn) {
            // The colour is changed on a copy of the palette and takes effect only through
            // setPalette.
            QPalette p = webSiteLink->palette();
            p.setColor(QPalette::WindowText, palette::toQColor(palette::Blue));
            webSiteLink->setPalette(p);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            openWebSite();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace options
