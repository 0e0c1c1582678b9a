#pragma once

#include "platform/ui/FocusManager.h"

#include <memory>
#include <vector>

namespace platform::ui {

// A focus manager that keeps its tab sequence as a list in tree order: a container's stops come right
// after it, and among siblings those with a tab index come first by index, then the rest in display
// order (tab indices count within their parent). The list changes only by a scan: setTabRoot() scans
// the whole tree, refreshScan() the part below one container; objects added elsewhere wait for the
// next scan. Objects that left the tree, hid or stopped taking tab focus are skipped.
class HierarchicalFocusManager : public FocusManager {
public:
    explicit HierarchicalFocusManager(const std::shared_ptr<display::DisplayObjectContainer>& container);

    // The container whose tree is ordered (the manager's container at first); scans it.
    void setTabRoot(const std::shared_ptr<display::DisplayObjectContainer>& root);
    std::shared_ptr<display::DisplayObjectContainer> tabRoot() const { return m_root.lock(); }
    // Scans the stops below `container` again (the container's own place is kept). A container outside
    // the tab root is ignored.
    void refreshScan(const std::shared_ptr<display::DisplayObjectContainer>& container);
    // Sorts the list again, after tab indices or the display order changed.
    void refreshSortArray();

    std::vector<std::shared_ptr<display::InteractiveObject>> tabOrder() const override;

private:
    // Tree-order key of an object below the root: per level, the tab index (or none) and the child index.
    std::vector<std::pair<int64_t, int>> treeKey(const display::DisplayObject& object) const;
    void scanBelow(const display::DisplayObjectContainer& container,
        std::vector<std::weak_ptr<display::InteractiveObject>>& into) const;

    std::weak_ptr<display::DisplayObjectContainer> m_root;
    std::vector<std::weak_ptr<display::InteractiveObject>> m_sequence;
};

}  // namespace platform::ui
