#pragma once

namespace platform::runtime {

// Hands the heap's free pages back to the system, where the allocator can; a no-op elsewhere.
void releaseFreeHeapPages();

// Caps the number of heap arenas the allocator keeps, where it can; a no-op elsewhere. Call it first
// thing in main, before any thread starts.
void limitHeapArenas(int arenas);

}  // namespace platform::runtime
