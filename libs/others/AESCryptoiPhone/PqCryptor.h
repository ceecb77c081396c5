// Makes and undoes the body container of the game server's gateway, with the cipher of the app's Java side.
#pragma once

#include <string>
#include <string_view>

namespace tarvo::PqCryptor {

// Empty, after a failed assertion, when the Java side has no cipher: the text never leaves in the clear.
std::string encryptStringData(std::string_view text);
// A body that does not undo cleanly comes back as it is, for the caller's parse to reject.
std::string decryptDataToString(std::string_view body);

}  // namespace tarvo::PqCryptor
