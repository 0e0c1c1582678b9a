#pragma once

#include "platform/core/CollectionEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::core {

// An ordered list of values that announces every change as "listChange". A filter, once applied by
// refresh(), narrows what the list shows: positions, length and lookups then count the shown items
// only, while the source keeps them all.
class ObservableList : public EventDispatcher {
    PLATFORM_CLASS_NAME("platform.core::ObservableList", EventDispatcher)
public:
    using Filter = std::function<bool(const Variant&)>;
    using NumericKey = std::function<double(const Variant&)>;

    ObservableList() = default;
    explicit ObservableList(std::vector<Variant> source);

    int length() const;
    // A position outside [0, length) throws platform::Error.
    Variant getItemAt(int index) const;
    void addItem(Variant item);
    // Inserts before the shown item at `index`; index == length appends. Outside [0, length] throws.
    void addItemAt(Variant item, int index);
    // Returns the item replaced.
    Variant setItemAt(Variant item, int index);
    // Returns the item removed.
    Variant removeItemAt(int index);
    // Removes the shown items; announced as one "reset".
    void removeAll();
    // Position of the first shown item strictly equal to `item`, or -1.
    int getItemIndex(const Variant& item) const;
    bool contains(const Variant& item) const { return getItemIndex(item) >= 0; }
    // The shown items.
    std::vector<Variant> toArray() const;

    // All items, filtered or not; replacing them is announced as "reset" (the filter stays applied).
    const std::vector<Variant>& source() const { return m_source; }
    void setSource(std::vector<Variant> items);

    // Takes effect at the next refresh(); an empty filter shows every item again.
    void setFilterFunction(Filter filter) { m_filter = std::move(filter); }
    const Filter& filterFunction() const { return m_filter; }
    // Applies the filter and announces "refresh".
    void refresh();

    // Stable in-place sort of the source, ascending by the key (NaN last); announces "refresh" when
    // the order changed.
    void sortByNumericKey(const NumericKey& key);

    // Announces "update" for an item whose property changed; location is its shown position or -1.
    void itemUpdated(const Variant& item, std::string property = {}, Variant oldValue = {}, Variant newValue = {});

private:
    bool filtered() const { return static_cast<bool>(m_activeFilter); }
    std::size_t sourceIndex(int index) const;
    void checkIndex(int index, int limit) const;
    void rebuildView();
    void announce(const std::string& kind, int location = -1, std::vector<Variant> items = {});

    std::vector<Variant> m_source;
    std::vector<std::size_t> m_view;  // source positions of the shown items, while a filter is active
    Filter m_filter;
    Filter m_activeFilter;
};

}  // namespace platform::core
