/*
 * Decides which Qt platform to start on before the application object is built, and says on stderr
 * why when none will do. The options and the environment are gathered into a DisplaySetting, and
 * checkDisplay goes through the candidate platforms until one has both its plugin and a display
 * that answers. Displays are asked through DisplayProbes, with a time limit. The X question can
 * already be under way in an XProbeAhead, which has to outlive the probes made from it.
 * QtArguments then adds the chosen platform to the program's arguments.
 */
#include "app/displaycheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace app {

namespace {

// An unset variable gives a null string, which isEmpty also counts as empty, so unset and set to
// nothing come to the same here.
QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

// The platforms a plugin offers, from its description, read without loading it.
QStringList keysOf(const QFileInfo& file) {
    const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
    // Only the start of the interface name is compared, so what follows it, such as a version,
    // does not matter. A file that is no platform plugin gives no keys.
    if (!meta.value(QLatin1String("IID"))
             .toString()
             .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegration")))
        return {};
    QStringList keys;
    const QJsonArray found =
        meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const auto& key : found)
        keys << key.toString();
    return keys;
}

// Qt's order: the plugin path given, QT_PLUGIN_PATH, its own plugins, the program's folder.
QStringList pluginFolders(const std::optional<QString>& pluginPath) {
    QStringList folders;
    // The command line's option replaces the variable even when its value is empty.
    const QString given = pluginPath.value_or(environment("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!given.isEmpty())
        folders << given << given + QLatin1String("/platforms");
    for (const QString& folder :
         environment("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder + QLatin1String("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
    // Read from the kernel's link, since Qt tells the program's own path only once an application
    // object exists.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!program.isEmpty())
        folders << QFileInfo(program).path() + QLatin1String("/platforms");
    return folders;
}

std::chrono::steady_clock::time_point answerDeadline() {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
}

XAnswer connectX(const QByteArray& name) {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(name.constData(), &screen);
    const int error = xcb_connection_has_error(connection);
    // The screen number comes from the name: ":0.1" asks for screen 1, which a server with a
    // single screen, number 0, does not have. The setup is read only when there is no error, as a
    // failed connection has none.
    const bool noScreen =
        error == XCB_CONN_CLOSED_INVALID_SCREEN ||
        (error == 0 && screen >= xcb_setup_roots_length(xcb_get_setup(connection)));
    XAnswer answer = XAnswer::Usable;
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        answer = XAnswer::BadName;
    else if (noScreen)
        answer = XAnswer::NoScreen;
    else if (error != 0)
        answer = XAnswer::NoServer;
    // xcb_connect returns an object even when it fails, and that one has to be released too.
    xcb_disconnect(connection);
    return answer;
}

// A server that takes the connection and never answers would keep xcb_connect waiting for
// good, so a thread of its own asks and is left behind after the bound: the program then ends
// or tries another platform, and never waits for it. A thread, not a child process: forking the
// whole program and reaping it cost the start about 10 ms.
std::future<XAnswer> askX(const QString& name) {
    // The thread owns the promise and its own copy of the name, so nothing it uses goes away when
    // the caller stops waiting. A future made from a promise, unlike one from std::async, does not
    // wait in its destructor.
    std::promise<XAnswer> asked;
    std::future<XAnswer> answer = asked.get_future();
    try {
        std::thread([display = QFile::encodeName(name), asked = std::move(asked)]() mutable {
            // A server that hangs up at once fails the call rather than ending the program.
            sigset_t brokenPipe{};
            sigemptyset(&brokenPipe);
            sigaddset(&brokenPipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
            asked.set_value(connectX(display));
        }).detach();
    } catch (const std::system_error&) {
        // The first promise may already have been moved from, so a new one carries the answer.
        std::promise<XAnswer> unchecked; // Qt tries it itself
        unchecked.set_value(XAnswer::Usable);
        return unchecked.get_future();
    }
    return answer;
}

XAnswer awaitX(std::future<XAnswer>& answer) {
    // The bound runs from this call, not from when the question was sent. After Silent the future
    // stays valid, while get uses it up.
    if (answer.wait_for(std::chrono::milliseconds(kAnswerMs)) != std::future_status::ready)
        return XAnswer::Silent;
    return answer.get();
}

// Sends wl_display.sync, which a compositor answers at once with the callback's done event.
bool probeWayland(const QString& socketPath) {
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to leave room for a closing zero byte, which the zeroed address supplies: with
    // the 108 bytes of Linux, 107 is the longest.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    // Non-blocking, so connect, send and recv return at once and awaitReadable is the only place
    // that waits.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true; // unchecked: Qt tries it itself
    const auto deadline = answerDeadline();
    bool answers = false;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // A Wayland message holds the object's number, then its size in the upper 16 bits over the
        // request's number, then the arguments. Here object 1 is wl_display, 12 is the size of the
        // three words in bytes, sync is request 0, and 2 is the number given to the new callback.
        const std::array<std::uint32_t, 3> sync{1, 12U << 16U, 2};
        std::array<char, 64> reply{};
        // Eight bytes are one message header; the content is not examined. A hang-up also wakes
        // the wait, but recv then returns less than that and the answer is no.
        answers =
            send(fd, sync.data(), sizeof sync, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof sync) &&
            awaitReadable(fd, deadline) && recv(fd, reply.data(), reply.size(), 0) >= 8;
    }
    close(fd);
    return answers;
}

QString quoted(const QString& text) {
    return QStringLiteral("\"%1\"").arg(text);
}

QString xProblem(XAnswer answer, const DisplaySetting& s) {
    const QString display = QStringLiteral("%1 (%2)").arg(quoted(s.xDisplay), s.xDisplayOrigin);
    switch (answer) {
    case XAnswer::Usable:
        break;
    case XAnswer::NoServer:
        return QStringLiteral("no X server answers at %1").arg(display);
    case XAnswer::BadName:
        return QStringLiteral("%1 is not an X display name").arg(display);
    case XAnswer::NoScreen:
        return QStringLiteral("the X display %1 has no such screen").arg(display);
    case XAnswer::Silent:
        return QStringLiteral("the X display %1 did not answer within %2 seconds")
            .arg(display)
            .arg(kAnswerMs / 1000);
    }
    return {};
}

QString waylandSocketPath(const DisplaySetting& s) {
    // An empty WAYLAND_DISPLAY stands for wayland-0, the usual default of Wayland clients. Without
    // a runtime folder the bare name goes back, and waylandProblem reads a relative path as the
    // sign that the folder is not set.
    QString name = s.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : s.waylandDisplay;
    if (QDir::isAbsolutePath(name) || s.runtimeDir.isEmpty())
        return name;
    return s.runtimeDir + QLatin1Char('/') + name;
}

QString waylandProblem(const DisplaySetting& s, const DisplayProbes& probes) {
    // WAYLAND_SOCKET hands over a connection that is already open. A question sent over it would
    // disturb the one Qt is to use, so it is accepted unasked.
    if (s.waylandSocketGiven)
        return {};
    const QString path = waylandSocketPath(s);
    if (!QDir::isAbsolutePath(path))
        return QStringLiteral("XDG_RUNTIME_DIR, where the Wayland display %1 would be, is not set")
            .arg(quoted(path));
    if (!probes.wayland(path))
        return QStringLiteral("no Wayland compositor answers at %1 (WAYLAND_DISPLAY)")
            .arg(quoted(path));
    return {};
}

QString missingPluginProblem(const QString& key, const DisplaySetting& s) {
    if (key.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive)) {
        QString problem =
            QStringLiteral("Qt's Wayland support is not installed (the package qt6-wayland)");
        if (s.xDisplay.isEmpty())
            problem += QStringLiteral(", and DISPLAY is not set for XWayland");
        return problem;
    }
    QStringList known = platformPluginKeys(s.pluginFolders);
    known.sort();
    known.removeDuplicates();
    return QStringLiteral("Qt has no platform %1 (%2); it has %3")
        .arg(quoted(key), s.platformOrigin, known.join(QStringLiteral(", ")));
}

// Why one platform cannot be used; empty when it can.
QString platformProblem(const QString& platform, const DisplaySetting& s,
                        const DisplayProbes& probes) {
    // What follows a colon is options for the plugin: "xcb:a=b" is looked up as "xcb". The plugin
    // comes first, so no display is asked for a platform Qt could not load.
    const QString key = platform.section(QLatin1Char(':'), 0, 0);
    if (!hasPlatformPlugin(s.pluginFolders, key))
        return missingPluginProblem(key, s);
    if (key.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
        if (s.xDisplay.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        return xProblem(probes.x(s.xDisplay), s);
    }
    if (key.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
        return waylandProblem(s, probes);
    return {};
}

QStringList candidates(const DisplaySetting& s) {
    // The user's choice stands alone: when it fails, X and Wayland are not tried in its place. A
    // choice made only of separators gives an empty list, which checkDisplay tells apart from no
    // choice.
    if (!s.platform.isEmpty())
        return s.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList platforms;
    if (!s.xDisplay.isEmpty())
        platforms << QStringLiteral("xcb");
    if (!s.waylandDisplay.isEmpty() || s.waylandSocketGiven)
        platforms << QStringLiteral("wayland");
    return platforms;
}

} // namespace

bool awaitReadable(int fd, std::chrono::steady_clock::time_point deadline) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        // Worked out anew each round, so a signal that interrupts poll does not lengthen the wait.
        // A negative rest is raised to 0, because poll takes a negative time as no limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

XProbeAhead::XProbeAhead(const CommandLine& line)
    : name_(line.xDisplay.value_or(environment("DISPLAY"))) {
    // Asks early only when X may be used: with no platform chosen, or with xcb somewhere in the
    // choice, as in "wayland;xcb". Otherwise early_ stays invalid and no thread starts.
    const QString chosen = line.platform.value_or(environment("QT_QPA_PLATFORM"));
    if (!name_.isEmpty() &&
        (chosen.isEmpty() || chosen.contains(QLatin1String("xcb"), Qt::CaseInsensitive)))
        early_ = askX(name_);
}

XAnswer XProbeAhead::answer(const QString& name) {
    // An early answer that has arrived can be taken once, as get leaves the future invalid. Asking
    // again after that, or about another display, sends a new question.
    if (early_.valid() && name == name_)
        return awaitX(early_);
    std::future<XAnswer> now = askX(name);
    return awaitX(now);
}

DisplaySetting readDisplaySetting(const CommandLine& line) {
    DisplaySetting s;
    // Worked out just as in XProbeAhead's constructor; if the two differed, the early answer would
    // go unused.
    s.xDisplay = line.xDisplay.value_or(environment("DISPLAY"));
    s.xDisplayOrigin = line.xDisplay ? QStringLiteral("-display") : QStringLiteral("DISPLAY");
    s.waylandDisplay = environment("WAYLAND_DISPLAY");
    s.waylandSocketGiven = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    s.runtimeDir = environment("XDG_RUNTIME_DIR");
    s.platform = line.platform.value_or(environment("QT_QPA_PLATFORM"));
    s.platformOrigin =
        line.platform ? QStringLiteral("-platform") : QStringLiteral("QT_QPA_PLATFORM");
    s.pluginFolders = pluginFolders(line.pluginPath);
    return s;
}

DisplayProbes realDisplayProbes(XProbeAhead& x) {
    return {[&x](const QString& name) { return x.answer(name); }, probeWayland};
}

QStringList platformPluginKeys(const QStringList& folders) {
    QStringList keys;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            keys << keysOf(file);
    }
    return keys;
}

bool hasPlatformPlugin(const QStringList& folders, const QString& key) {
    for (const QString& folder : folders) {
        QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        // A plugin is named after its key as a rule (libqxcb.so), so those are read first.
        std::stable_partition(files.begin(), files.end(), [&key](const QFileInfo& file) {
            return file.fileName().contains(key, Qt::CaseInsensitive);
        });
        for (const QFileInfo& file : files) {
            // Stops at the first plugin with the key, so usually few files are read, unlike in
            // platformPluginKeys.
            if (keysOf(file).contains(key, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

DisplayVerdict checkDisplay(const DisplaySetting& setting, const DisplayProbes& probes) {
    const QStringList platforms = candidates(setting);
    if (platforms.isEmpty()) {
        if (!setting.platform.isEmpty())
            return {{}, QStringLiteral("%1 names no platform").arg(setting.platformOrigin), false};
        return {
            {},
            QStringLiteral(
                "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"),
            false};
    }
    QStringList problems;
    for (const QString& platform : platforms) {
        const QString problem = platformProblem(platform, setting, probes);
        if (problem.isEmpty()) {
            // The platform goes back with its options, and the problems of those tried before it
            // are dropped: with a dead X server and a live compositor the verdict is wayland and
            // no problem.
            return {
                platform, {}, platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive)};
        }
        problems << problem;
    }
    return {{},
            QStringLiteral("cannot show the window: %1").arg(problems.join(QStringLiteral("; "))),
            false};
}

QtArguments::QtArguments(int argc, const char* const* argv, const QString& platform) {
    for (int i = 0; i < argc; ++i)
        words_.emplace_back(argv[i]);
    words_.emplace_back("-platform");
    words_.push_back(platform.toLocal8Bit());
    // The pointers lead into the copies in words_, so this object has to outlive the QApplication
    // built on them. Qt may take options out of the pointer list, while words_ still owns the
    // text.
    for (QByteArray& word : words_)
        pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
    // The closing null pointer is not counted: two words given make an argc of 4 and five
    // pointers.
    argc_ = static_cast<int>(words_.size());
}

std::optional<QString> usablePlatform(const CommandLine& line, const QString& program,
                                      XProbeAhead& x) {
    const DisplayVerdict verdict = checkDisplay(readDisplaySetting(line), realDisplayProbes(x));
    const QByteArray name = program.toLocal8Bit();
    if (verdict.platform.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", name.constData(),
                     verdict.problem.toLocal8Bit().constData());
        return std::nullopt;
    }
    // This is a note and no refusal: the platform is still returned.
    if (verdict.nativeWayland) {
        std::fprintf(stderr,
                     "%s: on Wayland the compositor places the window and keeps none on top: "
                     "its saved position and stay on top do not apply (XWayland, with DISPLAY "
                     "set, allows both)\n",
                     name.constData());
    }
    return verdict.platform;
}

} // namespace app
