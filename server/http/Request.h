// A request as the routes see it, read from a connection by one strict parser that holds it to the edge's
// bounds before any route does work for it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "server/http/Connections.h"

namespace tarvo::server {

enum class Method { Get, Head, Post, Other };

struct Request {
    Method method = Method::Other;
    // The target up to its query, as sent.
    std::string path;
    std::string host;
    // The value of the one `Range` line, if the head had one.
    std::optional<std::string> range;
    std::string body;
};

// Which body a route keeps, and how much of it; the bytes of any other body are read and let go.
struct BodyRule {
    bool kept = false;
    std::size_t limit = 0;
};
using RuleForPath = std::function<BodyRule(Method method, std::string_view path)>;

// What came of reading a request: the request whole, a refusal to answer with, or nothing to answer, because
// the connection was dropped, stopped or ran out of time (`Connection::answerIfUnanswered` says what).
using ReadRequest = std::variant<Request, HttpRefusal, std::monostate>;

// Reads one request to its end: a request line and a head of CR LF lines within their bytes and lines, no
// packed body, one range at most, a kept body within its route's limit. A request whose body has been read,
// or whose head has, when it has none, is marked whole; "100 Continue" is sent for a body that waits for it.
ReadRequest readRequest(Connection& connection, const RuleForPath& ruleFor);

}  // namespace tarvo::server
