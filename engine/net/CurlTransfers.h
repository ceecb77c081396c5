// The transfers that libcurl is carrying out for the HTTP client. It uses no thread of its own.
#pragma once

#include <list>

#include "engine/net/Http.h"

namespace tarvo {

class CurlTransfers {
public:
    CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;
    ~CurlTransfers();

    // Performs response.request and fills in status, body and error; the response must outlive the transfer.
    void start(HttpResponse& response, const HttpLimits& limits, std::function<void()> onEnd);
    // Does what can be done without waiting.
    void advance();
    void finishAll();

private:
    struct Transfer;

    void end(void* handle, int result);

    void* m_multi;
    std::list<Transfer> m_running;
};

}  // namespace tarvo
