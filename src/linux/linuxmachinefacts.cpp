/*
 * Collects facts about the machine, the user and the desktop from files, C library calls, Qt and
 * the X server. Where a source is missing or empty, the optional results are nullopt, and several
 * methods first try a second source: the keyboard goes from X to a file, the shell from the
 * environment to the window manager, the display driver from the kernel to Qt. Facts taken from
 * Qt's screen and style hints need a running QGuiApplication. startupPrograms() joins desktop
 * autostart entries with user services, checking paths for both through answers().
 */
#include "linux/linuxmachinefacts.h"

#include "linux/cpuinfo.h"
#include "linux/keyboardtype.h"
#include "linux/procfiles.h"
#include "linux/x11facts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QStyleHints>
#include <QSysInfo>
#include <dlfcn.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

namespace {

// systemd answers at once or not at all; a user clicking waits no longer than this.
constexpr int kServiceTimeoutMs = 500;

std::optional<QString> nonEmpty(const QString& s) {
    return s.isEmpty() ? std::nullopt : std::optional(s);
}

} // namespace

LinuxMachineFacts::LinuxMachineFacts(MachineRoots roots, const QProcessEnvironment& env,
                                     ServiceLister services)
    : roots_(std::move(roots)), env_(env), services_(std::move(services)) {}

ServiceLister LinuxMachineFacts::defaultServices() {
    return [] { return enabledUserServices(kServiceTimeoutMs); };
}

std::optional<Processor> LinuxMachineFacts::processor() {
    utsname u{};
    if (uname(&u) != 0)
        return std::nullopt;
    const auto text = readProcFile(roots_.proc + QLatin1String("/cpuinfo"));
    // The type comes from uname, not from cpuinfo, so an unreadable cpuinfo still gives a
    // Processor with its type set.
    Processor p = text ? parseCpuinfo(*text) : Processor{};
    p.type = processorTypeOf(QString::fromUtf8(u.machine));
    return p;
}

std::optional<QString> LinuxMachineFacts::hostName() {
    return nonEmpty(QSysInfo::machineHostName());
}

std::optional<QString> LinuxMachineFacts::userName() {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buf{};
    // A user id without an entry returns 0 but leaves found null, so both are checked. An entry
    // too long for the buffer returns an error and also ends in nullopt.
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    // pw_name points into buf, so the text has to be copied into a QString before the method
    // returns.
    return nonEmpty(QString::fromLocal8Bit(found->pw_name));
}

std::optional<QString> LinuxMachineFacts::systemFolder() {
    const QString usr = QStringLiteral("/usr");
    return QFileInfo(usr).isDir() ? std::optional(usr) : std::nullopt;
}

std::optional<QString> LinuxMachineFacts::libraryFolder() {
    // Where the C library this program runs with was loaded from.
    Dl_info info{};
    // dladdr takes any address; a function's is the only one the C library surely owns.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    if (dladdr(reinterpret_cast<void*>(&getpid), &info) == 0 || info.dli_fname == nullptr)
        return std::nullopt;
    // absolutePath() drops the file name: /usr/lib/libc.so.6 gives /usr/lib.
    return nonEmpty(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath());
}

QString LinuxMachineFacts::tempFolder() {
    return env_.value(QStringLiteral("TMPDIR"));
}

std::optional<QString> LinuxMachineFacts::displayDriver() {
    // The kernel driver of each graphics card; without one, the way Qt reaches the screen.
    const QDir drm(roots_.sys + QLatin1String("/class/drm"));
    QStringList drivers;
    for (const QString& card :
         drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name)) {
        if (card.contains(QLatin1Char('-')))
            continue; // a connector of a card, not a card
        // The driver entry is a link to the driver's own folder, whose last part is the name: a
        // target ending in /drivers/i915 gives i915. Two cards with the same driver are listed
        // once.
        const QString driver =
            QFileInfo(drm.filePath(card + QLatin1String("/device/driver"))).symLinkTarget();
        const QString name = QFileInfo(driver).fileName();
        if (!name.isEmpty() && !drivers.contains(name))
            drivers.append(name);
    }
    if (!drivers.isEmpty())
        return drivers.join(QLatin1String(", "));
    return qGuiApp != nullptr ? nonEmpty(QGuiApplication::platformName()) : std::nullopt;
}

