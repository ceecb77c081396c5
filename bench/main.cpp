// tarvo-bench: measures every figure, prints one table and exits 1 if a figure misses its limit.
// It takes Google Benchmark's options; --benchmark_filter=REGEX picks figures by name.
#include <fmt/core.h>

#include <map>
#include <optional>
#include <vector>

#include "bench/Figure.h"
#include "engine/core/Service.h"

namespace tarvo::bench {
namespace {

// Figure and reference take turns and the best round of each counts, which leaves out the machine's other
// work.
constexpr int kRounds = 7;
constexpr double kSecondsPerRound = 0.1;

std::vector<const Figure*>& figures() {
    static std::vector<const Figure*> all;
    return all;
}

std::string referenceName(const Figure& figure) {
    return figure.measured.name + " against " + figure.reference.name;
}

void enlist(const std::string& name, const Workload& workload) {
    const auto run = [&workload](benchmark::State& state) {
        workload.run(state);
        shutDownServices();
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRound)
        ->UseRealTime();
}

class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                m_errors[name] = run.error_message;
            } else if (run.run_type == Run::RT_Iteration) {
                const double time = run.GetAdjustedRealTime();
                m_milliseconds[name] = std::min(time, milliseconds(name).value_or(time));
            }
        }
    }

    std::optional<double> milliseconds(const std::string& name) const {
        const auto found = m_milliseconds.find(name);
        return found == m_milliseconds.end() ? std::nullopt : std::optional(found->second);
    }

    const std::map<std::string, std::string>& errors() const { return m_errors; }

private:
    std::map<std::string, double> m_milliseconds;
    std::map<std::string, std::string> m_errors;
};

// False when a figure missed its limit or could not be measured.
bool printTable(const BestTimes& times) {
    bool allMet = times.errors().empty();
    fmt::print("{:<44} {:>9}  {:<40} {:>9} {:>7} {:>7}\n", "figure", "ms", "reference", "ms", "ratio",
               "limit");
    for (const Figure* figure : figures()) {
        const std::optional<double> measured = times.milliseconds(figure->measured.name);
        const std::optional<double> reference = times.milliseconds(referenceName(*figure));
        if (!measured || !reference) continue;
        const double ratio = *measured / *reference;
        const bool met = ratio <= figure->limit;
        fmt::print("{:<44} {:>9.3f}  {:<40} {:>9.3f} {:>7.2f} {:>7.2f}  {}\n", figure->measured.name,
                   *measured, figure->reference.name, *reference, ratio, figure->limit,
                   met ? "ok" : "MISSED");
        allMet = allMet && met;
    }
    for (const auto& [name, error] : times.errors()) fmt::print("{:<44} FAILED: {}\n", name, error);
    return allMet;
}

}  // namespace

Figure::Figure(Workload measured, Workload reference, double limit)
    : measured(std::move(measured)), reference(std::move(reference)), limit(limit) {
    figures().push_back(this);
}

}  // namespace tarvo::bench

int main(int argc, char** argv) {
    using namespace tarvo::bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const Figure* figure : figures()) {
        enlist(figure->measured.name, figure->measured);
        enlist(referenceName(*figure), figure->reference);
    }
    BestTimes times;
    for (int round = 0; round < kRounds; ++round) {
        if (benchmark::RunSpecifiedBenchmarks(&times) == 0) return 1;
    }
    return printTable(times) ? 0 : 1;
}
