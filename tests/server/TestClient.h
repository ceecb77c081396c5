// A bare client that speaks the real protocol over HTTP and mirrors the player's tree from the deltas.
#pragma once

#include <string>

#include "base/Form.h"
#include "base/JsonValue.h"

namespace tarvo::server {

class TestClient {
public:
    explicit TestClient(int port) : m_port(port) {}

    // Logs in through the channel, which makes the account at first, and loads the player.
    void enter(const std::string& account = "tester");
    // The call's response: "result", "data", "base_data", "broadcast".
    JsonValue call(const std::string& method, JsonArray arguments = {});

    // The steps of those two, for tests of the protocol itself.
    JsonValue form(const std::string& path, const FormFields& fields) const;
    JsonValue logInToGameServer(const JsonValue& accountReply);
    JsonValue envelope(const JsonArray& calls) const;
    JsonValue send(const JsonValue& envelope) const;
    JsonValue sendBody(const std::string& body) const;

    void moveTo(int port) { m_port = port; }

    // For a server that may be killed at any moment: an exchange that gets no answer is no failure.
    bool serverMayVanish = false;
    // How long an exchange waits for its reply, as the library waits by default.
    int replySeconds = 5;
    int uid = 0;
    std::string sid;
    JsonValue tree;

private:
    std::string post(const std::string& path, const std::string& body) const;

    int m_port;
};

}  // namespace tarvo::server
