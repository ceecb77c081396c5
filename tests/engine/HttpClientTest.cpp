#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "base/Clock.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class Http : public testing::Test {
protected:
    Http() {
        m_server.set_tcp_nodelay(true);
        m_server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++echoes;
            response.body = request.body;
        });
        m_server.Get("/busy", [](const auto&, httplib::Response& response) { response.status = 503; });
        m_server.Get("/away", [](const auto&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        shutDownServices();
        Clock::useReal();
        m_server.stop();
        m_thread.join();
    }

    HttpRequest get(const std::string& path) const { return {HttpMethod::Get, m_base + path}; }
    HttpRequest echo(const std::string& body) const {
        return {HttpMethod::Post, m_base + "/echo", body, "tag"};
    }

    static HttpResponse perform(const HttpRequest& request) {
        std::optional<HttpResponse> reply;
        HttpClient::shared().send(request, [&reply](const HttpResponse& response) { reply = response; });
        EXPECT_FALSE(reply) << "a reply comes in a later frame";
        while (!reply) Stage::shared().tick(0);
        return *reply;
    }

    std::atomic<int> echoes = 0;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::string m_base;
};

TEST_F(Http, ABinaryBodyTravelsWhole) {
    const std::string body("\0a\xff\0", 4);
    const HttpResponse response = perform(echo(body));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.request.tag, "tag");
}

TEST_F(Http, AFailedTransferSaysWhy) {
    HttpClient::shared().setBodyLimit(100);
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

TEST_F(Http, InLockstepRepliesComeInTheNextFrameInOrderUnlessDelayed) {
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

    Stage::shared().tick(0);
    EXPECT_THAT(replies, ElementsAre("a", "b"));
    Clock::advance(2);
    Stage::shared().tick(0);
    EXPECT_THAT(replies, ElementsAre("a", "b", "slow"));
}

TEST_F(Http, ADroppedReplyReachedTheServerAndAnUnreachableOneDidNot) {
    for (const HttpFault& fault : {HttpFault::dropReply(), HttpFault::unreachable()}) {
        HttpClient::shared().setInterceptor([fault](const HttpRequest&) { return fault; });
        EXPECT_FALSE(perform(echo("x")).succeeded);
        EXPECT_EQ(echoes, 1);
    }
}

}  // namespace
}  // namespace tarvo
