// Ways in which an exchange can go wrong, for the HTTP client to stage on purpose.
#pragma once

#include "engine/net/Http.h"

namespace tarvo {

// The default one lets the exchange through untouched.
struct HttpFault {
    bool reachesServer = true;
    double delaySeconds = 0;  // by the clock; later replies overtake this one
    std::function<void(HttpResponse&)> alter;

    // The server never sees the request.
    static HttpFault unreachable();
    static HttpFault status(int code);
    static HttpFault replyWith(std::string body);

    // The server acts on the request, and its reply suffers.
    static HttpFault dropReply();
    static HttpFault delay(double seconds);
    static HttpFault truncate();
    static HttpFault garble();
    static HttpFault rewrite(std::function<std::string(const std::string& body)> edit);
};

}  // namespace tarvo
