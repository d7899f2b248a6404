/*
 * Runs the program's windows under installed translations and fails when a translated caption is
 * wider than the widget that shows it. Each test installs a catalogue first and only then builds
 * windows, so that their texts are translated as they are created. The windows are then walked
 * widget by widget, and every caption that does not fit is gathered as text with its measured
 * width and its room, so one failure names them all. A second test drives the bar's height choices
 * by index under the same languages.
 */
#include "features/featureswindow.h"
#include "info/infowindows.h"
#include "monitor.h"
#include "options/optionswindows.h"
#include "reminders/reminderswindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The program's catalogue of one language, installed while this lives.
class Language {
  public:
    explicit Language(const char* name) {
        // For "de" this asks for pelmo_de in the CATALOGUES directory.
        loaded_ = translator_.load(QStringLiteral("pelmo_%1").arg(QLatin1String(name)),
                                   QStringLiteral(CATALOGUES));
        if (loaded_ && !translator_.isEmpty())
            QCoreApplication::installTranslator(&translator_);
        // A catalogue that loads but holds no messages counts as not loaded. Otherwise the tests
        // would measure the untranslated texts and pass.
        loaded_ = loaded_ && !translator_.isEmpty();
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Drops the mnemonic marker, which takes no room on screen: "&Open" is measured as "Open".
QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Every caption of a window that its field does not show whole: its text's width at its font
// against the room the field gives it. Fields the window hid are left out.
QStringList cutCaptions(const QWidget& window) {
    QStringList cut;
    // Blank texts are skipped, and a text exactly as wide as its room still fits.
    const auto check = [&cut](const QWidget* w, const QString& text, int room) {
        const int width = w->fontMetrics().horizontalAdvance(plain(text));
        if (!text.trimmed().isEmpty() && width > room)
            cut.append(QStringLiteral("\"%1\" %2 > %3").arg(text).arg(width).arg(room));
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isHidden() tells of the widget itself, not its ancestors. Captions on a hidden page are
        // therefore still measured, where isVisible() would skip them.
        if (w->isHidden())
            continue;
        // QPushButton derives from QAbstractButton, so it has to be tested first or the branch
        // below would take it.
        if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            // The style's margin is taken off both sides: a button 80 wide with a margin of 6
            // leaves 68 for its caption.
            check(b, b->text(), b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin));
        } else if (const auto* c = qobject_cast<const QAbstractButton*>(w)) {
            // A radio button or check box: its mark, the gap and the caption.
            if (c->sizeHint().width() > c->width())
                cut.append(QStringLiteral("\"%1\" %2 > %3")
                               .arg(c->text())
                               .arg(c->sizeHint().width())
                               .arg(c->width()));
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // A wrapping label may be narrower than its text, so its width on one line says
            // nothing.
            if (!l->wordWrap())
                check(l, l->text(), l->contentsRect().width());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            check(g, g->title(), g->width() - 2 * g->fontMetrics().averageCharWidth());
        }
    }
    return cut;
}

// The captions of the information window's left column, which are drawn by its elements.
QStringList cutCaptions(const info::SystemInfoWindow& w) {
    // The cast picks the general overload; without it this function would call itself without end.
    QStringList cut = cutCaptions(static_cast<const QWidget&>(w));
    // Elements are no QObject classes of their own: findChildren cannot tell them apart.
    for (const QWidget* child : w.findChildren<QWidget*>()) {
        const auto* e = dynamic_cast<const monitor::Element*>(child);
        // Elements listed in the window's values are passed over, which leaves those that carry
        // captions.
        if (e == nullptr || std::find(w.values.begin(), w.values.end(), e) != w.values.end())
            continue;
        const int width = QFontMetrics(e->font()).horizontalAdvance(e->caption());
        if (width > e->width())
            cut.append(
                QStringLiteral("\"%1\" %2 > %3").arg(e->caption()).arg(width).arg(e->width()));
    }
    return cut;
}

class Captions : public testing::TestWithParam<const char*> {};

TEST_P(Captions, EveryWindowShowsItsTranslatedCaptionsWhole) {
    // Declared before the windows, so the translator is removed only after they are destroyed.
    const Language language(GetParam());
    ASSERT_TRUE(language.loaded()) << GetParam();
    const auto expectWhole = [](const QString& window, const QStringList& cut) {
        EXPECT_TRUE(cut.isEmpty())
            << window.toStdString() << ": " << cut.join(QStringLiteral("; ")).toStdString();
    };
    for (const monitor::Variant* v : {&monitor::Variant::tower(), &monitor::Variant::bar()}) {
        Monitor m(*v);
        m.useSlots({"C"});
        m.form.setWinVersion(98);
        options::OptionsWindows windows(m.form);
        options::OptionsWindow& o = windows.showOptions();
        // The pages the window hides are checked too.
        expectWhole(o.windowTitle(), cutCaptions(o));
        const options::SaveSettingsWindow& s = windows.showSaveSettings();
        expectWhole(s.windowTitle(), cutCaptions(s));
        for (monitor::Element* e : {static_cast<monitor::Element*>(m.form.figures[monitor::Time]),
                                    static_cast<monitor::Element*>(m.form.driveFree[0]),
                                    static_cast<monitor::Element*>(m.form.graphView)}) {
            const options::ElementPopup& p = windows.showElementPopup(e);
            expectWhole(p.windowTitle(), cutCaptions(p));
        }
        const features::FeaturesWindow f(m.form);
        expectWhole(f.windowTitle(), cutCaptions(f));
        info::InfoWindows info(m.form);
        info.showInfo();
        expectWhole(info.summary()->windowTitle(), cutCaptions(*info.summary()));
        // The command's handler is run first, and the detail list is fetched after it.
        info.summary()->commands[info::SystemInfoWindow::DrivesCommand]->onClick();
        const info::DetailListWindow* d = info.summary()->detailList();
        expectWhole(d->windowTitle(), cutCaptions(*d));
    }
    // Declared before the window built on its platform, so that it outlives it.
    fakes::FakePlatform machine;
    const reminders::RemindersWindow r(machine.platform());
    expectWhole(r.windowTitle(), cutCaptions(r));
}

// The bar's height choices are told to the window by what they are, not by their captions.
TEST_P(Captions, TheBarsHeightChoicesDoWhatTheySay) {
    const Language language(GetParam());
    ASSERT_TRUE(language.loaded()) << GetParam();
    Monitor m(monitor::Variant::bar());
    options::OptionsWindows windows(m.form);
    options::OptionsWindow& w = windows.showOptions();
    const int start = m.form.twips().height;
    w.barHeightChoices[0]->click();
    w.barHeightChangeButton->click();
    EXPECT_GT(m.form.twips().height, start) << "More";
    // The second check compares with the raised height, not the starting one, so Less need only
    // undo part of More.
    const int more = m.form.twips().height;
    w.barHeightChoices[1]->click();
    w.barHeightChangeButton->click();
    EXPECT_LT(m.form.twips().height, more) << "Less";
}

// Each test above runs once per language. A name added here needs its own non-empty catalogue, or
// the ASSERT on loaded() stops the test.
INSTANTIATE_TEST_SUITE_P(Languages, Captions, testing::Values("de", "fr"));

} // namespace
