#include "server/rules/Names.h"

#include <algorithm>
#include <span>

#include "base/Text.h"

namespace tarvo::server {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Controls (Cc); format characters (Cf), among them the soft hyphen, the zero-width ones, the marks and
// overrides of direction and the tags; and every separator (Zs, Zl, Zp) but the plain, the no-break and the
// ideographic space.
constexpr Range kRefused[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

// Taken inside a name, but drawn as nothing: the spaces, the joiner of graphemes, the fillers of Hangul,
// the vowels of Khmer that are not written, the Mongolian and other variation selectors and the blank of
// Braille.
constexpr Range kBlank[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x034F, 0x034F},   {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x2800, 0x2800},   {0x3000, 0x3000}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

// What comes off the ends of a name: the three spaces, and the tabs and line ends that a paste brings.
constexpr std::string_view kSpaces[] = {" ", "\t", "\r", "\n", "\u00A0", "\u3000"};

bool isIn(std::span<const Range> ranges, char32_t codePoint) {
    return std::ranges::any_of(
        ranges, [codePoint](Range range) { return codePoint >= range.first && codePoint <= range.last; });
}

// The bytes of the space that the name starts or ends with; 0 when there is none.
std::size_t spaceAt(std::string_view name, bool atEnd) {
    for (const std::string_view space : kSpaces) {
        if (atEnd ? name.ends_with(space) : name.starts_with(space)) return space.size();
    }
    return 0;
}

}  // namespace

NameFault nameFault(std::string_view name) {
    const auto codePoints = utf8CodePoints(name);
    if (!codePoints) return NameFault::Unfit;
    const auto shows = [](char32_t c) { return !isIn(kRefused, c) && !isIn(kBlank, c); };
    if (std::ranges::none_of(*codePoints, shows)) return NameFault::Blank;
    const auto refused = [](char32_t c) { return isIn(kRefused, c); };
    return std::ranges::any_of(*codePoints, refused) ? NameFault::Unfit : NameFault::None;
}

std::string_view trimmedName(std::string_view name) {
    while (const std::size_t bytes = spaceAt(name, false)) name.remove_prefix(bytes);
    while (const std::size_t bytes = spaceAt(name, true)) name.remove_suffix(bytes);
    return name;
}

}  // namespace tarvo::server
