#pragma once

#include <QString>

namespace text {

// One line of a list or message, for text from outside (a process's name, a path, a module's
// name): characters that would break the line (a newline in a file name, a line separator) or
// that show nothing and change how the text around them shows (a right-to-left override, a
// zero-width space, a byte order mark: the format characters) show as the replacement
// character, so the line reads as the bytes are.
QString oneLine(QString text);

} // namespace text
