#include "server/http/Request.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/verb.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace tarvo::server {
namespace {

namespace http = boost::beast::http;
using boost::beast::error_code;
using boost::beast::string_view;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool startsIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equalsIgnoringCase(text.substr(0, start.size()), start);
}

// Whether every item of a comma-separated list is `identity`, as any number of lines or items of it may say.
bool identityOnly(std::string_view list) {
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string_view item = trimmed(list.substr(at, comma - at));
        if (!item.empty() && !equalsIgnoringCase(item, "identity")) return false;
        at = comma + 1;
    }
    return true;
}

// Whether `host` names this server as the game does: loopback, by address or by name, at its own port.
bool namesThisServer(std::string_view host, int port) {
    const auto colon = host.rfind(':');
    std::string_view name = host;
    int named = 80;
    if (colon != std::string_view::npos && !host.ends_with(']')) {
        const std::string_view digits = host.substr(colon + 1);
        const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), named);
        if (failed != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
        name = host.substr(0, colon);
    }
    return named == port && (name == "127.0.0.1" || name == "[::1]" || equalsIgnoringCase(name, "localhost"));
}

Method methodOf(http::verb verb) {
    switch (verb) {
        case http::verb::get: return Method::Get;
        case http::verb::head: return Method::Head;
        case http::verb::post: return Method::Post;
        default: return Method::Other;
    }
}

constexpr std::size_t bodyLimitOf(Route route) {
    return route == Route::Gateway || route == Route::Form ? kMaxBodyBytes : 0;
}

}  // namespace

// The parser's own bounds, and ours that it calls back for: what of the head the routes read is kept, the
// rest is counted and let go, as is a body that no route keeps and the trailers after a chunked one.
class RequestReader::Parser final : public http::basic_parser<true> {
public:
    Parser(const RouteOf& routeOf, int port) : m_routeOf(routeOf), m_port(port) {
        header_limit(static_cast<std::uint32_t>(kMaxHeadBytes));
        body_limit(kMaxRequestBytes);
        eager(true);
    }

    Request request;
    // Set when one of our bounds ended the parse, for the refusal that goes with it.
    const HttpRefusal* refusal = nullptr;
    bool expectsContinue = false;
    bool knowsMethod = false;

private:
    void stop(error_code& ec, const HttpRefusal& why) {
        refusal = &why;
        ec = http::error::bad_value;
    }

    void on_request_impl(http::verb verb, string_view method, string_view target, int,
                         error_code& ec) override {
        request.method = methodOf(verb);
        knowsMethod = true;
        if (target.size() > kMaxTargetBytes) return stop(ec, kTargetRefusal);
        // Once the first line is read, the parser holds the lines after it to the limit on their own, so the
        // first one's bytes, with its single spaces, "HTTP/1.x" and CR LF, are taken from it.
        const std::size_t firstLine = method.size() + target.size() + 12;
        if (firstLine + 2 > kMaxHeadBytes) return stop(ec, kHeadRefusal);
        header_limit(static_cast<std::uint32_t>(kMaxHeadBytes - firstLine));
        const std::string_view whole(target.data(), target.size());
        request.path = whole.substr(0, whole.find('?'));
        request.route = m_routeOf(request.method, request.path);
        if (const std::size_t limit = bodyLimitOf(request.route); limit > 0) body_limit(limit);
    }

    void on_response_impl(int, string_view, int, error_code& ec) override { ec = http::error::bad_version; }

    void on_field_impl(http::field name, string_view, string_view text, error_code& ec) override {
        // The request line is the head's first line, and trailers count as lines of the head.
        if (++m_lines >= kMaxHeadLines) return stop(ec, kHeadRefusal);
        // A trailer says nothing to anyone.
        if (is_header_done()) return;
        const std::string_view value = trimmed(std::string_view(text.data(), text.size()));
        switch (name) {
            case http::field::origin: m_foreign = true; break;
            case http::field::host:
                if (m_hosts++ > 0) return stop(ec, kBadRefusal);
                m_foreign = m_foreign || !namesThisServer(value, m_port);
                break;
            case http::field::content_encoding:
                // The parser would not unpack a coding anyway.
                m_encoded = m_encoded || !identityOnly(value);
                break;
            case http::field::transfer_encoding:
                // A second line, or one that follows a length, the parser refuses itself.
                if (!equalsIgnoringCase(value, "chunked")) m_framed = true;
                break;
            case http::field::content_type:
                m_multipart = m_multipart || startsIgnoringCase(value, "multipart/");
                break;
            case http::field::expect: expectsContinue = equalsIgnoringCase(value, "100-continue"); break;
            case http::field::range:
                if (std::string_view("Range: ").size() + value.size() > kMaxRangeLineBytes || request.range ||
                    value.find(',') != std::string_view::npos) {
                    return stop(ec, kRangesRefusal);
                }
                request.range = value;
                break;
            default: break;
        }
    }

