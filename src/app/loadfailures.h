#pragma once

#include "settings/failure.h"

#include <QString>
#include <exception>

namespace app {

// The load step goes on after every failing statement and remembers what went wrong;
// only the kind of the last failure decides which report is shown at the end.
class LoadFailures {
  public:
    enum class Kind { None, FontProblem, Other };

    template <typename Statement> void attempt(Statement&& statement) {
        try {
            statement();
        } catch (const settings::InvalidPropertyValue& e) {
            problemFonts += QLatin1Char('-') + e.value;
            last = Kind::FontProblem;
        } catch (const std::exception& e) {
            otherFailures += QLatin1Char(' ') + QString::fromUtf8(e.what());
            last = Kind::Other;
        }
    }

    QString problemFonts;
    QString otherFailures;
    Kind last = Kind::None;
};

} // namespace app
