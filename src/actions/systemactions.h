#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/session.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>

namespace actions {

// The exit commands, each with its own confirmation text.
enum class ExitCommand {
    ShutDown,
    ForcedShutDown,
    RestartButton,
    RestartTray,
    RestartFeatures,
    LogOffButton,
    LogOffTray
};

// The commands that change the machine or the session, each behind its question or prompt.
class SystemActions {
    Q_DECLARE_TR_FUNCTIONS(actions::SystemActions)

  public:
    SystemActions(platform::Session& session, platform::Dialogs& dialogs, platform::Clock& clock)
        : session_(session), dialogs_(dialogs), clock_(clock) {}

    // Asks first when confirm is set; true when the request went out.
    bool exitWindows(ExitCommand command, bool confirm);
    void startScreenSaver();
    void setTimeDialog();
    void setDateDialog();
    void showWindowsRunTime();

  private:
    platform::Session& session_;
    platform::Dialogs& dialogs_;
    platform::Clock& clock_;
};

// The run-time message for the milliseconds since the machine started.
QString runTimeText(std::uint32_t msSinceBoot);
// Entered times and dates as the set-time and set-date prompts accept them; invalid if not.
QTime readTimeOfDay(const QString& text);
QDate readDate(const QString& text, int thisYear);

} // namespace actions
