#include "app/startup.h"

#include "info/infowindows.h"
#include "platform/linux/linuxplatform.h"
#include "text/numbertext.h"

#include <QApplication>

namespace app {

void waitStartDelay(const platform::Platform& platform) {
    const double delay =
        text::readNumber(platform.store.read(QStringLiteral("Pelmo"), QStringLiteral("Options"),
                                             QStringLiteral("LoadDelay"), QStringLiteral("1")));
    if (delay > 0)
        platform.clock.sleep(static_cast<int>(std::min(text::roundHalfEven(delay), 2147483647.0)));
}

int Main(int argc, char** argv, const monitor::Variant& variant) {
    // The window places itself and stays on top, which a Wayland compositor does not allow a
    // client; XWayland does. A platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setApplicationName(variant.programName.toLower());
    // The program ends through its own quit steps, never because a dialog closed.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::LinuxPlatform machine;
    const platform::Platform p = machine.platform();

    waitStartDelay(p);
    monitor::Form1 form(p, variant);
    info::InfoWindows info(form);
    monitor::Form1::Windows windows;
    windows.info = [&info] { info.showInfo(); };
    windows.driveReport = [&info](const QString& root) { info.showDriveReport(root); };
    form.connectWindows(std::move(windows));
    if (!loadForm1(form))
        return 0;
    return QApplication::exec();
}

} // namespace app
