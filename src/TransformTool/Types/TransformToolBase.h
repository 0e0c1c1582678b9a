#pragma once

#include "TransformTool/ControlPointMap.h"
#include "TransformTool/Events/TransformEvent.h"
#include "TransformTool/GridModel.h"
#include "TransformTool/ITransformToolBase.h"
#include "TransformTool/TransformData.h"
#include "TransformTool/Types/TransformInfoLabels.h"
#include "platform/display/geom/Matrix.h"
#include "platform/ui/FocusableComponent.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::display {
class Graphics;
}

namespace platform::ui {
class ClassFactory;
}

namespace TransformTool::Handles {
class TransformHandle;
}

namespace TransformTool::Utils {
class SharedDrawing;
}

namespace TransformTool::Types {

class TransformInfoBubble;

// The on-canvas editor of one object: a handle per control point, placed and turned with the object,
// hover cursors by handle, the body drag, whole-object moves with grid snapping, and the info bubble.
// Every handle event is sent on as a copy from the tool, so that the coordinator can mirror and record
// the gesture. Subclasses decide what a handle drag does to the geometry.
class TransformToolBase : public platform::ui::FocusableComponent, public ITransformToolBase {
    PLATFORM_CLASS_NAME("TransformTool.Types::TransformToolBase", platform::ui::FocusableComponent)
public:
    using Point = platform::display::geom::Point;
    using Matrix = platform::display::geom::Matrix;
    using Rectangle = platform::display::geom::Rectangle;
    using HandlePtr = std::shared_ptr<Handles::TransformHandle>;

    static inline const std::string ON_OVER = "cursorOverControlPoint";
    static inline const std::string ON_OUT = "cursorOutControlPoint";
    static inline const std::string STYLE_NAME = "com.Quibex.TransformTool.TransformTool";
    // Cursor numbers.
    enum Cursor : int {
        NO_CURSOR = 0,
        ROTATION = 1,
        RESIZE_NV_OR_SE = 2,
        RESIZE_NE_OR_SV = 3,
        RESIZE_N_OR_S = 4,
        RESIZE_V_OR_E = 5,
        DURING_TRANSFORMATION = 6,
        DURING_ROTATION = 7,
        MOVE_BAR = 8,
    };
    static constexpr int CURSOR_PRIORITY = 2;

    // A call made once, just before the tool first sends an event of its own (an interaction, or the
    // pointer over or out of a handle): a holder of many tools listens only to those that speak. Dropping it
    // returns whether it was still waiting.
    void setBeforeFirstEvent(std::function<void()> call) { m_beforeFirstEvent = std::move(call); }
    bool dropBeforeFirstEvent();
    using FocusableComponent::dispatchEvent;
    bool dispatchEvent(platform::core::EventPtr event) override;

    // The cursor pictures of the style sheet: "imgRotationIcon", "imgResizeNVorSE", "imgResizeNEorSV",
    // "imgResizeNorS", "imgResizeVorE", "imgDuringTransformation", "imgDuringRotation", "imgMoveBar".
    // Read at first use; a host may read them again after loading its styles.
    static void initializeCursors();
    static std::shared_ptr<platform::ui::ClassFactory> cursorImage(int cursor);

    explicit TransformToolBase(bool mouseFocusEnabled = false);
    ~TransformToolBase() override;

    // Whole-object moves.
    virtual void executeSnapOnAdded();
    void executeStartMove();
    void executeMove(double dx, double dy, bool snap = false);
    void executeEndMove();
    // Gestures mirrored from another object's tool.
    virtual void executeStartInteraction(Events::TransformEvent& event);
    virtual void executeInteraction(Events::TransformEvent& event) {}
    virtual void executeEndInteraction(Events::TransformEvent& event);
    // Begins a body drag that follows the pointer on the stage until its release, counted from `from` (the
    // pointer's stage position where the drag began) or from the pointer's present position. The object
    // catches up at once with the travel to `at` (by default the stage's pointer position).
    void startMove(const std::optional<Point>& from = std::nullopt, const std::optional<Point>& at = std::nullopt);
    void updateTransformInfoBubbleData(const std::string& state);
    void showInfoBubble(bool show = true);
    // Removes the tool's children, the handles first; the handle map stays.
    void clean();

