// The game server's answer to one call, as a reply callback sees it.
#pragma once

#include "Classes/Utilites/Callbacks.h"
#include "base/JsonValue.h"

namespace tarvo {

// Valid only while the callback runs: copy what you keep.
class CallReply {
public:
    CallReply(const JsonValue& request, const JsonValue& response)
        : m_request(request), m_response(response) {}

    // When the call was refused, the batch has already shown the reason.
    bool ok() const { return m_response["result"].asInt() == 1; }
    const JsonValue& data() const { return m_response["data"]; }
    // The delta of the player data.
    const JsonValue& baseData() const { return m_response["base_data"]; }
    const JsonValue& response() const { return m_response; }
    // [method, arguments...], as sent.
    const JsonValue& request() const { return m_request; }

    // The batch merges the delta after the callback, or with merge off not at all; this merges it now.
    void mergeBaseData() const;
    // The same for one branch, such as "pack". The batch can then still tell that stamina has risen.
    void mergeBranch(const std::string& name) const;

private:
    const JsonValue& m_request;
    const JsonValue& m_response;
};

using ReplyCallback = HeldCallback<CallReply>;

}  // namespace tarvo
