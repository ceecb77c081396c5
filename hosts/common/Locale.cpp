/*
 * Reduces the many spellings of a locale to English, Japanese, or Chinese in one of its two
 * scripts.
 */
#include "hosts/common/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace tarvo {
namespace {

// The first variable that is set and not empty wins, in the order POSIX gives them.
std::string_view systemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "en";
}

// "Hans" outweighs a region, so "zh-Hans-HK" is Simplified.
bool writesTraditional(std::string_view name) {
    constexpr std::string_view kMarks[] = {"Hant", "TW", "HK", "MO"};
    const auto has = [name](std::string_view mark) { return name.find(mark) != std::string_view::npos; };
    return !has("Hans") && std::any_of(std::begin(kMarks), std::end(kMarks), has);
}

}  // namespace

Locale localeNamed(std::string_view name) {
    if (name.empty()) name = systemLocaleName();
    // "zh_TW.UTF-8" gives "zh"; a name without a separator stays whole.
    const std::string_view language = name.substr(0, name.find_first_of("_-.@"));
    if (name == "jp" || language == "ja") return {DeviceLanguage::Japanese, "ja"};
    if (name == "tc" || (language == "zh" && writesTraditional(name))) {
        return {DeviceLanguage::Chinese, "zh-Hant"};
    }
    if (name == "sc" || language == "zh") return {DeviceLanguage::Chinese, "zh-Hans"};
    return {};
}

}  // namespace tarvo
