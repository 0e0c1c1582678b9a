#pragma once

#include "riaFramework/views/shapes/IShapeViewGeometry.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"

#include <memory>
#include <vector>

namespace riaFramework::views::shapes {

// The view of a shape group. It sets the group's view when it takes the group and keeps the group's grouped
// shapes in step with its member views.
class IShapeViewGroup : public virtual IShapeViewGeometry, public virtual ITextViewGroup {
public:
    ~IShapeViewGroup() override = default;

    // The member views in order; none for a view that holds none.
    virtual std::vector<std::shared_ptr<IShapeView>> groupedShapeViews() const { return {}; }
};

}  // namespace riaFramework::views::shapes
