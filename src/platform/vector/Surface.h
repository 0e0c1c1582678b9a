#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace platform::vector {

// A display container whose `graphicsData` list is its drawing order, bottom first: setting the list
// adds every item, in list order, on top of the container's other children, so that the last item is
// drawn on top; items of the previous list that the new one leaves out are taken off. Reading it gives
// the listed items that are still children, in their current drawing order. `Base` is the container
// class it extends (a UI component, for one).
template <class Base = display::Sprite>
class BasicSurface : public Base {
public:
    using Items = std::vector<std::shared_ptr<display::DisplayObject>>;

    Items graphicsData() const
    {
        Items out;
        if (const auto* children = this->childList())
            for (const auto& child : *children)
                if (m_members.contains(child.get()))
                    out.push_back(child);
        return out;
    }

    void setGraphicsData(Items items)
    {
        std::erase(items, nullptr);
        std::unordered_set<const display::DisplayObject*> members;
        for (const auto& item : items)
            members.insert(item.get());
        for (const auto& old : m_graphicsData)
            if (old->parent() == this && !members.contains(old.get()))
                this->removeChild(old);
        m_graphicsData = std::move(items);
        m_members = std::move(members);
        for (const auto& item : m_graphicsData)
            this->addChild(item);
    }

private:
    Items m_graphicsData;
    std::unordered_set<const display::DisplayObject*> m_members;
};

using Surface = BasicSurface<>;

}  // namespace platform::vector
