#pragma once

#include "platform/dialogs.h"
#include "platform/dialup.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace actions {

// Waits this many milliseconds while the windows go on drawing and answering.
void waitLettingEventsRun(int ms);

// The dial-up disconnect: asks about each active connection in turn and hangs up the one the
// user confirms.
class DialUpHangUp {
    Q_DECLARE_TR_FUNCTIONS(actions::DialUpHangUp)

  public:
    using Wait = std::function<void(int ms)>;
    DialUpHangUp(platform::DialUp& dialUp, platform::Dialogs& dialogs, QString programName,
                 Wait wait = waitLettingEventsRun)
        : dialUp_(dialUp), dialogs_(dialogs), programName_(std::move(programName)),
          wait_(std::move(wait)) {}

    // A second call during the wait after a hang-up does nothing.
    void hangUpDialUp();

  private:
    platform::DialUp& dialUp_;
    platform::Dialogs& dialogs_;
    QString programName_;
    Wait wait_;
    bool waiting_ = false;
};

} // namespace actions
