/*
 * Brings the monitor window from its stored settings to its first tick, going on past stored
 * values that do not decode. loadMonitorWindow() makes one LoadStep, and its run() reads each
 * setting as text from the store, decodes it, and either sets it on the window at once or gathers
 * it in settings_, which applyToggles() hands over as a whole. Exceptions thrown inside attempt()
 * collect in failures_, from which report() shows at most one message once the window is up. The
 * order of the calls matters, since later ones use what earlier ones have set. The program's
 * pictures and the tray icon wait for the first frame.
 */
#include "app/firstframe.h"
#include "app/loadfailures.h"
#include "app/startup.h"
#include "settings/decode.h"
#include "settings/schema.h"
#include "text/numbertext.h"

#include <QCoreApplication>
#include <optional>

namespace app {

using monitor::Element;
using monitor::MonitorWindow;
using settings::Key;
namespace decode = settings::decode;

namespace {

// The message texts join their lines with these: the version message uses kCr alone, the two
// failure texts use kLf and then kLf + kCr, so the line feed comes first there.
const QLatin1String kCr("\r");
const QLatin1String kLf("\n");

QString contactLine() {
    return QCoreApplication::translate(
        "app::LoadStep",
        "For help, write to the Pelmo maintainers through the project's issue tracker.");
}

void showTray(MonitorWindow& form, bool dialUp);

// Holds the store's reads for one scope, so that the hold also ends on an early return or an
// exception. It is not copyable because a copy's destructor would end the hold too early. The two
// holds in this step do not overlap: the one in loadWindow() is over before report() runs.
class HeldReads {
  public:
    explicit HeldReads(platform::SettingsStore& store) : store_(store) { store_.holdReads(true); }
    ~HeldReads() { store_.holdReads(false); }
    HeldReads(const HeldReads&) = delete;
    HeldReads& operator=(const HeldReads&) = delete;

  private:
    platform::SettingsStore& store_;
};

class LoadStep {
  public:
    explicit LoadStep(MonitorWindow& form)
        : f_(form), store_(form.platform().store), app_(form.variant().app),
          isBar_(form.variant().isBar) {}
    bool run();

  private:
    // The number takes part in the key's name, as with Drive, which is read once per slot. The
    // default comes from the key's definition and depends on isBar_, so the same key can fall back
    // to another text in the bar.
    QString read(Key id, int number = 0) const { return read(settings::def(id), number); }
    QString read(const settings::SettingDef& d, int number = 0) const {
        return store_.read(app_, QLatin1String(d.section), settings::keyName(d, number),
                           settings::defaultText(d, isBar_));
    }
    QString read(Key id, int number, const QString& fallback) const {
        const settings::SettingDef& d = settings::def(id);
        return store_.read(app_, QLatin1String(d.section), settings::keyName(d, number), fallback);
    }
    // Each call is a unit of its own: a throw skips the rest of that statement and no more. Values
    // that should survive each other's failure therefore need separate calls.
    template <typename Statement> void attempt(Statement&& s) {
        failures_.attempt(std::forward<Statement>(s));
    }

    void loadWindow();
    void showVersionMessage();
    void applyStoredSettings();
    void applyOptions();
    void applyTimers();
    void applyBarHeight();
    int showableElementHeight(const QString& stored) const;
    int showableWindowHeight(double stored) const;
    void applyCaptionAndClock();
    void applyDriveSlots();
    void applyPosition();
    void applyToggles();
    void applyFonts(Element& e, const monitor::FontKeys& keys, int number);
    void applyColours();
    void applySlotColours();
    void report();
    void tellUnreadSettings();

