#pragma once

#include "platform/display/InteractiveObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// A display object with an ordered list of children, the last drawn on top. Adding a child that has a
// parent moves it. Index and membership errors throw platform::Error.
//
// Notices: adding dispatches "attached" (bubbling) on the child, then, when the container is on the
// stage, "enteredStage" on the child and each of its descendants, parents first. Removing dispatches
// "detached" and then "leftStage" the same way while the child is still in place, then takes it out.
class DisplayObjectContainer : public InteractiveObject {
    PLATFORM_CLASS_NAME("platform.display::DisplayObjectContainer", InteractiveObject)
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(m_children.size()); }
    std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* first, const DisplayObject* second);
    void swapChildrenAt(int first, int second);
    // True for this container itself and anything below it.
    bool contains(const DisplayObject* object) const;

    // Whether the children can be targets of pointer input; when false, hits on them go to this container.
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool value) { m_mouseChildren = value; }
    // Whether the children can take focus by the Tab key.
    bool tabChildren() const { return m_tabChildren; }
    void setTabChildren(bool value) { m_tabChildren = value; }

    const std::vector<std::shared_ptr<DisplayObject>>* childList() const override { return &m_children; }

protected:
    DisplayObjectContainer() = default;
    // A container draws nothing of its own unless a subclass says otherwise.
    bool drawingReportsChanges() const override { return true; }

private:
    int indexOf(const DisplayObject* child) const;
    void checkIndex(int index, int size) const;
    // Dispatches `type` on `root` and each descendant, parents first.
    static void notifyTree(DisplayObject& root, const std::string& type);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_mouseChildren = true;
    bool m_tabChildren = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace platform::display
