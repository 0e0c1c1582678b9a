#pragma once

#include "platform/core/Variant.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::core {

// A key of an identity map: an object by identity (a shared pointer of any type, or a Variant of a
// reference kind), or a plain value by value (numbers of every kind as one, NaN equal to itself).
class IdentityKey {
public:
    template <class T>
    IdentityKey(const std::shared_ptr<T>& object) : m_value(Variant::native(object))
    {
    }
    template <class T>
        requires std::constructible_from<Variant, T&&>
    IdentityKey(T&& value) : m_value(Variant(std::forward<T>(value)))
    {
    }

    const Variant& value() const { return m_value; }
    // The key object when it was given as a std::shared_ptr<T>; null otherwise.
    template <class T>
    std::shared_ptr<T> as() const
    {
        return m_value.asNative<T>();
    }

    friend bool operator==(const IdentityKey& a, const IdentityKey& b)
    {
        const Variant& x = a.m_value;
        const Variant& y = b.m_value;
        if (x.isReference() || y.isReference())
            return x.isReference() && y.isReference() && x.identity() == y.identity();
        if (x.isNumber() && y.isNumber()) {
            double p = x.asNumber();
            double q = y.asNumber();
            return p == q || (std::isnan(p) && std::isnan(q));
        }
        return Variant::strictEquals(x, y);
    }

    std::size_t hash() const
    {
        const Variant& v = m_value;
        if (v.isReference())
            return std::hash<const void*>()(v.identity());
        if (v.isNumber()) {
            double d = v.asNumber();
            if (std::isnan(d))
                return 0x7ff8;
            return std::hash<double>()(d == 0 ? 0.0 : d);
        }
        if (v.isString())
            return std::hash<std::string>()(v.asString());
        if (v.isDate())
            return std::hash<double>()(v.asDate()) ^ 0x9e3779b9u;
        if (v.isBoolean())
            return v.asBoolean() ? 1 : 2;
        return static_cast<std::size_t>(v.kind()) + 3;
    }

private:
    Variant m_value;
};

// A map whose keys may be objects of any kind, compared by identity, and plain values. Keys and values
// are held strongly. Iteration follows insertion order; replacing a value keeps the key's place.
template <class V>
class IdentityMap {
public:
    struct Entry {
        IdentityKey key;
        V value;
    };
    using const_iterator = typename std::list<Entry>::const_iterator;
    using iterator = typename std::list<Entry>::iterator;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool has(const IdentityKey& key) const { return m_index.count(key) > 0; }

    V* find(const IdentityKey& key)
    {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->value;
    }
    const V* find(const IdentityKey& key) const
    {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->value;
    }
    // The value, or `fallback` when the key is absent.
    V get(const IdentityKey& key, V fallback = V{}) const
    {
        const V* found = find(key);
        return found ? *found : fallback;
    }
    void set(const IdentityKey& key, V value)
    {
        if (V* found = find(key)) {
            *found = std::move(value);
            return;
        }
        m_entries.push_back(Entry{key, std::move(value)});
        m_index.emplace(key, std::prev(m_entries.end()));
    }
    // The value, inserted as V{} when absent.
    V& operator[](const IdentityKey& key)
    {
        if (V* found = find(key))
            return *found;
        set(key, V{});
        return m_entries.back().value;
    }
    bool remove(const IdentityKey& key)
    {
        auto found = m_index.find(key);
        if (found == m_index.end())
            return false;
        m_entries.erase(found->second);
        m_index.erase(found);
        return true;
    }
    void clear()
    {
        m_index.clear();
        m_entries.clear();
    }

    // A snapshot, safe to walk while removing.
    std::vector<IdentityKey> keys() const
    {
        std::vector<IdentityKey> out;
        out.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            out.push_back(entry.key);
        return out;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    struct Hash {
        std::size_t operator()(const IdentityKey& key) const { return key.hash(); }
    };

    std::list<Entry> m_entries;
    std::unordered_map<IdentityKey, iterator, Hash> m_index;
};

}  // namespace platform::core
