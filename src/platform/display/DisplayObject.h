#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Matrix3D.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

class ContentPainter;
class DisplayObjectContainer;
class Stage;
namespace filters {
class BitmapFilter;
}

// A node of the display list: its transform, alpha, visibility, mask, filters and blend mode, and the
// way up to its parent and the stage. Events dispatched on it travel the capture and bubbling phases
// through its ancestors. Held by std::shared_ptr; a "frame" listener added after construction makes it
// receive "frame" every frame, on the stage or not.
class DisplayObject : public core::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
    PLATFORM_CLASS_NAME("platform.display::DisplayObject", core::EventDispatcher)
public:
    static inline const std::string ATTACHED = "attached";          // bubbles
    static inline const std::string DETACHED = "detached";          // bubbles
    static inline const std::string ENTERED_STAGE = "enteredStage";  // on the object and each descendant
    static inline const std::string LEFT_STAGE = "leftStage";        // on the object and each descendant

    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double value);
    void setY(double value);
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double value);
    void setScaleY(double value);
    // Degrees, clockwise, about the registration point; kept as set.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    // The size of the bounds in the parent's space; setting one scales the object.
    double width() const;
    double height() const;
    void setWidth(double value);
    void setHeight(double value);
    double alpha() const { return m_alpha; }
    void setAlpha(double value);
    bool visible() const { return m_visible; }
    void setVisible(bool value)
    {
        if (value != m_visible)
            invalidateDrawing();
        m_visible = value;
    }

    // Turns about the x and y axes (degrees, through the registration point); shown without perspective,
    // so a turn of the y axis narrows the object by its cosine.
    double rotationX() const { return m_rotationX; }
    double rotationY() const { return m_rotationY; }
    void setRotationX(double degrees);
    void setRotationY(double degrees);
    // The 3-D transform, when one is in use. Setting one replaces the plane transform; clearing it
    // returns to the plane transform of the current x, y, scales and rotation.
    std::optional<geom::Matrix3D> matrix3D() const;
    void setMatrix3D(const std::optional<geom::Matrix3D>& matrix);

    // The transform to the parent's space (a copy). Setting it replaces position, scales, rotation and
    // skew together and ends any 3-D transform.
    geom::Matrix matrix() const { return m_matrix; }
    void setMatrix(const geom::Matrix& matrix);
    // From this object's space to the stage's (or to the top of its tree off the stage).
    geom::Matrix concatenatedMatrix() const;
    geom::Point localToGlobal(const geom::Point& point) const;
    geom::Point globalToLocal(const geom::Point& point) const;
    // The pointer's last position on the stage in this object's space; (0, 0) off the stage.
    double mouseX() const;
    double mouseY() const;
    // The area drawn, strokes included, in `targetSpace` (this object's own space when null).
    geom::Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The same without the strokes.
    geom::Rectangle getRect(const DisplayObject* targetSpace) const;
    // The bounds of the content under a transform from this object's space; none when nothing is drawn.
    std::optional<geom::Rectangle> boundsUnder(const geom::Matrix& toSpace, bool withStrokes) const;

    // Shows this object only where `mask` draws. One mask serves one object: giving it to another takes
    // it from the first. A mask is not drawn itself.
    const std::shared_ptr<DisplayObject>& mask() const { return m_mask; }
    void setMask(const std::shared_ptr<DisplayObject>& mask);
    // The object this one masks, or null.
    DisplayObject* maskedObject() const { return m_maskedObject; }
    // From the mask's space to the masked object's space.
    geom::Matrix maskToObjectMatrix() const;

    // Copies of the filters; setting replaces the whole list with copies.
    std::vector<std::shared_ptr<filters::BitmapFilter>> filters() const;
    void setFilters(const std::vector<std::shared_ptr<filters::BitmapFilter>>& filters);
    const std::vector<std::shared_ptr<filters::BitmapFilter>>& filterList() const { return m_filters; }
    // One of BlendMode's; another text throws platform::Error.
    const std::string& blendMode() const { return m_blendMode; }
    void setBlendMode(const std::string& mode);
    // A hint only: drawing looks the same.
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool value)
    {
        if (value != m_cacheAsBitmap)
            invalidateDrawing();
        m_cacheAsBitmap = value;
    }

    DisplayObjectContainer* parent() const { return m_parent; }
    // Counts every change of any object's parent, so that what depends on nesting can tell it is stale.
    static uint64_t parentGeneration() { return s_parentGeneration; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // On the stage: the stage's child that holds this object (the stage for the stage); otherwise null.
    DisplayObject* root() const;

    // Whether the stage point (x, y) lies in the bounds, or with `shapeFlag` on what is drawn (visible
    // parts only, masks applied).
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    // Whether the two objects' bounds on the stage overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether the local point lies on what this object and its visible children draw, masks applied.
    bool hitTestLocal(double x, double y) const;

    // Content of the object itself (not its children), for the renderer and for subclasses that draw.
    virtual void drawContent(ContentPainter& painter) const {}
    virtual std::optional<geom::Rectangle> contentBounds(bool withStrokes) const { return std::nullopt; }
    virtual bool hitTestContent(double x, double y) const { return false; }
    // Whether pointer input at the local point can reach this object or anything below it; an object
    // that knows its extent answers false so that the hit test skips it and its children.
    virtual bool mayHit(double x, double y) const { return true; }
    // False for content whose pixels may not be read (drawing it into bitmap data fails).
    virtual bool contentReadable() const { return true; }
    // The children of a container, in drawing order; null for other objects.
    virtual const std::vector<std::shared_ptr<DisplayObject>>* childList() const { return nullptr; }

    core::Listener addListener(const std::string& type, const core::Listener& listener, bool useCapture = false,
        int32_t priority = 0, bool useWeakReference = false) override;
    void removeListener(const std::string& type, const core::Listener& listener, bool useCapture = false) override;
    void removeAllEventListeners();

    // Tells the stage's renderer that this object's drawing may differ from the last frame's. The setters
    // call it; content that changes by other means (a drawing of its own) calls it too, or is asked each
    // frame (see RenderRecord).
    void invalidateDrawing();

protected:
    DisplayObject();
    // Whether every change of what drawContent draws calls invalidateDrawing (bitmaps aside, whose pixels are
    // checked each frame); the renderer asks the others each frame what they draw.
    virtual bool drawingReportsChanges() const { return false; }
    // Whether the bitmaps drawContent draws are the object's own, whose pixels change only along with a call of
    // invalidateDrawing; the others are checked each frame.
    virtual bool drawnBitmapsReportChanges() const { return false; }
    core::EventDispatcher* eventParent() const override;

private:
    friend class DisplayObjectContainer;
    friend class RenderRecord;

    // What the last stage record saw of this object: which record, where its items lie there, and what
    // they were drawn through. An object without changes below it drawn the same way takes its items again.
    struct Recorded {
        uint64_t record = 0;  // 0: none, or its items cannot be taken again
        uint64_t reachRecord = 0;
        uint32_t list = 0, begin = 0, end = 0;
        geom::Matrix toDevice;
        double ct[8] = {};
        int width = 0, height = 0;
        int reach[4] = {};  // the device pixels the items cover, [x0, x1) x [y0, y1) in that list's space
        bool cut = false;   // something below lay wholly beyond the target's sides and left no item
    };
    // Of a container with many children: those that drew nothing when the stage's record last walked them
    // through the transform noted here (sorted), and those flagged or added since. The record and the
    // renderer pass over the first that are not among the second, without reading them.
    struct QuietChildren {
        uint64_t record = 0;  // 0: none known
        geom::Matrix toDevice;
        double ct[8] = {};
        int width = 0, height = 0;
        std::vector<const DisplayObject*> quiet;
        std::vector<const DisplayObject*> changed;
        bool cut = false;  // some of the quiet ones lay wholly beyond the target's sides
    };
    static constexpr uint8_t DRAWING_CHANGED = 1;  // this object's own drawing or properties
    static constexpr uint8_t CHANGED_BELOW = 2;    // something inside it

    // A child flagged or added: the stage's record walks it again.
    void noteChangedChild(const DisplayObject* child) const;

    void updateMatrix();
    void updateFrameSubscription();
    // Applies a new size along one axis by changing the scale.
    void resize(double value, bool horizontal);

    std::string m_name;
    double m_x = 0, m_y = 0;
    double m_scaleX = 1, m_scaleY = 1;
    double m_rotation = 0;      // degrees
    double m_skewOffset = 0;    // radians the y axis turns beyond the x axis
    double m_rotationX = 0, m_rotationY = 0;
    std::unique_ptr<geom::Matrix3D> m_matrix3D;  // set explicitly; most objects never have one
    geom::Matrix m_matrix;                     // the effective plane transform
    double m_alpha = 1;
    bool m_visible = true;
    std::shared_ptr<DisplayObject> m_mask;
    DisplayObject* m_maskedObject = nullptr;
    std::vector<std::shared_ptr<filters::BitmapFilter>> m_filters;
    std::string m_blendMode;
    bool m_cacheAsBitmap = false;
    DisplayObjectContainer* m_parent = nullptr;
    static inline uint64_t s_parentGeneration = 0;
    mutable uint8_t m_renderFlags = DRAWING_CHANGED;
    mutable Recorded m_recorded;
    mutable std::unique_ptr<QuietChildren> m_quiet;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform::display
