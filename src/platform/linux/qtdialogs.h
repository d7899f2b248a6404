/*
 * Declares the Qt dialogs, which block their caller until answered and need a QApplication and its
 * main thread.
 */
#pragma once

#include "platform/dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
  public:
    mb::Answer messageBox(const QString& text, mb::Style style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& proposed) override;
};

} // namespace platform
