#include "platform/core/VariantMemory.h"

#include <new>

namespace platform::core {

namespace detail {

namespace {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t LARGEST = 1024;
constexpr std::size_t CLASSES = LARGEST / GRAIN;
constexpr std::size_t KEPT_BYTES = 1u << 20;  // at most, on one free list

// Free lists of one thread, one per size class of GRAIN bytes up to LARGEST. Plain data, so that
// reaching them costs no initialisation check; the lists are emptied when the thread ends.
struct Free {
    Free* next;
};
struct FreeLists {
    Free* first[CLASSES];
    std::size_t count[CLASSES];
};
thread_local FreeLists t_lists;
thread_local bool t_cleanupSet = false;
// Set when the thread's lists were emptied at its end; what is freed after (statics) goes to the heap.
thread_local bool t_listsGone = false;

std::size_t classOf(std::size_t bytes)
{
    return (bytes + GRAIN - 1) / GRAIN - 1;
}

std::size_t bytesOf(std::size_t sizeClass)
{
    return (sizeClass + 1) * GRAIN;
}

// A free block's link stays readable for the list.
void poison(Free* free, std::size_t bytes)
{
    poisonBlock(reinterpret_cast<char*>(free) + sizeof(Free), bytes - sizeof(Free));
}

void unpoison(Free* free, std::size_t bytes)
{
    unpoisonBlock(free, bytes);
}

struct ListsCleanup {
    ~ListsCleanup()
    {
        t_listsGone = true;
        for (std::size_t c = 0; c < CLASSES; ++c) {
            while (Free* free = t_lists.first[c]) {
                unpoison(free, bytesOf(c));
                t_lists.first[c] = free->next;
                ::operator delete(free);
            }
            t_lists.count[c] = 0;
        }
    }
};

void setCleanup()
{
    thread_local ListsCleanup cleanup;
    t_cleanupSet = true;
}

}  // namespace

void* takeVariantMemory(std::size_t bytes)
{
    if (bytes == 0 || bytes > LARGEST)
        return ::operator new(bytes);
    const std::size_t sizeClass = classOf(bytes);
    Free* free = t_lists.first[sizeClass];
    if (!free)
        return ::operator new(bytesOf(sizeClass));
    unpoison(free, bytesOf(sizeClass));
    t_lists.first[sizeClass] = free->next;
    --t_lists.count[sizeClass];
    return free;
}

void giveVariantMemory(void* memory, std::size_t bytes) noexcept
{
    const std::size_t sizeClass = classOf(bytes);
    if (bytes == 0 || bytes > LARGEST || t_listsGone || (t_lists.count[sizeClass] + 1) * bytesOf(sizeClass) > KEPT_BYTES) {
        ::operator delete(memory);
        return;
    }
    if (!t_cleanupSet)
        setCleanup();
    // The block's value has ended: the link is an object of its own in the storage.
    Free* free = ::new (memory) Free{t_lists.first[sizeClass]};
    t_lists.first[sizeClass] = free;
    ++t_lists.count[sizeClass];
    poison(free, bytesOf(sizeClass));
}

}  // namespace detail

}  // namespace platform::core
