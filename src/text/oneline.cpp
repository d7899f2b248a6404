/*
 * Swaps each control character, tabs included, for one replacement character.
 */
#include "text/oneline.h"

namespace text {

QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace text
