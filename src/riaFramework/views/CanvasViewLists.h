/*
 * Helpers that recognise the kind of a view and that search or edit ordered lists of shared view
 * pointers. Lists are compared by pointer, so a view is matched by identity and not by its
 * content.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/ui/UIComponent.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"

#include <algorithm>
#include <memory>
#include <vector>

// What the parts of the slide canvas share about its views and their lists.
namespace riaFramework::views::canvasViews {

using ViewPtr = std::shared_ptr<shapes::IShapeView>;
using ShapeViews = std::vector<ViewPtr>;

inline std::shared_ptr<platform::display::DisplayObject> displayOf(const ViewPtr& view)
{
    return std::dynamic_pointer_cast<platform::display::DisplayObject>(view);
}

inline bool isBackground(const ViewPtr& view)
{
    return std::dynamic_pointer_cast<shapes::ShapeViewBackground>(view) != nullptr;
}

// A background view whose shape shows no picture.
inline bool isBlankBackground(const ViewPtr& view)
{
    if (!isBackground(view))
        return false;
    auto shape = std::dynamic_pointer_cast<data::ShapeBackground>(view->shape());
    // A background whose shape is missing, or is of another type, counts as blank as well.
    return !shape || shape->logicalName().empty();
}

inline void setViewVisible(const ViewPtr& view, bool visible)
{
    // A null view, or one that is no display object, gives null here and the call does nothing.
    auto display = displayOf(view);
    if (!display)
        return;
    if (auto component = std::dynamic_pointer_cast<platform::ui::UIComponent>(display))
        component->setVisible(visible);
    else
        display->setVisible(visible);
}

inline int position(const ShapeViews& list, const ViewPtr& view)
{
    auto found = std::find(list.begin(), list.end(), view);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

inline bool erase(ShapeViews& list, const ViewPtr& view)
{
    // Takes out the first match alone, so a view listed twice would still be listed once
    // afterwards.
    auto found = std::find(list.begin(), list.end(), view);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

inline void insertAt(ShapeViews& list, const ViewPtr& view, int index)
{
    // Out-of-range places are pulled to the nearest end: in a list of three, 7 appends and -2 puts
    // the view first.
    const auto at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, view);
}

}  // namespace riaFramework::views::canvasViews
