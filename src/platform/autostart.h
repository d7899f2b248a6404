#pragma once

#include <QString>

namespace platform {

// The desktop's list of programs started at log-in: one entry per program name.
class Autostart {
  public:
    virtual ~Autostart() = default;
    // Adds or replaces the entry that starts this program: a file's path, or a name PATH
    // finds; false when it could not be written.
    virtual bool add(const QString& name, const QString& command) = 0;
    // Removes the entry when there is one; false when one is left behind.
    virtual bool remove(const QString& name) = 0;
    virtual bool has(const QString& name) = 0;
};

} // namespace platform
