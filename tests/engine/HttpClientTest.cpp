/*
 * Sends real requests to a small server that runs on its own thread inside the test, and checks
 * replies, limits and staged faults. A request goes out through the shared client, and its reply
 * is delivered while the stage ticks, so a test has to keep ticking until it has one. The server's
 * handlers run on other threads and share only atomic counters and a stop flag with the test.
 * Teardown first releases waiting handlers, then shuts the services down, and stops the server
 * last.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fmt/core.h>

#include <thread>

#include "base/Clock.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class Http : public testing::Test {
protected:
    Http() {
        // Small packets go out at once instead of waiting to be gathered into larger ones.
        m_server.set_tcp_nodelay(true);
        m_server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++echoes;
            response.body = request.body;
        });
        m_server.Get("/busy", [](const auto&, httplib::Response& response) { response.status = 503; });
        m_server.Get("/away", [](const auto&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        // As many bytes as the query asks for, announced or not.
        m_server.Get("/bytes", [this](const httplib::Request& request, httplib::Response& response) {
            const std::size_t count = std::stoul(request.get_param_value("count"));
            // Without this parameter the reply carries its length in a header; with it the client
            // learns the size only by counting what arrives.
            if (!request.has_param("chunked"))
                return response.set_content(std::string(count, 'x'), "text/plain");
            response.set_chunked_content_provider(
                "text/plain", [this, count](std::size_t, httplib::DataSink& sink) {
                    constexpr std::size_t kChunk = 64 << 10;
                    const std::string chunk(kChunk, 'x');
                    for (std::size_t sent = 0; sent < count; sent += kChunk) {
                        // A failed write means that the client has hung up. Returning here stops
                        // the stream, so the counter tells how much was really handed out.
                        if (!sink.write(chunk.data(), std::min(kChunk, count - sent))) return false;
                        streamed += std::min(kChunk, count - sent);
                    }
                    sink.done();
                    return true;
                });
        });
        // Announces a body of that many bytes, sends as many as asked, and holds the rest back for a while.
        m_server.Get("/announced", [this](const httplib::Request& request, httplib::Response& response) {
            const std::size_t count = std::stoul(request.get_param_value("count"));
            const std::size_t sent = std::stoul(request.get_param_value("sent"));
            response.set_content_provider(
                count, "text/plain", [this, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The server calls again with a larger offset until the announced count is
                    // reached. The first call sends what was asked for, and a later one finds
                    // offset equal to sent and holds the connection open. With sent=0 the first
                    // call already waits.
                    if (offset < sent)
                        return sink.write(std::string(sent - offset, 'x').data(), sent - offset);
                    constexpr int kHeldTurns = 300;  // three seconds
                    // The wait is cut into turns of 10 milliseconds so that teardown need not sit
                    // out the whole three seconds.
                    for (int turn = 0; turn < kHeldTurns && !stopping; ++turn) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                    // Returning false breaks the transfer off, so the announced body never becomes
                    // complete.
                    return false;
                });
        });
        // The port is bound before the thread starts, so the address is known here and tests can
        // run side by side without agreeing on a number.
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // Set before anything else, or stopping the server would have to wait for a handler that
        // is still holding a reply back.
        stopping = true;
        shutDownServices();
        Clock::useReal();
        m_server.stop();
        // A thread must be joined before its object is destroyed, otherwise the program is
        // terminated.
        m_thread.join();
    }

    HttpRequest get(const std::string& path) const { return {HttpMethod::Get, m_base + path}; }
    HttpRequest echo(const std::string& body) const {
        return {HttpMethod::Post, m_base + "/echo", body, "tag"};
    }

    // Turns an asynchronous request into a plain call by ticking the stage until the callback has
    // run. The callback writes to a local variable, which works because the function does not
    // return before that. There is no deadline, so a reply that never comes hangs the test.
    static HttpResponse perform(const HttpRequest& request) {
        std::optional<HttpResponse> reply;
        HttpClient::shared().send(request, [&reply](const HttpResponse& response) { reply = response; });
        EXPECT_FALSE(reply) << "a reply comes in a later frame";
        while (!reply) Stage::shared().tick(0);
        return *reply;
    }

    // Written on the server's threads and read by the test, hence atomic.
    std::atomic<int> echoes = 0;
    std::atomic<std::size_t> streamed = 0;
    std::atomic<bool> stopping = false;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::string m_base;
};

TEST_F(Http, ABinaryBodyTravelsWhole) {
    // The length is given because a plain literal would end at its first zero byte, and here that
    // is the very first one.
    const std::string body("\0a\xff\0", 4);
    const HttpResponse response = perform(echo(body));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.request.tag, "tag");
}

TEST_F(Http, AFailedTransferSaysWhy) {
    HttpClient::shared().setBodyLimit(100);
    // A transfer can fail with a good status: 101 bytes against a limit of 100 still report 200.
    // The redirect is not followed but reported as 302, and 0 means that no HTTP answer came at
    // all.
    const std::pair<HttpRequest, int> cases[] = {
        {get("/busy"), 503},
        {get("/away"), 302},
        {echo(std::string(101, 'x')), 200},
        {{HttpMethod::Get, "file:///etc/passwd"}, 0},
        {{HttpMethod::Get, "http://127.0.0.1:1/"}, 0},
        {{HttpMethod::Get, ""}, 0},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = perform(request);
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.status, status);
        EXPECT_NE(response.error, "");
    }
}

TEST_F(Http, AReplyPastItsRequestsLimitIsDroppedAsItArrives) {
    constexpr std::size_t kLimit = 1000;
    const struct {
        const char* query;
        bool tooLarge;
    } cases[] = {
        {"count=1000", false},
        {"count=1001", true},
        {"count=1000&chunked", false},
        {"count=1001&chunked", true},
    };
    for (const auto& [query, tooLarge] : cases) {
        HttpRequest request = get(std::string("/bytes?") + query);
        request.replyLimit = kLimit;
        const HttpResponse response = perform(request);
        EXPECT_EQ(response.succeeded, !tooLarge) << query;
        EXPECT_EQ(response.tooLarge, tooLarge) << query;
        // A reply that is too large hands over no part of its body.
        EXPECT_EQ(response.body.size(), tooLarge ? 0 : kLimit) << query;
    }

    // Read whole first, the stream would have gone out to its end.
    constexpr std::size_t kStream = std::size_t{48} << 20;
    HttpRequest request = get(fmt::format("/bytes?count={}&chunked", kStream));
    request.replyLimit = kLimit;
    EXPECT_TRUE(perform(request).tooLarge);
    // The client must break off soon after 1000 bytes. Half of the 48 MiB leaves ample room for
    // what the server had already pushed into buffers on the way.
    EXPECT_LT(streamed, kStream / 2);
}

// Read until the limit, a body announced past it would hold the transfer for as long as its sender likes.
TEST_F(Http, AReplyThatAnnouncesMoreThanItsLimitIsRefusedBeforeItsBody) {
    constexpr std::size_t kLimit = 1000;
    HttpClient::shared().setTimeouts(2, 2);
    const struct {
        const char* query;
        bool tooLarge;
    } cases[] = {
        {"count=1000&sent=1000", false},
        {"count=1001&sent=0", true},
        {"count=100000000&sent=10", true},
    };
    for (const auto& [query, tooLarge] : cases) {
        HttpRequest request = get(std::string("/announced?") + query);
        request.replyLimit = kLimit;
        const HttpResponse response = perform(request);
        EXPECT_EQ(response.succeeded, !tooLarge) << query << ": " << response.error;
        EXPECT_EQ(response.tooLarge, tooLarge) << query << ": " << response.error;
    }
}

TEST_F(Http, ARequestCannotAskForMoreThanTheClientsLimit) {
    HttpClient::shared().setBodyLimit(100);
    HttpRequest request = echo(std::string(101, 'x'));
    // The lower of the two limits holds: the request would accept 1000 bytes, but the client stops
    // at 100.
    request.replyLimit = 1000;
    EXPECT_TRUE(perform(request).tooLarge);
}

TEST_F(Http, AStagedReplyIsHeldToTheSameLimit) {
    HttpClient::shared().setInterceptor([](const HttpRequest& request) {
        // The made-up reply is as long as the request's body, so 10 bytes just fit and 11 do not.
        return HttpFault::replyWith(std::string(request.body.size(), 'y'));
    });
    for (const std::size_t bytes : {10, 11}) {
        HttpRequest request = echo(std::string(bytes, 'x'));
        request.replyLimit = 10;
        EXPECT_EQ(perform(request).tooLarge, bytes > 10) << bytes;
    }
}

TEST_F(Http, InLockstepRepliesComeInTheNextFrameInOrderUnlessDelayed) {
    // The clock stands still unless the test advances it, so the delay of 2 passes only when told
    // to.
    Clock::useStepped(0);
    HttpClient& client = HttpClient::shared();
    client.setLockstep(true);
    client.setInterceptor(
        [](const HttpRequest& request) { return HttpFault::delay(request.body == "slow" ? 2 : 0); });
    std::vector<std::string> replies;
    for (const char* body : {"slow", "a", "b"}) {
        client.send(echo(body),
                    [&replies](const HttpResponse& response) { replies.push_back(response.body); });
    }

    // A single tick must bring both replies, in the order of sending; perform() would go on
    // ticking until they came.
    Stage::shared().tick(0);
    EXPECT_THAT(replies, ElementsAre("a", "b"));
    Clock::advance(2);
    Stage::shared().tick(0);
    EXPECT_THAT(replies, ElementsAre("a", "b", "slow"));
}

TEST_F(Http, ADroppedReplyReachedTheServerAndAnUnreachableOneDidNot) {
    // The order of the faults matters. The dropped reply brings the count to 1, and the
    // unreachable server must leave it there.
    for (const HttpFault& fault : {HttpFault::dropReply(), HttpFault::unreachable()}) {
        HttpClient::shared().setInterceptor([fault](const HttpRequest&) { return fault; });
        EXPECT_FALSE(perform(echo("x")).succeeded);
        EXPECT_EQ(echoes, 1);
    }
}

}  // namespace
}  // namespace tarvo
