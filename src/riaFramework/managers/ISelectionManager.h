/*
 * Exposes the selected views, a way to clear them and the transform tool. selectedViews returns
 * its vector by value, so editing that list leaves the selection unchanged, though its views are
 * shared.
 */
#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}
namespace TransformTool {
class ITransformTool;
}

namespace riaFramework::managers {

// The canvas selection.
class ISelectionManager {
public:
    using Views = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    virtual ~ISelectionManager() = default;

    virtual Views selectedViews() const = 0;
    virtual void clearSelection() = 0;
    virtual std::shared_ptr<TransformTool::ITransformTool> transformTool() const = 0;
};

}  // namespace riaFramework::managers
