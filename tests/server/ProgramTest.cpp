#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <cstdio>

#include "base/Files.h"
#include "tests/server/ServerTest.h"
#include "tests/support/system/Programs.h"

namespace tarvo::server {
namespace {

// tarvo-server as a process, which ends without a chance to tidy up.
class DoomedServer {
public:
    explicit DoomedServer(const TempFolder& home) {
        const std::string command = fmt::format("echo $$; exec '{}' --port 0 --home '{}'",
                                                buildPath("bin/tarvo-server"), home.path());
        m_output = popen(command.c_str(), "r");
        EXPECT_EQ(std::fscanf(m_output, "%d http://127.0.0.1:%d/router.php", &m_pid, &port), 2);
    }

    ~DoomedServer() {
        if (m_pid > 0) kill(m_pid, SIGKILL);
        pclose(m_output);
    }

    int port = 0;

private:
    std::FILE* m_output;
    int m_pid = 0;
};

TEST(ServerProgram, KilledAfterAReplyItHasKeptTheCallAndTheSession) {
    const TempFolder home;
    std::optional<DoomedServer> server(std::in_place, home);
    TestClient client(server->port);
    client.enter();
    ASSERT_EQ(client.call("tutorial.save_progress", {JsonObject{{"tutorial_name", 1}}}).get("result"), 1);

    server.emplace(home);
    client.moveTo(server->port);
    EXPECT_EQ(client.call("player.init").get("data")["tutorial"]["tutorial_name"], 1);
}

TEST(ServerProgram, SaysWhyItCannotStart) {
    const TempFolder home;
    const LocalServer running(testOptions(home));
    writeFileAtomically(home / "cut.json", "{");
    writeFileAtomically(home / "odd.json", R"({"generals": [{"sid": 9}]})");

    const std::string cases[][3] = {
        {"--port", std::to_string(running.port()), "cannot listen"},
        {"--player", home / "absent.json", "absent.json"},
        {"--player", home / "cut.json", "cut.json"},
        {"--player", home / "odd.json", "starting player"},
    };
    for (const auto& [option, value, reason] : cases) {
        const ProgramResult result =
            runProgram({buildPath("bin/tarvo-server"), "--home", home.path(), option, value});
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace tarvo::server
