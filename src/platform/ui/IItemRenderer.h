#pragma once

#include "platform/ui/IDataRenderer.h"

#include <string>

namespace platform::ui {

// A data renderer inside a list: it knows its place and whether it is selected. Its owner is the
// component's own (UIComponent::owner), set by the list that made it.
class IItemRenderer : public IDataRenderer {
public:
    // The index of the item shown, -1 while the renderer shows none.
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int value) = 0;

    virtual bool selected() const = 0;
    virtual void setSelected(bool value) = 0;

    // Whether the renderer shows the caret (the item under keyboard navigation).
    virtual bool showsCaret() const = 0;
    virtual void setShowsCaret(bool value) = 0;

    // Whether the renderer's item is being dragged.
    virtual bool dragging() const = 0;
    virtual void setDragging(bool value) = 0;

    // The text the list gives the item.
    virtual std::string label() const = 0;
    virtual void setLabel(const std::string& value) = 0;
};

}  // namespace platform::ui
