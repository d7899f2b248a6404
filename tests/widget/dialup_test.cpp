/*
 * Follows a dial-up hang-up from the question put to the user down to the calls that reach
 * NetworkManager. Sequence ties a DialUpHangUp to scripted dialogs and notes the waits it asks for
 * instead of sleeping. Two tests run NmDialUp on a private D-Bus, one with a mock NetworkManager
 * process and one without; the last uses a fake with a fixed list of connections.
 */
#include "actions/hangup.h"
#include "fakes/fakeplatform.h"
#include "fakes/privatebus.h"
#include "linux/nmdialup.h"

#include <QProcess>
#include <gtest/gtest.h>

using platform::mb::Answer;

namespace {

// The questions and messages the user saw, as "title|text".
QStringList seen(const fakes::FakeDialogs& dialogs) {
    QStringList out;
    for (const auto& m : dialogs.shown)
        out.append(m.title + QLatin1Char('|') + m.text);
    return out;
}

// hangUp is given `dialogs` and a callback that writes to `waits` through `this`. A Sequence must
// therefore stay where it was built, as a copy's callback would still write to the first one.
struct Sequence {
    explicit Sequence(platform::DialUp& dialUp)
        : hangUp(dialUp, dialogs, QStringLiteral("Pelmo"),
                 [this](int ms) { waits.push_back(ms); }) {}
    fakes::FakeDialogs dialogs;
    std::vector<int> waits;
    // Declared last so that `dialogs` and `waits` are built before it and destroyed after it.
    actions::DialUpHangUp hangUp;
};

} // namespace

TEST(DialUp, NoThenYesHangsUpTheSecondTwiceThroughNetworkManager) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    QProcess nm;
    // Each argument after the address is a connection name and its interface. The mock numbers
    // them from 0, so Home is ActiveConnection/2 in the log below; Office, on eth0, is never asked
    // about.
    nm.start(QStringLiteral(MOCK_NM), {bus.address, "Work:ppp0", "Office:eth0", "Home:wwan0"});
    // The program may connect only after the mock reports ready, or it could find no
    // NetworkManager on the bus.
    ASSERT_TRUE(nm.waitForReadyRead(10000));
    ASSERT_EQ(nm.readLine().trimmed(), "ready");

    // ppp0 is up in the fixture too; NetworkManager's name for it is the one asked about.
    platform::NmDialUp dialUp(bus.connect(QStringLiteral("program")),
                              QStringLiteral(FIXTURES "/sys-dial"));
    Sequence s(dialUp);
    s.dialogs.answers = {Answer::No, Answer::Yes};
    s.hangUp.hangUpDialUp();

    EXPECT_EQ(seen(s.dialogs), (QStringList{"Verify Connection To Close|Disconnect from:  Work",
                                            "Verify Connection To Close|Disconnect from:  Home"}));
    EXPECT_EQ(s.dialogs.shown[0].buttons, (std::vector{Answer::Yes, Answer::No, Answer::Cancel}));
    // One wait for two deactivations: the pause lies between them.
    EXPECT_EQ(s.waits.size(), 1U);
    nm.terminate();
    nm.waitForFinished();
    // The "ready" line was already read above, so only the deactivations are left, and the exact
    // comparison also shows that Work was not touched.
    const QString log = QString::fromUtf8(nm.readAllStandardOutput());
    EXPECT_EQ(log, "deactivate /org/freedesktop/NetworkManager/ActiveConnection/2\n"
                   "deactivate /org/freedesktop/NetworkManager/ActiveConnection/2\n");
}

TEST(DialUp, WithoutNetworkManagerTheUserIsToldAtOnce) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    // No link up at all: the connections cannot be found.
    platform::NmDialUp none(bus.connect(QStringLiteral("a")), QStringLiteral("/nonexistent"));
    Sequence quiet(none);
    quiet.hangUp.hangUpDialUp();
    EXPECT_EQ(seen(quiet.dialogs),
              QStringList{"Pelmo|Can Not Find the Active Connection to Close It"});

    // A link that is up but unmanaged is named, and nothing is hung up.
    platform::NmDialUp unmanaged(bus.connect(QStringLiteral("b")),
                                 QStringLiteral(FIXTURES "/sys-dial"));
    Sequence named(unmanaged);
    named.dialogs.answers = {Answer::Yes};
    named.hangUp.hangUpDialUp();
    const QStringList shown = seen(named.dialogs);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Verify Connection To Close|Disconnect from:  ppp0");
    EXPECT_TRUE(shown[1].startsWith("Pelmo|NetworkManager does not manage the link ppp0"));
    // No wait was asked for, so the hang-up stopped at the first failure without a second try.
    EXPECT_TRUE(named.waits.empty());
}

TEST(DialUp, CancelStopsAndNoConnectionShowsNothing) {
    fakes::FakeDialUp dialUp;
    // The spaces around Work are trimmed in the question. Cancel ends the whole run, so Home is
    // not offered.
    dialUp.connections = std::vector<platform::DialConnection>{{" Work ", "/w"}, {"Home", "/h"}};
    Sequence cancelled(dialUp);
    cancelled.dialogs.answers = {Answer::Cancel};
    cancelled.hangUp.hangUpDialUp();
    EXPECT_EQ(seen(cancelled.dialogs),
              QStringList{"Verify Connection To Close|Disconnect from:  Work"});
    EXPECT_TRUE(dialUp.hungUp.isEmpty());

    // An empty list is a valid answer, no connection, and stays silent; connections that cannot be
    // found give the message checked in the test above.
    dialUp.connections = std::vector<platform::DialConnection>{};
    Sequence none(dialUp);
    none.hangUp.hangUpDialUp();
    EXPECT_TRUE(none.dialogs.shown.empty());
}
