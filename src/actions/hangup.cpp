#include "actions/hangup.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

namespace actions {

namespace {

// The wait after a hang-up, which gives the link time to go down.
constexpr int kSettleMs = 4000;

} // namespace

void waitLettingEventsRun(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void DialUpHangUp::hangUpDialUp() {
    using platform::mb::Answer;
    using platform::mb::Style;
    if (waiting_)
        return;
    const auto connections = dialUp_.activeConnections();
    if (!connections) {
        dialogs_.messageBox(tr("Can Not Find the Active Connection to Close It"), Style::OkOnly,
                            programName_);
        return;
    }
    std::optional<platform::DialConnection> chosen;
    for (const platform::DialConnection& c : *connections) {
        const Answer a = dialogs_.messageBox(tr("Disconnect from:  %1").arg(c.name.trimmed()),
                                             Style::YesNoCancel | Style::Question,
                                             tr("Verify Connection To Close"));
        if (a == Answer::Cancel)
            return;
        if (a == Answer::Yes) {
            chosen = c;
            break;
        }
    }
    if (!chosen)
        return;
    if (chosen->id.isEmpty()) {
        // Only NetworkManager's connections can be taken down from here; say so, naming the link.
        dialogs_.messageBox(tr("NetworkManager does not manage the link %1, so it cannot be hung "
                               "up from here.\n\rClose it with the program that started it.")
                                .arg(chosen->name.trimmed()),
                            Style::OkOnly | Style::Exclamation, programName_);
        return;
    }
    // Asked twice, as the dial-up disconnect always has; the second request finds the
    // connection already going down and its failure is of no account.
    dialUp_.hangUp(chosen->id);
    dialUp_.hangUp(chosen->id);
    waiting_ = true;
    wait_(kSettleMs);
    waiting_ = false;
}

} // namespace actions
