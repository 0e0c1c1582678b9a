/*
 * Stores a run of trivially copyable items in a buffer inside the object and moves them to one
 * heap block once they outgrow it. m_data points at whichever of the two is in use, and m_capacity
 * tells which: LOCAL means the buffer inside. Appending, copying and moving rest on reserve(),
 * release() and take(), which keep pointer and capacity in step. Because m_data may point into the
 * object itself, copies and moves are written out instead of defaulted.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace platform::xml {

// The handles a query returns, as they stood when it ran, read like a vector: later changes to the tree
// leave the list as it is. Up to LOCAL handles are kept in the list itself, without a block of their own.
template <typename T, std::size_t LOCAL>
class XMLList {
    // Growing and releasing rely on this: items are copied to a new block and the old memory is
    // given back without running a destructor.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    XMLList() = default;
    XMLList(const XMLList& other) { assign(other.begin(), other.size()); }
    XMLList(XMLList&& other) noexcept { take(other); }
    XMLList& operator=(const XMLList& other)
    {
        if (this != &other) {
            // The old items are given up first, so a larger reserve() in assign() has none to
            // carry over; a block that is large enough already is used again.
            m_size = 0;
            assign(other.begin(), other.size());
        }
        return *this;
    }
    XMLList& operator=(XMLList&& other) noexcept
    {
        if (this != &other) {
            // take() overwrites m_data without freeing it, so the list's own block has to go
            // first.
            release();
            take(other);
        }
        return *this;
    }
    ~XMLList() { release(); }

    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    size_type size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }

    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    T& operator[](size_type i) { return m_data[i]; }
    const T& operator[](size_type i) const { return m_data[i]; }
    // Like operator[], front() and back() check nothing: on an empty list back() would index with
    // 0 - 1, which wraps around.
    T& front() { return m_data[0]; }
    const T& front() const { return m_data[0]; }
    T& back() { return m_data[m_size - 1]; }
    const T& back() const { return m_data[m_size - 1]; }

    [[gnu::always_inline]] void push_back(const T& item)
    {
        if (m_size == m_capacity)
            grow();
        ::new (static_cast<void*>(m_data + m_size)) T(item);
        ++m_size;
    }

    friend bool operator==(const XMLList& a, const XMLList& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
    friend bool operator==(const XMLList& a, const std::vector<T>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    T* local() { return std::launder(reinterpret_cast<T*>(m_local)); }
    // reserve() allocates only for more than the current capacity, which starts at LOCAL, so a
    // heap block always has room for more than LOCAL items.
    bool isLocal() const { return m_capacity == LOCAL; }

    [[gnu::noinline]] void grow() { reserve(2 * m_capacity); }
    void reserve(size_type capacity)
    {
        if (capacity <= m_capacity)
            return;
        T* room = std::allocator<T>().allocate(capacity);
        std::uninitialized_copy(m_data, m_data + m_size, room);
        // The items must be copied out before this. release() leaves m_size alone, so the count
        // still fits what is now in the new block.
        release();
        m_data = room;
        m_capacity = capacity;
    }
    // Frees the list's own block, where it has one, and points it at its room inside: its items go.
    void release()
    {
        if (!isLocal())
            std::allocator<T>().deallocate(m_data, m_capacity);
        m_data = local();
        m_capacity = LOCAL;
    }
    void assign(const T* items, size_type count)
    {
        reserve(count);
        std::uninitialized_copy(items, items + count, m_data);
        m_size = count;
    }
    // Takes another list's items, leaving it empty; the other list's own block is taken as it is.
    void take(XMLList& other)
    {
        if (other.isLocal()) {
            // Items in the other list's buffer cannot change hands by pointer, so they are copied.
            // There are at most LOCAL of them, so reserve() returns at once and nothing is
            // allocated, as the noexcept callers need.
            m_size = 0;
            assign(other.m_data, other.m_size);
        } else {
            m_data = other.m_data;
            m_capacity = other.m_capacity;
            m_size = other.m_size;
            // The other list goes back to its own buffer, or both destructors would free the same
            // block.
            other.m_data = other.local();
            other.m_capacity = LOCAL;
        }
        other.m_size = 0;
    }

    alignas(T) unsigned char m_local[LOCAL * sizeof(T)];
    T* m_data = local();
    size_type m_size = 0;
    size_type m_capacity = LOCAL;
};

}  // namespace platform::xml
