#pragma once

#include "platform/ui/Group.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// A group that shows one of its children at a time and offers them as a list: length, getItemAt and
// the others below, with "listChange" collection events (native items: the children) for every change
// of its elements. After a selection exactly the selected child is visible and in layout, at 100 % of
// the stack's size; a child inserted with addItemAt is hidden and out of layout from the start, while
// one added with the element operations stays visible until the first selection. Each write of
// selectedIndex, also of the same value, dispatches "change" (an IndexChangeEvent with the old and new
// index).
class ViewStack : public Group {
    PLATFORM_CLASS_NAME("platform.ui::ViewStack", Group)
public:
    static inline const std::string CHANGE = "change";

    ViewStack();
    ~ViewStack() override;

    int length() const { return numElements(); }
    // Index errors throw platform::Error.
    virtual std::shared_ptr<UIComponent> getItemAt(int index) const;
    // -1 when the item is no child.
    virtual int getItemIndex(const UIComponent* item) const;
    // Inserts at the slot (later children move up), hidden and out of layout; a child of the stack
    // moves to the slot.
    virtual void addItemAt(std::shared_ptr<UIComponent> item, int index);
    // Appends, as addItemAt at the end.
    virtual void addItem(std::shared_ptr<UIComponent> item);
    // Removes the child at the slot (later children move down) and returns it.
    virtual std::shared_ptr<UIComponent> removeItemAt(int index);
    // Removes every child; the selected index and child stay as they were.
    virtual void removeAll();
    // The children in slot order.
    std::vector<std::shared_ptr<UIComponent>> toArray() const;

    // -1 until the first selection.
    int selectedIndex() const { return m_selectedIndex; }
    // Shows the child at the index; an index without a child hides them all.
    virtual void setSelectedIndex(int index);
    // The child shown by the last selection, or null.
    const std::shared_ptr<UIComponent>& selectedChild() const { return m_selectedChild; }
    // Selects the child's slot; a child not in the stack throws platform::Error.
    void setSelectedChild(const std::shared_ptr<UIComponent>& child);

private:
    void onElementAttached(core::Event& event);
    void onElementDetached(core::Event& event);
    void announce(const std::string& kind, int location, const std::shared_ptr<UIComponent>& item,
        int oldLocation = -1);

    int m_selectedIndex = -1;
    std::shared_ptr<UIComponent> m_selectedChild;
    // Set while an operation of its own announces the change itself.
    bool m_quiet = false;
};

using ViewStackPtr = std::shared_ptr<ViewStack>;

}  // namespace platform::ui
