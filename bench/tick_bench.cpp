/*
 * Times one monitorTick() of a tower window inside an offscreen Qt application, with the drives,
 * settings and statistics set up before the timed loop.
 */
#include "fakes/realmachine.h"
#include "monitor/monitorwindow.h"
#include "qtbench.h"

#include <benchmark/benchmark.h>

namespace {

// One refresh of a tower showing CPU graph, free memory and two drives.
void BM_MonitorTick(benchmark::State& state) {
    RealMachine m;
    m.drives.driveList();
    monitor::MonitorWindow form(m.platform(), monitor::Variant::tower());
    form.setDrives({{QStringLiteral("C")}, {QStringLiteral("C")}});
    form.editSettings([&](monitor::MonitorSettings& s) {
        s.graph = monitor::GraphSource::Cpu;
        s.memory = monitor::MemoryFigure::FreePhysical;
    });
    form.startStatistics();
    // One tick runs untimed, so work done only on the first is left out of the figure.
    form.monitorTick();
    for (auto _ : state)
        form.monitorTick();
}
BENCHMARK(BM_MonitorTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
