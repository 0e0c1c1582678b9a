#pragma once

#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/TransformToolBase.h"
#include "TransformTool/Utils/SharedDrawing.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace TransformTool::Types {

// The per-object tool of a box: eight resize handles, a rotation handle, the outline with its stem,
// aspect locking, minimum sizes, flips when a side crosses the opposite one, proportional points,
// pinch scaling, and following a gesture made on another selected box.
class RectangularTransformTool : public TransformToolBase {
    PLATFORM_CLASS_NAME("TransformTool.Types::RectangularTransformTool", TransformToolBase)
public:
    static constexpr double SCALE_LIMIT = 1500;

    explicit RectangularTransformTool(bool mouseFocusEnabled = false);

    // A positive ratio is kept for the tool's whole life; otherwise each gesture measures it.
    void setOriginalAspectRatio(double value);
    double aspectRatio() const { return _aspectRatio; }
    bool showTransformToolLines() const { return m_showTransformToolLines; }

    void executeStartInteraction(Events::TransformEvent& event) override;
    void executeInteraction(Events::TransformEvent& event) override;
    ControlPointMapPtr getSnapableControlPoints() override;

    struct Side {
        std::string side;
        double angle;
    };
    // The four sides with their directions in radians, sorted by name.
    std::vector<Side> getAngleOrderedSides() const;
    // The unsigned angle (0 to 180 degrees) at the second position between the other two.
    static double getAngle(double x1, double y1, double x2, double y2, double x3, double y3);
    static Point getPerpendicularIntersection(const Point& a, const Point& b, const Point& p);
    static Point calculateNewPercentPoint(const Point& a, const Point& b, const Point& c, double u, double v);

protected:
    std::optional<Events::TransformInfo> updateHandles(Events::TransformEvent& event) override;
    void changeHandlesVisibility(const std::string& name, bool show) override;
    void createTransformHandles() override;
    bool isHandleVisible(const std::string& name) const override;
    void updateAfterExecution() override;
    void drawTool() override;
    void drawFocus(bool isFocused) override;
    void adjustFocusRect() override;

    virtual void moveTopLeft(double x, double y, int32_t flags);
    virtual void moveBottomRight(double x, double y, int32_t flags);
    virtual void moveTopRight(double x, double y, int32_t flags);
    virtual void moveBottomLeft(double x, double y, int32_t flags);
    virtual void moveTopMiddle(double x, double y, int32_t flags);
    virtual void moveBottomMiddle(double x, double y, int32_t flags);
    virtual void moveLeftMiddle(double x, double y, int32_t flags);
    virtual void moveRightMiddle(double x, double y, int32_t flags);
    virtual void moveRotation(double x, double y, Events::TransformInfo& info, Events::TransformEvent& event);
    virtual void moveHandle(Events::TransformEvent& event);
    virtual void updateAutoControlPoints();
    virtual void recalculateMatrix();
    virtual void recalculatePositions(const Point& p1, const Point& p2);

    RectangularTransformData* box() const;
    ControlPoint* point(const char* key) const;
    Point toLocal(const Point& screen) const;
    Point toScreen(const Point& local) const;
    Point screenOf(const char* key) const;

    double _aspectRatio = std::numeric_limits<double>::quiet_NaN();
    bool m_recalculateAspectRatio = false;
    bool m_showTransformToolLines = true;

private:
    void executeCenteredScale(Events::TransformEvent& event);
    // Moves a corner: the pointer in local coordinates, the aspect lock, the clamps; the moving point
    // on screen.
    Point movedCorner(double x, double y, int32_t flags, const ControlPoint& fixed, bool upper) const;
    // Moves a side: the pointer projected onto the line through a and b, then the clamps.
    Point movedSide(double x, double y, const char* a, const char* b, const ControlPoint& fixed) const;
    void clamp(Point& moving, const ControlPoint& fixed) const;
    // Whether a handle move by key happened.
    bool moveByKey(const std::string& key, double x, double y, int32_t flags);
    bool hasBit(int32_t bit) const;
    static bool pinchFactor(const Events::TransformEvent& event, double& factor);
    // The points of the standard keys, found once per set of handles.
    void findStandardPoints();

    RectangularTransformData* m_box = nullptr;
    ControlPoint* m_tl = nullptr;
    ControlPoint* m_br = nullptr;
    ControlPoint* m_tr = nullptr;
    ControlPoint* m_bl = nullptr;
    ControlPoint* m_tm = nullptr;
    ControlPoint* m_bm = nullptr;
    ControlPoint* m_lm = nullptr;
    ControlPoint* m_rm = nullptr;
    ControlPoint* m_rt = nullptr;
    bool m_hasProportional = false;

    // The outline with its stem, drawn relative to the top-left corner on screen, below the handles:
    // a move of the whole box only moves it.
    struct OutlineShape {
        Point b, c, d, stemFrom, stemTo;
        uint32_t color = 0;
        bool stem = false;
        bool operator==(const OutlineShape&) const = default;
    };
    std::shared_ptr<Utils::SharedDrawing> m_outline;
    std::optional<OutlineShape> m_outlineDrawn;
};

}  // namespace TransformTool::Types
