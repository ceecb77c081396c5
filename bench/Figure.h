// One row of the benchmark's table. Speeds are ratios within one run, so they mean the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tarvo::bench {

struct Workload {
    std::string name;
    // Sets up, then does the work once in each turn of `for (auto _ : state)`.
    std::function<void(benchmark::State&)> run;
};

// Define one as a constant in any file of this folder, and it appears in the table.
struct Figure {
    // `measured` may take at most `limit` times as long as `reference`.
    Figure(Workload measured, Workload reference, double limit);

    Workload measured;
    Workload reference;
    double limit;
};

// What a figure that is not a time reads: a value, and the one it is held against.
struct Measure {
    std::string name;  // may say what the reading found, such as which screen was slowest
    double value = 0;
    std::string reference;
    double referenceValue = 1;
    std::string unit;
};

// A figure read once, after the timed ones: `value` may be at most `limit` times `referenceValue`.
struct Reading {
    Reading(std::string name, std::function<Measure()> read, double limit);

    std::string name;
    std::function<Measure()> read;
    double limit;
};

}  // namespace tarvo::bench
