#include "linux/linuxsession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

namespace platform {

namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

QDBusMessage managerCall(const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(kLogin, kLoginPath, kManager, method);
    m.setArguments(args);
    return m;
}

} // namespace

void LinuxSession::exitWindows(int flags) {
    if ((flags & exitflags::Reboot) != 0) {
        systemBus().asyncCall(managerCall(QStringLiteral("Reboot"), {true}));
    } else if ((flags & exitflags::ShutDown) != 0) {
        systemBus().asyncCall(managerCall(QStringLiteral("PowerOff"), {true}));
    } else {
        // Log off ends the login session of this process. An empty name is the caller's own
        // session, so there is no lookup to wait for, nor an answer: a logind that is slow
        // or stuck never stops the window.
        systemBus().send(managerCall(QStringLiteral("TerminateSession"), {QString()}));
    }
}

void LinuxSession::startScreenSaver() {
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()->isServiceRegistered(service)) {
        QDBusMessage m =
            QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                           service, QStringLiteral("SetActive"));
        m.setArguments({true});
        bus.asyncCall(m);
        return;
    }
    QProcess::startDetached(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")});
}

bool LinuxSession::setLocalTime(const QDateTime& when) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    m.setArguments(
        {QVariant::fromValue(static_cast<qint64>(when.toMSecsSinceEpoch() * 1000)), false, true});
    // The user may be asked for a password meanwhile; the window keeps drawing.
    const QDBusMessage reply = systemBus().call(m, QDBus::BlockWithGui, 120000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace platform
