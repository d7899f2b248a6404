#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <csignal>

// A D-Bus daemon of the test's own, so no call can reach the machine's services.
class PrivateBus {
  public:
    PrivateBus() {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"),
                      QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        daemon.waitForFinished();
        const QStringList lines = QString::fromUtf8(daemon.readAllStandardOutput()).split('\n');
        if (lines.size() >= 2) {
            address = lines[0];
            pid_ = lines[1].toInt();
        }
    }
    ~PrivateBus() {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        if (pid_ > 0)
            ::kill(pid_, SIGTERM);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // A connection to this bus, closed with it.
    QDBusConnection connect(const QString& name) {
        names_.append(name);
        return QDBusConnection::connectToBus(address, name);
    }

    QString address;

  private:
    int pid_ = 0;
    QStringList names_;
};
