#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VARIANT_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARIANT_POOL_POISONS 1
#endif
#endif
#ifdef VARIANT_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace platform::core::detail {

// The head of every part of a Variant kept apart from it (texts and the reference kinds): how many
// Variants share it. Variants stay on the UI thread, so the count is a plain one.
struct VariantBlock {
    long refs = 1;
};

// Memory for the parts of Variants: small sizes come from free lists kept per thread, so that
// building and dropping many values does not go through the general heap each time.
void* takeVariantMemory(std::size_t bytes);
void giveVariantMemory(void* memory, std::size_t bytes) noexcept;

// A part that lives in the Variants' own memory.
struct PooledBlock : VariantBlock {
    static void* operator new(std::size_t bytes) { return takeVariantMemory(bytes); }
    static void operator delete(void* memory, std::size_t bytes) { giveVariantMemory(memory, bytes); }
};

template <class T>
struct VariantAllocator {
    using value_type = T;
    VariantAllocator() = default;
    template <class U>
    VariantAllocator(const VariantAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t count) { return static_cast<T*>(takeVariantMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { giveVariantMemory(memory, count * sizeof(T)); }
    template <class U>
    bool operator==(const VariantAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Under the address sanitizer a kept block is out of bounds, as freed memory would be.
inline void poisonBlock(void* block, std::size_t bytes)
{
#ifdef VARIANT_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

inline void unpoisonBlock(void* block, std::size_t bytes)
{
#ifdef VARIANT_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

// The largest storage a kept block holds on to: characters of a text, items of a list, fields of an object.
constexpr std::size_t KEPT_TEXT_CAPACITY = 128;
constexpr std::size_t KEPT_ARRAY_CAPACITY = 16;
constexpr std::size_t KEPT_OBJECT_CAPACITY = 16;

// Unused blocks of one kind of Variant part (a VariantBlock with a `nextKept` link), kept whole with the
// storage they hold for the next value of their kind. Per thread and plain data, so that reaching them
// costs no initialisation check; at most KEPT blocks, and the thread's end deletes them.
template <class Block>
class BlockShelf {
public:
    static constexpr std::size_t KEPT = 4096;

    // A kept block, or a new one.
    static Block* take()
    {
        Block* block = s_first;
        if (!block)
            return new Block{};
        unpoisonBlock(block, sizeof(VariantBlock));
        s_first = block->nextKept;
        --s_count;
        block->nextKept = nullptr;
        block->refs = 1;
        return block;
    }

    // Keeps a block whose storage (a text or a list) holds at most `keptCapacity` items, emptied; deletes it
    // otherwise.
    template <class Storage>
    static void recycle(Block* block, Storage& storage, std::size_t keptCapacity)
    {
        const bool small = storage.capacity() <= keptCapacity;
        if (small)
            storage.clear();  // may drop further blocks: the shelf is touched only after
        keep(block, small);
    }

    // Keeps an emptied block when it is small and there is room; deletes it otherwise.
    static void keep(Block* block, bool small)
    {
        if (!small || s_count >= KEPT || s_gone) {
            delete block;
            return;
        }
        if (!s_cleanupSet) {
            thread_local Cleanup cleanup;
            s_cleanupSet = true;
        }
        block->nextKept = s_first;
        s_first = block;
        ++s_count;
        // Only the count is out of bounds: the leak checker must still see what the block holds.
        poisonBlock(block, sizeof(VariantBlock));
    }

private:
    struct Cleanup {
        ~Cleanup()
        {
            s_gone = true;
            while (Block* block = s_first) {
                unpoisonBlock(block, sizeof(VariantBlock));
                s_first = block->nextKept;
                delete block;
            }
            s_count = 0;
        }
    };

    static inline thread_local Block* s_first = nullptr;
    static inline thread_local std::size_t s_count = 0;
    static inline thread_local bool s_cleanupSet = false;
    static inline thread_local bool s_gone = false;
};

}  // namespace platform::core::detail
