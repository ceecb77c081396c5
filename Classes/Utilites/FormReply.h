// The reply to one of the forms on the road into the game: plain JSON with "result" and "data".
#pragma once

#include <string>

#include "Classes/Utilites/Callbacks.h"
#include "base/JsonValue.h"

namespace tarvo {

struct HttpResponse;
using FormCallback = HeldCallback<HttpResponse>;

class FormReply {
public:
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

}  // namespace tarvo
