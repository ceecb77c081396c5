// The device's language, as the engine and the Java side each report it.
#pragma once

#include <string>
#include <string_view>

#include "engine/java/Platform.h"

namespace tarvo {

struct Locale {
    DeviceLanguage language = DeviceLanguage::English;
    std::string text = "en";
};

// Takes "en", "sc", "tc" and "jp", POSIX names such as "zh_TW.UTF-8", and language tags such as "zh-Hant".
// An empty name stands for the system's locale.
Locale localeNamed(std::string_view name);

}  // namespace tarvo
