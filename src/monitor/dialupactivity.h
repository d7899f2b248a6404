#pragma once

#include <cstdint>

namespace monitor {

// What the dial-up check and the activity sampling remember between calls.
class DialUpActivity {
  public:
    bool connected() const { return connected_; }
    void setConnected(bool on) { connected_ = on; }

    // The connect speed in hundreds of bits per second; true when it differs from the last.
    bool setSpeed(std::int32_t hundreds);

    enum Direction { Received, Sent };
    // Takes a byte total; true when it moved since the last one. Totals pass 2^31 on a
    // modern link, so they are kept in 64 bits.
    bool takeBytes(Direction d, std::int64_t total);
    std::int64_t lastBytes(Direction d) const { return bytes_[d]; }

    // True on the first connected check and on every twentieth after it.
    bool speedTipDue();

  private:
    bool connected_ = false;
    std::int32_t lastSpeed_ = 0;
    std::int64_t bytes_[2] = {0, 0};
    std::uint8_t speedTipCount_ = 0;
};

} // namespace monitor
