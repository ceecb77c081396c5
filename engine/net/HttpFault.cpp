/*
 * Builds each fault by filling in the fields that HttpClient acts on. Those that keep the request
 * from the server make up the outcome in `alter`; the others let the transfer run, then change its
 * reply or hold it back.
 */
#include "engine/net/HttpFault.h"

namespace tarvo {
namespace {

constexpr int kStatusOk = 200;

void loseConnection(HttpResponse& response) {
    // Assigning a new response also wipes any status and body that had arrived; only the request
    // is carried over.
    response = {.request = std::move(response.request), .error = "the connection was lost"};
}

}  // namespace

HttpFault HttpFault::unreachable() {
    return {.reachesServer = false, .alter = loseConnection};
}

HttpFault HttpFault::status(int code) {
    return {.reachesServer = false, .alter = [code](HttpResponse& response) { response.status = code; }};
}

HttpFault HttpFault::replyWith(std::string body) {
    return {.reachesServer = false, .alter = [body = std::move(body)](HttpResponse& response) {
                response.status = kStatusOk;
                response.body = body;
            }};
}

HttpFault HttpFault::dropReply() {
    return {.alter = loseConnection};
}

HttpFault HttpFault::delay(double seconds) {
    return {.delaySeconds = seconds};
}

HttpFault HttpFault::truncate() {
    return rewrite([](const std::string& body) { return body.substr(0, body.size() / 2); });
}

HttpFault HttpFault::garble() {
    return rewrite([](std::string body) {
        // Flips every bit but keeps the length, so 0x7B becomes 0x84.
        for (char& byte : body) byte = static_cast<char>(~byte);
        return body;
    });
}

// Touches the body alone: a status or an error from the transfer stands.
HttpFault HttpFault::rewrite(std::function<std::string(const std::string&)> edit) {
    return {
        .alter = [edit = std::move(edit)](HttpResponse& response) { response.body = edit(response.body); }};
}

}  // namespace tarvo
