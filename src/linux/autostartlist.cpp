/*
 * Gathers the programs that start with a session from two sources: the .desktop files of the
 * autostart folders, and the user's enabled systemd services as listed over the session bus. Both
 * paths ask the caller's AnswerCheck about a file before opening it, then hand its text to a
 * parser that touches no files. One unreadable file costs its own entry or command line, not the
 * rest of the list. No state is kept between calls.
 */
#include "linux/autostartlist.h"

#include "linux/settingsfile.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

// Desktop files and unit files are small; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 1 << 20;

// Only a regular file is opened, without blocking, and read up to the bound: a FIFO or a
// device behind an entry's link would hold the window.
std::optional<QByteArray> readSmallFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // stat follows links, so a link to a regular file passes. The check comes before the open
    // because merely opening a device can have effects.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const FileHandle handle(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    // The type is checked again on the descriptor, since the path may have come to name something
    // else between stat and open.
    if (handle.fd() < 0 || ::fstat(handle.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    QFile f;
    // QFile only borrows the descriptor and leaves it open when it goes out of scope.
    if (!f.open(handle.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    // A longer file is cut at the bound, not refused. An empty file gives an empty array, which
    // differs from nullopt.
    return f.read(kMaxFileBytes);
}

// The desktop files of a folder in name order, found without looking at them: a look at a
// link into a mount that does not answer would hold the caller.
QStringList desktopFileNames(const QString& folder) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // Only entries known to be folders are dropped here. Links, and entries whose type the
        // file system does not report, pass and are judged by readSmallFile.
        if (entry->d_type != DT_DIR && !name.startsWith(QLatin1Char('.')) &&
            name.endsWith(QLatin1String(".desktop")))
            names.append(name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting keeps the resulting list the same from one call to the
    // next.
    names.sort();
    return names;
}

// The file when it is one, read only once its file system has answered.
std::optional<QByteArray> readAnsweringFile(const QString& path, const AnswerCheck& answers) {
    return answers(path) ? readSmallFile(path) : std::nullopt;
}

// The escapes of a desktop file's string values.
QString unescapeValue(const QString& v) {
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (v[i] != QLatin1Char('\\') || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        // Stepping past the escaped character keeps it from being read again: a\\sb gives a\sb,
        // not a backslash and a space. An unknown escape loses its backslash, so \q gives q.
        const QChar c = v[++i];
        out += c == QLatin1Char('s')   ? QLatin1Char(' ')
               : c == QLatin1Char('n') ? QLatin1Char('\n')
               : c == QLatin1Char('t') ? QLatin1Char('\t')
               : c == QLatin1Char('r') ? QLatin1Char('\r')
                                       : c;
    }
    return out;
}

QStringList listValue(const QString& v) {
    // Lists usually end in a semicolon: "GNOME;KDE;" gives two names and no empty third.
    return v.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

std::optional<DesktopEntry> parseDesktopEntry(QByteArrayView text) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    if (utf8.hasError())
        return std::nullopt;
    DesktopEntry e;
    bool inEntry = false;
    bool sawGroup = false;
    QString type;
    for (const QString& raw : decoded.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // The entry's own group comes first; a later group is an action or an extension.
            if (!sawGroup && line != QLatin1String("[Desktop Entry]"))
                return std::nullopt;
            // Must read sawGroup before the next line sets it: true for the first group, false for
            // every later one.
            inEntry = !sawGroup;
            sawGroup = true;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq < 0) {
            // Text ahead of the first group rejects the file; in later groups, or without an
            // equals sign, a line is just skipped.
            if (!sawGroup)
                return std::nullopt;
            continue;
        }
        const QString key = line.left(eq).trimmed();
        // Only the first equals sign splits, so "Exec=env A=1 app" keeps "env A=1 app". Trimming
        // comes before unescaping so that a leading \s survives as a space.
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        // Keys are compared whole, so a translated "Name[de]" does not replace Name. A repeated
        // key overwrites the earlier value.
        if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("Name"))
            e.name = value;
        else if (key == QLatin1String("Exec"))
            e.exec = value;
        else if (key == QLatin1String("Hidden"))
            e.hidden = value == QLatin1String("true");
        else if (key == QLatin1String("OnlyShowIn"))
            e.onlyShowIn = listValue(value);
        else if (key == QLatin1String("NotShowIn"))
            e.notShowIn = listValue(value);
    }
    // A hidden entry may lack Exec because it still has a use: masking the same file name in later
    // folders.
    if (!sawGroup || type != QLatin1String("Application") || (e.exec.isEmpty() && !e.hidden))
        return std::nullopt;
    return e;
}

bool startsIn(const DesktopEntry& entry, const QStringList& desktops) {
    const auto any = [&desktops](const QStringList& names) {
        for (const QString& d : desktops) {
            if (names.contains(d))
                return true;
        }
        return false;
    };
    // An empty OnlyShowIn sets no limit. With desktops {ubuntu, GNOME}, "OnlyShowIn=GNOME;" passes
    // because one match is enough, and one match in NotShowIn is likewise enough to refuse.
    if (!entry.onlyShowIn.isEmpty() && !any(entry.onlyShowIn))
        return false;
    return !any(entry.notShowIn);
}

std::vector<StartupProgram> autostartPrograms(const QStringList& folders,
                                              const QStringList& desktops,
                                              const AnswerCheck& answers) {
    std::vector<StartupProgram> out;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        // A silent folder adds no names to seen, so it hides nothing in the folders after it.
        if (!answers(folder))
            continue;
        for (const QString& name : desktopFileNames(folder)) {
            if (seen.contains(name))
                continue;
            // Marked before the file is read: a hidden, invalid or unreadable file still masks its
            // namesakes in later folders.
            seen.insert(name);
            const auto text = readAnsweringFile(folder + QLatin1Char('/') + name, answers);
            const auto entry = text ? parseDesktopEntry(*text) : std::nullopt;
            if (!entry || entry->hidden || !startsIn(*entry, desktops))
                continue;
            out.push_back(
                {entry->name.isEmpty() ? name.section(QLatin1Char('.'), 0, 0) : entry->name,
                 entry->exec});
        }
    }
    return out;
}

