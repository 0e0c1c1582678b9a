#pragma once

#include "riaFramework/data/IInlineShape.h"
#include "riaFramework/data/ShapeMpcMpr.h"

namespace riaFramework::data {

// The choice-question placeholder placed inline in a text; a placement may hide it.
class ShapeMpcInline : public ShapeMpcMpr, public IInlineShape {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeMpcInline", ShapeMpcMpr)
public:
    using ShapeMpcMpr::ShapeMpcMpr;

    void accept(IShapeVisitor& visitor) override;
    // A new inline placeholder; neither flag is copied.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // Ignored while showTransformTool is false.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;

    bool isGrouped() const override { return m_isGrouped; }
    void setIsGrouped(bool value) override { m_isGrouped = value; }
    bool isHiddenByInline() const override { return m_isHiddenByInline; }
    // Hides the placeholder while set.
    void setIsHiddenByInline(bool value) override;
    // A new value shows the placeholder only while no placement hides it; "propertyChange" listeners
    // hear the value written.
    void setVisible(bool value);

private:
    bool m_isGrouped = false;
    bool m_isHiddenByInline = false;
};

}  // namespace riaFramework::data
