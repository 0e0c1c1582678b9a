#pragma once

#include "riaFramework/data/IFillable.h"
#include "riaFramework/data/ShapeRectangularBordered.h"

namespace riaFramework::data {

// A box with a stroke and a fill.
class ShapeRectangular : public ShapeRectangularBordered, public IFillable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeRectangular", ShapeRectangularBordered)
public:
    using ShapeRectangularBordered::ShapeRectangularBordered;
    IFillable* asFillable() override { return this; }

    const std::shared_ptr<platform::vector::IFill>& fill() const override { return Geometry::fill(); }
    void setFill(std::shared_ptr<platform::vector::IFill> value) override { Geometry::setFill(std::move(value)); }
    int32_t fillType() const override { return m_fillType; }
    void setFillType(int32_t value) override { m_fillType = value; }

protected:
    // The copy of a filled box's paints: a new fill of the fill type from this fill's colours, the fill
    // type, then the stroke, pattern, decorators and effects.
    void copyPaintsInto(ShapeRectangular& target) const;
    // The base copy and the paints into a target of kind T, or into a new T of this box.
    template <class T>
    std::shared_ptr<T> cloneBox(const std::shared_ptr<ShapeBasic>& target)
    {
        auto copy = targetOr<T>(target, x(), y(), width(), height());
        ShapeBasic::clone(copy);
        copyPaintsInto(*copy);
        return copy;
    }

    int32_t m_fillType = 0;
};

}  // namespace riaFramework::data
