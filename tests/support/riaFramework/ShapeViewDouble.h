#pragma once

#include "platform/display/Sprite.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <memory>

namespace test {

// A shape view that only holds its shape; `background` marks the view of a slide's background shape.
class ShapeViewDouble : public platform::display::Sprite, public virtual riaFramework::views::shapes::IShapeView {
public:
    explicit ShapeViewDouble(std::shared_ptr<riaFramework::data::IShape> shape = nullptr, bool background = false)
        : m_shape(std::move(shape))
        , background(background)
    {
    }

    std::shared_ptr<riaFramework::data::IShape> shape() const override { return m_shape; }
    void setShape(std::shared_ptr<riaFramework::data::IShape> value) override { m_shape = std::move(value); }

private:
    std::shared_ptr<riaFramework::data::IShape> m_shape;

public:
    bool background;
};

}  // namespace test
