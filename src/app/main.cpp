#include "app/startup.h"

#include "actions/hangup.h"
#include "actions/openfile.h"
#include "features/featureswindow.h"
#include "info/infowindows.h"
#include "options/optionswindows.h"
#include "platform/linux/linuxplatform.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QTextStream>
#include <cstdio>
#include <optional>
#include <vector>

namespace app {

std::optional<int> answerCommandLine(const QStringList& arguments) {
    const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A small desktop monitor: time, date, memory, tasks and drive space."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const auto refuse = [&name](const QString& problem) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.constData(),
                     problem.toLocal8Bit().constData(), name.constData());
        return 2;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", name.constData(), pelmo::version);
        return 0;
    }
    // The program takes no file or other word either.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

namespace {

// The folder the open dialog starts in for a drive slot; 99 and unused slots start at the root.
QString slotFolder(const monitor::MonitorWindow& form, int slot) {
    if (slot < 0 || slot >= form.usedSlots())
        return QStringLiteral("/");
    return actions::driveFolder(form.platform().drives.driveList(), form.drives()[slot].letter);
}

// The windows and commands above the monitor, each behind its hook.
struct Above {
    QPointer<features::FeaturesWindow> featuresWindow;
    actions::DialUpHangUp hangUp;
    options::OptionsWindows options;
    info::InfoWindows info;
};

monitor::MonitorWindow::Windows windowsOf(monitor::MonitorWindow& form, Above& above) {
    monitor::MonitorWindow::Windows w;
    QPointer<features::FeaturesWindow>& featuresWindow = above.featuresWindow;
    w.features = [&form, &featuresWindow] { features::showFeatures(form, featuresWindow); };
    w.openFile = [&form](int slot) {
        actions::openFileOrProgram(form.platform().system, form.platform().dialogs,
                                   slotFolder(form, slot));
    };
    w.hangUp = [&above] { above.hangUp.hangUpDialUp(); };
    w.elementPopup = [&above](monitor::Element* e) { above.options.showElementPopup(e); };
    w.options = [&above] { above.options.showOptions(); };
    w.saveSettings = [&above] { above.options.showSaveSettings(); };
    w.info = [&above] { above.info.showInfo(); };
    w.driveReport = [&above](const QString& root) { above.info.showDriveReport(root); };
    return w;
}

// Whether Qt has somewhere to show the window; without one it aborts with lines meant for
// developers.
bool displayGiven(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray word(argv[i]);
        for (const char* option : {"-platform", "-display"}) {
            if (word == option || word == QByteArray("-") + option ||
                word.startsWith(QByteArray(option) + '=') ||
                word.startsWith(QByteArray("-") + option + '='))
                return true;
        }
    }
    return false;
}

// --help and --version still answer; anything else gets one line and exit code 1.
int refuseWithoutDisplay(int argc, char** argv, const monitor::Variant& variant) {
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(variant.programName.toLower());
    QCoreApplication::setApplicationVersion(QString::fromLatin1(pelmo::version));
    if (const std::optional<int> answer = answerCommandLine(QCoreApplication::arguments()))
        return *answer;
    std::fprintf(stderr, "%s: no display to show the window on (DISPLAY is not set)\n",
                 variant.programName.toLower().toLocal8Bit().constData());
    return 1;
}

// Settings of Qt's own that make a refresh cheaper, made only while QApplication starts (when
// Qt reads them) and only where the user chose nothing, so the programs the monitor starts
// never inherit them.
class QtChoicesForStart {
  public:
    QtChoicesForStart() {
        // For a window this small, sending the picture costs less than the shared-memory upload
        // with its round trip before every flush.
        choose("QT_XCB_NO_MITSHM");
        // Qt's own event loop does less per wake-up than GLib's, which prepares, polls and
        // checks every source on each pass. A GTK platform theme runs its dialogs on GLib's
        // loop, so where one is installed GLib's stays.
        if (!gtkThemeInstalled())
            choose("QT_NO_GLIB");
    }
    ~QtChoicesForStart() {
        for (const char* name : chosen_)
            qunsetenv(name);
    }
    QtChoicesForStart(const QtChoicesForStart&) = delete;
    QtChoicesForStart& operator=(const QtChoicesForStart&) = delete;

  private:
    std::vector<const char*> chosen_;

    void choose(const char* name) {
        if (qEnvironmentVariableIsSet(name))
            return;
        qputenv(name, "1");
        chosen_.push_back(name);
    }

    static bool gtkThemeInstalled() {
        const QDir themes(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QLatin1String("/platformthemes"));
        return !themes.entryList({QStringLiteral("*gtk*")}, QDir::Files).isEmpty();
    }
};

} // namespace

int Main(int argc, char** argv, const monitor::Variant& variant) {
    if (!displayGiven(argc, argv))
        return refuseWithoutDisplay(argc, argv, variant);
    // The window places itself and stays on top, which a Wayland compositor does not allow a
    // client; XWayland does. A platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    std::optional<QApplication> application;
    {
        const QtChoicesForStart choices;
        application.emplace(argc, argv);
    }
    QApplication::setApplicationName(variant.programName.toLower());
    QApplication::setApplicationVersion(QString::fromLatin1(pelmo::version));
    // After QApplication, which has taken its own options (-platform and the like) away.
    if (const std::optional<int> answer = answerCommandLine(QApplication::arguments()))
        return *answer;
    // The program ends through its own quit steps, never because a dialog closed.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::LinuxPlatform machine;
    const platform::Platform p = machine.platform();

    QTextStream notices(stderr);
    waitStartDelay(p, notices);
    monitor::MonitorWindow form(p, variant);
    Above above{{},
                {p.dialUp, p.dialogs, variant.programName},
                options::OptionsWindows(form),
                info::InfoWindows(form)};
    form.connectWindows(windowsOf(form, above));
    if (!loadMonitorWindow(form))
        return 0;
    return QApplication::exec();
}

} // namespace app
