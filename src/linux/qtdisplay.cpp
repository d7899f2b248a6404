/*
 * Tells which fonts and screens there are, as Qt sees them. hasFont and drawingFamily work as a
 * pair: the first reports "MS Sans Serif" as present, and the second swaps it for another family
 * to draw with. Font answers are kept as long as the object lives.
 */
#include "linux/qtdisplay.h"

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
    if (isClassicDialogFont(family))
        return true;
    auto known = known_.constFind(family);
    if (known == known_.cend())
        known = known_.insert(family, QFontDatabase::hasFamily(family));
    return *known;
}

QString QtDisplay::drawingFamily(const QString& family) {
    if (!isClassicDialogFont(family))
        return family;
    if (!classicFamily_.isEmpty())
        return classicFamily_;
    static const char* const sans[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
    for (const char* candidate : sans) {
        if (hasFont(QLatin1String(candidate)))
            return classicFamily_ = QLatin1String(candidate);
    }
    // With none of the four present the system's general font serves; either way the choice is
    // made once.
    return classicFamily_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QSize QtDisplay::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

std::vector<QRect> QtDisplay::screens() {
    std::vector<QRect> out;
    for (const QScreen* s : QGuiApplication::screens())
        out.push_back(s->geometry());
    // Callers get at least one rectangle, 1024 by 768 when Qt has no screen.
    if (out.empty())
        out.emplace_back(QPoint(0, 0), screenSize());
    return out;
}

} // namespace platform