    // The handle of the named point, made with the tool's other handles when first asked for.
    Handles::ITransformHandle* getHandle(const std::string& name) const override;
    HandlePtr handle(const std::string& name) const;
    // Whether the handles are made, rather than drawn by the selection frame.
    bool handlesMade() const { return m_handlesMade; }
    // The unturned box of the geometry.
    Rectangle bounds() const;
    const TransformDataPtr& transformData() const { return _transformData; }
    ITransformablePtr transformable() const override { return _transformable.lock(); }
    // Makes and places the handles from the object's geometry.
    void setTransformable(const ITransformablePtr& object) override;

    bool snapToGridWhenIsCreated() const { return m_snapToGridWhenIsCreated; }
    void setSnapToGridWhenIsCreated(bool value) { m_snapToGridWhenIsCreated = value; }
    const GridModelPtr& gridModel() const { return _gridModel; }
    void setGridModel(const GridModelPtr& model) { _gridModel = model; }
    double rotationSnapAngle() const { return _rotationSnapAngle; }
    void setRotationSnapAngle(double value) { _rotationSnapAngle = value; }
    const TransformInfoLabelsPtr& transformInfoLabels() const { return _transformInfoLabels; }
    void setTransformInfoLabels(const TransformInfoLabelsPtr& labels) { _transformInfoLabels = labels; }
    bool isAccessibilityEnabled() const { return _isAccessibilityEnabled; }
    void setIsAccessibilityEnabled(bool value);
    bool showTransformInfo() const { return _showTransformInfo; }
    void setShowTransformInfo(bool value);
    // A value other than the present visibility shows the tool only while showTransformTool holds;
    // observers hear "visible".
    bool visible() const { return FocusableComponent::visible(); }
    void setVisible(bool value);
    bool showTransformTool() const { return m_showTransformTool; }
    // Also switches the info and the visibility to the value.
    void setShowTransformTool(bool value);

    // The info bubble, none before the tool's children are made.
    const std::shared_ptr<TransformInfoBubble>& transformInfoBubble() const;
    const ControlPointMapPtr& controlPoints() const { return _controlPoints; }
    // Copies of the points a move snaps by, made at the first use.
    const ControlPointMapPtr& snapableControlPoints() const;
    const Matrix& matrix() const { return _matrix; }
    // The cursor number chosen on the last hover.
    int wichCursor() const { return _wichCursor; }
    bool isFreeTool() const { return _wichTypeOfTool; }
    bool isInteracting() const { return _startInteraction; }

    // Snapping.
    virtual ControlPointMapPtr getSnapableControlPoints();
    virtual std::string getRectanglePoint1() const { return "tl"; }
    virtual std::string getRectanglePoint2() const { return "br"; }
    Point executeSnap(double dx, double dy);
    virtual void executeResizeSnap(ControlPointMap& points, bool oneAxis = false);
    double executeAngleSnap(double angle) const;

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    virtual void createTransformHandles();
    virtual bool isHandleVisible(const std::string& name) const { return true; }
    // Places every handle from its point, then redraws what the tool draws (drawTool).
    void updateTransformHandlesPosition();
    // Places the info bubble beside the object; subclasses add their own drawing. Runs after every
    // placing of the handles and in every layout pass.
    virtual void drawTool();
    // Outside the extent of its points and handles the tool and its handles take no pointer input. Near a
    // handle that the frame draws, the handles are made first, so that the pointer finds the real one.
    bool mayHit(double x, double y) const override;
    // Makes the handle components in place of the frame's drawing of them; once per set of handles.
    void makeHandles(bool snapAtCreation = false);
    // One step of a handle drag; the record for the other selected tools, or none.
    virtual std::optional<Events::TransformInfo> updateHandles(Events::TransformEvent& event);
    virtual void changeHandlesVisibility(const std::string& name, bool show);
    virtual void onInteractionStart(Events::TransformEvent& event);
    virtual void onInteraction(Events::TransformEvent& event);
    virtual void onInteractionEnd(Events::TransformEvent& event);
    void startInteractionOnControlPoints();
    // Places the handles and hands the geometry to the object.
    virtual void updateAfterExecution();
    void onStageMouseMove(platform::core::Event& event);
    // Moves the object by the pointer's stage travel since the drag began.
    void followPointer(const Point& stagePosition);
    void onStageMouseUp(platform::core::Event& event);

