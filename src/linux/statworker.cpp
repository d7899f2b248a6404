// The stat worker the programs start for their drives and their settings folder: a program of
// its own, so that starting one copies nothing of the program's memory, and a call stuck in
// the kernel holds only it. Usage: pelmo-statfs PARENT-PID, with the socket as descriptor 3.
#include "linux/statserve.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const auto parent = static_cast<pid_t>(std::strtol(argv[1], nullptr, 10));
    if (!platform::becomeStatWorker(parent))
        return 0;
    platform::serveStatCalls(platform::statVolumeAt);
}
