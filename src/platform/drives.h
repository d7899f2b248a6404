#pragma once

#include <QStringList>

namespace platform {

class Drives {
  public:
    virtual ~Drives() = default;
    // One entry per drive of the system, each starting with its letter and a colon: "c: [/]".
    virtual QStringList driveList() = 0;
};

} // namespace platform
