#pragma once

#include "TransformTool/GridModel.h"
#include "TransformTool/ITransformToolBase.h"
#include "TransformTool/ITransformable.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <optional>

namespace TransformTool {

namespace Types {
class TransformToolBase;
}

// The coordinator of a selection as the selection manager hands it out.
class ITransformTool {
public:
    virtual ~ITransformTool() = default;

    // `from`: the pointer's stage position where the drag began, when it has travelled since to `at` (by
    // default the stage's pointer position).
    virtual void startDrag(const ITransformablePtr& object,
        const std::optional<platform::display::geom::Point>& from = std::nullopt,
        const std::optional<platform::display::geom::Point>& at = std::nullopt) = 0;
    virtual void showTransformInfoForTransformable(const ITransformablePtr& object, bool show = true) = 0;
    virtual void bringToFront() = 0;
    virtual void moveHandleStart(Handles::ITransformHandle* handle, double x, double y) = 0;
    virtual void moveHandle(Handles::ITransformHandle* handle, double x, double y) = 0;
    virtual void moveHandleEnd(Handles::ITransformHandle* handle, double x, double y) = 0;
    virtual void alignSelectedObjects(int32_t code) = 0;
    virtual void updatePositions() = 0;
    virtual ITransformToolBase* getTransform(const ITransformablePtr& object) const = 0;
    virtual const std::optional<platform::display::geom::Rectangle>& canvasBounds() const = 0;
    virtual void setCanvasBounds(const std::optional<platform::display::geom::Rectangle>& bounds) = 0;
    virtual const GridModelPtr& gridModel() const = 0;
    virtual void setGridModel(const GridModelPtr& model) = 0;
    virtual void moveTransformTool(Types::TransformToolBase* tool, double dx, double dy, bool restart = false) = 0;
};

}  // namespace TransformTool
