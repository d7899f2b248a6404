#pragma once

#include <QString>

namespace platform {

// Message box style bits and answers, as the program's logic speaks them.
namespace mb {
enum Style : int {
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
enum Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace mb

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // The text entered, or "" when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& proposed) = 0;
};

} // namespace platform
