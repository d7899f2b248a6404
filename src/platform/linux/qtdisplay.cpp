/*
 * Answers questions about fonts and the screen, and replaces one classic dialog font with an
 * installed family. hasFont() reports that font as present because drawingFamily() finds a
 * substitute, so text has to be drawn with the family the latter returns.
 */
#include "platform/linux/qtdisplay.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
bool isClassicDialogFont(const QString& family) {
    return family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool QtDisplay::hasFont(const QString& family) {
    return isClassicDialogFont(family) || QFontDatabase::hasFamily(family);
}

QString QtDisplay::drawingFamily(const QString& family) {
    if (!isClassicDialogFont(family))
        return family;
    // In order of preference: the first installed family wins.
    static const char* const sans[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
    for (const char* candidate : sans) {
        if (QFontDatabase::hasFamily(QLatin1String(candidate)))
            return QLatin1String(candidate);
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QSize QtDisplay::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The size is in Qt's device-independent pixels, with a fixed fallback when there is no
    // screen.
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace platform
