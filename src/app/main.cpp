#include "app/startup.h"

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
    QApplication application(argc, argv);
    QApplication::setApplicationName(variant.programName.toLower());
    // The program ends through its own quit steps, never because a dialog closed.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::LinuxPlatform machine;
    const platform::Platform p = machine.platform();

    const double delay =
        text::readNumber(p.store.read(QStringLiteral("Pelmo"), QStringLiteral("Options"),
                                      QStringLiteral("LoadDelay"), QStringLiteral("1")));
    if (delay > 0)
        p.clock.sleep(static_cast<int>(std::min(text::roundHalfEven(delay), 2147483647.0)));

    monitor::Form1 form(p, variant);
    if (!loadForm1(form))
        return 0;
    return QApplication::exec();
}

} // namespace app
