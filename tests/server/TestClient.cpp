/*
 * Logs an account in over HTTP, sends it batches of calls and folds the deltas of the replies into
 * a local tree. The login takes two forms, the second filled from the first's reply, and leaves
 * the uid and sid behind. Batches carry both, so the login has to come before call().
 */
#include "tests/server/TestClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "server/core/Delta.h"

namespace tarvo::server {
namespace {

JsonValue parsed(std::string_view text) {
    return JsonValue::parse(text).value_or(JsonValue());
}

// Objects are merged key by key and any other value replaces what was there: {"a":{"x":1,"y":2}}
// with the delta {"a":{"x":5}} becomes {"a":{"x":5,"y":2}}.
void merge(JsonValue& tree, const JsonValue& delta) {
    if (!tree.isObject() || !delta.isObject()) {
        tree = delta;
        return;
    }
    for (const auto& [key, value] : delta.asObject()) {
        if (isNothing(value)) {
            tree.erase(key);
        } else {
            merge(tree[key], value);
        }
    }
}

}  // namespace

void TestClient::enter(const std::string& account) {
    logInToGameServer(form("/login_melka.php", {{"session_id", "secret of " + account}, {"uid", account}}));
    // This replaces the whole tree, including whatever call() has just merged into it.
    tree = call("player.init").get("data");
}

JsonValue TestClient::call(const std::string& method, JsonArray arguments) {
    // The method's name leads its own arguments, so call("m", {7}) sends the batch [["m",7]] and
    // reads the first result alone.
    arguments.insert(arguments.begin(), method);
    const JsonValue reply = send(envelope(JsonArray(1, arguments)));
    const JsonValue& response = reply["result"][0]["data"];
    EXPECT_TRUE(response.isObject() || serverMayVanish)
        << method << " was answered with " << reply.toCompact();
    if (response.has("base_data")) merge(tree, response["base_data"]);
    return response;
}

JsonValue TestClient::form(const std::string& path, const FormFields& fields) const {
    return parsed(post(path, encodeForm(fields)));
}

JsonValue TestClient::logInToGameServer(const JsonValue& accountReply) {
    const JsonValue& account = accountReply["data"];
    JsonValue reply = form("/game/", {{"select_token", account["game_server"][0]["select_token"].asString()},
                                      {"player_data", account["player_data"].toIndented()}});
    uid = account["player_data"]["uid"].asInt();
    sid = reply.get("data")["sid"].asString();
    return reply;
}

JsonValue TestClient::envelope(const JsonArray& calls) const {
    // The signature is taken over this exact text, so it is serialised once and the same string is
    // signed and sent.
    const std::string data = JsonValue(JsonArray{JsonArray{uid, "1", "1.0", ""}, calls}).toCompact();
    return JsonObject{{"data", data}, {"sid", sid}, {"sig", batchSignature(data)}};
}

JsonValue TestClient::send(const JsonValue& envelope) const {
    return sendBody(wrapBody(envelope.toCompact(), aesEncrypt).value());
}

JsonValue TestClient::sendBody(const std::string& body) const {
    return parsed(unwrapBody(post("/game/gateway.php", body), aesDecrypt).value_or(""));
}

std::string TestClient::post(const std::string& path, const std::string& body) const {
    // A client for each post, so that moveTo() takes effect with the next one.
    httplib::Client http("127.0.0.1", m_port);
    http.set_tcp_nodelay(true);
    http.set_read_timeout(replySeconds, 0);
    const auto response = http.Post(path, body, "application/x-www-form-urlencoded");
    EXPECT_TRUE((response && response->status == 200) || serverMayVanish) << path;
    return response ? response->body : "";
}

}  // namespace tarvo::server
