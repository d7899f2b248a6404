#pragma once

#include <QString>

namespace platform {

// Writes PAGE-SECTION.html into the folder, a page that sends the browser on to that section
// of the help page: openers of local files drop the "#section" of an address, while a page's
// own redirect keeps it. The new page's path, or "" when it could not be written or the
// section is no plain anchor name.
QString writeHelpRedirect(const QString& folder, const QString& page, const QString& section);

} // namespace platform