    void on_header_impl(error_code& ec) override {
        // Before anything else about it: a web page's request has no work done for it at all.
        if (m_foreign || m_hosts == 0) return stop(ec, kForeignRefusal);
        if (m_framed) return stop(ec, kFramingRefusal);
        if (m_encoded) return stop(ec, kEncodedRefusal);
        // A route's body is the route's own kind; form data is nobody's.
        if (bodyLimitOf(request.route) > 0 && m_multipart) return stop(ec, kBadRefusal);
    }

    // The body grows as it arrives, not as its length says, so that a peer that promises a body and sends
    // little holds little.
    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}

    std::size_t on_body_impl(string_view bytes, error_code&) override { return keep(bytes); }

    void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}

    std::size_t on_chunk_body_impl(std::uint64_t, string_view bytes, error_code&) override {
        return keep(bytes);
    }

    void on_finish_impl(error_code&) override {}

    std::size_t keep(string_view bytes) {
        if (bodyLimitOf(request.route) > 0) request.body.append(bytes.data(), bytes.size());
        return bytes.size();
    }

    const RouteOf& m_routeOf;
    const int m_port;
    std::size_t m_lines = 0;
    std::size_t m_hosts = 0;
    bool m_foreign = false;
    bool m_encoded = false;
    bool m_framed = false;
    bool m_multipart = false;
};

RequestReader::RequestReader(const RouteOf& routeOf, int port)
    : m_parser(std::make_unique<Parser>(routeOf, port)) {}

RequestReader::~RequestReader() = default;

std::span<char> RequestReader::space(std::size_t waiting) {
    // A head, or a chunk's line, waits whole in hand for the parser; a head stops at its own bound first.
    const std::size_t wanted = std::min({waiting == 0 ? kFirstReadPiece : waiting, kReadPiece,
                                         kMaxChunkLineBytes - m_heldBytes, kMaxRequestBytes - m_received});
    if (m_held.size() < m_heldBytes + wanted) m_held.resize(m_heldBytes + wanted);
    return {m_held.data() + m_heldBytes, wanted};
}

RequestReader::Step RequestReader::received(std::size_t count) {
    m_heldBytes += count;
    m_received += count;
    // The parser's limit holds for the bytes in hand at each call, and it may take a head's lines a few at a
    // time, so what is left of the head's bytes is set anew before each.
    Parser& parser = *m_parser;
    if (!parser.is_header_done())
        parser.header_limit(static_cast<std::uint32_t>(kMaxHeadBytes - m_headBytes));
    error_code ec;
    const std::size_t used = parser.put(boost::asio::const_buffer(m_held.data(), m_heldBytes), ec);
    std::memmove(m_held.data(), m_held.data() + used, m_heldBytes - used);
    m_heldBytes -= used;
    if (!parser.is_header_done()) m_headBytes += used;
    if (ec && ec != http::error::need_more) {
        if (parser.refusal) return refuse(*parser.refusal);
        return refuse(ec == http::error::header_limit ? kHeadRefusal : kBadRefusal);
    }
    if (parser.is_done()) return Step::Whole;
    if (m_heldBytes == kMaxChunkLineBytes || m_received == kMaxRequestBytes) return refuse(kBadRefusal);
    if (parser.is_header_done() && parser.expectsContinue && !std::exchange(m_continued, true)) {
        return Step::Continue;
    }
    return Step::More;
}

Method RequestReader::method() const {
    return m_parser->knowsMethod ? m_parser->request.method : Method::Other;
}

Request RequestReader::take() {
    std::string().swap(m_held);
    m_heldBytes = 0;
    return std::move(m_parser->request);
}

RequestReader::Step RequestReader::refuse(const HttpRefusal& refusal) {
    m_refusal = &refusal;
    return Step::Refused;
}

}  // namespace tarvo::server
