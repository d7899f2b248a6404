#include "linux/fontdialog.h"

#include "platform/palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <array>
#include <utility>

namespace platform {

namespace {

struct NamedColour {
    const char* name;
    std::uint32_t value; // red in the low byte
};

// The sixteen colours a text can take, as font dialogs have always listed them.
constexpr std::array<NamedColour, 16> kTextColours{{
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
}};

QIcon swatch(std::uint32_t colour) {
    QPixmap p(16, 12);
    p.fill(palette::toQColor(colour));
    return QIcon(p);
}

// The dialog's own group of effects: the one that holds its strikeout and underline boxes.
QGroupBox* effectsOf(QFontDialog& dialog) {
    const auto boxes = dialog.findChildren<QCheckBox*>();
    return boxes.isEmpty() ? nullptr : qobject_cast<QGroupBox*>(boxes.first()->parentWidget());
}

// The sample line is the one edit that sits in a group of its own.
QLineEdit* sampleOf(const QFontDialog& dialog) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (qobject_cast<QGroupBox*>(edit->parentWidget()) != nullptr)
            return edit;
    }
    return nullptr;
}

} // namespace

FontDialog::FontDialog(FontRequest request, QWidget* parent)
    : QFontDialog(parent), request_(std::move(request)) {
    // Only the dialog drawn here has the colours and the size check.
    setOption(QFontDialog::DontUseNativeDialog);
    if (!request_.title.isEmpty())
        setWindowTitle(request_.title);
    QFont start = request_.font;
    // Without the style name the dialog may come back with an oblique style for a regular font.
    start.setStyleName(QFontInfo(request_.font).styleName());
    if (!request_.effects) {
        start.setStrikeOut(false);
        start.setUnderline(false);
    }
    setCurrentFont(start);
    effects_ = effectsOf(*this);
    if (effects_ != nullptr && !request_.effects)
        leaveOutEffects();
    else if (effects_ != nullptr)
        addColours();
}

void FontDialog::leaveOutEffects() {
    // The sample beside the effects took its height from them: without them it keeps that
    // height, or it would shrink to its frame alone.
    if (QLineEdit* sample = sampleOf(*this))
        sample->parentWidget()->setMinimumHeight(effects_->sizeHint().height());
    effects_->hide();
}

void FontDialog::addColours() {
    colours_ = new QComboBox(effects_);
    colours_->setObjectName(QStringLiteral("textColour"));
    for (const NamedColour& c : kTextColours)
        colours_->addItem(swatch(c.value), QLatin1String(c.name), c.value);
    int current = colours_->findData(request_.colour);
    if (current < 0) {
        colours_->addItem(swatch(request_.colour), tr("Custom"), request_.colour);
        current = colours_->count() - 1;
    }
    colours_->setCurrentIndex(current);
    auto* label = new QLabel(tr("&Color"), effects_);
    label->setBuddy(colours_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(colours_, 1);
    if (auto* box = qobject_cast<QBoxLayout*>(effects_->layout()))
        box->addLayout(row);
    connect(colours_, &QComboBox::currentIndexChanged, this, [this] { showColourInSample(); });
    showColourInSample();
}

void FontDialog::showColourInSample() {
    if (QLineEdit* sample = sampleOf(*this)) {
        QPalette p = sample->palette();
        p.setColor(QPalette::Text, palette::toQColor(choice().colour));
        sample->setPalette(p);
    }
}

FontChoice FontDialog::choice() const {
    FontChoice c{currentFont(), request_.colour};
    if (colours_ != nullptr)
        c.colour = colours_->currentData().toUInt();
    if (!request_.effects) {
        c.font.setStrikeOut(false);
        c.font.setUnderline(false);
    }
    return c;
}

void FontDialog::done(int result) {
    const double size = currentFont().pointSizeF();
    if (result == QDialog::Accepted && (size < request_.smallest || size > request_.largest)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Size must be between %1 and %2 points.")
                                 .arg(request_.smallest)
                                 .arg(request_.largest));
        return;
    }
    QFontDialog::done(result);
}

} // namespace platform
