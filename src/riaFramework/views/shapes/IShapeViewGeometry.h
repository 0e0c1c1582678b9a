#pragma once

#include "platform/core/Variant.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view of a shape drawn from a list of geometry items. Besides the graphic side of its display object it
// carries the geometry item's free `data`, which reads none and ignores writes unless a view keeps one.
class IShapeViewGeometry : public virtual IShapeView {
public:
    ~IShapeViewGeometry() override = default;

    virtual platform::core::Variant data() const { return {}; }
    virtual void setData(platform::core::Variant) {}
};

}  // namespace riaFramework::views::shapes
