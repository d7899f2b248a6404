#include "actions/openfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace actions {

namespace {

const QString kDesktopGroup = QStringLiteral("[Desktop Entry]");
// Field codes name files, icons and the entry itself; nothing is handed on, so all drop.
const QString kFieldCodes = QStringLiteral("fFuUdDnNickvm");
// The characters a backslash may escape inside a quoted Exec argument.
const QString kQuotedEscapes = QStringLiteral("\"`$\\");
// Far more than any real desktop entry; a bigger file is not one.
constexpr qint64 kMaxEntryBytes = qint64{1} << 20;

// The escapes of the Desktop Entry string type, undone before the quoting rules apply.
QString unescapeString(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value[++i];
        if (n == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (n == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + n;
    }
    return out;
}

// One argument being collected: a word made of a field code alone disappears with it.
struct Word {
    QString text;
    bool literal = false;
    bool code = false;
    void add(QChar c) {
        text += c;
        literal = true;
    }
    void finish(QStringList& into) {
        if (literal)
            into.append(text);
        *this = Word{};
    }
};

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Carries out the plan; whenFailed runs when it fails, at once or, for a file handed to its
// application, once the opener has said so.
void carryOut(platform::System& system, const OpenPlan& plan,
              const std::function<void()>& whenFailed) {
    std::visit(Overloaded{[&](const RunProgram& r) {
                              const bool started =
                                  r.inTerminal
                                      ? system.runInTerminal(r.program, r.arguments, r.folder)
                                      : system.runProgram(r.program, r.arguments, r.folder);
                              if (!started)
                                  whenFailed();
                          },
                          [&](const OpenWithDefault& o) { system.openWatched(o.url, whenFailed); },
                          [&](const CannotOpen&) { whenFailed(); }},
               plan);
}

// File systems without permissions (FAT, exFAT, NTFS by default) give every file the run
// bit: only what starts as a binary or a script does is a program.
bool startsAsProgram(const QFileInfo& info) {
    QFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head == "\x7f"
                   "ELF" ||
           head.startsWith("#!");
}

// A link entry's address; one without a scheme is a path from the entry's folder.
OpenPlan planLink(const QFileInfo& info, const QString& text) {
    const QString address = desktopEntryValue(text, QStringLiteral("URL")).value_or(QString());
    if (address.isEmpty())
        return CannotOpen{};
    const QUrl url(address);
    if (!url.isValid())
        return CannotOpen{};
    if (url.scheme().isEmpty())
        return OpenWithDefault{QUrl::fromLocalFile(info.dir().absoluteFilePath(address))};
    return OpenWithDefault{url};
}

OpenPlan planDesktopEntry(const QFileInfo& info) {
    QFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return CannotOpen{};
    const QString text = QString::fromUtf8(f.read(kMaxEntryBytes));
    if (desktopEntryValue(text, QStringLiteral("Type")) == QLatin1String("Link"))
        return planLink(info, text);
    const std::optional<QString> exec = desktopEntryValue(text, QStringLiteral("Exec"));
    std::optional<QStringList> command = exec ? splitExec(*exec) : std::nullopt;
    if (!command)
        return CannotOpen{};
    const QString program = command->takeFirst();
    const QString folder = desktopEntryValue(text, QStringLiteral("Path")).value_or(QString());
    const bool inTerminal =
        desktopEntryValue(text, QStringLiteral("Terminal")) == QLatin1String("true");
    return RunProgram{program, *command, folder.isEmpty() ? info.absolutePath() : folder,
                      inTerminal};
}

} // namespace

std::optional<QString> desktopEntryValue(const QString& fileText, const QString& key) {
    bool inGroup = false;
    for (const QString& raw : fileText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == kDesktopGroup;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0 && line.left(eq).trimmed() == key)
            return unescapeString(line.mid(eq + 1).trimmed());
    }
    return std::nullopt;
}

std::optional<QStringList> splitExec(const QString& exec) {
    QStringList args;
    Word word;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == QLatin1Char('"')) {
            quoted = false;
        } else if (quoted && c == QLatin1Char('\\')) {
            if (i + 1 == exec.size() || !kQuotedEscapes.contains(exec[i + 1]))
                return std::nullopt;
            word.add(exec[++i]);
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            word.finish(args);
        } else if (!quoted && c == QLatin1Char('"')) {
            quoted = true;
            word.literal = true;
        } else if (c == QLatin1Char('%')) {
            if (i + 1 == exec.size())
                return std::nullopt;
            const QChar code = exec[++i];
            if (code == QLatin1Char('%'))
                word.add(code);
            else if (kFieldCodes.contains(code))
                word.code = true;
            else
                return std::nullopt;
        } else {
            word.add(c);
        }
    }
    if (quoted)
        return std::nullopt;
    word.finish(args);
    if (args.isEmpty() || args.front().isEmpty())
        return std::nullopt;
    return args;
}

OpenPlan planOpen(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return CannotOpen{};
    if (info.suffix() == QLatin1String("desktop"))
        return planDesktopEntry(info);
    if (info.isExecutable() && startsAsProgram(info))
        return RunProgram{info.absoluteFilePath(), {}, info.absolutePath()};
    return OpenWithDefault{QUrl::fromLocalFile(info.absoluteFilePath())};
}

QString driveFolder(const QStringList& driveList, const QString& letter) {
    const QString head = letter.toLower() + QStringLiteral(": [");
    for (const QString& entry : driveList) {
        if (!letter.isEmpty() && entry.startsWith(head) && entry.endsWith(QLatin1Char(']')))
            return entry.mid(head.size(), entry.size() - head.size() - 1);
    }
    return QStringLiteral("/");
}

QString openFolder(platform::Drives& drives, const QString& letter) {
    if (!drives.answersNow(letter + QStringLiteral(":\\")))
        return QStringLiteral("/");
    return driveFolder(drives.driveList(), letter);
}

void openFileOrProgram(platform::System& system, platform::Dialogs& dialogs,
                       const QString& folder) {
    using platform::mb::Style;
    // The Linux patterns sit beside the design's, which mean little here.
    const QStringList filters{
        QCoreApplication::translate("actions::OpenFile", "All Files | *.* (*)"),
        QCoreApplication::translate("actions::OpenFile",
                                    "Programs | *.exe *.lnk *.bat *.com "
                                    "(*.exe *.lnk *.bat *.com *.desktop *.sh *.AppImage)"),
        QCoreApplication::translate("actions::OpenFile",
                                    "Text Files | *.txt *.wri *.doc (*.txt *.wri *.doc)")};
    const QStringList chosen = dialogs.openFiles(
        QCoreApplication::translate("actions::OpenFile", "Open"), folder, filters);
    // Several files may be chosen; the first is opened.
    if (chosen.isEmpty())
        return;
    // The dialogs outlive every window, so a late answer of the opener may still use them.
    carryOut(system, planOpen(chosen.front()), [&dialogs] {
        dialogs.messageBox(
            QCoreApplication::translate("actions::OpenFile",
                                        "An Error Occurred While Trying to Run The Program\n\r"
                                        "Check The File Name"),
            Style::OkOnly | Style::Critical,
            QCoreApplication::translate("actions::OpenFile", "Error"));
    });
}

} // namespace actions
