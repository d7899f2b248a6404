#pragma once

#include "platform/display.h"

#include <QHash>

namespace platform {

class QtDisplay : public Display {
  public:
    bool hasFont(const QString& family) override;
    QString drawingFamily(const QString& family) override;
    QSize screenSize() override;
    std::vector<QRect> screens() override;

  private:
    // Every field asks at start; each answer is a font-configuration search.
    QHash<QString, bool> known_;
    QString classicFamily_;
};

} // namespace platform
