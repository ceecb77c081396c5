/*
 * Keeps every request in a list as an exchange that goes from Waiting through Running to Arrived,
 * and delivers it from poll(). A fault picked by the interceptor at send time can skip the
 * transfer, hold the reply back, or alter it just before it is judged.
 */
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

#include "base/Clock.h"
#include "engine/net/CurlTransfers.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

// A staged fault stands for what came over the wire, so its body is held to the same limit.
void judge(HttpResponse& response, const HttpLimits& limits) {
    if (response.body.size() > limits.bodyBytesOf(response.request)) response.refuseAsTooLarge();
    const bool goodStatus = response.status >= 200 && response.status <= 299;
    // Only fills an empty error, so a more telling one such as a lost connection is not replaced
    // by "status 0".
    if (response.error.empty() && !goodStatus) response.error = fmt::format("status {}", response.status);
    response.succeeded = response.error.empty();
}

}  // namespace

struct HttpClient::Exchange {
    enum class State { Waiting, Running, Arrived };

    HttpResponse response;
    HttpCallback callback;
    HttpFault fault;
    double notBefore = 0;
    State state = State::Waiting;
};

HttpClient::HttpClient() : m_transfers(std::make_unique<CurlTransfers>()) {}

// Defined here because destroying the members needs Exchange and CurlTransfers as complete types,
// which the header only declares.
HttpClient::~HttpClient() = default;

bool HttpClient::init() {
    Stage::shared().addPoll(this, [this] { poll(); });
    return true;
}

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    Exchange exchange{.callback = std::move(callback)};
    // Has to come before the request is moved into the exchange below.
    if (m_interceptor) exchange.fault = m_interceptor(request);
    // Starting as Arrived makes advanceTransfers() pass it over, so only notBefore still holds it
    // back.
    if (!exchange.fault.reachesServer) exchange.state = Exchange::State::Arrived;
    // Counted from sending, not from arrival: a delay of 2 seconds adds nothing to a transfer that
    // takes 3.
    exchange.notBefore = Clock::steadySeconds() + exchange.fault.delaySeconds;
    exchange.response.request = std::move(request);
    m_exchanges.push_back(std::move(exchange));
}

void HttpClient::setTimeouts(int connectSeconds, int readSeconds) {
    m_limits.connectSeconds = connectSeconds;
    m_limits.totalSeconds = readSeconds;
}

bool HttpClient::isIdle() const {
    return m_exchanges.empty();
}

void HttpClient::poll() {
    if (isIdle()) return;
    advanceTransfers();

    // Taken out first, because a callback may send further requests.
    std::list<Exchange> ready;
    const double now = Clock::steadySeconds();
    for (auto next = m_exchanges.begin(); next != m_exchanges.end();) {
        // Steps on before the splice, which moves this node into the other list, where its
        // successor would be the wrong one.
        const auto exchange = next++;
        if (exchange->state == Exchange::State::Arrived && exchange->notBefore <= now) {
            ready.splice(ready.end(), m_exchanges, exchange);
        }
    }
    for (Exchange& exchange : ready) {
        if (exchange.fault.alter) exchange.fault.alter(exchange.response);
        judge(exchange.response, m_limits);
        if (exchange.callback) exchange.callback(exchange.response);
    }
}

void HttpClient::advanceTransfers() {
    for (Exchange& exchange : m_exchanges) {
        if (exchange.state != Exchange::State::Waiting) continue;
        exchange.state = Exchange::State::Running;
        // The transfer holds on to this exchange by reference. List nodes stay where they are when
        // others are added or removed, so the reference holds until the exchange is delivered.
        m_transfers->start(exchange.response, m_limits,
                           [&exchange] { exchange.state = Exchange::State::Arrived; });
        if (m_lockstep) m_transfers->finishAll();
    }
    m_transfers->advance();
}

}  // namespace tarvo
