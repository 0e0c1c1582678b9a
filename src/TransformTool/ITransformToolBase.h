#pragma once

#include "TransformTool/Handles/ITransformHandle.h"
#include "TransformTool/ITransformable.h"

#include <memory>
#include <string>

namespace TransformTool {

// The narrow view of a per-object tool that the coordinator hands out.
class ITransformToolBase {
public:
    virtual ~ITransformToolBase() = default;

    // The handle of the named point, or null.
    virtual Handles::ITransformHandle* getHandle(const std::string& name) const = 0;
    virtual ITransformablePtr transformable() const = 0;
    virtual void setTransformable(const ITransformablePtr& object) = 0;
};

}  // namespace TransformTool
