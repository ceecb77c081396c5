// The container of every gateway request and reply: an IV, then the enciphered header and payload.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Compression.h"

namespace tarvo {

// One direction of the cipher, such as aesEncrypt; gives nothing when it fails.
using BodyCipher = std::function<std::optional<std::string>(std::string_view data, std::string_view key,
                                                            std::string_view iv)>;

enum class BodyPacking { Stored, Compressed };

// Uses the build's key and a fresh IV. Nothing when the cipher fails.
std::optional<std::string> wrapBody(std::string_view payload, const BodyCipher& encrypt,
                                    BodyPacking packing = BodyPacking::Stored);
// The payload; nothing for a body that does not undo cleanly, or whose compressed payload unpacks to more
// than the limit.
std::optional<std::string> unwrapBody(std::string_view body, const BodyCipher& decrypt,
                                      std::size_t inflatedLimit = kMaxInflatedSize);

// The "sig" of a request batch's data text, and of the account forms of a device.
std::string batchSignature(std::string_view data);
std::string clientSignature(std::string_view deviceAddress);

}  // namespace tarvo
