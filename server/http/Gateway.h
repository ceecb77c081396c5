// Turns the bodies of requests into the bodies of their replies, a transaction for each call or form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo::server {

struct Realm;

// The game sends one call a batch, or up to 8 when it polls its payments, in a text of a few hundred bytes;
// a batch past either bound is refused whole, before any of its calls runs. A compressed text is held to the
// same size once unpacked.
inline constexpr std::size_t kMaxCallsInBatch = 16;
inline constexpr std::size_t kMaxBatchText = std::size_t{1} << 20;
// What the text may become is bounded as well as its bytes, before it becomes anything. The game's envelope is
// an object of six texts and numbers; its largest call is a merge of every general that the client may hold,
// 10,000 of them, or a few more values than that.
inline constexpr std::size_t kMaxEnvelopeValues = 16;
inline constexpr std::size_t kMaxBatchValues = 16384;
// The game's largest form has six fields; a form of more is refused whole, before the rest are read.
inline constexpr std::size_t kMaxFormFields = 32;

// An "err_id": the client shows the text "err_id_<n>" and returns to the title.
enum class Fault {
    GarbledRequest = 1,
    WrongSignature = 2,
    UnknownSession = 3,
    UnknownMethod = 4,
    ServerFailed = 5
};

std::string answerBatch(Realm& realm, std::string_view body);
// The path must be one of the registered forms.
std::string answerForm(Realm& realm, const std::string& path, const std::string& baseUrl,
                       std::string_view body);

}  // namespace tarvo::server