std::optional<QSize> LinuxMachineFacts::screenPixels() {
    const QScreen* s = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (s == nullptr)
        return std::nullopt;
    // Qt reports the size in device-independent pixels. At a ratio of 1.5, 1280 x 720 becomes 1920
    // x 1080.
    return (QSizeF(s->size()) * s->devicePixelRatio()).toSize();
}

std::optional<int> LinuxMachineFacts::colourDepth() {
    const QScreen* s = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    return s != nullptr ? std::optional(s->depth()) : std::nullopt;
}

std::optional<QString> LinuxMachineFacts::keyboardType() {
    if (const auto names = x11::rulesNames()) {
        // A property that names neither model nor layout gives an empty text, and the search goes
        // on to the file.
        if (auto text = nonEmpty(parseXkbRulesNames(*names)))
            return text;
    }
    const auto file = readProcFile(roots_.etc + QLatin1String("/default/keyboard"));
    return file ? nonEmpty(parseDefaultKeyboard(*file)) : std::nullopt;
}

std::optional<QString> LinuxMachineFacts::desktopShell() {
    const QString desktops = env_.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    // The variable is a colon-separated list: "ubuntu:GNOME" becomes "ubuntu, GNOME".
    if (!desktops.isEmpty())
        return desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts).join(QLatin1String(", "));
    return x11::windowManagerName();
}

// The user's folder comes first, then the system ones in their listed order. With only
// HOME=/home/u set, the result is /home/u/.config/autostart and /etc/xdg/autostart under the
// default roots.
QStringList LinuxMachineFacts::autostartFolders() const {
    QString home = env_.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (home.isEmpty())
        home = env_.value(QStringLiteral("HOME")) + QLatin1String("/.config");
    QStringList folders{home};
    QString dirs = env_.value(QStringLiteral("XDG_CONFIG_DIRS"));
    if (dirs.isEmpty())
        dirs = roots_.etc + QLatin1String("/xdg");
    folders += dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (QString& f : folders)
        f += QLatin1String("/autostart");
    return folders;
}

bool LinuxMachineFacts::answers(const QString& path) {
    return files_.answersNow(QFile::encodeName(path).toStdString());
}

std::vector<StartupProgram> LinuxMachineFacts::startupPrograms() {
    const QStringList desktops = env_.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const AnswerCheck check = [this](const QString& path) { return answers(path); };
    std::vector<StartupProgram> out = autostartPrograms(autostartFolders(), desktops, check);
    // An empty lister and a lister without an answer are treated alike: the autostart entries are
    // returned alone.
    if (const auto units = services_ ? services_() : std::nullopt) {
        for (StartupProgram& p : servicePrograms(*units, check))
            out.push_back(std::move(p));
    }
    return out;
}

std::optional<QString> LinuxMachineFacts::desktopSetting(DesktopValue value) {
    const QStyleHints* hints = qGuiApp != nullptr ? QGuiApplication::styleHints() : nullptr;
    switch (value) {
    // Qt's flash time covers the cursor shown and hidden, so 1000 ms gives "500".
    case DesktopValue::CursorBlinkRate:
        // The setting is the time between two changes: half of a whole blink.
        return hints ? std::optional(QString::number(hints->cursorFlashTime() / 2)) : std::nullopt;
    case DesktopValue::DoubleClickSpeed:
        return hints ? std::optional(QString::number(hints->mouseDoubleClickInterval()))
                     : std::nullopt;
    case DesktopValue::ScreenSaveTimeOut: {
        const auto seconds = x11::screenSaverTimeout();
        return seconds ? std::optional(QString::number(*seconds)) : std::nullopt;
    }
    default:
        return std::nullopt; // no desktop-wide source on this system
    }
}

KeyboardState LinuxMachineFacts::keyboardState() {
    return {x11::capsLock(), x11::numLock(), x11::scrollLock(), x11::keyRepeat()};
}

} // namespace platform