    // Start locations of the current move or interaction.
    const Point* startLocation(const std::string& name) const;
    bool hasStartLocations() const { return !_startLocationControlPoints.empty(); }
    void recordStartLocations();
    // The grid snaps, and its lines are defined.
    bool gridSnaps() const;
    // The grid's lines are defined (snapping skipped otherwise).
    bool gridHasLines() const;
    // The horizontal and vertical scale of the container.
    double parentScaleX() const;
    double parentScaleY() const;
    void setCursor(int cursor);
    void removeAllCursors();
    // Extents, centre and cursor sectors of a non-free tool.
    void computeCursorSectors();
    double angleAboutCenter(const Point& p) const;
    double screenAngle(double localAngle) const;
    // The displacement that brings `at` onto the grid, written into the point's snapPoint.
    void computeDisplacementToSnap(ControlPoint& point, const Point& at, bool oneAxis = false) const;
    static Point findNearestSnapPoint(std::vector<Point>& shifts);
    bool testPreventSnapOnX(const std::vector<Point>& snapped) const;
    bool testPreventSnapOnY(const std::vector<Point>& snapped) const;
    // The turn by the rotation about the midpoint of the two rectangle points of `points`.
    Matrix rotationAbout(const ControlPointMap& points) const;
    // The modes of the process-wide switch of the coordinator.
    static bool mobileMode();

    std::weak_ptr<ITransformable> _transformable;
    TransformDataPtr _transformData;
    ControlPointMapPtr _controlPoints;
    ControlPointMapPtr _snapableControlPoints;
    // A shown point and its handle: until the handles are made, the frame draws the handle where `placement`
    // (the handle's own space to the tool's) puts it.
    struct HandleSlot {
        std::string name;
        ControlPointPtr point;
        HandlePtr handle;
        Matrix placement;
    };
    std::vector<HandleSlot> _handleMap;
    Matrix _matrix;
    std::vector<std::pair<std::string, Point>> _startLocationControlPoints;
    double _startRotationAngle = 0;
    std::optional<Matrix> _startMatrix;
    Point _startLocation;
    std::weak_ptr<platform::display::DisplayObject> _stage;
    bool _isAccessibilityEnabled = false;
    double _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
    Point _centerOfPoints;
    std::array<double, 8> _angleIndicatorLocal{};
    std::array<double, 8> _angleIndicator{};
    bool _startInteraction = false;
    bool _wichTypeOfTool = false;
    int _wichCursor = 0;
    Handles::TransformHandle* _transformHandle = nullptr;
    std::array<Point, 9> _cursorOffsets;
    GridModelPtr _gridModel;
    double _rotationSnapAngle = 15;
    std::shared_ptr<TransformInfoBubble> _transformInfoBubble;
    bool _showTransformInfo = false;
    TransformInfoLabelsPtr _transformInfoLabels;
    bool m_snapToGridWhenIsCreated = false;
    bool m_showTransformTool = true;
    std::optional<Rectangle> _hitExtent;
    // The points that got no handle (a box's hidden corners), the rotation the handles were last turned
    // by, and the point each start location belongs to.
    std::vector<ControlPoint*> _pointsWithoutHandle;
    double _placedRotation = std::numeric_limits<double>::quiet_NaN();
    std::vector<ControlPoint*> _startLocationPoints;
    // The selection frame: one drawing of every handle until the handles are made.
    std::shared_ptr<Utils::SharedDrawing> m_handleFrame;
    bool m_handlesMade = false;
    // The info bubble is due once the tool's children are made, and made at its first use.
    bool m_bubbleDue = false;
    bool m_bubbleShowsInfo = false;
    TransformInfoLabelsPtr m_bubbleLabels;
    // The handles as the frame last drew them, relative to the first: a move of the whole object only moves
    // the frame.
    std::vector<Matrix> m_frameDrawn;
    bool m_frameStale = false;
    std::function<void()> m_beforeFirstEvent;
    bool m_sectorsDue = false;

private:
    void onHandleStart(platform::core::Event& event);
    void onHandleMove(platform::core::Event& event);
    void onHandleEnd(platform::core::Event& event);
    void onHandleOver(platform::core::Event& event);
    void onHandleOut(platform::core::Event& event);
    void stopFollowingStage();
    void listenToHandle(Handles::TransformHandle& handle, bool listen);
    // Places the frame at once; a change of its drawing is made in the next layout pass.
    void drawHandleFrame();
    void redrawHandleFrame();
    // Draws every handle as the frame shows them.
    void drawHandles(platform::display::Graphics& g) const;
    TransformInfoBubble* infoBubble();
    bool nearAFramedHandle(double x, double y) const;
    int freeToolCursor() const;
};

using TransformToolBasePtr = std::shared_ptr<TransformToolBase>;

}  // namespace TransformTool::Types
