// zlib's compression and checksum over strings of bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

inline constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;

std::uint32_t crc32Of(std::string_view bytes);
std::string deflateBytes(std::string_view bytes);
// Takes zlib or gzip data. Nothing when it is empty, cut or garbled, or inflates past the limit.
std::optional<std::string> inflateBytes(std::string_view packed, std::size_t limit = kMaxInflatedSize);
// The most bytes that one inflation has held since the last call, on any thread: the bounds of the callers
// are tested by what the inflater produced, not only by what they answered.
std::size_t takeMostInflated();

}  // namespace tarvo
