#include "app/foldercheck.h"

#include "app/displaycheck.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace app {

namespace {

// Runs in the child: opens each folder in turn (a look-up and, on a network or FUSE mount, a
// question to its server) and tells each answer with one byte. It only makes system calls,
// as fits a child of a program that may run threads.
[[noreturn]] void askInChild(const std::vector<QByteArray>& paths, int answers) {
    for (const QByteArray& path : paths) {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0) {
            struct stat status {};
            (void)::fstat(fd, &status);
            ::close(fd);
        }
        const char answered = 1;
        if (::write(answers, &answered, 1) != 1)
            break;
    }
    ::_exit(0);
}

// How many folders the child answered before the deadline, or all of them when it ended
// without a word for some (then nothing is known, and nothing holds the start).
std::size_t answersBy(int answers, std::size_t folders,
                      std::chrono::steady_clock::time_point deadline) {
    std::size_t answered = 0;
    while (answered < folders && awaitReadable(answers, deadline)) {
        std::array<char, 16> bytes{};
        const ssize_t n = ::read(answers, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return folders;
        answered += static_cast<std::size_t>(n);
    }
    return answered;
}

} // namespace

std::vector<StartFolder> startFolders(const std::function<QString(const char*)>& variable) {
    std::vector<StartFolder> folders;
    const auto add = [&](const char* name, const QString& fallback) {
        const QString given = variable(name);
        if (!given.isEmpty())
            folders.push_back({given, QLatin1String(name)});
        else if (!fallback.isEmpty())
            folders.push_back({fallback, QStringLiteral("%1's default").arg(QLatin1String(name))});
    };
    const QString home = variable("HOME");
    const auto underHome = [&home](const char* folder) {
        return home.isEmpty() ? QString() : home + QLatin1String(folder);
    };
    add("HOME", {});
    add("XDG_CONFIG_HOME", underHome("/.config"));
    add("XDG_CACHE_HOME", underHome("/.cache"));
    add("XDG_DATA_HOME", underHome("/.local/share"));
    add("XDG_RUNTIME_DIR", {});
    add("TMPDIR", QStringLiteral("/tmp"));
    const QString xAuthority = variable("XAUTHORITY");
    if (!xAuthority.isEmpty())
        folders.push_back({QFileInfo(xAuthority).path(), QStringLiteral("XAUTHORITY's folder")});
    return folders;
}

std::vector<StartFolder> environmentFolders() {
    return startFolders([](const char* name) { return qEnvironmentVariable(name); });
}

FolderCheck::FolderCheck(std::vector<StartFolder> folders, std::chrono::milliseconds bound)
    : folders_(std::move(folders)), deadline_(std::chrono::steady_clock::now() + bound) {
    std::vector<QByteArray> paths;
    for (const StartFolder& f : folders_)
        paths.push_back(QFile::encodeName(f.path));
    std::array<int, 2> ends{};
    if (paths.empty() || ::pipe2(ends.data(), O_CLOEXEC) != 0)
        return; // unchecked: the start goes on as before
    child_ = ::fork();
    if (child_ == 0) {
        ::close(ends[0]);
        askInChild(paths, ends[1]);
    }
    ::close(ends[1]);
    if (child_ < 0)
        ::close(ends[0]);
    else
        answers_ = ends[0];
}

FolderCheck::~FolderCheck() {
    if (answers_ >= 0)
        ::close(answers_);
}

std::optional<StartFolder> FolderCheck::silent() {
    if (answers_ < 0)
        return std::nullopt;
    const std::size_t answered = answersBy(answers_, folders_.size(), deadline_);
    ::close(std::exchange(answers_, -1));
    if (answered >= folders_.size()) {
        while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
        return std::nullopt;
    }
    // A call the kernel has put to a server keeps even SIGKILL from ending the child until the
    // server answers or is gone, so it is not waited for: it is left behind.
    ::kill(child_, SIGKILL);
    return folders_[answered];
}

bool allAnswer(FolderCheck& check, const QString& program) {
    const std::optional<StartFolder> silent = check.silent();
    if (!silent)
        return true;
    std::fprintf(stderr, "%s: the folder \"%s\" (%s) did not answer within %d seconds\n",
                 program.toLocal8Bit().constData(), QFile::encodeName(silent->path).constData(),
                 silent->origin.toLocal8Bit().constData(), kAnswerMs / 1000);
    return false;
}

} // namespace app
