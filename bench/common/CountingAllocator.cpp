/*
 * Replaces the global operator new and delete with forms that keep running totals around malloc
 * and free. Allocations pass through Take and releases through Give, and both update the same
 * atomic counters, so threads need no lock. Requested bytes count what callers asked for, while
 * bytes in use and their peak count the usable size of the blocks, which can be larger. Resident
 * memory comes from the kernel's process status instead.
 */
#include "CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench {
namespace {

std::atomic<uint64_t> allocations{0}, requested{0};
std::atomic<size_t> inUse{0}, peak{0};

// An over-aligned size is rounded up to a multiple of its alignment, as aligned_alloc wants: 100
// bytes at 64 become 128. A plain request for 0 bytes asks for 1, since malloc(0) may return null
// and would pass for a failure.
void* Take(size_t size, size_t align = 0) {
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                                : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    requested.fetch_add(size, std::memory_order_relaxed);
    const size_t now = inUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t old = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop ends once this thread has stored its value or
    // another has posted one at least as high.
    while (now > old && !peak.compare_exchange_weak(old, now, std::memory_order_relaxed)) {}
    return p;
}

void Give(void* p) {
    if (!p) return;
    // The size has to be read before the block is freed.
    inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

// The kernel gives these fields in kB, so a value of 2048 returns 2097152 bytes. An unreadable
// file or an absent key gives 0.
size_t StatusField(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    size_t kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) kb = std::strtoull(line + n, nullptr, 10);
    std::fclose(f);
    return kb * 1024;
}

}  // namespace

HeapCounts HeapTotals() { return {allocations.load(), requested.load()}; }
size_t HeapInUse() { return inUse.load(); }
size_t HeapPeak() { return peak.load(); }
// The new peak starts from what is held now, not from zero.
void ResetHeapPeak() { peak.store(inUse.load()); }
size_t ResidentBytes() { return StatusField("VmRSS:"); }
size_t ResidentPeakBytes() { return StatusField("VmHWM:"); }

}  // namespace bench

void* operator new(size_t n) { return bench::Take(n); }
void* operator new[](size_t n) { return bench::Take(n); }
void* operator new(size_t n, std::align_val_t a) { return bench::Take(n, static_cast<size_t>(a)); }
void* operator new[](size_t n, std::align_val_t a) { return bench::Take(n, static_cast<size_t>(a)); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try { return bench::Take(n); } catch (...) { return nullptr; }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    try { return bench::Take(n); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { bench::Give(p); }
void operator delete[](void* p) noexcept { bench::Give(p); }
void operator delete(void* p, size_t) noexcept { bench::Give(p); }
void operator delete[](void* p, size_t) noexcept { bench::Give(p); }
// Aligned blocks go the same way, because free also takes memory from aligned_alloc.
void operator delete(void* p, std::align_val_t) noexcept { bench::Give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { bench::Give(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { bench::Give(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { bench::Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { bench::Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { bench::Give(p); }