    MonitorWindow& f_;
    // The settings are read from the store, under the running program's application.
    platform::SettingsStore& store_;
    const QString app_;
    bool isBar_;
    LoadFailures failures_;
    // The choices read so far; the window takes them all at once.
    monitor::MonitorSettings settings_;
};

// False only when the single-instance lock is not obtained, and then no setting has been read yet.
// Settings that failed to decode still give true.
bool LoadStep::run() {
    // The tick timer runs from its creation, but the first tick is the one at the end of this step,
    // even while a message here waits for the user.
    const monitor::TimerControl::Hold holdTicks(f_.tickTimer);
    // Starting from the window's present choices means that a value that does not decode leaves
    // the one the window had. The memory figure is the exception: it falls back to FreePhysical.
    settings_ = f_.settings();
    settings_.memory = monitor::MemoryFigure::FreePhysical;
    if (!f_.platform().system.lockSingleInstance(f_.variant().programName))
        return false;
    loadWindow();
    // Between the two runs of held reads: the file may change while a question waits.
    report();
    tellUnreadSettings();
    const HeldReads held(f_.platform().store);
    f_.placeDefaultTop();
    if (decode::number(read(Key::Hidden)) != 0)
        f_.toggleButtons();
    f_.keepOnScreen();
    // Read from the window, not from settings_, as applyToggles() has handed the choices over by
    // now.
    const bool dialUp =
        f_.settings().graph == monitor::GraphSource::DialUp || f_.settings().trayShowsDialUp;
    if (dialUp)
        f_.primeDialUpCounters();
    f_.firstTick();
    // The first frame shows the window with its figures; the tray icon follows it.
    // The place is kept once more with the frame the window manager has drawn by then: a
    // stored place above the screen would leave the title bar out of reach.
    afterFirstFrame(f_, [&form = f_, dialUp] {
        // This runs from the event loop, when run() has returned and the LoadStep is gone. That is
        // why the step captures the window by reference and dialUp by value, and must not capture
        // this.
        form.keepOnScreen();
        showTray(form, dialUp);
    });
    return true;
}

// The store looks at the settings file once for all the reads up to the shown window, not once
// each.
void LoadStep::loadWindow() {
    const HeldReads held(f_.platform().store);
    f_.readDriveList();
    f_.setWindowState(Qt::WindowNoState);
    f_.setHelpFile(f_.platform().system.programFolder() + QLatin1String("/pelmo-help.html"));
    detectWindowsVersion(f_);
    // True for the values 2 and 3 that detectWindowsVersion() can set, not for 95 and 98. Without
    // a version record the window's earlier value decides.
    if (f_.winVersion() < 95)
        showVersionMessage();
    applyStoredSettings();
    // Asked after the reads above and kept in the window, where tellUnreadSettings() finds it once
    // the held reads are over.
    f_.setSettingsUnreadAtStart(f_.platform().store.unreadReason(f_.variant().app));
}

// What the first frame does not show: the program's pictures (reading them costs the start a
// good deal), and the tray icon with them.
void showTray(MonitorWindow& form, bool dialUp) {
    form.loadIconFiles();
    form.addTrayIcon();
    if (dialUp)
        form.loadDialIcons();
    // dialUp is also true when only the graph shows dial-up. In that case the dial icons are
    // loaded above and the tray still gets the window's icon.
    if (!form.settings().trayShowsDialUp)
        form.useWindowIconInTray();
}

// applyOptions(), applyTimers() and applyCaptionAndClock() put their choices into settings_, and
// applyToggles() passes them to the window, so a choice read after that call would not arrive. The
// drive slots must be set before applySlotColours(), which asks the window how many are used.
void LoadStep::applyStoredSettings() {
    applyOptions();
    f_.startStatistics();
    applyTimers();
    applyBarHeight();
    applyCaptionAndClock();
    f_.graphView->raise();
    applyDriveSlots();
    applyPosition();
    applyToggles();
    for (const monitor::FigureDef& d : monitor::kFigures)
        applyFonts(*f_.figures[d.index], d.fonts, d.fontNumber());
    for (const monitor::SlotPartDef& part : monitor::kSlotParts) {
        if (!part.fonts)
            continue;
        // Fonts go to every slot the variant has, used or not, while applySlotColours() stops at
        // the used ones.
        for (int i = 0; i < f_.variant().slotCount; ++i)
            applyFonts(*(f_.*part.elements)[i], *part.fonts, i);
    }
    applyColours();
    f_.sizeWindow();
    f_.show();
    applySlotColours();
}

void LoadStep::showVersionMessage() {
    const QString text =
        QCoreApplication::translate("app::LoadStep",
                                    "This version of Pelmo is for Win 95/98 ONLY.") +
        kCr + kCr + contactLine() + kCr + kCr +
        QCoreApplication::translate("app::LoadStep", "Some feature may not work correctly.");
    f_.platform().dialogs.messageBox(
        text, platform::mb::Style::Information,
        QCoreApplication::translate("app::LoadStep", "Wrong Version of Windows for This Pelmo"));
}

void LoadStep::applyOptions() {
    attempt([&] {
        settings_.graph = static_cast<monitor::GraphSource>(decode::integer(read(Key::Graph)));
    });
    // The two flags have opposite defaults for unexpected text: only an exact "1" turns this one
    // on, and only an exact "False" turns the exit warning off.
    settings_.trayShowsDialUp = read(Key::Traydial) == QLatin1String("1");
    settings_.warnExit = read(Key::Warnexit) != QLatin1String("False");
}

void LoadStep::applyTimers() {
    attempt([&] { settings_.remindMinutes = decode::byte(read(Key::RemindInterval)); });
    attempt([&] {
        const std::int32_t stored = decode::longValue(read(Key::Timer));
        // 0 or less decodes fine but would stop refreshing for good: the design interval stays.
        if (stored > 0)
            settings_.updateMs = stored;
    });
}

// Without a stored Height1 the bar keeps both its heights, and Height2 is not even read. The
// window's height is decoded first but set last, because showableWindowHeight() measures it
// against the button row, whose height setElementHeights() may just have changed. If Height1 does
// not decode, the element heights are still applied.
void LoadStep::applyBarHeight() {
    if (isBar_) {
        f_.setCaption(QString());
        const QString height1 = read(Key::Height1);
        if (!height1.isEmpty()) {
            std::optional<double> window;
            attempt([&] { window = decode::twips(height1); });
            attempt([&] { f_.setElementHeights(showableElementHeight(read(Key::Height2))); });
            if (window)
                f_.setHeightTwips(showableWindowHeight(*window));
        }
    }
    f_.standBarsOnFoot();
}

// A stored height the bar cannot show gives way to the default: an element lower than a pixel
// or higher than the screen, a window lower than its elements or higher than the screen.
int LoadStep::showableElementHeight(const QString& stored) const {
    // Text that does not decode throws from here into the attempt() of applyBarHeight(), so it is
    // recorded as a failure and does not take the default below.
    const double height = decode::twips(stored);
    if (height >= palette::kTwipsPerPixel && height <= f_.screenHeightTwips())
        return static_cast<int>(height);
    // The bar's own default is asked for with true, as only the bar gets here.
    return static_cast<int>(
        decode::twips(settings::defaultText(settings::def(Key::Height2), true)));
}

int LoadStep::showableWindowHeight(double stored) const {
    const int elements = f_.firstButtonRow->twips().height;
    if (stored >= elements && stored <= f_.screenHeightTwips())
        return static_cast<int>(stored);
    // The design height may itself be too low for the elements. With elements of 600 twips, a
    // stored 450 and a design height of 540, the result is 600.
    return std::max(f_.variant().design.window.height, elements);
}

void LoadStep::applyCaptionAndClock() {
    // Here the mere presence of a text counts, not what it says: a stored "0" turns the 24-hour
    // clock on as well. The same holds for dayFirst.
    settings_.clock24 = !read(Key::TimeInt).isEmpty();
    settings_.dayFirst = !read(Key::DateInt).isEmpty();
    f_.setCaption(read(Key::Caption));
}

void LoadStep::applyDriveSlots() {
    std::vector<monitor::DriveSlot> list;
    for (int i = 0; i < f_.variant().slotCount; ++i) {
        const QString letter = read(Key::Drive, i);
        // The first slot without a letter ends the list, so used slots have no gaps: with "C", an
        // empty slot and "D", only "C" is taken.
        if (letter.isEmpty())
            break;
        list.push_back({letter, read(Key::Net, i) == QLatin1String("Yes")});
    }
    // The run of used list is never empty.
    if (list.empty())
        list.push_back({QStringLiteral("C")});
    f_.setDrives(std::move(list));
}

void LoadStep::applyPosition() {
    attempt([&] {
        const QString top = read(Key::Top);
        f_.setTopTwips(top.isEmpty() ? f_.defaultTopTwips() : decode::twips(top));
    });
    attempt([&] {
        const QString left = read(Key::Left);
        const monitor::TwipRect w = f_.twips();
        // In twips, like the stored value. On a screen 15360 wide, a window of 3000 starts at
        // 12310 as a bar, 50 short of the right edge, and otherwise at 9360, with one window's
        // width free to its right.
        const double fallback =
            isBar_ ? f_.screenWidthTwips() - w.width - 50 : f_.screenWidthTwips() - 2 * w.width;
        f_.setLeftTwips(left.isEmpty() ? fallback : decode::twips(left));
    });
}

void LoadStep::applyToggles() {
    settings_.onTop = read(Key::OnTop) != QLatin1String("No");
    attempt([&] {
        // Values below 1 are raised to 1, so a stored 0 or -3 gives the figure numbered 1. Text
        // that does not decode leaves the FreePhysical set in run().
        settings_.memory = static_cast<monitor::MemoryFigure>(
            std::max<std::int16_t>(1, decode::integer(read(Key::Mem))));
    });
    f_.changeSettings(settings_);
}

// Each property has its own attempt(), so a font name that is refused still lets size, bold and
// italic through. A size below 8 is set both before and after the name, a size of 8 or more only
// after it: "6" is set twice, "10" once.
void LoadStep::applyFonts(Element& e, const monitor::FontKeys& keys, int number) {
    attempt([&] {
        const QString s = read(keys.size, number);
        if (decode::number(s) < 8)
            e.setFontSizeText(s);
    });
    attempt([&] { e.setFontName(read(keys.name, number)); });
    attempt([&] { e.setFontSizeText(read(keys.size, number)); });
    attempt([&] { e.setFontBold(decode::boolean(read(keys.bold, number))); });
    attempt([&] { e.setFontItalic(decode::boolean(read(keys.italic, number))); });
}

void LoadStep::applyColours() {
    for (const monitor::FigureDef& d : monitor::kFigures)
        attempt([&] { f_.figures[d.index]->setForeColor(decode::colour(read(d.foreColour))); });
    for (const monitor::FigureDef& d : monitor::kFigures)
        attempt([&] { f_.figures[d.index]->setBackColor(decode::colour(read(d.backColour))); });
}

// Each key for every used slot before the next.
void LoadStep::applySlotColours() {
    const int used = f_.usedSlots();
    const auto apply = [&](const std::optional<Key>& key, const std::vector<Element*>& elements,
                           void (Element::*set)(std::uint32_t)) {
        // A part without this colour has no key, and testing key first keeps *key from being
        // reached. Each slot's colour is tried by itself, so one bad value does not cost the other
        // slots theirs.
        for (int i = 0; key && i < used; ++i)
            attempt([&] { (elements[i]->*set)(decode::colour(read(*key, i))); });
    };
    for (const monitor::SlotPartDef& part : monitor::kSlotParts) {
        apply(part.foreColour, f_.*part.elements, &Element::setForeColor);
        apply(part.backColour, f_.*part.elements, &Element::setBackColor);
    }
}

// The last failure alone picks the message. If a font is refused and a colour then fails to
// decode, only the second report appears and the font's name is not shown. A stored "No" silences
// the font report but not the other one.
void LoadStep::report() {
    platform::Dialogs& dialogs = f_.platform().dialogs;
    const QString& app = f_.variant().app;
    if (failures_.last == LoadFailures::Kind::FontProblem) {
        if (read(Key::ErrorShow) == QLatin1String("No"))
            return;
        // An answer of No is stored as "No" and anything else as "Yes". The section and name are
        // written out in the call below, so they have to stay the ones Key::ErrorShow reads.
        const platform::mb::Answer answer = dialogs.messageBox(
            fontProblemText(failures_.problemFonts),
            platform::mb::Style::YesNo | platform::mb::Style::Critical,
            QCoreApplication::translate("app::LoadStep",
                                        "Do You Want To Show This Message in The Future"));
        // Unsaved, the question comes again at the next start: nothing is lost.
        (void)f_.platform().store.write(app, QStringLiteral("Error"), QStringLiteral("Show"),
                                        answer == platform::mb::Answer::No ? QStringLiteral("No")
                                                                           : QStringLiteral("Yes"));
    } else if (failures_.last == LoadFailures::Kind::Other) {
        // The body is fixed advice; the collected exception texts go into the title, each with a
        // space before it.
        dialogs.messageBox(otherFailureText(f_.variant()),
                           platform::mb::Style::OkOnly | platform::mb::Style::Critical,
                           QCoreApplication::translate("app::LoadStep", "Unknown ERROR Number %1")
                               .arg(failures_.otherFailures));
    }
}

void LoadStep::tellUnreadSettings() {
    const QString& why = f_.settingsUnreadAtStart();
    if (why.isEmpty())
        return;
    const QString& name = f_.variant().programName;
    // Both texts go into one arg() call, so a "%2" that happens to stand in the reason is not
    // taken for the place of the program's name.
    f_.platform().dialogs.messageBox(
        QCoreApplication::translate("app::LoadStep",
                                    "The settings could not be read:\r\n\r\n%1\r\n\r\n%2 goes on "
                                    "with its default settings; saving the settings now would "
                                    "write them over the stored ones.")
            .arg(why, name),
        platform::mb::Style::OkOnly | platform::mb::Style::Exclamation, name);
}

} // namespace

// The names are expected as LoadFailures joins them, each with a dash in front: two refused values
// "A" and "B" end the text as "-A-B".
QString fontProblemText(const QString& problemFonts) {
    const QString lfcr = kLf + kCr;
    return QCoreApplication::translate("app::LoadStep", "Error") + kLf +
           QCoreApplication::translate("app::LoadStep", "You Have a Missing or Corrupt Font") +
           lfcr +
           QCoreApplication::translate("app::LoadStep",
                                       "Font should be Reinstalled or Save Using Other Font") +
           lfcr +
           QCoreApplication::translate("app::LoadStep",
                                       "If Font is MS Sans Serif, It was deleted or Corrupt") +
           lfcr +
           QCoreApplication::translate("app::LoadStep", "MS Sans Serif is a Needed System Font") +
           lfcr +
           QCoreApplication::translate("app::LoadStep",
                                       "It Should Not be deleted and should be reinstalled!") +
           lfcr +
           QCoreApplication::translate(
               "app::LoadStep", "Try Reinstalling it or Your Current Video Driver (Select New)") +
           lfcr + QCoreApplication::translate("app::LoadStep", "The Problem Fonts were: ") + lfcr +
           problemFonts;
}

QString otherFailureText(const monitor::Variant& variant) {
    const QString lfcr = kLf + kCr;
    const QString& name = variant.app;
    return QCoreApplication::translate("app::LoadStep", "Error") + kLf +
           QCoreApplication::translate("app::LoadStep",
                                       "Try Deleting %1 section of Registry or Resetting Fonts "
                                       "Through The Save Window")
               .arg(name) +
           lfcr +
           QCoreApplication::translate("app::LoadStep",
                                       "Possibly Font No Longer Installed?,  ETC...") +
           lfcr +
           QCoreApplication::translate("app::LoadStep", "Or Damaged %1 Registry Entry").arg(name) +
           lfcr + contactLine();
}

// With no version record, or a platform number other than 0, 1 and 2, the window keeps the version
// it had.
void detectWindowsVersion(MonitorWindow& form) {
    const std::optional<platform::VersionRecord> v = form.platform().system.version();
    if (!v)
        return;
    switch (v->platformId) {
    case 0:
        form.setWinVersion(3);
        break;
    case 1:
        // For major 4 the minor number decides: 4.0 gives 95, 4.10 and 4.90 give 98.
        form.setWinVersion((v->major < 4 || v->minor < 10) ? 95 : 98);
        break;
    case 2:
        form.setWinVersion(2);
        break;
    default:
        break;
    }
}

// The LoadStep lives for this call only, so nothing that runs later may refer to it. On false,
// Main ends with 0 without entering the event loop.
bool loadMonitorWindow(MonitorWindow& form) {
    return LoadStep(form).run();
}

} // namespace app
