#pragma once

#include "foundation/utils/IIndexable.h"
#include "foundation/utils/IndexableVariants.h"
#include "foundation/utils/IIterable.h"
#include "foundation/utils/IIterator.h"
#include "foundation/utils/IList.h"
#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation::utils {

namespace array_list_detail {

template <class T>
struct Pointee {
    using type = void;
};
template <class U>
struct Pointee<std::shared_ptr<U>> {
    using type = U;
};
template <class U>
struct Pointee<U*> {
    using type = U;
};

// The item as an indexable one, or null.
template <class T>
IIndexable* asIndexable(const T& item)
{
    using U = std::remove_const_t<typename Pointee<T>::type>;
    if constexpr (std::is_same_v<T, platform::core::Variant>) {
        return IndexableVariants::find(item);
    } else if constexpr (std::is_void_v<U>) {
        return nullptr;
    } else {
        U* pointer = const_cast<U*>(std::to_address(item));
        if constexpr (std::is_base_of_v<IIndexable, U>)
            return pointer;
        else if constexpr (std::is_polymorphic_v<U>)
            return dynamic_cast<IIndexable*>(pointer);
        else
            return nullptr;
    }
}

template <class T>
bool identical(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, platform::core::Variant>)
        return platform::core::Variant::strictEquals(a, b);
    else
        return a == b;
}

}  // namespace array_list_detail

// The system's list: a growable array with one cursor shared by everyone who walks it, which keeps the
// index of every indexable item equal to its position. Items are dynamic values or (smart) pointers;
// "absent" is the item type's empty value (undefined, null pointer).
template <class T = platform::core::Variant>
class ArrayList : public IList<T>, public IIterable<T>, public IIterator<T> {
    PLATFORM_CLASS_NAME("foundation.utils::ArrayList")
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ArrayList() = default;
    ArrayList(std::initializer_list<T> items) : m_items(items) { updateIndex(); }
    explicit ArrayList(std::vector<T> items) : m_items(std::move(items)) { updateIndex(); }

    // Every indexable item gets its position.
    void updateIndex() { renumberFrom(0); }

    std::size_t length() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T& operator[](std::size_t position) const { return m_items[position]; }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    const std::vector<T>& toArray() const { return m_items; }

    void addItem(const T& item) override
    {
        m_items.push_back(item);
        if (auto* indexable = array_list_detail::asIndexable(item))
            indexable->setIndex(static_cast<uint32_t>(m_items.size() - 1));
    }

    void addAll(const std::vector<T>& items)
    {
        for (const auto& item : items)
            addItem(item);
    }

    // Inserts before the item at `index`; at the length it appends; elsewhere nothing changes.
    void addItemAt(const T& item, int32_t index) override
    {
        if (index < 0)
            return;
        auto position = static_cast<std::size_t>(index);
        if (position < m_items.size()) {
            m_items.insert(m_items.begin() + index, item);
            if (array_list_detail::asIndexable(item))
                renumberFrom(position);
        } else if (position == m_items.size()) {
            addItem(item);
        }
    }

    T getItemAt(int32_t index) const override
    {
        if (!inRange(index))
            return T{};
        return m_items[static_cast<std::size_t>(index)];
    }

    int32_t getItemIndex(const T& item) const override
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (array_list_detail::identical(m_items[i], item))
                return static_cast<int32_t>(i);
        return -1;
    }

    void removeAll() override { m_items.clear(); }

    T removeItemAt(int32_t index) override
    {
        if (!inRange(index))
            return T{};
        auto position = static_cast<std::size_t>(index);
        T removed = m_items[position];
        m_items.erase(m_items.begin() + index);
        if (array_list_detail::asIndexable(removed))
            renumberFrom(0);
        return removed;
    }

    T removeItem(const T& item) override { return removeItemAt(getItemIndex(item)); }

    // Replaces the item at `index`; returns the given item, never the replaced one.
    T setItemAt(const T& item, int32_t index) override
    {
        if (inRange(index)) {
            m_items[static_cast<std::size_t>(index)] = item;
            if (auto* indexable = array_list_detail::asIndexable(item))
                indexable->setIndex(static_cast<uint32_t>(index));
        }
        return item;
    }

    // The list is its own iterator: one cursor per list.
    IIterator<T>& iterator() override { return *this; }

    T next() override
    {
        if (!hasNext())
            return T{};
        return getItemAt(++m_currentIndex);
    }

    T previous() override
    {
        if (m_currentIndex <= 0)
            return T{};
        return getItemAt(--m_currentIndex);
    }

    T current() const override { return getItemAt(m_currentIndex); }

    int32_t currentIndex() const override { return m_currentIndex; }

    void setCurrentIndex(int32_t index) override
    {
        if (inRange(index))
            m_currentIndex = index;
    }

    bool hasNext() const override { return !m_items.empty() && m_currentIndex < lastIndex(); }

    bool hasPrevious() const override { return !m_items.empty() && m_currentIndex > 0; }

    T first() override
    {
        if (m_items.empty())
            return T{};
        m_currentIndex = 0;
        return m_items.front();
    }

    T last() override
    {
        if (m_items.empty())
            return T{};
        m_currentIndex = lastIndex();
        return m_items.back();
    }

    T remove() override
    {
        T removed = removeItemAt(m_currentIndex);
        if (m_currentIndex == static_cast<int32_t>(m_items.size()))
            --m_currentIndex;
        return removed;
    }

    T setItem(const T& item) override { return setItemAt(item, m_currentIndex); }

    void insertItem(const T& item) override { addItemAt(item, m_currentIndex); }

private:
    bool inRange(int32_t index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_items.size();
    }
    int32_t lastIndex() const { return static_cast<int32_t>(m_items.size()) - 1; }

    void renumberFrom(std::size_t position)
    {
        for (std::size_t i = position; i < m_items.size(); ++i)
            if (auto* indexable = array_list_detail::asIndexable(m_items[i]))
                indexable->setIndex(static_cast<uint32_t>(i));
    }

    std::vector<T> m_items;
    int32_t m_currentIndex = -1;
};

}  // namespace foundation::utils
