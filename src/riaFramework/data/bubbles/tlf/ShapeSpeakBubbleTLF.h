#pragma once

#include "platform/vector/Path.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/bubbles/SectorRule.h"
#include "riaFramework/data/bubbles/tlf/IBubbleTLF.h"

#include <memory>
#include <optional>
#include <vector>

namespace riaFramework::data::bubbles::tlf {

// A rich-text box drawn as the ellipse that fills its box, with a tail from two points of the ellipse
// to a free tail point. Its text is laid into a column of horizontal strips that fit the ellipse.
class ShapeSpeakBubbleTLF : public ShapeTLFBox, public IBubbleTLF {
    PLATFORM_CLASS_NAME("riaFramework.data.bubbles.tlf::ShapeSpeakBubbleTLF", ShapeTLFBox)
public:
    using Point = platform::display::geom::Point;
    using Rectangle = platform::display::geom::Rectangle;
    // Outline points; an entry is empty where a crossing was not found.
    using Points = std::vector<std::optional<Point>>;
    using Decorators = std::vector<std::shared_ptr<platform::vector::IRenderDecorator>>;

    // Inset of the strip area on every side.
    static constexpr double PADDING = 5;

    explicit ShapeSpeakBubbleTLF(double x = 0, double y = 0, double width = 0, double height = 0);

    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeTLFBox)

    // IBubble
    Point controlPoint() const override { return m_controlPoint; }
    // Replaces the tail point and sends "shapeControlPointUpdated".
    void setControlPoint(const Point& point) override;
    void setPercentControlPointX(double value) override { m_percentControlPointX = value; }
    double percentControlPointX() const override { return m_percentControlPointX; }
    void setPercentControlPointY(double value) override { m_percentControlPointY = value; }
    double percentControlPointY() const override { return m_percentControlPointY; }
    void initialize() override;

    // IBubbleTLF
    // The box shrunk about its centre by 1/sqrt(2) on each axis; kept as the last inner rectangle.
    std::optional<Rectangle> internalRectangle() override;
    void setIsAnimating(bool value) override;
    void createShape() override;

    // The strips into which the text is laid, top to bottom, relative to the box's top-left corner;
    // none for a strip height of 0 or less.
    std::vector<Rectangle> getTextContainers();
    int32_t tlfContainersHeight() const { return m_tlfContainersHeight; }

    // Stores the markup as the rich-text box does, then takes the strip height from it.
    void setHtmlText(const std::string& value) override;
    void preDraw() override;
    // The outline, the tail cover and the tail, each with `rect` or the box.
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    // Spans the box, rebuilds sectors and outline and hangs the tail below the box.
    void drag(Point& point) override;
    // Ends the creating state; then the box rule of a bordered box.
    bool isShapeValid() override;
    void accept(IShapeVisitor& visitor) override;
    // The rich-text box's copy, then paints, tail, fonts, markup and outline; the copy is initialised.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    void setFill(std::shared_ptr<platform::vector::IFill> value) override;
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;
    void setDecorators(Decorators value) override;
    // The path text goes to the outline too.
    void setData(platform::core::Variant value) override;
    // Turns the bubble about the centre last written by preDraw or a transform.
    void setRotation(double value) override;
    void setX(double value) override;
    void setY(double value) override;
    void indent(int32_t dx, int32_t dy) override;
    // The box with the tail as the "cog" handle.
    TransformTool::TransformDataPtr transformData() override;
    // Takes the box and the tail from the data; the outline follows at the next preDraw.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    // Bubble text never wraps around other shapes.
    bool textWrapsAroundShapes() const override { return false; }

    // Sends "shapeControlPointUpdated" without a shape.
    void raiseChangeEvent();
    // Records the tail point's offset from (x, y).
    void calculateControlPointOffset();
    // Puts the tail back at its recorded offset from (x, y) and rebuilds the outline.
    void updatePathPoints();

    // The outline list itself.
    Points& points() { return m_points; }
    void setPoints(Points value) { m_points = std::move(value); }
    bool showShape() const { return m_showShape; }
    void setShowShape(bool value) { m_showShape = value; }
    bool isCreating() const { return m_isCreating; }

