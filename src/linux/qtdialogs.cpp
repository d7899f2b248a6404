/*
 * Asks the user through modal Qt dialogs: each call waits until its dialog closes and returns the
 * answer as a plain value. messageBox takes one of two routes, a QMessageBox for a text that fits
 * the screen and listBox for one that does not. Both offer the answers of mb::buttons in that
 * order, map them with standardButton and fall back on closedAnswer when no button was pressed.
 * The text goes through plainLines first, since both the height test and the list count its LFs.
 */
#include "linux/qtdialogs.h"

#include "linux/fontdialog.h"
#include "platform/palette.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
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
    // The icon sits in bits 4 to 6; the rest of the style has to be masked off for a case to
    // match: 0x34 becomes 0x30.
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

// Messages and prompts separate lines with CR LF, LF CR or a lone CR; Qt wants LF, and draws
// a CR as a blank that indents the next line.
QString plainLines(QString text) {
    // The pairs go before the lone CR, or one CR LF would become two line ends. The text a CR LF b
    // LF CR c CR d comes out as four lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The answer for a dialog closed without a button: the cancelling one, or the only one.
mb::Answer closedAnswer(const std::vector<mb::Answer>& answers) {
    // There must be at least one answer. Yes and No give No; Yes, No and Cancel give Cancel.
    if (answers.size() == 1)
        return answers.front();
    return answers.back() == mb::Answer::No ? mb::Answer::No : mb::Answer::Cancel;
}

bool tallerThanScreen(const QString& text) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the answer is false, which also keeps messageBox out of listBox, where a
    // primary screen has to exist.
    if (screen == nullptr)
        return false;
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return lines * QFontMetrics(QApplication::font()).lineSpacing() >
           screen->availableGeometry().height();
}

// A message too tall for the screen (thousands of process paths) as a list that scrolls.
mb::Answer listBox(const QString& text, mb::Style style, const QString& title) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("messageLines"));
    list->setUniformItemSizes(true);
    list->addItems(text.split(QLatin1Char('\n')));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    const std::vector<mb::Answer> answers = mb::buttons(style);
    // Stands unless a button is clicked, so Escape and the frame's close button give it too.
    mb::Answer answer = closedAnswer(answers);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The cast holds because both Qt enums give the same button the same value.
        QPushButton* b = buttons->addButton(
            static_cast<QDialogButtonBox::StandardButton>(standardButton(answers[i])));
        b->setDefault(i == mb::defaultButton(style));
        // The references stay valid because exec returns before dialog and answer go; each button
        // keeps its own copy of its answer.
        QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &answer, a = answers[i]] {
            answer = a;
            dialog.accept();
        });
    }
    layout->addWidget(buttons);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    dialog.resize(std::min(640, screen.width()), screen.height() * 2 / 3);
    dialog.exec();
    return answer;
}

// A box is as narrow as its text, and window managers cut a longer title short. It takes the
// width its title needs in a bold face, with room for a frame's icon and three buttons.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // A title of 300 pixels with 20 to a line asks for 400, cut to the screen's width.
    int needed = title.horizontalAdvance(box.windowTitle()) + 5 * title.lineSpacing();
    if (const QScreen* screen = box.screen())
        needed = std::min(needed, screen->availableGeometry().width());
    // An empty row across all columns forces the width, as QMessageBox sizes itself from its
    // layout. The grid takes ownership of the spacer.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

mb::Answer QtDialogs::messageBox(const QString& text, mb::Style style, const QString& title) {
    const QString lines = plainLines(text);
    if (tallerThanScreen(lines))
        return listBox(lines, style, title);
    QMessageBox box(iconFor(style), title, lines);
    const std::vector<mb::Answer> answers = mb::buttons(style);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        QPushButton* b = box.addButton(standardButton(answers[i]));
        if (i == mb::defaultButton(style))
            box.setDefaultButton(b);
    }
    widenForTitle(box);
    box.exec();
    // With no button clicked this is NoButton, which matches no answer.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const mb::Answer a : answers) {
        if (standardButton(a) == clicked)
            return a;
    }
    return closedAnswer(answers);
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, plainLines(prompt), QLineEdit::Normal, proposed, &ok);
    // Cancel returns a null string, which is as empty as an OK with nothing typed.
    return ok ? text : QString();
}

QStringList QtDialogs::openFiles(const QString& title, const QString& folder,
                                 const QStringList& filters) {
    return QFileDialog::getOpenFileNames(nullptr, title, folder,
                                         filters.join(QStringLiteral(";;")));
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontRequest& request) {
    FontDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<std::uint32_t> QtDialogs::chooseColour(std::uint32_t initial, const QString& title) {
    const QColor c = QColorDialog::getColor(palette::toQColor(initial), nullptr, title);
    // Cancel gives an invalid colour, caught here before it could be turned into a number.
    if (!c.isValid())
        return std::nullopt;
    return palette::fromQColor(c);
}

} // namespace platform
