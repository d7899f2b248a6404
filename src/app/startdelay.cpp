#include "app/startup.h"

#include "settings/schema.h"
#include "text/numbertext.h"

#include <QCoreApplication>
#include <algorithm>

namespace app {

namespace {

// A longer wait looks like a program that never started.
constexpr int kLongestStartDelayMs = 60 * 1000;

} // namespace

StartDelay::StartDelay(const platform::Platform& platform, QTextStream& notices)
    : clock_(platform.clock), from_(clock_.msSinceBoot()) {
    const settings::SettingDef& d = settings::def(settings::Key::LoadDelay);
    // Shared by both programs: the bar reads it under the tower's name too.
    const double delay = text::readNumber(
        platform.store.read(platform::kSharedStore, QLatin1String(d.section), QLatin1String(d.key),
                            settings::defaultText(d, false)));
    if (!(delay > 0))
        return;
    const double asked = text::roundHalfEven(delay);
    waitMs_ = static_cast<int>(std::min(asked, double{kLongestStartDelayMs}));
    if (waitMs_ >= 1000) {
        notices << QCoreApplication::applicationName()
                << QStringLiteral(": waiting %1 s before starting (LoadDelay in pelmo.conf%2)")
                       .arg(waitMs_ / 1000.0)
                       .arg(asked > waitMs_ ? QStringLiteral(" asks for more; a minute at most")
                                            : QString())
                << Qt::endl;
    }
}

void StartDelay::finish() {
    if (waitMs_ <= 0)
        return;
    // Unsigned, so a count that wrapped meanwhile still subtracts right.
    const std::uint32_t passed = clock_.msSinceBoot() - from_;
    if (passed < static_cast<std::uint32_t>(waitMs_))
        clock_.sleep(waitMs_ - static_cast<int>(passed));
}

} // namespace app
