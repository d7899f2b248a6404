#include "app/loadfailures.h"
#include "app/startup.h"
#include "settings/decode.h"
#include "settings/schema.h"
#include "text/numbertext.h"

namespace app {

using monitor::Element;
using monitor::Form1;
using settings::Key;
namespace decode = settings::decode;

namespace {

constexpr std::uint32_t kGrey = 8421504;
const QLatin1String kCr("\r");
const QLatin1String kLf("\n");
const QLatin1String
    kContactLine("For help, write to the Pelmo maintainers through the project's issue tracker.");

class LoadStep {
  public:
    explicit LoadStep(Form1& form) : f_(form), isBar_(form.variant().isBar) {}
    bool run();

  private:
    QString read(Key id, int number = 0) const {
        const settings::SettingDef& d = settings::def(id);
        return f_.readSetting(QLatin1String(d.section), settings::keyName(d, number),
                              settings::defaultText(d, isBar_));
    }
    QString read(Key id, int number, const QString& fallback) const {
        const settings::SettingDef& d = settings::def(id);
        return f_.readSetting(QLatin1String(d.section), settings::keyName(d, number), fallback);
    }
    template <typename Statement> void attempt(Statement&& s) {
        failures_.attempt(std::forward<Statement>(s));
    }

    void showVersionMessage();
    void applyOptions();
    void applyTimers();
    void applyBarHeight();
    void applyCaptionAndClock();
    void applyDriveSlots();
    void applyPosition();
    void applyToggles();
    void applyFonts(Element& e, Key size, Key name, Key bold, Key italic, int number,
                    const QString& secondSizeDefault);
    void applyColours();
    void applySlotColours();
    void report();

