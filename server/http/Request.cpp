#include "server/http/Request.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/verb.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace tarvo::server {
namespace {

namespace http = boost::beast::http;
using boost::beast::error_code;
using boost::beast::string_view;

constexpr std::size_t kReadChunk = 16 << 10;
// What may wait in hand for the parser: a head, or a chunk's line of a body, and one read more. A head stops
// at its own bound first; a chunk's line has none of its own.
constexpr std::size_t kMaxHeldBytes = Connections::kMaxHeadBytes + kReadChunk;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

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

Method methodOf(http::verb verb) {
    switch (verb) {
        case http::verb::get: return Method::Get;
        case http::verb::head: return Method::Head;
        case http::verb::post: return Method::Post;
        default: return Method::Other;
    }
}

// The parser's own bounds, and ours that it calls back for: what of the head the routes read is kept, the
// rest is counted and let go, as is a body that no route keeps.
class Parser final : public http::basic_parser<true> {
public:
    explicit Parser(const RuleForPath& ruleFor) : m_ruleFor(ruleFor) {
        header_limit(static_cast<std::uint32_t>(Connections::kMaxHeadBytes));
        body_limit(Connections::kMaxRequestBytes);
        eager(true);
    }

    Request request;
    // Set when one of our bounds ended the parse, for the refusal that goes with it.
    std::optional<HttpRefusal> refusal;
    bool expectsContinue = false;

private:
    void stop(error_code& ec, const HttpRefusal& why) {
        refusal = why;
        ec = http::error::bad_value;
    }

    void on_request_impl(http::verb verb, string_view method, string_view target, int,
                         error_code& ec) override {
        if (target.size() > Connections::kMaxTargetBytes) return stop(ec, kTargetRefusal);
        // Once the first line is read, the parser holds the lines after it to the limit on their own, so the
        // first one's bytes, with its single spaces, "HTTP/1.x" and CR LF, are taken from it.
        const std::size_t firstLine = method.size() + target.size() + 12;
        if (firstLine + 2 > Connections::kMaxHeadBytes) return stop(ec, kHeadRefusal);
        header_limit(static_cast<std::uint32_t>(Connections::kMaxHeadBytes - firstLine));
        request.method = methodOf(verb);
        const std::string_view whole(target.data(), target.size());
        request.path = whole.substr(0, whole.find('?'));
        m_rule = m_ruleFor(request.method, request.path);
        if (m_rule.kept) body_limit(m_rule.limit);
    }

    void on_response_impl(int, string_view, int, error_code& ec) override { ec = http::error::bad_version; }

    void on_field_impl(http::field name, string_view, string_view text, error_code& ec) override {
        // The request line is the head's first line.
        if (++m_lines >= Connections::kMaxHeadLines) return stop(ec, kHeadRefusal);
        const std::string_view value(text.data(), text.size());
        switch (name) {
            case http::field::host:
                if (request.host.empty()) request.host = value;
                break;
            case http::field::content_encoding:
                // "identity" alone, once or more, is no coding; the parser would not unpack the others
                // anyway.
                m_encoded = m_encoded || !equalsIgnoringCase(trimmed(value), "identity");
                break;
            case http::field::content_type:
                m_multipart = m_multipart || startsIgnoringCase(trimmed(value), "multipart/");
                break;
            case http::field::expect:
                expectsContinue = equalsIgnoringCase(trimmed(value), "100-continue");
                break;
            case http::field::range:
                if (std::string_view("Range: ").size() + value.size() > Connections::kMaxRangeLineBytes ||
                    request.range || value.find(',') != std::string_view::npos) {
                    return stop(ec, kRangesRefusal);
                }
                request.range = value;
                break;
            default: break;
        }
    }

    void on_header_impl(error_code& ec) override {
        if (m_encoded) return stop(ec, kEncodedRefusal);
        // A route's body is the route's own kind; form data is nobody's.
        if (m_rule.kept && m_multipart) return stop(ec, kBadRefusal);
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
        if (m_rule.kept) request.body.append(bytes.data(), bytes.size());
        return bytes.size();
    }

    const RuleForPath& m_ruleFor;
    BodyRule m_rule;
    std::size_t m_lines = 0;
    bool m_encoded = false;
    bool m_multipart = false;
};

HttpRefusal refusalFor(const Parser& parser, const error_code& ec) {
    if (parser.refusal) return *parser.refusal;
    if (ec == http::error::header_limit) return kHeadRefusal;
    return kBadRefusal;
}

}  // namespace

ReadRequest readRequest(Connection& connection, const RuleForPath& ruleFor) {
    Parser parser(ruleFor);
    std::vector<char> held;
    std::size_t heldBytes = 0;
    std::size_t headBytes = 0;
    bool continued = false;
    for (;;) {
        if (heldBytes == kMaxHeldBytes) return kBadRefusal;
        held.resize(std::min(kMaxHeldBytes, heldBytes + kReadChunk));
        const ssize_t received = connection.read(held.data() + heldBytes, held.size() - heldBytes);
        if (received <= 0) return std::monostate{};
        heldBytes += static_cast<std::size_t>(received);

        // The parser's limit holds for the bytes in hand at each call, and it may take a head's lines a few
        // at a time, so what is left of the head's bytes is set anew before each.
        if (!parser.is_header_done()) {
            parser.header_limit(static_cast<std::uint32_t>(Connections::kMaxHeadBytes - headBytes));
        }
        error_code ec;
        const std::size_t used = parser.put(boost::asio::const_buffer(held.data(), heldBytes), ec);
        std::memmove(held.data(), held.data() + used, heldBytes - used);
        heldBytes -= used;
        if (!parser.is_header_done()) headBytes += used;
        if (ec && ec != http::error::need_more) return refusalFor(parser, ec);
        if (parser.is_done()) break;
        if (parser.is_header_done() && parser.expectsContinue && !continued) {
            connection.writeInterim(kContinue);
            continued = true;
        }
    }
    if (!connection.markWhole()) return kBusyRefusal;
    return std::move(parser.request);
}

}  // namespace tarvo::server
