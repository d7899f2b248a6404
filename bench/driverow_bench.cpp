#include "fakes/realmachine.h"
#include "monitor/monitorwindow.h"
#include "qtbench.h"

#include <benchmark/benchmark.h>

namespace {

// The drive row with all ten slots on the root file system.
void BM_DriveRow(benchmark::State& state) {
    RealMachine m;
    m.drives.driveList();
    monitor::MonitorWindow form(m.platform(), monitor::Variant::tower());
    form.setDrives(std::vector<monitor::DriveSlot>(10, {QStringLiteral("C")}));
    for (auto _ : state)
        form.refreshDriveRow();
}
BENCHMARK(BM_DriveRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
