#include "app/startup.h"

#include "app/catalogues.h"
#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/foldercheck.h"

#include "actions/hangup.h"
#include "actions/openfile.h"
#include "features/featureswindow.h"
#include "info/infowindows.h"
#include "linux/fontconfigpreload.h"
#include "linux/linuxplatform.h"
#include "monitor/ondemandwindow.h"
#include "options/optionswindows.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTextStream>
#include <chrono>
#include <optional>
#include <vector>

namespace app {

namespace {

// The folder the open dialog starts in for a drive slot; without a slot in use, the root.
QString slotFolder(const monitor::MonitorWindow& form, std::optional<int> slot) {
    if (!slot || *slot < 0 || *slot >= form.usedSlots())
        return QStringLiteral("/");
    return actions::openFolder(form.platform().drives, form.drives()[*slot].letter);
}

// The windows and commands above the monitor, each behind its hook.
struct Above {
    monitor::OnDemandWindow<features::FeaturesWindow> features;
    actions::DialUpHangUp hangUp;
    options::OptionsWindows options;
    info::InfoWindows info;
};

monitor::MonitorWindow::Windows windowsOf(monitor::MonitorWindow& form, Above& above) {
    monitor::MonitorWindow::Windows w;
    w.features = [&form, &above] { above.features.open(form); };
    w.openFile = [&form](std::optional<int> slot) {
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
    const QString program = variant.programName.toLower();
    // Before any display is opened, so these answer wherever the program runs.
    const CommandLine line = readCommandLine(argc, argv);
    if (const std::optional<int> answer = answerCommandLine(line, program))
        return *answer;
    // The folders are asked before anything of the program or of Qt looks into them; the
    // workers, which do not, are forked meanwhile, while the program is small.
    FolderCheck folders(environmentFolders(), std::chrono::milliseconds(kAnswerMs));
    platform::SpareStatWorkers statWorkers(2);
    if (!allAnswer(folders, program))
        return 1;
    // Made before the threads below start: setenv may move the environment while another
    // thread's getenv walks it, and the font configuration and libxcb read it there.
    std::optional<QtChoicesForStart> choices(std::in_place);
    // These two run while the display answers.
    XProbeAhead display(line);
    platform::FontConfigPreload fonts;
    const std::optional<QString> platform = usablePlatform(line, program, display);
    if (!platform)
        return 1;
    QtArguments arguments(argc, argv, *platform);
    std::optional<QApplication> application;
    application.emplace(arguments.argc(), arguments.argv());
    fonts.wait();
    choices.reset();
    QApplication::setApplicationName(program);
    QApplication::setApplicationVersion(QString::fromLatin1(pelmo::version));
    // The program ends through its own quit steps, never because a dialog closed.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::LinuxPlatform machine(statWorkers);
    const platform::Platform p = machine.platform();
    const Catalogues catalogues(p.system.programFolder());

    QTextStream notices(stderr);
    StartDelay delay(p, notices);
    monitor::MonitorWindow form(p, variant);
    Above above{{},
                {p.dialUp, p.dialogs, variant.programName},
                options::OptionsWindows(form),
                info::InfoWindows(form)};
    form.connectWindows(windowsOf(form, above));
    delay.finish();
    if (!loadMonitorWindow(form))
        return 0;
    return QApplication::exec();
}

} // namespace app
