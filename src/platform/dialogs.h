#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Message box styles and answers, as the program's logic speaks them. They are distinct types,
// so an answer can never be passed where a style is meant.
namespace mb {

// One button set, joined with | to an icon and a default button.
enum class Style : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};

constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<int>(a) | static_cast<int>(b));
}

// The button the user pressed.
enum class Answer : int { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

// The buttons a box of this style shows, from left to right.
inline std::vector<Answer> buttons(Style style) {
    switch (static_cast<Style>(static_cast<int>(style) & 7)) {
    case Style::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Style::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Style::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Style::YesNo:
        return {Answer::Yes, Answer::No};
    case Style::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    default:
        return {Answer::Ok};
    }
}

// Which of those buttons is the default: 0 for the first.
inline std::size_t defaultButton(Style style) {
    return static_cast<std::size_t>((static_cast<int>(style) >> 8) & 3);
}

} // namespace mb

// What the font dialog offers: the font to start from with its text colour, the effects
// (strikeout, underline and the text colour) only when they are offered, and the sizes it takes,
// in points.
struct FontRequest {
    QFont font;
    std::uint32_t colour = 0;
    bool effects = true;
    int smallest = 2;
    int largest = 18;
    QString title;
};

// What the user chose: the font, with its strikeout and underline, and the text colour.
struct FontChoice {
    QFont font;
    std::uint32_t colour = 0;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual mb::Answer messageBox(const QString& text, mb::Style style, const QString& title) = 0;
    // The text entered, or "" when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& proposed) = 0;
    // The files chosen, starting in this folder, with filters such as "Programs (*.sh)";
    // none when the user cancels.
    virtual QStringList openFiles(const QString& title, const QString& folder,
                                  const QStringList& filters) = 0;
    // The font chosen, starting from the request's; nullopt when the user cancels.
    virtual std::optional<FontChoice> chooseFont(const FontRequest& request) = 0;
    // The colour chosen (24 bits, red in the low byte), starting from this one; nullopt when
    // the user cancels.
    virtual std::optional<std::uint32_t> chooseColour(std::uint32_t initial,
                                                      const QString& title) = 0;
};

} // namespace platform