    const std::shared_ptr<platform::vector::Path>& path() const { return m_path; }
    const std::shared_ptr<platform::vector::Path>& stemPath() const { return m_stemPath; }
    const std::shared_ptr<platform::vector::Path>& stemPathWithoutStroke() const { return m_stemPathWithoutStroke; }

protected:
    // Subclasses start without outline points.
    struct NoOutline {};
    ShapeSpeakBubbleTLF(double x, double y, double width, double height, NoOutline);

    std::shared_ptr<ShapeTLFBox> createClone(const std::shared_ptr<ShapeBasic>& target) override;
    // The speech bubble's copy steps onto `copy`, ending with its initialisation.
    void copyBubbleInto(ShapeSpeakBubbleTLF& copy);
    // The copy's paints, tail, fonts, markup, outline points, decorators and effects from this bubble.
    void copyBubbleStateInto(ShapeSpeakBubbleTLF& copy);

    // The ellipse in which the strips lie; refreshes the normalised box.
    virtual Rectangle internalEllipse();
    // Refreshes the normalised box m_x, m_y, m_width, m_height.
    void updateNormalisedBox();
    Rectangle rawBox() const { return {x(), y(), width(), height()}; }
    Rectangle normalisedBox() const { return {m_x, m_y, m_width, m_height}; }

    void calculateSeparationAngles();
    void createSectors();
    Interval* getActiveSector(const Point& point) const;
    // 0 for Sectors::ONE to 7 for Sectors::EIGHT; -1 for none.
    static int sectorNumber(const Interval* sector);

    // Rotation centre at the box centre.
    void centreRotation();
    // Maps a pending box change onto the outline points (and the inner rectangle's place when
    // `withInnerRectangle`); false when none was pending.
    bool applyPendingBoxChange(bool withInnerRectangle);
    // The outline path as straight lines through the entries, up to the first empty one.
    void drawPolyline();
    // Draws the part with `rect`, or with the box when none is given.
    void drawPart(platform::vector::Geometry& part, platform::display::Graphics& graphics,
        const std::optional<Rectangle>& rect);
    static Point mapPoint(const Point& p, const Rectangle& from, const Rectangle& to);

    Point m_controlPoint;
    Points m_points;
    std::shared_ptr<platform::vector::Path> m_path = std::make_shared<platform::vector::Path>();
    std::shared_ptr<platform::vector::Path> m_stemPath = std::make_shared<platform::vector::Path>();
    std::shared_ptr<platform::vector::Path> m_stemPathWithoutStroke = std::make_shared<platform::vector::Path>();
    int32_t m_oldControlLocationIndex = -1;
    std::optional<Point> m_oldControlLocationValue;
    SectorRule m_sectorRule;
    std::optional<Rectangle> m_oldBounds;
    std::optional<Rectangle> m_newBounds;
    bool m_boxChangePending = false;
    bool m_shouldSaveOldBounds = true;
    double m_percentControlPointX = NaN;
    double m_percentControlPointY = NaN;
    bool m_isCreating = true;
    double m_x = NaN;
    double m_y = NaN;
    double m_width = NaN;
    double m_height = NaN;
    std::optional<Rectangle> m_internalRectangle;
    bool m_showShape = false;
    int32_t m_tlfContainersHeight = 20;
    bool m_isAnimating = false;
    double m_controlPointXOffset = 0;
    double m_controlPointYOffset = 0;
    std::optional<Point> m_oldControlPoint;
    double m_widthBeforeAnimation = NaN;
    double m_heightBeforeAnimation = NaN;

private:
    std::optional<Point> intersectionPoint(int i, double f) const;
    static std::vector<Point> intersectionBetweenLineAndCurve(const Point& start, const Point& end, const Point& c0,
        const Point& c1, const Point& c2, int steps = 80);
    static std::optional<Point> intersectionBetweenTwoLines(
        const Point& p1, const Point& p2, const Point& p3, const Point& p4, bool bounded = true);
    Point computeStemPathWithoutStrokePoints(const Point& base) const;
    static double distanceBetweenTwoPoints(const Point& a, const Point& b);
    void setUpPaths();
};

}  // namespace riaFramework::data::bubbles::tlf
