#include "platform/core/ObservableList.h"

#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"

#include <algorithm>
#include <cmath>

namespace platform::core {

ObservableList::ObservableList(std::vector<Variant> source) : m_source(std::move(source))
{
}

int ObservableList::length() const
{
    return static_cast<int>(filtered() ? m_view.size() : m_source.size());
}

std::size_t ObservableList::sourceIndex(int index) const
{
    return filtered() ? m_view[static_cast<std::size_t>(index)] : static_cast<std::size_t>(index);
}

void ObservableList::checkIndex(int index, int limit) const
{
    if (index < 0 || index >= limit)
        throw platform::Error("Index '" + std::to_string(index) + "' specified is out of bounds.");
}

void ObservableList::announce(const std::string& kind, int location, std::vector<Variant> items)
{
    dispatchEvent(CollectionEvent::make(kind, location, std::move(items)));
}

Variant ObservableList::getItemAt(int index) const
{
    checkIndex(index, length());
    return m_source[sourceIndex(index)];
}

void ObservableList::addItem(Variant item)
{
    addItemAt(std::move(item), length());
}

void ObservableList::addItemAt(Variant item, int index)
{
    checkIndex(index, length() + 1);
    std::size_t at = index < length() ? sourceIndex(index) : m_source.size();
    m_source.insert(m_source.begin() + static_cast<std::ptrdiff_t>(at), item);
    if (filtered()) {
        for (auto& position : m_view)
            if (position >= at)
                ++position;
        if (!m_activeFilter(item))
            return;
        m_view.insert(m_view.begin() + index, at);
    }
    announce(CollectionEvent::ADD, index, {std::move(item)});
}

Variant ObservableList::setItemAt(Variant item, int index)
{
    checkIndex(index, length());
    std::size_t at = sourceIndex(index);
    Variant old = std::exchange(m_source[at], item);
    if (filtered() && !m_activeFilter(item)) {
        m_view.erase(m_view.begin() + index);
        announce(CollectionEvent::REMOVE, index, {old});
        return old;
    }
    auto change = PropertyChangeEvent::createUpdateEvent(this, std::to_string(index), old, std::move(item));
    announce(CollectionEvent::REPLACE, index, {Variant::native(change)});
    return old;
}

Variant ObservableList::removeItemAt(int index)
{
    checkIndex(index, length());
    std::size_t at = sourceIndex(index);
    Variant old = m_source[at];
    m_source.erase(m_source.begin() + static_cast<std::ptrdiff_t>(at));
    if (filtered()) {
        m_view.erase(m_view.begin() + index);
        for (auto& position : m_view)
            if (position > at)
                --position;
    }
    announce(CollectionEvent::REMOVE, index, {old});
    return old;
}

void ObservableList::removeAll()
{
    if (filtered()) {
        std::vector<bool> shown(m_source.size(), false);
        for (auto position : m_view)
            shown[position] = true;
        std::vector<Variant> kept;
        for (std::size_t i = 0; i < m_source.size(); ++i)
            if (!shown[i])
                kept.push_back(std::move(m_source[i]));
        m_source = std::move(kept);
        m_view.clear();
    } else {
        m_source.clear();
    }
    announce(CollectionEvent::RESET);
}

int ObservableList::getItemIndex(const Variant& item) const
{
    int count = length();
    for (int i = 0; i < count; ++i)
        if (Variant::strictEquals(m_source[sourceIndex(i)], item))
            return i;
    return -1;
}

std::vector<Variant> ObservableList::toArray() const
{
    if (!filtered())
        return m_source;
    std::vector<Variant> out;
    out.reserve(m_view.size());
    for (auto position : m_view)
        out.push_back(m_source[position]);
    return out;
}

void ObservableList::setSource(std::vector<Variant> items)
{
    m_source = std::move(items);
    rebuildView();
    announce(CollectionEvent::RESET);
}

void ObservableList::rebuildView()
{
    m_view.clear();
    if (!filtered())
        return;
    for (std::size_t i = 0; i < m_source.size(); ++i)
        if (m_activeFilter(m_source[i]))
            m_view.push_back(i);
}

void ObservableList::refresh()
{
    m_activeFilter = m_filter;
    rebuildView();
    announce(CollectionEvent::REFRESH);
}

void ObservableList::sortByNumericKey(const NumericKey& key)
{
    struct Keyed {
        double key;
        std::size_t position;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_source.size());
    for (std::size_t i = 0; i < m_source.size(); ++i)
        keyed.push_back({key(m_source[i]), i});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return !std::isnan(a.key) && (std::isnan(b.key) || a.key < b.key);
    });
    bool moved = false;
    std::vector<Variant> sorted;
    sorted.reserve(m_source.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        moved = moved || keyed[i].position != i;
        sorted.push_back(std::move(m_source[keyed[i].position]));
    }
    m_source = std::move(sorted);
    if (!moved)
        return;
    rebuildView();
    announce(CollectionEvent::REFRESH);
}

void ObservableList::itemUpdated(const Variant& item, std::string property, Variant oldValue, Variant newValue)
{
    auto change = PropertyChangeEvent::createUpdateEvent(nullptr, std::move(property), std::move(oldValue),
        std::move(newValue));
    announce(CollectionEvent::UPDATE, getItemIndex(item), {Variant::native(change)});
}

}  // namespace platform::core
