/*
 * Runs the commands that end the session, start the screen saver, set the clock and tell how long
 * the machine has been up. An exit command is first turned into a question and a set of flags, and
 * the flags reach the session only after a Yes or when no question is wanted. The clock dialogs
 * pass the typed text to readTimeOfDay or readDate, whose invalid result stands for a wrong form
 * and an impossible value alike. Those two and runTimeText take all they need as arguments.
 */
#include "actions/systemactions.h"

#include "text/datetimepattern.h"
#include "text/numbertext.h"

#include <QRegularExpression>
#include <QStringList>

namespace actions {

namespace {

const QString kLfCr = QStringLiteral("\n\r");

struct ExitRow {
    // Kept untranslated: QT_TRANSLATE_NOOP only marks the text, and exitWindows looks it up with
    // tr. The context named there has to match the class's own for the lookup to find it.
    const char* confirmation;
    int flags;
};

ExitRow exitRow(ExitCommand c) {
    using namespace platform::exitflags;
    switch (c) {
    case ExitCommand::ShutDown:
        return {QT_TRANSLATE_NOOP("actions::SystemActions",
                                  "Are You Sure You Want to Shut Down the Computer?"),
                ShutDown};
    case ExitCommand::ForcedShutDown:
        return {QT_TRANSLATE_NOOP("actions::SystemActions",
                                  "Are You Sure You Want to Force a Shut Down of the Computer?"),
                ShutDown | Force};
    case ExitCommand::RestartButton:
        return {QT_TRANSLATE_NOOP("actions::SystemActions",
                                  "Are You Sure You Want to Restart Computer?"),
                Reboot};
    case ExitCommand::RestartTray:
        return {QT_TRANSLATE_NOOP("actions::SystemActions",
                                  "Are You Sure You Want to ReStart Your Computer?"),
                Reboot};
    case ExitCommand::RestartFeatures:
        return {QT_TRANSLATE_NOOP("actions::SystemActions",
                                  "Are You Sure You Want to Reboot Your Computer?"),
                Reboot};
    case ExitCommand::LogOffButton:
        return {QT_TRANSLATE_NOOP("actions::SystemActions",
                                  "Are You Sure You Want to Log Off and Back On System?"),
                LogOff};
    case ExitCommand::LogOffTray:
        break;
    }
    return {QT_TRANSLATE_NOOP("actions::SystemActions",
                              "Are You Sure You Want to Log Off and Back On as New User?"),
            LogOff};
}

// A two-digit year belongs to the century that puts it nearest to today.
int fullYear(int year, int thisYear) {
    if (year >= 100)
        return year;
    // The year is put in the current century, then moved by 100 if it falls outside thisYear - 49
    // to thisYear + 50. In 2024, 74 stays 2074 and 75 becomes 1975; in 1999, 49 gives 1949 and
    // then 2049.
    int y = thisYear - thisYear % 100 + year;
    if (y > thisYear + 50)
        y -= 100;
    else if (y <= thisYear - 50)
        y += 100;
    return y;
}

} // namespace

QTime readTimeOfDay(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([aApP][mM]?)?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    int hour = m.captured(1).toInt();
    const QString half = m.captured(4).toLower();
    if (!half.isEmpty()) {
        // With am or pm the hour has to be 1 to 12, so 0:30 am and 13:00 pm are refused.
        if (hour < 1 || hour > 12)
            return {};
        // The remainder turns 12 into 0 before the half day is added: 12 am gives 0, 12 pm gives
        // 12 and 1 pm gives 13.
        hour = hour % 12 + (half.startsWith(QLatin1Char('p')) ? 12 : 0);
    }
    // Seconds left out capture nothing, which toInt makes 0. An hour of 25 or a minute of 75 fits
    // the pattern but gives an invalid QTime.
    return QTime(hour, m.captured(2).toInt(), m.captured(3).toInt());
}

QDate readDate(const QString& text, int thisYear) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2})[/.-](\d{1,2})[/.-](\d{2}|\d{4})\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    // The text has the month first, while QDate takes year, month, day. 02/30/24 fits the pattern
    // but comes out invalid here.
    return QDate(fullYear(m.captured(3).toInt(), thisYear), m.captured(1).toInt(),
                 m.captured(2).toInt());
}

