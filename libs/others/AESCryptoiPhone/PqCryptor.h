// Makes and undoes the body container of the game server's gateway, with the cipher of the app's Java side.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Compression.h"

namespace tarvo::PqCryptor {

// Empty, after a failed assertion, when the Java side has no cipher: the text never leaves in the clear.
std::string encryptStringData(std::string_view text);
// A body that does not undo cleanly, or whose packed text would unpack past the limit, comes back as it is,
// for the caller's parse to reject.
std::string decryptDataToString(std::string_view body, std::size_t inflatedLimit = kMaxInflatedSize);

}  // namespace tarvo::PqCryptor
