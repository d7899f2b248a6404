#pragma once

#include "platform/dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
  public:
    int messageBox(const QString& text, int style, const QString& title) override;
};

} // namespace platform