QString parseExecStart(QByteArrayView unitText) {
    for (const QByteArray& raw : unitText.toByteArray().split('\n')) {
        const QByteArray line = raw.trimmed();
        // The equals sign is part of the prefix, which keeps ExecStartPre= from matching; 10 is
        // the prefix's length.
        if (line.startsWith("ExecStart="))
            return QString::fromUtf8(line.mid(10).trimmed());
    }
    return {};
}

std::optional<QStringList> enabledUserServices(int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // nullopt means that no answer was had; an empty list means that no service is enabled.
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"),
        QStringLiteral("ListUnitFilesByPatterns"));
    call << QStringList{QStringLiteral("enabled")} << QStringList{QStringLiteral("*.service")};
    // A manager that is not there must not hold up the window.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    // A timeout also arrives here, as an error message instead of a reply.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const auto files = reply.arguments().constFirst().value<QDBusArgument>();
    QStringList paths;
    files.beginArray();
    while (!files.atEnd()) {
        QString path;
        QString state;
        files.beginStructure();
        // Both fields are read to use up the structure. The state is dropped, as the call asked
        // for enabled units only.
        files >> path >> state;
        files.endStructure();
        paths.append(path);
    }
    files.endArray();
    paths.sort();
    return paths;
}

std::vector<StartupProgram> servicePrograms(const QStringList& unitFiles,
                                            const AnswerCheck& answers) {
    std::vector<StartupProgram> out;
    for (const QString& path : unitFiles) {
        const auto text = readAnsweringFile(path, answers);
        const QString exec = text ? parseExecStart(*text) : QString();
        // Every unit gives one program. If foo.service cannot be read or has no ExecStart, its
        // path stands in for the command.
        out.push_back({QFileInfo(path).fileName(), exec.isEmpty() ? path : exec});
    }
    return out;
}

} // namespace platform
