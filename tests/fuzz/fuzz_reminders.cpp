// Reminder keys, values and the list lines read back by the window.
#include "fuzzinput.h"
#include "reminders/reminderstore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [key, value] = fuzz::firstLineAndRest(fuzz::bytes(data, size));
    (void)reminders::keyValue(key);
    (void)reminders::repeats(value);
    const QString line = reminders::reminderLine(key, value);
    const reminders::ParsedLine parsed = reminders::parseReminderLine(line);
    // A line made from a real key gives that key back.
    if (reminders::isReminderKey(key) && parsed.key != key)
        __builtin_trap();
    (void)reminders::parseReminderLine(value);
    return 0;
}
