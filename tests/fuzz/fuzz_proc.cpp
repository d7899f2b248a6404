// The /proc readers: meminfo, the cpu line of stat, a process's stat and maps.
#include "fuzzinput.h"
#include "linux/linuxprocesses.h"
#include "linux/procfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView text = fuzz::bytes(data, size);
    (void)platform::leadingNumber(text);
    (void)platform::meminfoValue(text, "MemAvailable");
    (void)platform::parseCpuLine(text);
    (void)platform::parseProcessStat(text);
    (void)platform::parseMaps(text);
    return 0;
}
