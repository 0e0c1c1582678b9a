#pragma once

#include "TransformTool/ControlPoint.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TransformTool {

// Control points by key, visited in the order in which the keys were first set.
class ControlPointMap {
public:
    using Entry = std::pair<std::string, ControlPointPtr>;

    ControlPointPtr get(std::string_view key) const
    {
        for (const auto& entry : m_entries)
            if (entry.first == key)
                return entry.second;
        return nullptr;
    }
    bool has(std::string_view key) const { return get(key) != nullptr; }
    // Replaces the point of a key in place, or appends it.
    void set(const std::string& key, ControlPointPtr point)
    {
        for (auto& entry : m_entries)
            if (entry.first == key) {
                entry.second = std::move(point);
                return;
            }
        m_entries.emplace_back(key, std::move(point));
    }
    // Appends a key that is not in the map.
    void append(std::string key, ControlPointPtr point) { m_entries.emplace_back(std::move(key), std::move(point)); }
    bool remove(std::string_view key)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->first == key) {
                m_entries.erase(it);
                return true;
            }
        return false;
    }
    void reserve(std::size_t count) { m_entries.reserve(count); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

using ControlPointMapPtr = std::shared_ptr<ControlPointMap>;

}  // namespace TransformTool
