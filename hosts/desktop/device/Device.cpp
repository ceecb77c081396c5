/*
 * Supplies the device facts that a desktop can give and hands web addresses to the system's
 * opener. Made-up values persist through rememberedText, which deviceAddress uses with its own
 * generator. openInBrowser checks the address first, then starts a separate process and returns
 * without waiting for it.
 */
#include "hosts/desktop/device/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {

std::string rememberedText(const std::string& path, const std::function<std::string()>& makeUp) {
    // A missing file and one with only blanks both count as empty, so either leads to a new value.
    std::string text(trimmed(readFile(path).value_or("")));
    if (text.empty()) {
        text = makeUp();
        writeFileAtomically(path, text, FileAccess::OwnerOnly);
    }
    return text;
}

std::string deviceAddress(const std::string& home) {
    return rememberedText(home + "/device/address", [] {
        std::string address = "02";  // locally administered: no maker's card has it
        for (const char byte : secureRandomBytes(5)) address += ":" + hexText({&byte, 1});
        return address;
    });
}

std::string machineName() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

bool isWebAddress(std::string_view url) {
    // The byte is unsigned so that UTF-8 bytes from 0x80 up do not turn negative and pass for
    // control characters.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(), isBlankOrControl);
}

void openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return Log::warning("not a web address, so not opened: {}", url);

    std::string opener = "xdg-open";
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number directly, so errno is not consulted.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        return Log::warning("cannot open {}: {}: {}", url, opener, std::strerror(error));
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace tarvo
