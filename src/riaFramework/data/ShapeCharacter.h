#pragma once

#include "riaFramework/data/IShapeFrame.h"
#include "riaFramework/data/ShapeAssetFields.h"
#include "riaFramework/data/ShapeRectangularBordered.h"

#include <memory>
#include <string>

namespace riaFramework::data {

// A clip-art character: a movie of the content registry with one named frame per mood, showing one of them.
// It draws as a box outline, with a black stroke of alpha 0 and weight 0 at first.
class ShapeCharacter : public ShapeRectangularBordered, public ShapeAssetFields, public IShapeFrame {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeCharacter", ShapeRectangularBordered)
public:
    explicit ShapeCharacter(double x = 0, double y = 0, double width = 0, double height = 0);

    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeRectangularBordered)

    // IShapeFrame: the mood. Setting it sends "shapeMoodChanged" every time, without a shape.
    const std::string& frameLabel() const override { return m_frameLabel; }
    void setFrameLabel(const std::string& value) override;

    // The unrotated box.
    Rectangle bounds() override { return Rectangle(x(), y(), width(), height()); }
    void accept(IShapeVisitor& visitor) override;
    // Into `target` or a new character: the box, the base copy, the identity, the mood, a copy of the
    // stroke and the effects. The content item, the content at hand, decorators and pattern are not copied.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

private:
    std::string m_frameLabel;
};

using ShapeCharacterPtr = std::shared_ptr<ShapeCharacter>;

}  // namespace riaFramework::data
