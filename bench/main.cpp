/*
 * Measures the registered jobs with Google Benchmark and prints each beside its reference. Ratio
 * objects fill the list of rows before main begins; Run narrows a copy of it by the arguments,
 * Measure times the jobs and PrintTable compares them with their bars. The exit code is 0 if no
 * bar is missed, 1 if one is, and 2 if no job matches.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "bench/ratio.h"

namespace velmira::bench {
namespace {

// Each job's best round counts. The rounds take turns, so that a busy spell of the machine can't
// spoil all of one job's.
constexpr int kRounds = 9;
// Nine rounds of this make at least 0.27 seconds of timing for each job.
constexpr double kSecondsPerRound = 0.03;

struct Row {
    Job job;
    Job reference;
    std::optional<double> atMost;
};

// A static inside a function is made on the first call. Ratios in other files register during
// static initialisation, whose order across files isn't fixed, so a plain global might not exist
// yet.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

// Milliseconds by job name.
using Times = std::map<std::string, double>;

class BestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double time = run.GetAdjustedCPUTime();
            // The first time for a name is put in as it is; later rounds find it there and can
            // only lower it.
            double& best = mTimes.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    const Times& Get() const { return mTimes; }

private:
    Times mTimes;
};

Times Measure(const std::vector<Row>& rows, bool quick) {
    std::map<std::string, Work> works;
    for (const Row& row : rows) {
        for (const Job* job : {&row.job, &row.reference}) {
            // Jobs are told apart by name alone: a reference that several rows share is prepared
            // and timed once.
            if (!works.contains(job->name)) works[job->name] = job->prepare();
        }
    }
    for (const auto& [name, work] : works) {
        // The closure refers to the work inside the map, which therefore has to outlive the
        // rounds.
        auto* timed =
            benchmark::RegisterBenchmark(name.c_str(), [&run = work](benchmark::State& state) {
                for (auto _ : state) {
                    run();
                    benchmark::ClobberMemory();
                }
            });
        timed->Unit(benchmark::kMillisecond);
        quick ? timed->Iterations(1) : timed->MinTime(kSecondsPerRound);
    }
    BestTimes best;
    for (int round = 0; round < (quick ? 1 : kRounds); ++round) {
        benchmark::RunSpecifiedBenchmarks(&best);
    }
    // The registered closures point into `works`, which ends with this function.
    benchmark::ClearRegisteredBenchmarks();
    return best.Get();
}

// Returns the number of missed bars.
int PrintTable(const std::vector<Row>& rows, const Times& times, bool judge) {
    size_t width = 0;
    for (const Row& row : rows) width = std::max(width, row.job.name.size());
    fmt::print("{:{}} {:>9} {:>7} {:>7} {:6} {}\n", "job", width, "ms", "ratio", "at most", "",
               "against");
    int misses = 0;
    for (const Row& row : rows) {
        const double time = times.at(row.job.name);
        const double reference = times.at(row.reference.name);
        // Written as a negation so that a ratio that isn't a number counts as missed too.
        const bool missed = judge && row.atMost && !(time / reference <= *row.atMost);
        misses += missed;
        fmt::print("{:{}} {:9.3f} {:7.2f} {:>7} {:6} {} ({:.3f} ms)\n", row.job.name, width, time,
                   time / reference, row.atMost ? fmt::format("{:.2f}", *row.atMost) : "",
                   missed ? "MISSED" : "", row.reference.name, reference);
    }
    return misses;
}

int Run(std::span<char*> arguments) {
    bool quick = false;
    std::vector<Row> rows = Rows();
    for (const std::string_view argument : arguments) {
        if (argument == "--quick") {
            quick = true;
        } else {
            // Each further argument narrows what the ones before have left, so a job's name has to
            // contain them all.
            std::erase_if(rows, [&](const Row& row) {
                return row.job.name.find(argument) == std::string::npos;
            });
        }
    }
    if (rows.empty()) {
        fmt::print(stderr,
                   "No job matches. Usage: velmira_bench [--quick] [part of a job's name]\n");
        return 2;
    }
    return PrintTable(rows, Measure(rows, quick), !quick) == 0 ? 0 : 1;
}

}  // namespace

Ratio::Ratio(Job job, Job reference, std::optional<double> atMost) {
    Rows().push_back({std::move(job), std::move(reference), atMost});
}

}  // namespace velmira::bench

int main(int argc, char** argv) {
    return velmira::bench::Run({argv + 1, argv + argc});
}
