#pragma once

#include <thread>

namespace platform {

// Loads the system's font configuration on a thread of its own while the program connects to
// the display. Parsing it is the largest single step of a start, and the first text the window
// lays out would wait for it; the toolkit then finds it loaded. On one core nothing is won and
// nothing lost.
class FontConfigPreload {
  public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;
    // Before the toolkit's first font: loading it twice at once would be done twice.
    void wait();

  private:
    std::thread thread_;
};

} // namespace platform
