#pragma once

#include <QString>
#include <QStringView>

// The two ways numbers are read and written throughout the program and its store.
namespace text {

// " 5", " 8.25", "-3": a blank stands where a minus would go.
QString blankLed(double value);
QString blankLed(qint64 value);

// The leading decimal number of the text (leading blanks skipped), or 0 without one.
double readNumber(QStringView text);

// Zero-filled decimal digits: zeroPadded(5, 2) is "05", zeroPadded(97, 4) is "0097".
QString zeroPadded(int value, int width);

// Whole-number conversion: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

} // namespace text
