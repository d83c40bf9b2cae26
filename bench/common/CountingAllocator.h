#pragma once
#include <cstddef>
#include <cstdint>

// Every operator new and delete of a benchmark binary goes through here (the file that
// defines this replaces the global operators), so a benchmark can count the heap
// allocations of a frame and follow how much heap the game holds at its peak.
namespace bench {

struct HeapCounts {
    uint64_t allocations = 0;  // operator new calls
    uint64_t bytes = 0;        // bytes asked for by them
};

// Counts since the program started.
HeapCounts HeapTotals();
// Bytes held now, and the most held at once since the last ResetHeapPeak().
size_t HeapInUse();
size_t HeapPeak();
void ResetHeapPeak();
// The process's resident memory (VmRSS) and its peak (VmHWM), in bytes.
size_t ResidentBytes();
size_t ResidentPeakBytes();

}  // namespace bench
