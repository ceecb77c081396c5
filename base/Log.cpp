#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tarvo::Log {
namespace {

std::atomic<bool> g_verbose = false;
std::atomic<int> g_failedAssertions = 0;
std::mutex g_mutex;
Sink g_sink;

}  // namespace

void setVerbose(bool verbose) {
    g_verbose = verbose;
}

bool isVerbose() {
    return g_verbose;
}

void setSink(Sink sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void write(Level level, std::string_view line) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::lock_guard lock(g_mutex);
    if (g_sink) return g_sink(level, line);
    std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line).c_str(), stderr);
}

bool expect(bool condition, std::string_view message, const char* file, const char* function, int line) {
    if (condition) return true;
    ++g_failedAssertions;
    error("{} function:{} line:{}{}{}", file, function, line, message.empty() ? "" : " ", message);
    return false;
}

int failedAssertions() {
    return g_failedAssertions;
}

}  // namespace tarvo::Log
