// What the fuzz targets share. Each target defines fuzzOne() and includes this once.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/Log.h"

namespace tarvo {

void fuzzOne(std::string_view input);

inline void mustHold(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace tarvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    tarvo::Log::setSink([](tarvo::Log::Level, std::string_view) {});
    tarvo::fuzzOne({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
