// The body container: any bytes as a body, with and without the cipher in the way, and as a payload.
#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "fuzz/Fuzz.h"

void tarvo::fuzzOne(std::string_view input) {
    const auto noCipher = [](std::string_view data, auto, auto) { return std::optional<std::string>(data); };
    unwrapBody(input, aesDecrypt);
    unwrapBody(input, noCipher);

    for (const BodyPacking packing : {BodyPacking::Stored, BodyPacking::Compressed}) {
        std::string body = wrapBody(input, noCipher, packing).value();
        mustHold(input.empty() || unwrapBody(body, noCipher) == input, "a wrapped payload comes back whole");

        // A sound body with one byte changed gets further than the fuzzer would on its own.
        if (input.size() < 2) continue;
        body[static_cast<unsigned char>(input[0]) % body.size()] = input[1];
        unwrapBody(body, noCipher);
    }
}
