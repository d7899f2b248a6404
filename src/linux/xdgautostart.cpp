/*
 * Keeps one desktop entry per program in the autostart folder. Adding, removing and looking up
 * each ask folderAnswers() first and go no further when it says no, because plain file calls on a
 * file system that hangs would block the program. path() lowers the name's case, so the three
 * agree on one file whatever the caller's spelling.
 */
#include "linux/xdgautostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

QString quotedExec(const QString& command) {
    // Inside the quotes ", `, $ and \ take a backslash; the value's own escaping then doubles
    // every backslash, and % is doubled as the field-code escape.
    QString quoted;
    for (const QChar c : command) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Must follow the loop, to double the backslashes it added: a$b becomes a\$b, then a\\$b.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XdgAutostart::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/autostart");
}

QString XdgAutostart::path(const QString& name) const {
    return folder_ + QLatin1Char('/') + name.toLower() + QLatin1String(".desktop");
}

bool XdgAutostart::folderAnswers() {
    return folderCheck_.answersNow(QFile::encodeName(folder_).toStdString());
}

bool XdgAutostart::add(const QString& name, const QString& command) {
    if (!folderAnswers() || !QDir().mkpath(folder_))
        return false;
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry = QLatin1String("[Desktop Entry]\nType=Application\nName=") + name +
                          QLatin1String("\nExec=") + quotedExec(command) +
                          QLatin1String("\nX-GNOME-Autostart-enabled=true\n");
    file.write(entry.toUtf8());
    // The entry takes its final name only here; a failed write makes commit fail and leaves an
    // older entry as it was.
    return file.commit();
}

bool XdgAutostart::remove(const QString& name) {
    if (!folderAnswers())
        return false;
    QFile file(path(name));
    // An entry that is not there counts as removed.
    return !file.exists() || file.remove();
}

bool XdgAutostart::has(const QString& name) {
    // False can also mean that the folder did not answer.
    return folderAnswers() && QFile::exists(path(name));
}

} // namespace platform
