#pragma once

#include <QSize>
#include <QString>

namespace platform {

class Display {
  public:
    virtual ~Display() = default;
    // Whether a font family is installed; the classic dialog font counts as installed.
    virtual bool hasFont(const QString& family) = 0;
    // The installed family to draw with for a stored family name.
    virtual QString drawingFamily(const QString& family) = 0;
    // The primary screen's size in logical pixels.
    virtual QSize screenSize() = 0;
};

} // namespace platform
