/*
 * Times counting and walking the processes of a made-up process folder with 1000 and 10000
 * entries, so the number of entries does not hang on what the machine is running. Both benchmarks
 * take their folder from tree(), which builds each size once, outside the timed loop.
 */
#include "linux/linuxprocesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// A /proc tree of n processes, each with stat, exe and a few mapped files.
class ProcTree {
  public:
    explicit ProcTree(int n) {
        for (int pid = 1; pid <= n; ++pid) {
            const QString d = dir_.path() + QLatin1Char('/') + QString::number(pid);
            QDir().mkpath(d);
            // The first arg() fills all four %1 places and the second the thread count, which runs
            // from 1 to 7: process 9 gets 9 % 7 + 1 = 3.
            write(d + "/stat", QStringLiteral("%1 (proc %1) S 1 %1 %1 0 -1 4194560 1 2 3 4 5 6 7 "
                                              "8 20 0 %2 0 9 1000 200\n")
                                   .arg(pid)
                                   .arg(pid % 7 + 1)
                                   .toUtf8());
            // The link may dangle, as its target need not exist. Processes 1 and 51 share
            // program-1, giving at most 50 different programs.
            QFile::link(QStringLiteral("/usr/bin/program-%1").arg(pid % 50), d + "/exe");
            write(d + "/maps",
                  "7f0000000000-7f0000200000 r-xp 00000000 fe:01 99 /usr/lib/libc.so.6\n"
                  "7f1000000000-7f1000003000 r--p 00000000 fe:01 77 /usr/lib/libm.so.6\n");
        }
    }
    QString path() const { return dir_.path(); }

  private:
    static void write(const QString& path, const QByteArray& text) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QTemporaryDir dir_;
};

ProcTree& tree(int n) {
    static std::map<int, std::unique_ptr<ProcTree>> trees;
    // A new size starts as a null pointer, filled in place through this reference.
    auto& t = trees[n];
    if (!t)
        t = std::make_unique<ProcTree>(n);
    return *t;
}

void BM_CountProcesses(benchmark::State& state) {
    platform::LinuxProcesses p(tree(static_cast<int>(state.range(0))).path());
    for (auto _ : state)
        benchmark::DoNotOptimize(p.count());
}
BENCHMARK(BM_CountProcesses)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WalkProcesses(benchmark::State& state) {
    platform::LinuxProcesses p(tree(static_cast<int>(state.range(0))).path());
    for (auto _ : state)
        benchmark::DoNotOptimize(p.processes());
}
BENCHMARK(BM_WalkProcesses)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
