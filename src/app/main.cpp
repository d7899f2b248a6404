#include "app/startup.h"

#include "actions/hangup.h"
#include "actions/openfile.h"
#include "features/mform.h"
#include "options/optionswindows.h"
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

namespace {

// The folder the open dialog starts in for a drive slot; 99 and unused slots start at the root.
QString slotFolder(const monitor::Form1& form, int slot) {
    if (slot < 0 || slot >= form.usedSlots())
        return QStringLiteral("/");
    return actions::driveFolder(form.platform().drives.driveList(), form.drives()[slot].letter);
}

// The windows and commands above the monitor, each behind its hook.
struct Above {
    QPointer<features::MForm> mform;
    actions::DialUpHangUp hangUp;
    options::OptionsWindows options;
};

monitor::Form1::Windows windowsOf(monitor::Form1& form, Above& above) {
    monitor::Form1::Windows w;
    QPointer<features::MForm>& mform = above.mform;
    w.features = [&form, &mform] { features::showFeatures(form, mform); };
    w.openFile = [&form](int slot) {
        actions::opfile(form.platform().system, form.platform().dialogs, slotFolder(form, slot));
    };
    w.hangUp = [&above] { above.hangUp.hangUpDialUp(); };
    w.elementPopup = [&above](monitor::Element* e) { above.options.showElementPopup(e); };
    w.options = [&above] { above.options.showOptions(); };
    w.saveSettings = [&above] { above.options.showSaveSettings(); };
    return w;
}

} // namespace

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
    Above above{{}, {p.dialUp, p.dialogs, variant.programName}, options::OptionsWindows(form)};
    form.connectWindows(windowsOf(form, above));
    if (!loadForm1(form))
        return 0;
    return QApplication::exec();
}

} // namespace app
