#pragma once

#include "platform/core/Error.h"
#include "platform/core/Variant.h"

#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::core {

// A map keyed by objects held weakly: an entry vanishes once its key object has expired. Keys are
// compared by identity; values are held strongly until their entry goes. Iteration follows insertion
// order.
template <class V>
class WeakMap {
public:
    // A live key, locked for the caller.
    struct Key {
        std::shared_ptr<void> object;
        const std::type_info* type = nullptr;

        // The key object when it was given as a std::shared_ptr<T>; null otherwise.
        template <class T>
        std::shared_ptr<T> as() const
        {
            return type && *type == typeid(T) ? std::static_pointer_cast<T>(object) : nullptr;
        }
    };

    template <class T>
    void set(const std::shared_ptr<T>& key, V value)
    {
        if (!key)
            throw platform::Error("A weak map key must not be null");
        if (V* found = find(key)) {
            *found = std::move(value);
            return;
        }
        if (m_entries.size() >= m_purgeThreshold) {
            purge();
            m_purgeThreshold = std::max<std::size_t>(MIN_PURGE_THRESHOLD, 2 * m_entries.size());
        }
        const void* address = detail::objectAddress(key.get());
        m_entries.push_back(Entry{std::weak_ptr<void>(std::const_pointer_cast<void>(
                                      std::static_pointer_cast<const void>(key))),
            address, &typeid(T), std::move(value)});
        m_index[address] = std::prev(m_entries.end());
    }

    template <class T>
    V* find(const std::shared_ptr<T>& key)
    {
        auto found = lookup(key);
        return found == m_entries.end() ? nullptr : &found->value;
    }
    template <class T>
    const V* find(const std::shared_ptr<T>& key) const
    {
        auto found = lookup(key);
        return found == m_entries.end() ? nullptr : &found->value;
    }
    // The value, or `fallback` when the key is absent.
    template <class T>
    V get(const std::shared_ptr<T>& key, V fallback = V{}) const
    {
        const V* found = find(key);
        return found ? *found : fallback;
    }
    template <class T>
    bool has(const std::shared_ptr<T>& key) const
    {
        return find(key) != nullptr;
    }
    template <class T>
    bool remove(const std::shared_ptr<T>& key)
    {
        auto found = lookup(key);
        if (found == m_entries.end())
            return false;
        erase(found);
        return true;
    }
    void clear()
    {
        m_index.clear();
        m_entries.clear();
    }

    // Live entries only.
    std::size_t size() const
    {
        purge();
        return m_entries.size();
    }
    bool empty() const { return size() == 0; }

    // The live keys, in insertion order.
    std::vector<Key> keys() const
    {
        purge();
        std::vector<Key> out;
        for (const auto& entry : m_entries)
            if (auto object = entry.key.lock())
                out.push_back(Key{std::move(object), entry.type});
        return out;
    }
    // Calls fn(const Key&, V&) for each live entry, in insertion order; fn may not change the map.
    template <class F>
    void forEach(F&& fn)
    {
        purge();
        for (auto& entry : m_entries)
            if (auto object = entry.key.lock())
                fn(Key{std::move(object), entry.type}, entry.value);
    }

    // Drops the entries whose keys have expired.
    void purge() const
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            auto next = std::next(it);
            if (it->key.expired())
                erase(it);
            it = next;
        }
    }

private:
    struct Entry {
        std::weak_ptr<void> key;
        const void* address;
        const std::type_info* type;
        V value;
    };
    using Iterator = typename std::list<Entry>::iterator;

    // The live entry of `key`; an expired entry at the same address is dropped on the way.
    template <class T>
    Iterator lookup(const std::shared_ptr<T>& key) const
    {
        if (!key)
            return m_entries.end();
        auto found = m_index.find(detail::objectAddress(key.get()));
        if (found == m_index.end())
            return m_entries.end();
        if (found->second->key.expired()) {
            erase(found->second);
            return m_entries.end();
        }
        return found->second;
    }

    void erase(Iterator it) const
    {
        m_index.erase(it->address);
        m_entries.erase(it);
    }

    // Purging is invisible to callers, so the const accessors may drop expired entries.
    mutable std::list<Entry> m_entries;
    mutable std::unordered_map<const void*, Iterator> m_index;
    // A map that is only written to purges when it has doubled since the last purge.
    static constexpr std::size_t MIN_PURGE_THRESHOLD = 8;
    std::size_t m_purgeThreshold = MIN_PURGE_THRESHOLD;
};

}  // namespace platform::core
