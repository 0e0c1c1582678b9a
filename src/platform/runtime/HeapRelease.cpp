#include "platform/runtime/HeapRelease.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

namespace platform::runtime {

void releaseFreeHeapPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void limitHeapArenas(int arenas)
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, arenas);
#else
    (void)arenas;
#endif
}

void populatePages(const void* start, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t LEAST_BYTES = 1u << 20;
    constexpr uintptr_t PAGE = 4096;
    if (!start || bytes < LEAST_BYTES)
        return;
    const auto begin = (reinterpret_cast<uintptr_t>(start) + PAGE - 1) & ~(PAGE - 1);
    const auto end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(PAGE - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);  // may fail: a hint
#else
    (void)start;
    (void)bytes;
#endif
}

}  // namespace platform::runtime
