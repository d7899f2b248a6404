#include "linux/linuxsystem.h"

#include "linux/helpredirect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sys/utsname.h>
#include <utility>

namespace platform {

LinuxSystem::LinuxSystem(QString etcRoot, Opener opener)
    : etcRoot_(std::move(etcRoot)), opener_(std::move(opener)) {}

LinuxSystem::~LinuxSystem() = default;

QString prettyNameOf(const QByteArray& osRelease) {
    for (const QByteArray& line : osRelease.split('\n')) {
        if (!line.startsWith("PRETTY_NAME="))
            continue;
        QByteArray v = line.mid(12).trimmed();
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        return QString::fromUtf8(v);
    }
    return {};
}

std::optional<VersionRecord> LinuxSystem::version() {
    // Linux has every feature the program gates on, so it classifies as the full family.
    VersionRecord r{1, 4, 10, {}};
    QFile f(etcRoot_ + QLatin1String("/os-release"));
    if (f.open(QIODevice::ReadOnly))
        r.osName = prettyNameOf(f.read(qint64{64} * 1024));
    utsname u{};
    if (uname(&u) == 0) {
        const QString kernel = QStringLiteral("Linux %1").arg(QString::fromUtf8(u.release));
        r.osName = r.osName.isEmpty() ? kernel : r.osName + QLatin1String(", ") + kernel;
    }
    return r;
}

QString programFolderFor(const QString& binaryFolder) {
    const QString shared = QDir::cleanPath(binaryFolder + QLatin1String("/../share/pelmo"));
    return QFileInfo(shared).isDir() ? shared : binaryFolder;
}

QString LinuxSystem::programFolder() {
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString programCommandFor(const QString& binaryFolder, const QString& fileName,
                          const QString& pathVariable) {
    // Empty entries of PATH mean the current folder, which never counts. Qt searches the
    // process's own PATH when given no folders, so no folders is asked for no file.
    const QStringList path = pathVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString onPath =
        path.isEmpty() ? QString() : QStandardPaths::findExecutable(fileName, path);
    const QFileInfo beside(binaryFolder + QLatin1Char('/') + fileName);
    if (!beside.isFile() || !beside.isExecutable())
        return onPath.isEmpty() ? QString() : fileName;
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == beside.canonicalFilePath())
        return fileName;
    return beside.absoluteFilePath();
}

QString LinuxSystem::programCommand(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    return programCommandFor(QCoreApplication::applicationDirPath(), fileName,
                             qEnvironmentVariable("PATH"));
}

bool LinuxSystem::lockSingleInstance(const QString& programName) {
    const QString path = instanceLockPath(programName, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    instanceLock_ = std::make_unique<InstanceLock>(path);
    if (instanceLock_->state() == InstanceLock::State::HeldByOther)
        return false;
    if (instanceLock_->state() == InstanceLock::State::Unusable) {
        // Better two copies than none that ends without a word.
        std::fprintf(
            stderr, "%s: cannot use the lock %s (%s); starting without the one-copy check\n",
            programName.toLower().toLocal8Bit().constData(), path.toLocal8Bit().constData(),
            instanceLock_->problem().toLocal8Bit().constData());
    }
    return true;
}

bool LinuxSystem::startProgram(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return false;
    // The partner is a program, so it sits beside this one even when the pictures do not.
    QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    if (!QFileInfo(path).isExecutable())
        path = QStandardPaths::findExecutable(fileName);
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

bool LinuxSystem::runProgram(const QString& path, const QStringList& arguments,
                             const QString& folder) {
    return QProcess::startDetached(path, arguments, folder);
}

QStringList terminalCommand(const QString& terminal, const QString& path,
                            const QStringList& arguments) {
    QStringList command = QProcess::splitCommand(terminal);
    if (command.isEmpty())
        command = QStringList{QStringLiteral("x-terminal-emulator")};
    if (command.size() == 1)
        command.append(QStringLiteral("-e"));
    return command + QStringList{path} + arguments;
}

bool LinuxSystem::runInTerminal(const QString& path, const QStringList& arguments,
                                const QString& folder) {
    const QStringList command = terminalCommand(qEnvironmentVariable("TERMINAL"), path, arguments);
    return runProgram(command.front(), command.mid(1), folder);
}

void LinuxSystem::openHelp(const QString& page, const QString& section,
                           std::function<void()> whenFailed) {
    const QString redirect = writeHelpRedirect(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), page, section);
    // Without the small page the help still opens, at its top.
    openWatched(QUrl::fromLocalFile(redirect.isEmpty() ? page : redirect), std::move(whenFailed));
}

namespace {

// Whether the opener's end says the file was not opened. xdg-open ends with 1 to 3 only when
// it found no way to open it (a bad call, no such file, no application for the type), however
// long that took on a busy machine. A failure after the bound may be the application it ran
// ending badly once the user is done with it.
bool openerFailed(int code, QProcess::ExitStatus status, bool pastBound) {
    const bool nothingToOpenWith = status == QProcess::NormalExit && code >= 1 && code <= 3;
    const bool failed = code != 0 || status != QProcess::NormalExit;
    return nothingToOpenWith || (failed && !pastBound);
}

} // namespace

void LinuxSystem::openWatched(const QUrl& url, std::function<void()> whenFailed) {
    // Never deleted while it runs, which would end the application it may be running; one
    // still running when the program ends is left to run.
    auto* opener = new QProcess;
    opener->setProgram(opener_.program);
    opener->setArguments({QString::fromUtf8(url.toEncoded())});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    auto failed = std::make_shared<std::function<void()>>(std::move(whenFailed));
    // Told at most once, and taken out before it runs, since it may show a message.
    const auto tell = [failed] {
        if (const std::function<void()> f = std::exchange(*failed, nullptr))
            f();
    };
    auto pastBound = std::make_shared<bool>(false);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, tell, pastBound](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (openerFailed(code, status, *pastBound))
                             tell();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, tell](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         opener->deleteLater();
                         tell();
                     });
    QTimer::singleShot(static_cast<int>(opener_.bound.count()), opener,
                       [pastBound] { *pastBound = true; });
    opener->start();
}

} // namespace platform
