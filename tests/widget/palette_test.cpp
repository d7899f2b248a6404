#include "features/featureswindow.h"
#include "info/infowindows.h"
#include "monitor.h"
#include "options/optionswindows.h"
#include "reminders/reminderswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// A desktop with a dark colour scheme, as qt6ct's "darker" or a dark GTK theme gives Qt.
class DarkDesktop {
  public:
    DarkDesktop() : light_(QApplication::palette()) {
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(42, 42, 42));
        dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(light_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

  private:
    QPalette light_;
};

// The contrast ratio of two colours, as WCAG reckons it (1 for the same, 21 for black on white).
double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a text stands out in an area of the picture: the commonest colour there is what lies
// behind the text, the pixel farthest from it the text's own colour.
double textContrast(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) & RGB_MASK];
    if (counts.empty())
        return 0;
    const QRgb back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first;
    double most = 1;
    for (const auto& [colour, n] : counts)
        most = std::max(most, contrast(colour, back));
    return most;
}

// Where a control draws its text, in its own pixels: beside the box of a check or option
// button, above the frame of a group, inside the bevel of a push button.
QRect textArea(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        if (qobject_cast<const QCheckBox*>(w))
            return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, w);
        if (qobject_cast<const QRadioButton*>(w))
            return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w);
        return w->rect().adjusted(4, 4, -4, -4);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = g->alignment();
        return w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
    }
    return w->contentsRect();
}

QString textOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return {};
}

// Every text of the window as drawn now reads at least 3:1 against its background, the least
// that large or bold text needs; disabled controls are meant to read faintly.
void expectReadable(QWidget& window, const std::string& name) {
    window.show();
    const QImage picture = window.grab().toImage();
    int texts = 0;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString text = textOf(w).trimmed();
        if (text.isEmpty() || !w->isVisibleTo(&window) || !w->isEnabled())
            continue;
        const QRect area = textArea(w).translated(w->mapTo(&window, QPoint())) & picture.rect();
        EXPECT_GE(textContrast(picture, area), 3.0) << name << ": \"" << text.toStdString() << '"';
        ++texts;
    }
    EXPECT_GT(texts, 0) << name;
}

struct Windows : Monitor {
    explicit Windows(const monitor::Variant& v) : Monitor(v) {
        machine.drives.list = {"c: [/]", "d: [/home]"};
        form.readDriveList();
    }
    options::OptionsWindows options{form};
    info::InfoWindows info{form};
    monitor::OnDemandWindow<features::FeaturesWindow> features;
};

using Opener = std::function<QWidget*(Windows&)>;

const std::vector<std::pair<std::string, Opener>>& openers() {
    static const std::vector<std::pair<std::string, Opener>> all = {
        {"Save Settings", [](Windows& m) -> QWidget* { return &m.options.showSaveSettings(); }},
        {"Properties",
         [](Windows& m) -> QWidget* {
             return &m.options.showElementPopup(m.form.figures[monitor::Date]);
         }},
        {"Information",
         [](Windows& m) -> QWidget* {
             m.info.showInfo();
             return m.info.summary();
         }},
        {"Detail list",
         [](Windows& m) -> QWidget* {
             m.info.showInfo();
             m.info.summary()->commands[info::SystemInfoWindow::DrivesCommand]->onClick();
             return m.info.summary()->detailList();
         }},
        {"Reminders", [](Windows& m) -> QWidget* { return &m.form.remindWindow(); }},
        {"Features",
         [](Windows& m) -> QWidget* {
             m.features.open(m.form);
             return m.features.window();
         }},
    };
    return all;
}

} // namespace

TEST(DarkDesktop, EveryTextOfEveryWindowStandsOutFromItsBackground) {
    const DarkDesktop dark;
    for (const bool bar : {false, true}) {
        Windows m(bar ? monitor::Variant::bar() : monitor::Variant::tower());
        const std::string program = bar ? " (bar)" : "";
        for (const auto& [name, open] : openers())
            expectReadable(*open(m), name + program);
        options::OptionsWindow& o = m.options.showOptions();
        for (std::size_t p = 0; p < o.pages.size(); ++p) {
            o.showPage(static_cast<options::OptionsWindow::Page>(p));
            expectReadable(o, "Options page " + std::to_string(p) + program);
        }
    }
}

// A window that keeps the classic colours keeps all of them: it looks as on a light desktop.
TEST(DarkDesktop, TheClassicWindowsLookAsOnALightDesktop) {
    const auto picture = [](const Opener& open) {
        Windows m(monitor::Variant::tower());
        QWidget* w = open(m);
        w->show();
        return w->grab().toImage();
    };
    const std::vector<std::pair<std::string, Opener>> classic = {
        openers()[0], openers()[1], openers()[2], {"Options", [](Windows& m) -> QWidget* {
                                                       return &m.options.showOptions();
                                                   }}};
    for (const auto& [name, open] : classic) {
        const QImage light = picture(open);
        const DarkDesktop dark;
        EXPECT_EQ(picture(open), light) << name;
    }
}
