// An HTTP request and its outcome.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

namespace tarvo {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  // posted as it is; may be binary
    std::string tag;   // never sent: it is there for the reply's callback to read
    // A reply whose body would pass this many bytes is dropped as it arrives; 0 leaves it to the client's
    // limit.
    std::size_t replyLimit = 0;
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false;  // the transfer completed with a status from 200 to 299
    int status = 0;          // 0 when no status line arrived
    std::string body;
    std::string error;      // why it did not succeed
    bool tooLarge = false;  // the body passed its limit and was dropped unread

    void refuseAsTooLarge() {
        std::string().swap(body);
        error = "the reply is too large";
        tooLarge = true;
    }
};

// Make one with guarded(this, &Screen::onReply), or capture a Ref to keep the receiver alive.
using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpLimits {
    int connectSeconds = 30;
    int totalSeconds = 60;
    std::size_t bodyBytes = std::size_t{64} << 20;

    // A request may ask for less than the client's limit, never for more.
    std::size_t bodyBytesOf(const HttpRequest& request) const {
        return request.replyLimit > 0 ? std::min(request.replyLimit, bodyBytes) : bodyBytes;
    }
};

}  // namespace tarvo
