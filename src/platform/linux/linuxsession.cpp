/*
 * Asks system services over D-Bus to log off, restart, power off, start the screen saver or set
 * the clock. Exit and screen saver requests are sent without waiting for their result, so a
 * refusal goes unnoticed here. Only setting the clock waits for the reply and reports it. The
 * screen saver is reached on the user's session bus, the rest on the system bus.
 */
#include "platform/linux/linuxsession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QProcess>
#include <unistd.h>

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

// Log off ends this login session, found by our own process.
void terminateSession() {
    QDBusConnection bus = QDBusConnection::systemBus();
    // Waits up to 5 seconds, since the session's path is needed for the next call. The process
    // number is cast because the method takes an unsigned 32-bit value, and D-Bus matches argument
    // types exactly.
    const QDBusReply<QDBusObjectPath> session =
        bus.call(managerCall(QStringLiteral("GetSessionByPID"),
                             {QVariant::fromValue(static_cast<quint32>(::getpid()))}),
                 QDBus::Block, 5000);
    if (!session.isValid())
        return;
    bus.asyncCall(QDBusMessage::createMethodCall(kLogin, session.value().path(),
                                                 QStringLiteral("org.freedesktop.login1.Session"),
                                                 QStringLiteral("Terminate")));
}

} // namespace

void LinuxSession::exitWindows(int flags) {
    // Reboot is tested first, so it wins when both bits are set. With neither bit the call is a
    // log off.
    if ((flags & exitflags::Reboot) != 0) {
        QDBusConnection::systemBus().asyncCall(managerCall(QStringLiteral("Reboot"), {true}));
    } else if ((flags & exitflags::ShutDown) != 0) {
        QDBusConnection::systemBus().asyncCall(managerCall(QStringLiteral("PowerOff"), {true}));
    } else {
        terminateSession();
    }
}

void LinuxSession::startScreenSaver() {
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because interface() is null on a bus that is not connected.
    // Without a registered screen saver service the command line tool is started instead.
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
    // The service takes microseconds, so 1500 ms become 1500000. The false says the time is
    // absolute and not an offset; the true lets polkit ask the user.
    m.setArguments(
        {QVariant::fromValue(static_cast<qint64>(when.toMSecsSinceEpoch() * 1000)), false, true});
    // The user may be asked for a password meanwhile; the window keeps drawing.
    const QDBusMessage reply = QDBusConnection::systemBus().call(m, QDBus::BlockWithGui, 120000);
    // An error reply, which is also what a timeout after two minutes gives, returns false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace platform
