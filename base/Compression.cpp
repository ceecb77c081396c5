/*
 * Packs bytes with zlib in one call and inflates them chunk by chunk under a limit. Each inflation
 * that gets started, refused ones included, reports the size it reached to a record shared by all
 * threads, which takeMostInflated() reads and resets in one step.
 */
#include "base/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <atomic>
#include <new>

namespace tarvo {
namespace {

// The added 32 makes zlib tell zlib and gzip headers apart by itself.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
constexpr std::size_t kChunkSize = 16384;

std::atomic<std::size_t> gMostInflated{0};

const Bytef* input(std::string_view bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

void noteInflated(std::size_t size) {
    std::size_t most = gMostInflated.load(std::memory_order_relaxed);
    // A failed exchange reloads the record into "most", so the loop ends once another thread has
    // stored a size at least as large.
    while (size > most && !gMostInflated.compare_exchange_weak(most, size, std::memory_order_relaxed)) {
    }
}

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, input(bytes), bytes.size()));
}

std::string deflateBytes(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, input(bytes), bytes.size(), Z_BEST_SPEED) !=
        Z_OK) {
        // The buffer has the size of compressBound(), so it cannot be too small, and a lack of
        // memory is what remains.
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

std::optional<std::string> inflateBytes(std::string_view packed, std::size_t limit) {
    z_stream stream{};
    stream.next_in = input(packed);
    stream.avail_in = static_cast<uInt>(packed.size());
    if (inflateInit2(&stream, kZlibOrGzipWindow) != Z_OK) return std::nullopt;

    std::string bytes;
    std::array<char, kChunkSize> chunk;
    int status = Z_OK;
    // The limit is tested between chunks, so at most one chunk is held beyond it: with a limit of
    // 20,000, long data stops at 32,768 bytes. Cut input ends the loop too, as zlib then reports
    // that it can make no progress.
    while (status == Z_OK && bytes.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = inflate(&stream, Z_SYNC_FLUSH);
        bytes.append(chunk.data(), kChunkSize - stream.avail_out);
    }
    inflateEnd(&stream);
    noteInflated(bytes.size());
    if (status != Z_STREAM_END || bytes.size() > limit) return std::nullopt;
    return bytes;
}

std::size_t takeMostInflated() {
    return gMostInflated.exchange(0, std::memory_order_relaxed);
}

}  // namespace tarvo
