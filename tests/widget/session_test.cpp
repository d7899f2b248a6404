#include "fakes/privatebus.h"
#include "linux/linuxsession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Takes logind's name and every call to it, and never answers.
class SilentLogind : public QDBusVirtualObject {
  public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        calls.push_back(message);
        if (message.isReplyRequired())
            message.setDelayedReply(true);
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
    std::vector<QDBusMessage> calls;
};

} // namespace

TEST(LinuxSession, LogOffAsksLogindWithoutWaitingForAnAnswer) {
    SilentLogind logind; // outlives the bus, which is closed first
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    QDBusConnection service = bus.connect(QStringLiteral("logind"));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                              QDBusConnection::SubPath));
    const QDBusConnection program = bus.connect(QStringLiteral("program"));
    ASSERT_TRUE(program.isConnected());

    platform::LinuxSession session(program);
    session.exitWindows(platform::exitflags::LogOff);
    // The call goes through a bus daemon of its own, which a busy machine may keep waiting.
    ASSERT_TRUE(QTest::qWaitFor([&logind] { return !logind.calls.empty(); }, 30000));
    ASSERT_EQ(logind.calls.size(), 1u);
    const QDBusMessage& call = logind.calls[0];
    EXPECT_EQ(call.interface(), "org.freedesktop.login1.Manager");
    EXPECT_EQ(call.member(), "TerminateSession");
    EXPECT_EQ(call.arguments(), QVariantList{QString()}); // the caller's own session
    // The program goes on at once: it does not even wait for an answer.
    EXPECT_FALSE(call.isReplyRequired());
}
