/*
 * Lists dial-up links and hangs them up, joining what NetworkManager says over D-Bus with the
 * links upDialLinks finds below sysRoot_. activeConnections walks from the manager to its active
 * connections and on to their devices, where dialLinkOf picks the ppp or wwan name, then adds the
 * up links that walk did not meet. The property reads of one walk share one deadline. The object
 * path it hands out is what hangUp takes as its id.
 */
#include "linux/nmdialup.h"

#include "linux/linuxcounters.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kRoot = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

QStringList objectPaths(const QVariant& v) {
    // A list read from the bus arrives as a QDBusArgument still to be unpacked; a variant that
    // already holds the list is taken as it is.
    const auto list = v.canConvert<QDBusArgument>()
                          ? qdbus_cast<QList<QDBusObjectPath>>(v.value<QDBusArgument>())
                          : v.value<QList<QDBusObjectPath>>();
    QStringList paths;
    for (const QDBusObjectPath& p : list)
        paths.append(p.path());
    return paths;
}

bool isDialLink(const QString& name) {
    return name.startsWith(QLatin1String("ppp")) || name.startsWith(QLatin1String("wwan"));
}

int remainingMs(const QDeadlineTimer& deadline) {
    // The deadline may run out after property has checked it; the call then still gets 1 ms.
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

NmDialUp::NmDialUp(std::optional<QDBusConnection> bus, QString sysRoot,
                   std::chrono::milliseconds bound)
    : bus_(std::move(bus)), sysRoot_(std::move(sysRoot)), bound_(bound) {}

std::optional<QVariant> NmDialUp::property(const QString& path, const QString& interface,
                                           const QString& name,
                                           const QDeadlineTimer& deadline) const {
    // Once the shared time is used up no further call goes out, so many connections cannot add up
    // their waits.
    if (deadline.hasExpired())
        return std::nullopt;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, path, kProperties, QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = bus().call(call, QDBus::Block, remainingMs(deadline));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Get answers with the value wrapped in a D-Bus variant, which has to be opened first.
    return reply.arguments().front().value<QDBusVariant>().variant();
}

QString NmDialUp::dialLinkOf(const QStringList& devices, const QDeadlineTimer& deadline) const {
    // A modem's own interface is its tty or control device; the ppp or wwan link is its IP one.
    for (const QString& device : devices) {
        for (const char* key : {"IpInterface", "Interface"}) {
            const auto name = property(device, kDevice, QLatin1String(key), deadline);
            if (name && isDialLink(name->toString()))
                return name->toString();
        }
    }
    return {};
}

bool NmDialUp::connected() {
    return !upDialLinks(sysRoot_).isEmpty();
}

std::optional<std::vector<DialConnection>> NmDialUp::activeConnections() {
    const QDeadlineTimer deadline(bound_);
    std::vector<DialConnection> found;
    QStringList managed;
    const auto active = property(kRoot, kManager, QStringLiteral("ActiveConnections"), deadline);
    for (const QString& path : active ? objectPaths(*active) : QStringList{}) {
        const auto devices = property(path, kActive, QStringLiteral("Devices"), deadline);
        const QString link = devices ? dialLinkOf(objectPaths(*devices), deadline) : QString();
        if (link.isEmpty())
            continue;
        // Remembered so that the pass over upDialLinks does not list the link twice.
        managed.append(link);
        const auto id = property(path, kActive, QStringLiteral("Id"), deadline);
        // An unreadable Id costs the name alone: the link's name stands in, and the path is still
        // there for hangUp.
        found.push_back({id ? id->toString() : link, path});
    }
    for (const QString& link : upDialLinks(sysRoot_)) {
        if (!managed.contains(link))
            found.push_back({link, {}});
    }
    // The answer is "cannot list" when NetworkManager sent no list and no link is up; with ppp0 up
    // it is that link, without an id.
    if (!active && found.empty())
        return std::nullopt;
    return found;
}

bool NmDialUp::hangUp(const QString& id) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kRoot, kManager,
                                                       QStringLiteral("DeactivateConnection"));
    call << QVariant::fromValue(QDBusObjectPath(id));
    // polkit may ask the user whether the connection may be taken down.
    call.setInteractiveAuthorizationAllowed(true);
    const QDBusMessage reply = bus().call(call, QDBus::Block, static_cast<int>(bound_.count()));
    // An error and no reply within bound_ both count as not hung up.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace platform
