#include "linux/fontconfigpreload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace platform {

FontConfigPreload::FontConfigPreload() {
    try {
        thread_ = std::thread([] { (void)FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit loads it when it first needs it, as without this.
    }
}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
