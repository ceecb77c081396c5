// What a desktop can tell and do in place of a phone.
#pragma once

#include <functional>
#include <string>

namespace tarvo {

// The text kept in that file, which only its owner can read; the first use makes it up and stores it.
std::string rememberedText(const std::string& path, const std::function<std::string()>& makeUp);

// Made up once per home folder, so that the real network address never leaves the machine.
std::string deviceAddress(const std::string& home);
std::string machineName();

bool isWebAddress(std::string_view url);
// Opens web addresses only, and without a shell.
void openInBrowser(const std::string& url);

}  // namespace tarvo
