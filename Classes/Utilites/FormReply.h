// The reply to one of the forms on the road into the game: plain JSON with "result" and "data".
#pragma once

#include <cstddef>
#include <string>

#include "Classes/Utilites/Callbacks.h"
#include "base/JsonValue.h"

namespace tarvo {

struct HttpResponse;
using FormCallback = HeldCallback<HttpResponse>;

class FormReply {
public:
    // The largest, the channel login's with a realm list of 10,000 servers, is under 2 MB; a larger one is
    // refused as it arrives, unread, as one that does not parse.
    static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

    // The body is never logged: it carries login tokens.
    explicit FormReply(const HttpResponse& response);

    bool ok() const { return m_json["result"].asInt() == 1; }
    const JsonValue& json() const { return m_json; }
    const JsonValue& data() const { return m_json["data"]; }
    // The text key for a reply that is not ok: the server's error code, if there was a server to give one.
    std::string errorKey() const;

private:
    JsonValue m_json;
};

// Posts a form whose reply is held to FormReply::kMaxBytes.
void postForm(const FormCallback& done, std::string url, std::string body, std::string tag = {});

}  // namespace tarvo
