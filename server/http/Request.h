// A request as the routes see it, read by one strict parser that holds it to the edge's bounds, and refuses
// what no game sends, before any route does work for it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/http/Edge.h"

namespace tarvo::server {

enum class Method { Get, Head, Post, Other };

// Where a request goes: which body is kept, and who answers it.
enum class Route { Gateway, Form, File, None };
using RouteOf = std::function<Route(Method method, std::string_view path)>;

struct Request {
    Method method = Method::Other;
    Route route = Route::None;
    // The target up to its query, as sent.
    std::string path;
    // The value of the one `Range` line, if the head had one.
    std::optional<std::string> range;
    // Kept on the gateway and the forms alone.
    std::string body;
};

// Reads one request as its bytes arrive: a request line and a head of CR LF lines within their bytes and
// lines, from the game alone (no `Origin`, a `Host` of loopback at `port`), no packed or otherwise framed
// body, one range at most, a kept body within its bound and the request within its own.
class RequestReader {
public:
    enum class Step {
        More,      // read more into `space()`
        Continue,  // the head is read and waits for "100 Continue"; then read more
        Whole,
        Refused,  // answer with `refusal()`
    };

    RequestReader(const RouteOf& routeOf, int port);
    ~RequestReader();
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    // Where the next bytes go, no larger than what the peer has sent already (`waiting`), or a small piece
    // when that is nothing, and never past a bound.
    std::span<char> space(std::size_t waiting);
    // Takes `count` bytes just read into `space()`.
    Step received(std::size_t count);

    bool heard() const { return m_received > 0; }
    // Known once the first line is read.
    Method method() const;
    const HttpRefusal& refusal() const { return *m_refusal; }
    // The request, once whole; what was held for reading it is let go.
    Request take();

private:
    class Parser;

    Step refuse(const HttpRefusal& refusal);

    std::unique_ptr<Parser> m_parser;
    std::string m_held;
    std::size_t m_heldBytes = 0;
    std::size_t m_headBytes = 0;
    std::size_t m_received = 0;
    bool m_continued = false;
    const HttpRefusal* m_refusal = &kBadRefusal;
};

}  // namespace tarvo::server
