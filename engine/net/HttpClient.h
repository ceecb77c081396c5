// Sends HTTP requests and hands each reply to its callback on the engine's thread, in a later frame.
#pragma once

#include <list>

#include "engine/core/Service.h"
#include "engine/net/HttpFault.h"

namespace tarvo {

class CurlTransfers;

class HttpClient final : public Service<HttpClient> {
public:
    using Interceptor = std::function<HttpFault(const HttpRequest&)>;

    HttpClient();
    ~HttpClient() override;
    bool init() override;

    // The callback runs once, whatever becomes of the transfer, unless the engine shuts down first.
    void send(HttpRequest request, HttpCallback callback);
    void setTimeouts(int connectSeconds, int readSeconds);
    void setBodyLimit(std::size_t bytes) { m_limits.bodyBytes = bytes; }

    // Runs every frame: moves the transfers on and delivers the replies that are ready, oldest request first.
    void poll();
    // In lockstep poll() performs the transfers one by one and waits for each, so that a run replays exactly.
    void setLockstep(bool lockstep) { m_lockstep = lockstep; }
    bool isIdle() const;

    // Sees every request as it is sent, and says what is to go wrong with it.
    void setInterceptor(Interceptor interceptor) { m_interceptor = std::move(interceptor); }
    const Interceptor& interceptor() const { return m_interceptor; }

private:
    struct Exchange;

    void advanceTransfers();

    HttpLimits m_limits;
    bool m_lockstep = false;
    Interceptor m_interceptor;
    std::list<Exchange> m_exchanges;
    std::unique_ptr<CurlTransfers> m_transfers;  // writes into m_exchanges, so it ends first
};

}  // namespace tarvo
