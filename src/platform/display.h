#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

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
    // Every connected screen's place on the desktop in logical pixels, the primary first.
    virtual std::vector<QRect> screens() = 0;
};

} // namespace platform
