#include "text/oneline.h"

namespace text {

namespace {

bool hidden(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString oneLine(QString text) {
    // The format characters include some beyond the first plane (the tags), so the text is
    // read by code point: one replacement character stands for a whole surrogate pair.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (hidden(c))
            text.replace(i, pair ? 2 : 1, QChar::ReplacementCharacter);
        else if (pair)
            ++i;
    }
    return text;
}

} // namespace text
