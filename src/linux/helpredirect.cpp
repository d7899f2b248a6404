/*
 * Writes a small HTML page that leads to one section of a local help page, by an immediate refresh
 * and by a link for browsers that ignore it.
 */
#include "linux/helpredirect.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace platform {

namespace {

QByteArray redirectTo(const QUrl& target) {
    QByteArray address = target.toEncoded();
    // The '&' goes first, or the one in "&quot;" would be escaped again.
    address.replace('&', "&amp;").replace('"', "&quot;");
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"refresh\" content=\"0; url=" +
           address + "\">\n<title>Pelmo Help</title></head>\n<body><p><a href=\"" + address +
           "\">Pelmo Help</a></p></body></html>\n";
}

} // namespace

QString writeHelpRedirect(const QString& folder, const QString& page, const QString& section) {
    // A section holding a slash or a dot does not match, so it cannot lead the path out of the
    // folder.
    static const QRegularExpression anchorName(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
    if (folder.isEmpty() || !anchorName.match(section).hasMatch())
        return {};
    QUrl target = QUrl::fromLocalFile(page);
    target.setFragment(section);
    QString path = folder + QLatin1Char('/') + QFileInfo(page).completeBaseName() +
                   QLatin1Char('-') + section + QLatin1String(".html");
    QSaveFile file(path);
    // The file appears under its name only at commit().
    if (!file.open(QIODevice::WriteOnly) || file.write(redirectTo(target)) < 0 || !file.commit())
        return {};
    return path;
}

} // namespace platform
