#pragma once

namespace platform::runtime {

// Hands the heap's free pages back to the system, where the allocator can; a no-op elsewhere.
void releaseFreeHeapPages();

}  // namespace platform::runtime