    Form1& f_;
    bool isBar_;
    LoadFailures failures_;
};

bool LoadStep::run() {
    // Timer1 runs from its creation, but the first tick is the one at the end of this step,
    // even while a message here waits for the user.
    const monitor::TimerControl::Hold holdTicks(f_.Timer1);
    f_.memMode = 1;
    if (!f_.platform().system.lockSingleInstance(f_.variant().programName))
        return false;
    f_.Drive1.list = f_.platform().drives.driveList();
    f_.setWindowState(Qt::WindowNoState);
    f_.helpFile = f_.platform().system.programFolder() + QLatin1String("/pelmo-help.html");
    detectWindowsVersion(f_);
    if (f_.winVersion < 95)
        showVersionMessage();
    applyOptions();
    f_.startStatistics();
    applyTimers();
    applyBarHeight();
    applyCaptionAndClock();
    f_.panel3d3->raise();
    applyDriveSlots();
    applyPosition();
    applyToggles();
    for (int i = 0; i < 4; ++i) {
        applyFonts(*f_.it[i], Key::FontSize, Key::FontName, Key::FontBold, Key::FontItalic, i,
                   QLatin1String(i == 0 ? "10" : "8"));
    }
    for (int i = 0; i < f_.variant().slotCount; ++i) {
        applyFonts(*f_.Command2[i], Key::DriveFontSize, Key::DriveFontName, Key::DriveFontBold,
                   Key::DriveFontItalic, i, QStringLiteral("8"));
    }
    applyColours();
    f_.show();
    applySlotColours();
    report();
    f_.placeWindow();
    if (decode::number(read(Key::Hidden)) != 0)
        f_.hibut();
    f_.keepOnScreen();
    f_.addTrayIcon();
    f_.loadIconFiles();
    if (f_.graphMode == 2 || f_.trayDial == 1) {
        f_.initializemodemkeys();
        f_.loadDialIcons();
    }
    f_.monitorTick();
    if (f_.trayDial == 0)
        f_.useWindowIconInTray();
    return true;
}

void LoadStep::showVersionMessage() {
    const QString text = QLatin1String("This version of Pelmo is for Win 95/98 ONLY.") + kCr + kCr +
                         kContactLine + kCr + kCr +
                         QLatin1String("Some feature may not work correctly.");
    f_.platform().dialogs.messageBox(text, platform::mb::Style::Information,
                                     QStringLiteral("Wrong Version of Windows for This Pelmo"));
}

void LoadStep::applyOptions() {
    attempt([&] { f_.graphMode = decode::integer(read(Key::Graph)); });
    f_.trayDial = read(Key::Traydial) == QLatin1String("1") ? 1 : 0;
    f_.warnExit = read(Key::Warnexit) != QLatin1String("False");
}

void LoadStep::applyTimers() {
    attempt([&] { f_.remindInterval = decode::byte(read(Key::RemindInterval)); });
    attempt([&] {
        const std::int32_t ms = decode::longValue(read(Key::Timer));
        // 0 or less decodes fine but would stop refreshing for good: the design interval stays.
        if (ms > 0)
            f_.Timer1.setInterval(ms);
    });
    f_.lit[4]->setCaption(monitor::intervalCaption(f_.Timer1.interval()));
}

void LoadStep::applyBarHeight() {
    if (isBar_) {
        f_.setCaption(QString());
        const QString height1 = read(Key::Height1);
        if (!height1.isEmpty()) {
            attempt([&] { f_.setHeightTwips(decode::twips(height1)); });
            attempt([&] {
                const int h = static_cast<int>(decode::twips(read(Key::Height2)));
                std::vector<Element*> all{f_.Frame1, f_.Frame2, f_.panel3d3};
                all.insert(all.end(), f_.it.begin(), f_.it.end());
                all.insert(all.end(), f_.lit.begin(), f_.lit.end());
                all.insert(all.end(), f_.Command2.begin(), f_.Command2.end());
                all.insert(all.end(), f_.Command3.begin(), f_.Command3.end());
                for (Element* e : all) {
                    monitor::TwipRect r = e->twips();
                    r.height = h;
                    e->setTwips(r);
                }
            });
        }
    }
    const int bottom = f_.panel3d3->twips().height - 40;
    for (monitor::GraphBar& bar : f_.Line1)
        bar.y2 = bottom;
}

void LoadStep::applyCaptionAndClock() {
    if (!read(Key::TimeInt).isEmpty())
        f_.Label1->tag = QStringLiteral("INT");
    if (!read(Key::DateInt).isEmpty())
        f_.Drive1.tag = QStringLiteral("INT");
    f_.setCaption(read(Key::Caption));
}

void LoadStep::applyDriveSlots() {
    for (int i = 0; i < f_.variant().slotCount; ++i) {
        const QString letter = read(Key::Drive, i);
        if (letter.isEmpty())
            break;
        f_.Command3[i]->show();
        f_.Command2[i]->show();
        f_.Command3[i]->setCaption(letter);
        if (read(Key::Net, i) == QLatin1String("Yes"))
            f_.Command3[i]->setFontUnderline(true);
    }
    if (f_.Command2[0]->isHidden()) {
        f_.Command3[0]->show();
        f_.Command2[0]->show();
        f_.Command3[0]->setCaption(QStringLiteral("C"));
    }
}

void LoadStep::applyPosition() {
    attempt([&] {
        const QString top = read(Key::Top);
        f_.setTopTwips(top.isEmpty() ? f_.defaultTopTwips() : decode::twips(top));
    });
    attempt([&] {
        const QString left = read(Key::Left);
        const monitor::TwipRect w = f_.twips();
        const double fallback =
            isBar_ ? f_.screenWidthTwips() - w.width - 50 : f_.screenWidthTwips() - 2 * w.width;
        f_.setLeftTwips(left.isEmpty() ? fallback : decode::twips(left));
    });
}

void LoadStep::applyToggles() {
    const bool onTop = read(Key::OnTop) != QLatin1String("No");
    f_.lit[0]->setForeColor(onTop ? 0 : kGrey);
    if (onTop)
        f_.setOnTop(true);
    attempt([&] { f_.memMode = std::max<std::int16_t>(1, decode::integer(read(Key::Mem))); });
}

void LoadStep::applyFonts(Element& e, Key size, Key name, Key bold, Key italic, int number,
                          const QString& secondSizeDefault) {
    attempt([&] {
        const QString s = read(size, number);
        if (decode::number(s) < 8)
            e.setFontSizeText(s);
    });
    attempt([&] { e.setFontName(read(name, number)); });
    attempt([&] { e.setFontSizeText(read(size, number, secondSizeDefault)); });
    attempt([&] { e.setFontBold(decode::boolean(read(bold, number))); });
    attempt([&] { e.setFontItalic(decode::boolean(read(italic, number))); });
}

void LoadStep::applyColours() {
    const Key fore[] = {Key::TimeColour, Key::DateColour, Key::TasksColour, Key::MemColour};
    const Key back[] = {Key::TimeBack, Key::DateBack, Key::TasksBack, Key::MemBack};
    const int element[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        attempt([&] { f_.it[element[i]]->setForeColor(decode::colour(read(fore[i]))); });
    for (int i = 0; i < 4; ++i)
        attempt([&] { f_.it[element[i]]->setBackColor(decode::colour(read(back[i]))); });
}

void LoadStep::applySlotColours() {
    const int used = f_.usedSlots();
    for (int i = 0; i < used; ++i)
        attempt([&] { f_.Command2[i]->setForeColor(decode::colour(read(Key::DriveColour, i))); });
    for (int i = 0; i < used; ++i)
        attempt([&] { f_.Command2[i]->setBackColor(decode::colour(read(Key::DriveBack, i))); });
    for (int i = 0; i < used; ++i) {
        attempt(
            [&] { f_.Command3[i]->setBackColor(decode::colour(read(Key::DriveLetterBack, i))); });
    }
}

void LoadStep::report() {
    platform::Dialogs& dialogs = f_.platform().dialogs;
    const QString& app = f_.variant().app;
    if (failures_.last == LoadFailures::Kind::FontProblem) {
        if (read(Key::ErrorShow) == QLatin1String("No"))
            return;
        const platform::mb::Answer answer =
            dialogs.messageBox(fontProblemText(failures_.problemFonts),
                               platform::mb::Style::YesNo | platform::mb::Style::Critical,
                               QStringLiteral("Do You Want To Show This Message in The Future"));
        f_.platform().store.write(app, QStringLiteral("Error"), QStringLiteral("Show"),
                                  answer == platform::mb::Answer::No ? QStringLiteral("No")
                                                                     : QStringLiteral("Yes"));
    } else if (failures_.last == LoadFailures::Kind::Other) {
        dialogs.messageBox(otherFailureText(f_.variant()),
                           platform::mb::Style::OkOnly | platform::mb::Style::Critical,
                           QStringLiteral("Unknown ERROR Number ") + failures_.otherFailures);
    }
}

} // namespace

QString fontProblemText(const QString& problemFonts) {
    const QString lfcr = kLf + kCr;
    return QLatin1String("Error") + kLf + QLatin1String("You Have a Missing or Corrupt Font") +
           lfcr + QLatin1String("Font should be Reinstalled or Save Using Other Font") + lfcr +
           QLatin1String("If Font is MS Sans Serif, It was deleted or Corrupt") + lfcr +
           QLatin1String("MS Sans Serif is a Needed System Font") + lfcr +
           QLatin1String("It Should Not be deleted and should be reinstalled!") + lfcr +
           QLatin1String("Try Reinstalling it or Your Current Video Driver (Select New)") + lfcr +
           QLatin1String("The Problem Fonts were: ") + lfcr + problemFonts;
}

QString otherFailureText(const monitor::Variant& variant) {
    const QString lfcr = kLf + kCr;
    const QString& name = variant.app;
    return QLatin1String("Error") + kLf +
           QStringLiteral("Try Deleting %1 section of Registry or Resetting Fonts Through The "
                          "Save Window")
               .arg(name) +
           lfcr + QLatin1String("Possibly Font No Longer Installed?,  ETC...") + lfcr +
           QStringLiteral("Or Damaged %1 Registry Entry").arg(name) + lfcr + kContactLine;
}

void detectWindowsVersion(Form1& form) {
    const std::optional<platform::VersionRecord> v = form.platform().system.version();
    if (!v)
        return;
    switch (v->platformId) {
    case 0:
        form.winVersion = 3;
        break;
    case 1:
        form.winVersion = (v->major < 4 || v->minor < 10) ? 95 : 98;
        break;
    case 2:
        form.winVersion = 2;
        break;
    default:
        break;
    }
}

bool loadForm1(Form1& form) {
    return LoadStep(form).run();
}

} // namespace app
