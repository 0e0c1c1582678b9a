#pragma once

#include "TransformTool/TransformData.h"

#include <memory>

namespace TransformTool::Types {
class TransformToolBase;
}

namespace TransformTool {

// An object that the transform tool can move, resize and rotate.
class ITransformable {
public:
    virtual ~ITransformable() = default;

    // A new geometry of the object as it is now.
    virtual TransformDataPtr transformData() = 0;
    // Applies the geometry and tells the object's listeners.
    virtual void setTransformData(const TransformDataPtr& data) = 0;
    // The object's own per-object tool, made at first use and kept.
    virtual std::shared_ptr<Types::TransformToolBase> transformTool() = 0;
};

using ITransformablePtr = std::shared_ptr<ITransformable>;

}  // namespace TransformTool
