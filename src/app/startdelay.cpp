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

void waitStartDelay(const platform::Platform& platform, QTextStream& notices) {
    const settings::SettingDef& d = settings::def(settings::Key::LoadDelay);
    // Shared by both programs: the bar reads it under the tower's name too.
    const double delay = text::readNumber(
        platform.store.read(platform::kSharedStore, QLatin1String(d.section), QLatin1String(d.key),
                            settings::defaultText(d, false)));
    if (!(delay > 0))
        return;
    const double asked = text::roundHalfEven(delay);
    const int wait = static_cast<int>(std::min(asked, double{kLongestStartDelayMs}));
    if (wait >= 1000) {
        notices << QCoreApplication::applicationName()
                << QStringLiteral(": waiting %1 s before starting (LoadDelay in pelmo.conf%2)")
                       .arg(wait / 1000.0)
                       .arg(asked > wait ? QStringLiteral(" asks for more; a minute at most")
                                         : QString())
                << Qt::endl;
    }
    platform.clock.sleep(wait);
}

} // namespace app
