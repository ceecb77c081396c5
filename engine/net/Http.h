// An HTTP request and its outcome.
#pragma once

#include <functional>
#include <string>

namespace tarvo {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  // posted as it is; may be binary
    std::string tag;   // never sent: it is there for the reply's callback to read
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false;  // the transfer completed with a status from 200 to 299
    int status = 0;          // 0 when no status line arrived
    std::string body;
    std::string error;  // why it did not succeed
};

// Make one with guarded(this, &Screen::onReply), or capture a Ref to keep the receiver alive.
using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpLimits {
    int connectSeconds = 30;
    int totalSeconds = 60;
    std::size_t bodyBytes = std::size_t{64} << 20;
};

}  // namespace tarvo
