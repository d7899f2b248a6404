#include "platform/linux/qtdialogs.h"

#include "platform/palette.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace platform {

namespace {

QMessageBox::StandardButton standardButton(mb::Answer a) {
    switch (a) {
    case mb::Answer::Ok:
        return QMessageBox::Ok;
    case mb::Answer::Cancel:
        return QMessageBox::Cancel;
    case mb::Answer::Abort:
        return QMessageBox::Abort;
    case mb::Answer::Retry:
        return QMessageBox::Retry;
    case mb::Answer::Ignore:
        return QMessageBox::Ignore;
    case mb::Answer::Yes:
        return QMessageBox::Yes;
    case mb::Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconFor(mb::Style style) {
    switch (static_cast<mb::Style>(static_cast<int>(style) & 0x70)) {
    case mb::Style::Critical:
        return QMessageBox::Critical;
    case mb::Style::Question:
        return QMessageBox::Question;
    case mb::Style::Exclamation:
        return QMessageBox::Warning;
    case mb::Style::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Messages separate lines with CR LF, LF CR or a lone CR; Qt wants LF.
QString plainLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

mb::Answer QtDialogs::messageBox(const QString& text, mb::Style style, const QString& title) {
    QMessageBox box(iconFor(style), title, plainLines(text));
    const std::vector<mb::Answer> answers = mb::buttons(style);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        QPushButton* b = box.addButton(standardButton(answers[i]));
        if (i == mb::defaultButton(style))
            box.setDefaultButton(b);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const mb::Answer a : answers) {
        if (standardButton(a) == clicked)
            return a;
    }
    // Closed without a button: the cancelling answer, or the only one there is.
    if (answers.size() == 1)
        return answers.front();
    return answers.back() == mb::Answer::No ? mb::Answer::No : mb::Answer::Cancel;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, proposed, &ok);
    return ok ? text : QString();
}

QStringList QtDialogs::openFiles(const QString& title, const QString& folder,
                                 const QStringList& filters) {
    return QFileDialog::getOpenFileNames(nullptr, title, folder,
                                         filters.join(QStringLiteral(";;")));
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial, const QString& title) {
    // Without the style name the dialog may come back with an oblique style for a regular font.
    QFont start = initial;
    start.setStyleName(QFontInfo(initial).styleName());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, nullptr, title);
    return ok ? std::optional(chosen) : std::nullopt;
}

std::optional<std::uint32_t> QtDialogs::chooseColour(std::uint32_t initial, const QString& title) {
    const QColor c = QColorDialog::getColor(palette::toQColor(initial), nullptr, title);
    if (!c.isValid())
        return std::nullopt;
    return palette::fromQColor(c);
}

} // namespace platform
