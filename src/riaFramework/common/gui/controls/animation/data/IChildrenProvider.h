#pragma once

#include "platform/core/ObservableList.h"
#include "platform/core/Variant.h"

#include <memory>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// The holder of an ordered list that reports its insertions and removals: the animations of a timeline,
// the timelines of a group.
class IChildrenProvider {
public:
    virtual ~IChildrenProvider() = default;

    virtual platform::core::ObservableList& childrenList() = 0;

protected:
    // The list's items that hold a T, in order.
    template <class T>
    static std::vector<std::shared_ptr<T>> itemsOf(const platform::core::ObservableList& list)
    {
        std::vector<std::shared_ptr<T>> items;
        for (const platform::core::Variant& item : list.source())
            if (auto object = item.asNative<T>())
                items.push_back(std::move(object));
        return items;
    }
    // Replaces the items; false when they were the same already.
    template <class T>
    static bool replaceItems(platform::core::ObservableList& list, const std::vector<std::shared_ptr<T>>& items)
    {
        if (items == itemsOf<T>(list))
            return false;
        std::vector<platform::core::Variant> values;
        values.reserve(items.size());
        for (const auto& item : items)
            values.push_back(platform::core::Variant::native(item));
        list.setSource(std::move(values));
        return true;
    }
};

}  // namespace applications::common::gui::controls::animation::data
