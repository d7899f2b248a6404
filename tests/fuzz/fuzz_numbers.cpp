// Number patterns, number reading and the decoders every stored number goes through.
#include "fuzzinput.h"
#include "settings/decode.h"
#include "settings/failure.h"
#include "text/numberpattern.h"
#include "text/numbertext.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::firstLineAndRest(fuzz::bytes(data, size));
    const QString& pattern = input.first;
    const QString& value = input.second;
    const double v = text::readNumber(value);
    if (text::formatNumber(v, pattern) != text::formatNumberInFull(v, pattern))
        __builtin_trap();
    // A whole number the store holds reads back as written: colours, places, sizes.
    if (v == std::trunc(v) && std::abs(v) < 1e15 && text::readNumber(text::blankLed(v)) != v)
        __builtin_trap();
    (void)text::roundHalfEven(v);
    const auto decodes = [&](auto decode) {
        try {
            (void)decode(value);
        } catch (const settings::StepFailure&) {
        } catch (const settings::InvalidPropertyValue&) {
        }
    };
    decodes(settings::decode::integer);
    decodes(settings::decode::byte);
    decodes(settings::decode::longValue);
    decodes(settings::decode::boolean);
    decodes(settings::decode::colour);
    decodes(settings::decode::twips);
    return 0;
}
