#pragma once

#include <QString>

namespace text {

// One line of a list or message: characters that would break the line or cannot be drawn
// (a newline in a file name) show as the replacement character.
QString oneLine(QString text);

} // namespace text
