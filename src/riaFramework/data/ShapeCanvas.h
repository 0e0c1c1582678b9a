#pragma once

#include "riaFramework/data/ShapeRectangular.h"

#include <memory>
#include <optional>
#include <vector>

namespace riaFramework::data {

class SlideData;

// A whole slide embedded in a box of its parent slide: its own record with canvas, controller and shapes.
// The slide loader places the shapes read from the embedded document on the record's canvas.
class ShapeCanvas : public ShapeRectangular {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeCanvas", ShapeRectangular)
public:
    using Shapes = std::vector<std::shared_ptr<IShape>>;

    explicit ShapeCanvas(double x = 0, double y = 0, double width = 0, double height = 0);

    void accept(IShapeVisitor& visitor) override;
    // Into `target` or a new embedded slide: the base copy, the paints, the path data and a copy of the
    // record, whose shapes' actions are registered with the copy's canvas. Shapes and flags are not copied.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // The unturned box.
    Rectangle bounds() override { return {x(), y(), width(), height()}; }

    const std::shared_ptr<SlideData>& slideData() const { return m_slideData; }
    // Stores the record; in an editing framework (its factory has a drawing manager) the embedded
    // controller stops listening to its own canvas.
    void setSlideData(std::shared_ptr<SlideData> value);
    // The shapes of the record canvas's views; none without a record.
    std::optional<Shapes> canvasShapes() const;
    // Sends "shapeUpdated" with this shape and updateShapeCanvasContent.
    void dispatchUpdatePropertiesEvent();

    // The box with the options and rotation, unflipped.
    TransformTool::TransformDataPtr transformData() override;
    // Takes box, flips and (where the options offer it) rotation from the data, whatever
    // showTransformTool says; sends "shapeUpdated".
    void setTransformData(const TransformTool::TransformDataPtr& data) override;

    // The shapes read from the embedded slide's document; none until the reader sets them.
    const std::optional<Shapes>& shapes() const { return m_shapes; }
    void setShapes(std::optional<Shapes> value) { m_shapes = std::move(value); }
    bool isEditMode() const { return m_isEditMode; }
    void setIsEditMode(bool value) { m_isEditMode = value; }
    bool isTableOfContents() const { return m_isTableOfContents; }
    void setIsTableOfContents(bool value) { m_isTableOfContents = value; }

protected:
    // A tab-index write also asks for the embedded content.
    bool updatesCanvasContent() const override { return true; }
    // Registers every action of the shapes of the record canvas's views with the canvas factory's action
    // manager; nothing without one.
    void registerActions(const std::shared_ptr<SlideData>& record);
    // The embedded-slide copy into `copy`.
    void copyCanvasInto(ShapeCanvas& copy);

private:
    std::shared_ptr<SlideData> m_slideData;
    std::optional<Shapes> m_shapes;
    bool m_isEditMode = false;
    bool m_isTableOfContents = false;
};

using ShapeCanvasPtr = std::shared_ptr<ShapeCanvas>;

}  // namespace riaFramework::data
