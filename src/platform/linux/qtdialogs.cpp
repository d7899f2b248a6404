/*
 * Shows message and input boxes with Qt and translates between packed style numbers and Qt's
 * buttons and icons. messageBox() brings line ends into one form, then uses a normal box or, for
 * text taller than the screen, a scrolling list. Both ways take their buttons from buttonsFor()
 * and fall back on closedAnswer(), so callers get the same kinds of answer from either.
 */
#include "platform/linux/qtdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

namespace platform {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// The low three bits pick the set. The order of the buttons matters, since the default button is
// given as an index into this list.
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
    // These bits hold one number and not separate flags, so they are compared as a whole.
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
    // The pairs must go before the lone CR; otherwise "a\r\nb" would end up with two line breaks
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The answer for a dialog closed without a button: the cancelling one, or the only one.
int closedAnswer(int style, const std::vector<ButtonChoice>& choices) {
    return choices.size() == 1        ? choices.front().answer
           : (style & 7) == mb::YesNo ? mb::No
                                      : mb::Cancel;
}

// An estimate that leaves out wrapped lines, icon and buttons. With 1080 pixels available and 18
// per line, 60 lines still fit and 61 do not. Without a screen the result is false, so listBox()
// is entered only when there is one.
bool tallerThanScreen(const QString& text) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return false;
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return lines * QFontMetrics(QApplication::font()).lineSpacing() >
           screen->availableGeometry().height();
}

// A message too tall for the screen (thousands of process paths) as a list that scrolls.
int listBox(const QString& text, int style, const QString& title) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("messageLines"));
    // Lets the view measure a single row for all, which keeps thousands of lines quick to lay out.
    list->setUniformItemSizes(true);
    list->addItems(text.split(QLatin1Char('\n')));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    const auto choices = buttonsFor(style);
    // Stays as the result when the dialog is closed without a click; only a button's handler
    // replaces it.
    int answer = closedAnswer(style, choices);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The cast relies on Qt giving the same values to the standard buttons of both classes.
        QPushButton* b = buttons->addButton(
            static_cast<QDialogButtonBox::StandardButton>(static_cast<int>(choices[i].button)));
        // Bits 8 and 9 hold the index of the default button: 0x100 gives 1, the second. An index
        // past the last button marks none.
        b->setDefault(i == static_cast<std::size_t>((style >> 8) & 3));
        // The references stay valid because exec() returns before the dialog and the answer go out
        // of scope.
        QObject::connect(b, &QPushButton::clicked, &dialog,
                         [&dialog, &answer, a = choices[i].answer] {
                             answer = a;
                             dialog.accept();
                         });
    }
    layout->addWidget(buttons);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // On a screen of 1920 by 1080 available pixels this gives 640 by 720.
    dialog.resize(std::min(640, screen.width()), screen.height() * 2 / 3);
    dialog.exec();
    return answer;
}

} // namespace

int QtDialogs::messageBox(const QString& text, int style, const QString& title) {
    // Line ends are converted before measuring, because only LF is counted as a line.
    if (tallerThanScreen(plainLines(text)))
        return listBox(plainLines(text), style, title);
    QMessageBox box(iconFor(style), title, plainLines(text));
    const auto choices = buttonsFor(style);
    const auto defaultIndex = static_cast<std::size_t>((style >> 8) & 3);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        QPushButton* b = box.addButton(choices[i].button);
        if (i == defaultIndex)
            box.setDefaultButton(b);
    }
    box.exec();
    // Without a clicked button this is NoButton, which matches no choice, so the loop falls
    // through to the answer for a closed box.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& c : choices) {
        if (c.button == clicked)
            return c.answer;
    }
    return closedAnswer(style, choices);
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, proposed, &ok);
    // Cancelling gives a null string, not the proposed text.
    return ok ? text : QString();
}

} // namespace platform
