// The numbers that the server's edge holds every connection and request to, and the refusals it answers with,
// each with its reply, so that whatever the edge refuses has its own words.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

namespace tarvo::server {

// A request must arrive whole this soon after its connection opens. The game's largest request crosses
// loopback in milliseconds.
inline constexpr std::chrono::seconds kRequestDeadline{5};
// Each piece of a reply must leave within this time, or the peer is taken to have gone.
inline constexpr std::chrono::seconds kPieceDeadline{5};
// A request's head, from its first line to the blank line that ends it, in bytes and in lines (the blank one
// not counted). The game's heads take a few hundred bytes and a handful of lines; a path may take 8 KiB.
inline constexpr std::size_t kMaxHeadBytes = 32 << 10;
inline constexpr std::size_t kMaxHeadLines = 64;
inline constexpr std::size_t kMaxTargetBytes = 8 << 10;
// A request's body, on the routes that take one. The game's are a few KiB.
inline constexpr std::size_t kMaxBodyBytes = 1 << 20;
// What a request may send in all, on every path: the largest body that a route takes and a head. A refused
// request has as much again read and let go, so that its peer may finish sending and hear the refusal.
inline constexpr std::size_t kMaxRequestBytes = (1 << 20) + (64 << 10);
// A chunk's line of a body, or the trailers after its last chunk, as they wait whole for the parser.
inline constexpr std::size_t kMaxChunkLineBytes = 48 << 10;
// A `Range` line of the head, in bytes. One range of a file takes at most 52.
inline constexpr std::size_t kMaxRangeLineBytes = 128;
// What one read of a connection takes at most, and when the peer has sent nothing yet, what it makes room
// for, so that a connection holds what its peer has sent and little more.
inline constexpr std::size_t kReadPiece = 16 << 10;
inline constexpr std::size_t kFirstReadPiece = 1 << 10;
// A reply leaves in pieces of this size, read from its file when it is one, so that no file is held whole.
inline constexpr std::size_t kReplyPiece = 64 << 10;

// Connections held at once, where the process's descriptors allow it: each may hold a socket and a file, and
// the store, the package's files and the game around the server keep the spare ones. The game keeps a few
// open.
inline constexpr std::size_t kMaxConnections = 4096;
inline constexpr std::size_t kSpareDescriptors = 128;
// When full, the unfinished connection that has held its place longest makes room, unless it is younger than
// this: a player's request crosses loopback well within it.
inline constexpr std::chrono::seconds kYoungestDropped{1};
// The threads that serve every connection; a held connection takes none of them.
inline constexpr std::size_t kConnectionThreads = 2;

// A refusal's whole reply, made from its status and words when the program is compiled, so that refusing
// takes no memory.
class HttpRefusal {
public:
    consteval HttpRefusal(int status, std::string_view reason, std::string_view words) {
        append("HTTP/1.1 ");
        appendNumber(static_cast<std::size_t>(status));
        append(" ");
        append(reason);
        append("\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: ");
        appendNumber(words.size());
        append("\r\n\r\n");
        m_headSize = m_size;
        append(words);
    }

    std::string_view reply() const { return {m_bytes.data(), m_size}; }
    // The reply to a HEAD request.
    std::string_view head() const { return {m_bytes.data(), m_headSize}; }

private:
    consteval void append(std::string_view text) {
        for (const char c : text) m_bytes[m_size++] = c;
    }
    consteval void appendNumber(std::size_t number) {
        char digits[20] = {};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0) m_bytes[m_size++] = digits[--count];
    }

    std::array<char, 256> m_bytes{};
    std::size_t m_size = 0;
    std::size_t m_headSize = 0;
};

inline constexpr HttpRefusal kBadRefusal{400, "Bad Request", "refused with 400\n"};
// A request with an `Origin`, or whose `Host` is not this server's loopback address and port, comes from a
// web page that the player visits, or from one that has had its name point at loopback.
inline constexpr HttpRefusal kForeignRefusal{403, "Forbidden",
                                             "the server takes requests from the game alone\n"};
inline constexpr HttpRefusal kNotFoundRefusal{404, "Not Found", "refused with 404\n"};
inline constexpr HttpRefusal kLateRefusal{408, "Request Timeout",
                                          "the request did not arrive whole in time\n"};
inline constexpr HttpRefusal kTargetRefusal{414, "URI Too Long", "refused with 414\n"};
inline constexpr HttpRefusal kEncodedRefusal{415, "Unsupported Media Type",
                                             "a request's body may not be encoded\n"};
inline constexpr HttpRefusal kRangesRefusal{416, "Range Not Satisfiable",
                                            "a request may ask for one range at most\n"};
inline constexpr HttpRefusal kHeadRefusal{431, "Request Header Fields Too Large",
                                          "the request's head is too large\n"};
inline constexpr HttpRefusal kFailedRefusal{500, "Internal Server Error", "refused with 500\n"};
inline constexpr HttpRefusal kFramingRefusal{
    501, "Not Implemented", "a request's body may be sent as it is or chunked, nothing else\n"};
inline constexpr HttpRefusal kBusyRefusal{503, "Service Unavailable", "the server is busy\n"};

}  // namespace tarvo::server
