// The requests that the game has sent, and the faults that await the next ones.
#pragma once

#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "engine/net/HttpFault.h"

namespace tarvo {

inline constexpr int kEveryTime = -1;

// A request is "about" a text when a call of its batch has that method, or when its URL contains it.
class Traffic {
public:
    std::vector<HttpRequest> requests(std::string_view about = {}) const;
    // The game server's calls, each [method, arguments...]: all of them, or those of one method.
    JsonArray calls(std::string_view method = {}) const;
    void forget() { m_requests.clear(); }

    //     traffic.spoil("shop.buy", HttpFault::dropReply());
    void spoil(std::string about, HttpFault fault, int times = 1);
    void mend() { m_faults.clear(); }

    // For the HTTP client.
    HttpFault intercept(const HttpRequest& request);

private:
    struct PlannedFault {
        std::string about;
        HttpFault fault;
        int times;
    };

    std::vector<HttpRequest> m_requests;
    std::vector<PlannedFault> m_faults;
};

// A batch's calls, each [method, arguments...]; empty for a request that is no batch.
JsonArray callsOf(const HttpRequest& request);

using JsonEdit = std::function<void(JsonValue&)>;

// Edits a reply's whole JSON, whether plain or in the body container.
HttpFault editReply(JsonEdit edit);
// Edits the response to a batch's first call: {"result", "data", "base_data"}.
HttpFault editResponse(JsonEdit edit);
// The server never sees the batch, and its one call is refused with that error code.
HttpFault refuse(int errorCode);

}  // namespace tarvo
