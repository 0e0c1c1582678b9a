#pragma once

#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/data/bubbles/SectorRule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::vector {
class Path;
}

namespace riaFramework::data::bubbles {

class Interval;

// A text box drawn as its rectangle with a triangular tail towards the tail point. The outline points
// are built from the box while the bubble is drawn out and when it is initialised, scaled with the box
// on a transform, and at every draw the tail is spliced into them at the stretch of the tail's sector.
// Flips are not taken: the box is always upright and the outline never mirrored.
class ShapeSpeakBubble : public ShapeTextBox, public IBubble {
    PLATFORM_CLASS_NAME("riaFramework.data.bubbles::ShapeSpeakBubble", ShapeTextBox)
public:
    using Point = platform::display::geom::Point;
    using Rectangle = platform::display::geom::Rectangle;
    using Points = std::vector<Point>;

    explicit ShapeSpeakBubble(double x = 0, double y = 0, double width = 0, double height = 0);
    ~ShapeSpeakBubble() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeTextBox)

    // The 29 points of the rectangle with three points at each sector's stretch; enters the creating state.
    virtual void createShape();
    // Scales the outline into a pending transform's box, splices the tail in and rebuilds the path.
    void preDraw() override;
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    // The box step, then the sectors and outline of the new box, and the tail below its bottom side.
    void drag(Point& point) override;
    // Ends the creating state; wider than 30 or higher than 20.
    bool isShapeValid() override;
    void accept(IShapeVisitor& visitor) override;
    // A copy with the same box, look, text, tail and outline points; it is initialised by its owner.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // Moves the box, every outline point and the tail.
    void indent(int32_t dx, int32_t dy) override;
    // The box with the options and rotation, unflipped, and the tail as its "cog" handle.
    TransformTool::TransformDataPtr transformData() override;
    // Rectangular data with a "cog" handle only; applied whether or not the transform tool is shown.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    // Turns about the centre of the box, which the bubble sets itself.
    void setRotation(double value) override;

    // The outline path gets the paints as well; it is stroked whether or not hasStroke is set.
    void setFill(std::shared_ptr<platform::vector::IFill> value) override;
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;
    void setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value) override;
    // The outline path's text.
    void setData(platform::core::Variant value) override;

    // IBubble
    Point controlPoint() const override { return m_controlPoint; }
    void setControlPoint(const Point& point) override;
    void setPercentControlPointX(double value) override { m_percentControlPointX = value; }
    double percentControlPointX() const override { return m_percentControlPointX; }
    void setPercentControlPointY(double value) override { m_percentControlPointY = value; }
    double percentControlPointY() const override { return m_percentControlPointY; }
    void initialize() override;

    void calculateSeparationAngles() { m_sectorRule.calculateSeparationAngles(bounds()); }
    void createSectors() { m_sectorRule.createSectors(bounds()); }
    Interval* getActiveSector(const Point& point) { return m_sectorRule.getActiveSector(bounds(), point); }
    const SectorRule& sectorRule() const { return m_sectorRule; }
    // Sends "shapeControlPointUpdated" without a shape.
    void raiseChangeEvent();

    Points& points() { return m_points; }
    const Points& points() const { return m_points; }
    void setPoints(Points value) { m_points = std::move(value); }
    const std::shared_ptr<platform::vector::Path>& path() const { return m_path; }
    // The sector of the tail at the last draw; none before it or when the tail is in none.
    Interval* currentSector() const { return m_currentSector; }
    // Where the tail is spliced in, -1 for nowhere, and the outline point it displaced there.
    int spliceIndex() const { return m_oldControlLocationIndex; }
    const std::optional<Point>& displacedPoint() const { return m_oldControlLocationValue; }
    bool isCreating() const { return m_isCreating; }
    bool showShape() const { return m_showShape; }
    void setShowShape(bool value) { m_showShape = value; }
    const std::string& direction() const { return m_direction; }

protected:
    // The bubble's way with transform data, for every caller; flips are not taken.
    void updateShape(const TransformTool::TransformDataPtr& data) override { applyTransformData(data); }
    // The outline index at which a tail in `sector` is spliced; -1 for none.
    virtual int spliceIndexOf(const Interval* sector) const;
    // 0 for `ONE` to 7 for `EIGHT`; -1 for none.
    static int sectorNumber(const Interval* sector);
    // Maps the outline and the displaced point from the box before a pending transform into its box.
    void applyPendingTransform();
    // The box with its size made positive: min(x, x + width), min(y, y + height), |width|, |height|.
    Rectangle normalisedBox() const;
    // The rotation centre at the centre of the box.
    void centreRotation();
    // The copy onto a bubble already made.
    void copyBubbleInto(ShapeSpeakBubble& copy);

    Point m_controlPoint;
    Interval* m_currentSector = nullptr;
    Points m_points;
    std::shared_ptr<platform::vector::Path> m_path;
    std::string m_direction;
    int m_oldControlLocationIndex = -1;
    std::optional<Point> m_oldControlLocationValue;
    SectorRule m_sectorRule;
    Rectangle m_oldBounds;
    Rectangle m_newBounds;
    bool m_shouldSaveOldBounds = true;
    double m_percentControlPointX = NaN;
    double m_percentControlPointY = NaN;
    bool m_showShape = false;
    bool m_isCreating = true;

private:
    // Takes the box, tail and rotation of rectangular data with a "cog" handle; false for other data.
    bool applyTransformData(const TransformTool::TransformDataPtr& data);
};

using ShapeSpeakBubblePtr = std::shared_ptr<ShapeSpeakBubble>;

}  // namespace riaFramework::data::bubbles
