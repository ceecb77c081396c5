// tarvo-bench: measures every figure, prints one table and exits 1 if a figure misses its limit.
// It takes Google Benchmark's options; --benchmark_filter=REGEX picks figures, and readings, by name.
#include <fmt/core.h>

#include <map>
#include <optional>
#include <regex>
#include <vector>

#include "bench/Figure.h"
#include "bench/Tour.h"
#include "engine/core/Service.h"

namespace tarvo::bench {
namespace {

// Figure and reference take turns and the best round of each counts, which leaves out the machine's other
// work.
constexpr int kRounds = 7;
constexpr double kSecondsPerRound = 0.1;

// A static inside the function is made on first use, so figures in other source files can enlist
// while they are constructed before main, whichever file's globals come first.
std::vector<const Figure*>& figures() {
    static std::vector<const Figure*> all;
    return all;
}

std::vector<const Reading*>& readings() {
    static std::vector<const Reading*> all;
    return all;
}

// Times are kept by name and two figures may share a reference, as both in UpdateBench.cpp do; the
// measured name in front keeps them apart. It also lets a plain filter on a figure's name pick its
// reference too.
std::string referenceName(const Figure& figure) {
    return figure.measured.name + " against " + figure.reference.name;
}

// The lambda holds the workload by reference, so the figure must outlive the runs. Services are
// shut down after each call, and Google Benchmark may make several while it settles the iteration
// count.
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

// One reporter serves all the rounds and keeps the shortest time per name: 5.2, 4.9 and 5.0 ms
// leave 4.9. An error from any round stays, even if later rounds succeed.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The function name lacks the suffixes for minimum time and real time that the full
            // run name carries, so it equals the name given to `enlist`.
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

struct Row {
    std::string name;
    std::string measured;
    std::string reference;
    std::string referenceMeasured;
    double ratio;
    double limit;
};

// Counts are whole.
std::string amount(double value, const std::string& unit) {
    return unit.empty() ? fmt::format("{:.0f}", value) : fmt::format("{:.3f} {}", value, unit);
}

// False when a figure missed its limit.
bool printRows(const std::vector<Row>& rows) {
    bool allMet = true;
    fmt::print("{:<60} {:>12}  {:<40} {:>12} {:>6} {:>6}\n", "figure", "measured", "reference", "measured",
               "ratio", "limit");
    for (const Row& row : rows) {
        // A ratio equal to the limit passes. 0 over 0 is not a number, so the comparison fails and
        // the row counts as missed.
        const bool met = row.ratio <= row.limit;
        fmt::print("{:<60} {:>12}  {:<40} {:>12} {:>6.2f} {:>6.2f}  {}\n", row.name, row.measured,
                   row.reference, row.referenceMeasured, row.ratio, row.limit, met ? "ok" : "MISSED");
        allMet = allMet && met;
    }
    return allMet;
}

std::vector<Row> timedRows(const BestTimes& times) {
    std::vector<Row> rows;
    for (const Figure* figure : figures()) {
        const std::optional<double> measured = times.milliseconds(figure->measured.name);
        const std::optional<double> reference = times.milliseconds(referenceName(*figure));
        // A side that the filter left out, or that failed in every round, has no time and so gives
        // no ratio; main prints failures apart from the rows.
        if (!measured || !reference) continue;
        rows.push_back({figure->measured.name, amount(*measured, "ms"), figure->reference.name,
                        amount(*reference, "ms"), *measured / *reference, figure->limit});
    }
    return rows;
}

// Readings whose name the filter picks, as Google Benchmark picks figures.
void addReadings(std::vector<Row>& rows, std::map<std::string, std::string>& errors,
                 const std::regex& filter) {
    for (const Reading* reading : readings()) {
        if (!std::regex_search(reading->name, filter)) continue;
        try {
            const Measure measure = reading->read();
            rows.push_back({measure.name, amount(measure.value, measure.unit), measure.reference,
                            amount(measure.referenceValue, measure.unit),
                            measure.value / measure.referenceValue, reading->limit});
        } catch (const std::exception& error) {
            errors[reading->name] = error.what();
        }
        // Outside the try, so that services are also shut down after a reading that threw, before
        // the next one starts.
        shutDownServices();
    }
}

std::string filterIn(int argc, char** argv) {
    constexpr std::string_view kFilter = "--benchmark_filter=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kFilter)) return std::string(argument.substr(kFilter.size()));
    }
    return ".";
}

}  // namespace

Figure::Figure(Workload measured, Workload reference, double limit)
    : measured(std::move(measured)), reference(std::move(reference)), limit(limit) {
    // The address is kept, so a figure must stay where it was built until main is done. One
    // returned by value, as from `againstSdlAlone`, is built directly in the variable it
    // initialises, so its address holds.
    figures().push_back(this);
}

Reading::Reading(std::string name, std::function<Measure()> read, double limit)
    : name(std::move(name)), read(std::move(read)), limit(limit) {
    readings().push_back(this);
}

}  // namespace tarvo::bench

int main(int argc, char** argv) {
    using namespace tarvo::bench;
    // Checked before Google Benchmark sees the arguments, since it would report this option as
    // unrecognised.
    if (argc == 2 && std::string_view(argv[1]) == kTourOption) return tourAlone();
    // Read first, because Initialize takes the options it knows out of argv.
    const std::regex filter(filterIn(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Registered side by side, a figure and its reference run one after the other in each round.
    for (const Figure* figure : figures()) {
        enlist(figure->measured.name, figure->measured);
        enlist(referenceName(*figure), figure->reference);
    }
    BestTimes times;
    for (int round = 0; round < kRounds; ++round) {
        // No figure matched, but the filter may still pick a reading, so this is not yet a
        // failure.
        if (benchmark::RunSpecifiedBenchmarks(&times) == 0) break;
    }
    std::vector<Row> rows = timedRows(times);
    std::map<std::string, std::string> errors = times.errors();
    addReadings(rows, errors, filter);
    if (rows.empty() && errors.empty()) {
        fmt::print(stderr, "no figure matches the filter\n");
        return 1;
    }
    const bool allMet = printRows(rows);
    for (const auto& [name, error] : errors) fmt::print("{:<60} FAILED: {}\n", name, error);
    return allMet && errors.empty() ? 0 : 1;
}
