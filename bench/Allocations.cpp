#include "bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tarvo::bench {

#ifdef TARVO_SANITIZED

std::optional<std::size_t> allocationsSoFar() {
    return std::nullopt;
}

#else

namespace {

std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* block = alignment <= alignof(std::max_align_t)
                      ? std::malloc(size ? size : 1)
                      : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

std::optional<std::size_t> allocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

#endif

}  // namespace tarvo::bench

#ifndef TARVO_SANITIZED

// The library's other forms, nothrow and the arrays among them, end in these two; its deletes free.
void* operator new(std::size_t size) {
    return tarvo::bench::allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return tarvo::bench::allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

#endif
