// A Google Benchmark main that also prints ratios between benchmarks of the same run, so
// a target is read as "this costs N times its baseline", never as an absolute time.
//
//   QUILLON_BENCH_RATIOS({"BM_Open", "BM_OpenFloor", "open / floor"}, ...)
// defines main(): runs the benchmarks (usual flags apply), then prints one line per pair.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace quillon::bench {

struct Ratio {
    const char* measured;
    const char* baseline;
    const char* label;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios(const std::vector<Ratio>& ratios) const
    {
        std::printf("\nRatios (same run):\n");
        for (const Ratio& r : ratios) {
            const auto m = times_.find(r.measured);
            const auto b = times_.find(r.baseline);
            if (m == times_.end() || b == times_.end() || b->second <= 0) {
                std::printf("  %-40s not measured\n", r.label);
                continue;
            }
            std::printf("  %-40s %8.2fx\n", r.label, m->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(ratios);
    benchmark::Shutdown();
    return 0;
}

} // namespace quillon::bench

#define QUILLON_BENCH_RATIOS(...)                                                                                                \
    int main(int argc, char** argv)                                                                                              \
    {                                                                                                                            \
        return quillon::bench::runWithRatios(argc, argv, { __VA_ARGS__ });                                                       \
    }
