// Turns the bodies of requests into the bodies of their replies, a transaction for each call or form.
#pragma once

#include <string>
#include <string_view>

namespace tarvo::server {

struct Realm;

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
