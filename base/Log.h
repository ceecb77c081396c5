// The log: lines on stderr, formatted with fmt. Debug lines show only when it is verbose.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tarvo::Log {

enum class Level { Debug, Warning, Error };
using Sink = std::function<void(Level, std::string_view line)>;

void setVerbose(bool verbose);
bool isVerbose();
// Takes the lines in place of stderr; an empty sink gives them back. Called on any thread, one at a time.
void setSink(Sink sink);

void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerbose()) write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Logs and counts a broken expectation, and returns the condition: the game goes on.
//     if (!Log::expect(child != nullptr)) return;
bool expect(bool condition, std::string_view message = {}, const char* file = __builtin_FILE(),
            const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());
int failedAssertions();

}  // namespace tarvo::Log
