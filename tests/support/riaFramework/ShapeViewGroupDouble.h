#pragma once

#include "platform/display/Sprite.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"

#include <memory>

namespace test {

// A group view that only holds its group and, as the real one does, sets the group's view when it takes
// the group. A nested group's view is added to it as a display child.
class ShapeViewGroupDouble : public platform::display::Sprite, public riaFramework::views::shapes::IShapeViewGroup {
public:
    std::shared_ptr<riaFramework::data::IShape> shape() const override { return m_group; }
    void setShape(std::shared_ptr<riaFramework::data::IShape> value) override
    {
        m_group = std::dynamic_pointer_cast<riaFramework::data::ShapeGroup>(value);
        if (m_group)
            m_group->setView(std::static_pointer_cast<ShapeViewGroupDouble>(shared_from_this()));
    }

private:
    std::shared_ptr<riaFramework::data::ShapeGroup> m_group;
};

}  // namespace test
