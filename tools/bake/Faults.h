// Faults in the content, each with its file and line. One run collects them all.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo::bake {

struct Place {
    std::string file;
    int line = 1;

    std::string text() const;
};

// Thrown to give up one source; the others are still baked.
class Fault : public std::runtime_error {
public:
    Fault(const Place& place, const std::string& reason);
};

// May be used from any thread.
class Faults {
public:
    void add(const Place& place, const std::string& reason);
    // Runs the step and notes what it throws. False when it threw.
    bool guard(const std::function<void()>& step);
    std::vector<std::string> lines() const;

private:
    void addLine(std::string line);

    mutable std::mutex m_mutex;
    std::set<std::string> m_lines;
};

}  // namespace tarvo::bake
