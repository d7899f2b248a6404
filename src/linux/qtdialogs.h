/*
 * Puts the program's dialogs on Qt widgets behind the Dialogs interface; the class holds no state
 * of its own, so no call depends on another, but a QApplication must exist first.
 */
#pragma once

#include "platform/dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
  public:
    mb::Answer messageBox(const QString& text, mb::Style style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& proposed) override;
    QStringList openFiles(const QString& title, const QString& folder,
                          const QStringList& filters) override;
    std::optional<FontChoice> chooseFont(const FontRequest& request) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial, const QString& title) override;
};

} // namespace platform
