#pragma once

#include "riaFramework/data/IShapeFrame.h"
#include "riaFramework/data/ShapeAssetFields.h"
#include "riaFramework/data/ShapeRectangle.h"

#include <optional>

namespace riaFramework::data {

// The background of one slide, made at the canvas size: its colour or gradient, a frame stroke and an
// optional picture with a mood frame and a zoom rectangle.
class ShapeBackground : public ShapeRectangle, public ShapeAssetFields, public IShapeFrame {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeBackground", ShapeRectangle)
public:
    ShapeBackground(double width, double height);

    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeRectangle)

    // IShapeFrame: writing sends "shapeMoodChanged" every time.
    const std::string& frameLabel() const override { return m_frameLabel; }
    void setFrameLabel(const std::string& value) override;

    // Replacing a paint redraws the background into its graphics targets.
    void setFill(std::shared_ptr<platform::vector::IFill> value) override;
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;

    // The part of the picture shown; none shows all of it.
    const std::optional<Rectangle>& hotSpot() const { return m_hotSpot; }
    void setHotSpot(const std::optional<Rectangle>& value) { m_hotSpot = value; }
    double originalWidth() const { return m_originalWidth; }
    double originalHeight() const { return m_originalHeight; }
    // "normal" or "wide"; writing keeps the value for the text "null" and sends "shapeUpdated" every time.
    const std::string& aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(const std::string& value);
    bool strokeWeightDefault = true;

    void accept(IShapeVisitor& visitor) override;
    // The rectangle's copy, then the background's own fields; the content item and loading state stay.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

private:
    void markInvalidated();

    std::string m_frameLabel;
    std::optional<Rectangle> m_hotSpot;
    double m_originalWidth;
    double m_originalHeight;
    std::string m_aspectRatio = "normal";
};

}  // namespace riaFramework::data
