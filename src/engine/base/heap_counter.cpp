/*
 * Replaces global operator new and delete with versions that go through CountedAllocate and
 * CountedFree, which keep two atomic totals. Heap() reads the totals, and the difference of two
 * readings tells what happened between them. With VH_SANITIZED defined the replacements are left
 * out and the totals stay 0. Memory comes from malloc or aligned_alloc, and free releases both, so
 * one CountedFree serves the plain and the aligned deletes.
 */
#include "engine/base/heap_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace engine {
namespace {
// Relaxed atomics: the game runs on one thread, but libraries (the resolver, the audio device) allocate on theirs.
std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> liveBytes{0};
}  // namespace

#if defined(VH_SANITIZED)
bool HeapCounting() { return false; }
#else
bool HeapCounting() { return true; }
#endif

// Two separate loads: while other threads allocate, the two figures may not belong to the same
// instant.
HeapFigures Heap() { return {allocations.load(std::memory_order_relaxed), liveBytes.load(std::memory_order_relaxed)}; }

namespace detail {
void* CountedAllocate(std::size_t size, std::size_t alignment) {
    // The plain forms pass alignment 0 and land in malloc, which already meets alignments up to
    // max_align_t. Size 0 becomes 1 there, since malloc(0) may return null and that would read as
    // out of memory. For aligned_alloc the size is rounded up to a multiple of the alignment: 100
    // bytes at 64 give 163 / 64 * 64 = 128.
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size == 0 ? 1 : size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (memory == nullptr) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Counts the block's usable size, which may exceed the request; CountedFree can ask for the
    // same number again without a stored size.
    liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}
void CountedFree(void* memory) noexcept {
    if (memory == nullptr) return;
    // The size has to be read before free, after which the block may not be touched.
    liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}
}  // namespace detail

}  // namespace engine

#if !defined(VH_SANITIZED)
// The replacements live in this file so that any program that asks for heap figures links them.
void* operator new(std::size_t size) { return engine::detail::CountedAllocate(size, 0); }
void* operator new[](std::size_t size) { return engine::detail::CountedAllocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return engine::detail::CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return engine::detail::CountedAllocate(size, static_cast<std::size_t>(alignment));
}
// Callers of the nothrow form test for null, and an exception leaving a noexcept function would
// end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return engine::detail::CountedAllocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return engine::detail::CountedAllocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept { engine::detail::CountedFree(memory); }
void operator delete[](void* memory) noexcept { engine::detail::CountedFree(memory); }
// The size passed in is ignored, as the block itself tells what to subtract.
void operator delete(void* memory, std::size_t) noexcept { engine::detail::CountedFree(memory); }
void operator delete[](void* memory, std::size_t) noexcept { engine::detail::CountedFree(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { engine::detail::CountedFree(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { engine::detail::CountedFree(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { engine::detail::CountedFree(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { engine::detail::CountedFree(memory); }
#endif
