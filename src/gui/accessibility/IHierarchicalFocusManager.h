#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace gui::accessibility {

// A focus manager that keeps a tree-ordered tab sequence.
class IHierarchicalFocusManager {
public:
    virtual ~IHierarchicalFocusManager() = default;

    // The container whose tree is ordered.
    virtual void setTabRoot(const std::shared_ptr<platform::display::DisplayObjectContainer>& container) = 0;
    // Scans the focusable components under the container again.
    virtual void refreshScan(const std::shared_ptr<platform::display::DisplayObjectContainer>& container) = 0;
    // Sorts the tab order again.
    virtual void refreshSortArray() = 0;
};

}  // namespace gui::accessibility
