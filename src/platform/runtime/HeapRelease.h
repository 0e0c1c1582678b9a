#pragma once

#include <cstddef>

namespace platform::runtime {

// Hands the heap's free pages back to the system, where the allocator can; a no-op elsewhere.
void releaseFreeHeapPages();

// Caps the number of heap arenas the allocator keeps, where it can; a no-op elsewhere. Call it first
// thing in main, before any thread starts.
void limitHeapArenas(int arenas);

// Maps the whole pages of the `bytes` at `start` in one call, where the system can, rather than one page
// fault at a time as they are first written: for a new buffer that is about to be filled whole. Only
// a hint; a buffer under 1 MiB is left alone.
void populatePages(const void* start, std::size_t bytes);

}  // namespace platform::runtime
