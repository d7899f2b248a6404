#include "platform/linux/qtdialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace platform {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonChoice> buttonsFor(int style) {
    using B = QMessageBox;
    switch (style & 7) {
    case mb::OkCancel:
        return {{B::Ok, mb::Ok}, {B::Cancel, mb::Cancel}};
    case mb::AbortRetryIgnore:
        return {{B::Abort, mb::Abort}, {B::Retry, mb::Retry}, {B::Ignore, mb::Ignore}};
    case mb::YesNoCancel:
        return {{B::Yes, mb::Yes}, {B::No, mb::No}, {B::Cancel, mb::Cancel}};
    case mb::YesNo:
        return {{B::Yes, mb::Yes}, {B::No, mb::No}};
    case mb::RetryCancel:
        return {{B::Retry, mb::Retry}, {B::Cancel, mb::Cancel}};
    default:
        return {{B::Ok, mb::Ok}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case mb::Critical:
        return QMessageBox::Critical;
    case mb::Question:
        return QMessageBox::Question;
    case mb::Exclamation:
        return QMessageBox::Warning;
    case mb::Information:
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

int QtDialogs::messageBox(const QString& text, int style, const QString& title) {
    QMessageBox box(iconFor(style), title, plainLines(text));
    const auto choices = buttonsFor(style);
    const auto defaultIndex = static_cast<std::size_t>((style >> 8) & 3);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        QPushButton* b = box.addButton(choices[i].button);
        if (i == defaultIndex)
            box.setDefaultButton(b);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& c : choices) {
        if (c.button == clicked)
            return c.answer;
    }
    // Closed without a button: the cancelling answer, or the only one there is.
    return choices.size() == 1        ? choices.front().answer
           : (style & 7) == mb::YesNo ? mb::No
                                      : mb::Cancel;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, proposed, &ok);
    return ok ? text : QString();
}

} // namespace platform