QString runTimeText(std::uint32_t msSinceBoot) {
    // Whole minutes, the rest dropped: 5400000 ms is 90 minutes, shown as 1 hour and 30 minutes.
    // Hours are not split into days, and 32 bits of milliseconds reach about 49.7 days.
    const std::uint32_t m = msSinceBoot / 60000;
    if (m < 60)
        return text::blankLed(static_cast<qint64>(m)) +
               SystemActions::tr(" Minutes Since Windows Started");
    return SystemActions::tr("Windows has been running for") + kLfCr +
           text::blankLed(static_cast<qint64>(m / 60)) + SystemActions::tr(" Hours ") +
           text::blankLed(static_cast<qint64>(m % 60)) + SystemActions::tr(" Minutes");
}

bool SystemActions::exitWindows(ExitCommand c, bool confirm) {
    const ExitRow row = exitRow(c);
    if (confirm) {
        // No is the default button, so a stray Enter does not end the session. An answer other
        // than Yes stops the command.
        const platform::mb::Answer answer =
            dialogs_.messageBox(tr(row.confirmation),
                                platform::mb::Style::YesNo | platform::mb::Style::Critical |
                                    platform::mb::Style::DefaultButton2,
                                tr("Warning"));
        if (answer != platform::mb::Answer::Yes)
            return false;
    }
    session_.exitWindows(row.flags);
    return true;
}

void SystemActions::startScreenSaver() {
    session_.startScreenSaver();
}

void SystemActions::setTimeDialog() {
    const QString prompt = QStringList{tr("Enter new time in format:"),
                                       tr("12 hour clock:"),
                                       QStringLiteral("hh:mm:ss am/pm"),
                                       QStringLiteral("hh:mm am/pm"),
                                       tr("         OR"),
                                       tr("24 hour clock:"),
                                       QStringLiteral("hh:mm:ss"),
                                       QStringLiteral("hh:mm ")}
                               .join(kLfCr);
    const QDateTime now = clock_.now();
    const QString answer =
        dialogs_.inputBox(prompt, tr("Set Time"), text::formatDateTime(now, u"hh:mm"));
    if (answer.isEmpty())
        return;
    const QTime t = readTimeOfDay(answer);
    const QDate today = clock_.now().date(); // the user may have typed past midnight
    // An invalid time does not reach setLocalTime, because the test before it ends the condition.
    // A false from setLocalTime leads to the same message.
    if (!t.isValid() || !session_.setLocalTime(QDateTime(today, t)))
        dialogs_.messageBox(tr("ERROR") + kLfCr + kLfCr + tr("You did not enter a valid time."),
                            platform::mb::Style::OkOnly, tr("Check Format"));
}

void SystemActions::setDateDialog() {
    const QString prompt = tr("Enter new date in format:") + kLfCr + QStringLiteral("mm/dd/yy ");
    const QDateTime now = clock_.now();
    const QString answer =
        dialogs_.inputBox(prompt, tr("Set Date"), text::formatDateTime(now, u"mm/dd/yy"));
    if (answer.isEmpty())
        return;
    const QDate d = readDate(answer, now.date().year());
    // The time of day is taken now, not when the dialog opened, so typing costs no seconds.
    if (!d.isValid() || !session_.setLocalTime(QDateTime(d, clock_.now().time())))
        dialogs_.messageBox(tr("ERROR") + kLfCr + kLfCr + tr("You did not enter a valid date."),
                            platform::mb::Style::OkOnly, tr("Check Format"));
}

void SystemActions::showWindowsRunTime() {
    dialogs_.messageBox(runTimeText(clock_.msSinceBoot()), platform::mb::Style::OkOnly,
                        tr("Windows Timer"));
}

} // namespace actions
