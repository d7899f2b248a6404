// A stand-in NetworkManager for tests, on the bus whose address is the first argument. Each
// further argument "Name:interface" is one active connection on a device with that interface.
// Every DeactivateConnection is written to standard output; the first for a connection takes
// it down, a later one is refused as NetworkManager refuses it.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSet>
#include <cstdio>

namespace {

// Method calls for this path and the paths below it arrive in handleMessage, and answer turns each
// into a single reply. Property reads are computed from connections_, where an entry's index links
// its active connection path to its device path. Deactivations are remembered by path in down_ for
// the life of the process. main exports the object, then claims the service name, announces itself
// on standard output and runs the event loop that delivers the calls.
const QString kRoot = QStringLiteral("/org/freedesktop/NetworkManager");

class MockNm : public QDBusVirtualObject {
  public:
    // "Home:wg0" as the first entry becomes {"Home", "wg0"} at index 0, served as
    // ActiveConnection/0 and Devices/0.
    explicit MockNm(const QStringList& entries) {
        for (const QString& entry : entries)
            connections_.append(entry.split(QLatin1Char(':')));
    }
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
        bus.send(answer(m));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

  private:
    static QString activePath(int i) {
        return kRoot + QStringLiteral("/ActiveConnection/%1").arg(i);
    }
    static QString devicePath(int i) { return kRoot + QStringLiteral("/Devices/%1").arg(i); }

    QDBusMessage answer(const QDBusMessage& m) {
        if (m.member() == QLatin1String("DeactivateConnection")) {
            const QString path = m.arguments().value(0).value<QDBusObjectPath>().path();
            std::printf("deactivate %s\n", qPrintable(path));
            // Flushed before the reply is sent, so a reader on a pipe can see the line once the
            // call returns. Refused calls are printed too.
            std::fflush(stdout);
            if (down_.contains(path))
                return m.createErrorReply(
                    QStringLiteral("org.freedesktop.NetworkManager.ConnectionNotActive"),
                    QStringLiteral("not active"));
            down_.insert(path);
            return m.createReply();
        }
        if (m.member() != QLatin1String("Get"))
            return m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                      m.member());
        // Argument 0 of Get, the interface name, is ignored; the reply must be wrapped in a
        // variant.
        const QVariant v = property(m.path(), m.arguments().value(1).toString());
        return m.createReply(QVariant::fromValue(QDBusVariant(v)));
    }

    QVariant property(const QString& path, const QString& name) const {
        for (int i = 0; i < connections_.size(); ++i) {
            if (path == activePath(i) && name == QLatin1String("Id"))
                return connections_[i].value(0);
            if (path == activePath(i) && name == QLatin1String("Devices"))
                return QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(devicePath(i))});
            if (path == devicePath(i) && name == QLatin1String("IpInterface"))
                return connections_[i].value(1);
            // Differs from IpInterface on purpose of lookup: device 0 gives "ttyUSB0" here and the
            // entry's own interface there.
            if (path == devicePath(i) && name == QLatin1String("Interface"))
                return QStringLiteral("ttyUSB%1").arg(i);
        }
        // Whatever matched nothing above, whether path or property name, gets the list of active
        // connections.
        QList<QDBusObjectPath> active;
        for (int i = 0; i < connections_.size(); ++i)
            active.append(QDBusObjectPath(activePath(i)));
        return QVariant::fromValue(active);
    }

    QList<QStringList> connections_;
    QSet<QString> down_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(args.takeFirst(), QStringLiteral("nm"));
    MockNm nm(args);
    // SubPath routes the computed child paths to this one object. Registering the name last means
    // a client that finds the service also finds its objects.
    if (!bus.registerVirtualObject(kRoot, &nm, QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.NetworkManager")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
