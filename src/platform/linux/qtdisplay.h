/*
 * Declares the Qt side of the Display interface, which needs a running QGuiApplication.
 */
#pragma once

#include "platform/display.h"

namespace platform {

class QtDisplay : public Display {
  public:
    bool hasFont(const QString& family) override;
    QString drawingFamily(const QString& family) override;
    QSize screenSize() override;
};

} // namespace platform
