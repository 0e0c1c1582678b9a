#pragma once

#include "TransformTool/ITransformable.h"
#include "platform/display/geom/Matrix.h"
#include "platform/vector/Geometry.h"
#include "platform/vector/RenderTransform.h"
#include "riaFramework/data/IShape.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}
namespace TransformTool::Types {
class RectangularTransformTool;
}

namespace riaFramework::data {

class IFillable;
class IStrokeable;

// The base of every shape kind: identity, a box in canvas coordinates turned about its centre and
// mirrored by the rotation transform, appearance flags, tab and stacking order, actions, the quiz
// interaction and a comment. The transform tool reads and writes the box as transform data. Shapes are
// made through std::make_shared; the events they send carry the shape. A shape is one event source,
// reached through IShape (as event carriers and action targets hold it) or the geometry alike.
class ShapeBasic : public platform::vector::Geometry,
                   public IShape,
                   public TransformTool::ITransformable,
                   public std::enable_shared_from_this<ShapeBasic> {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeBasic", platform::vector::Geometry)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // 0 for a value not yet set (not a number).
    static double orZero(double value) { return std::isnan(value) ? 0 : value; }
    static inline const std::string MOVE_TO_FOREGROUND = "moveToForeground";
    static inline const std::string MOVE_TO_BACKGROUND = "moveToBackground";

    // While one lives, new shapes make no uid at once: a document being read gives each shape its own.
    // A shape it gives none makes its uid when first asked.
    class UidsFromDocument {
    public:
        UidsFromDocument();
        ~UidsFromDocument();
        UidsFromDocument(const UidsFromDocument&) = delete;
        UidsFromDocument& operator=(const UidsFromDocument&) = delete;
    };

    ShapeBasic();
    ~ShapeBasic() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::vector::Geometry)

    // Box values; the box kinds read not-a-number as 0.
    virtual double x() const { return Geometry::x(); }
    virtual void setX(double value) { Geometry::setX(value); }
    virtual double y() const { return Geometry::y(); }
    virtual void setY(double value) { Geometry::setY(value); }
    virtual double width() const { return Geometry::width(); }
    virtual void setWidth(double value) { Geometry::setWidth(value); }
    virtual double height() const { return Geometry::height(); }
    virtual void setHeight(double value) { Geometry::setHeight(value); }

    // IShape
    const std::string& uid() const override
    {
        if (m_uidPending)
            makeUid();
        return m_uid;
    }
    void setUid(const std::string& value) override
    {
        m_uid = value;
        m_uidPending = false;
    }
    std::string shapeName() const override;
    void setShapeName(const std::string& value) override { m_shapeName = value; }
    bool isHorizontalFlip() const override { return m_isHorizontalFlip; }
    // Stores the flag, then applies the shape's own transform data again; on an axis of zero extent
    // the flip reads back false.
    void setIsHorizontalFlip(bool value) override;
    bool isVerticalFlip() const override { return m_isVerticalFlip; }
    void setIsVerticalFlip(bool value) override;
    Rectangle bounds() override { return Geometry::bounds(); }
    double opacity() const override { return m_opacity; }
    void setOpacity(double value) override { m_opacity = value; }
    // True whenever the edit permission is withdrawn; callers honour it.
    bool isLocked() const override { return !m_editPermission || m_isLocked; }
    void setIsLocked(bool value) override { m_isLocked = value; }
    bool shouldRedraw() const override { return m_shouldRedraw; }
    void setShouldRedraw(bool value) override { m_shouldRedraw = value; }
    bool isVisible() const override { return m_isVisible; }
    // Sends "shapeVisible" or "shapeInvisible" on every write.
    void setIsVisible(bool value) override;
    int32_t tabIndex() const override { return m_tabIndex; }
    void setTabIndex(int32_t value) override;
    double rotation() const override { return m_rotation; }
    // Turns the rotation transform to the angle about the centre of the path bounds.
    void setRotation(double value) override;
    int32_t Z() const override { return m_Z; }
    void setZ(int32_t value) override { m_Z = value; }
    bool isInBackground() const override { return m_isInBackground; }
    void setIsInBackground(bool value) override;
    void drag(Point& point) override;
    bool isShapeValid() override { return true; }
    void accept(IShapeVisitor& visitor) override {}
    // Copies the base state into `target`; gives null without one.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    int32_t transformOptions() const override { return m_transformOptions; }
    void setTransformOptions(int32_t value) override { m_transformOptions = value; }
    // {0} until set.
    const std::vector<int32_t>& effects() const override { return m_effects ? *m_effects : NO_EFFECTS; }
    void setEffects(const std::vector<int32_t>& value) override;
    // One list per kind: the base's names, then those each kind adds.
    const std::vector<std::string>& transferableProperties() const override;
    std::shared_ptr<interactions::IInteraction> interaction() const override { return m_interaction; }
    void setInteraction(const std::shared_ptr<interactions::IInteraction>& value) override;
    std::shared_ptr<interactions::IPlayerInteraction> playerInteraction() const override { return m_playerInteraction; }
    void setPlayerInteraction(const std::shared_ptr<interactions::IPlayerInteraction>& value) override;
    std::shared_ptr<IShapeDecorator> shapeDecorator() const override { return m_shapeDecorator; }
    std::shared_ptr<CommentInfo> comment() const override { return m_comment; }
    void setComment(const std::shared_ptr<CommentInfo>& value) override { m_comment = value; }
    bool editPermission() const override { return m_editPermission; }
    void setEditPermission(bool value) override { m_editPermission = value; }
    bool showTransformTool() const override { return m_showTransformTool; }
    void setShowTransformTool(bool value) override { m_showTransformTool = value; }
    bool maintainAspectRatioForShapeCreation() const override { return m_maintainAspectRatioForShapeCreation; }
    void setMaintainAspectRatioForShapeCreation(bool value) override { m_maintainAspectRatioForShapeCreation = value; }
    void indent(int32_t dx, int32_t dy) override;
    // The shape as a fillable or strokeable one, as a cast would give it: null for a kind without fill
    // or stroke.
    virtual IFillable* asFillable() { return nullptr; }
    virtual IStrokeable* asStrokeable() { return nullptr; }

    // IActionable
    const Actions& actions() const override { return m_actions; }
    void setActions(Actions value) override { m_actions = std::move(value); }

    // ITransformable: a new box of the shape as it is now, with crossed corners where it is flipped.
    TransformTool::TransformDataPtr transformData() override;
    // Applies the data and sends "shapeUpdated"; nothing at all while showTransformTool is false.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool() override;

    // Sets each value that is a number. It hides the path's move-to: kinds building a path call
    // Geometry::moveTo.
    void moveTo(double x = NaN, double y = NaN);
    void updateShapeFromTransformData(const TransformTool::TransformDataPtr& data, bool quickDraw = false);
    // orgWidth / orgHeight: -1 for a shape without content.
    double originalAspectRatio() const { return orgWidth() / orgHeight(); }
    // The natural size of the shape's content; kinds backed by a media model read it from the model.
    virtual double orgWidth() const { return m_orgWidth; }
    void setOrgWidth(double value) { m_orgWidth = value; }
    virtual double orgHeight() const { return m_orgHeight; }
    void setOrgHeight(double value) { m_orgHeight = value; }
    // The last transform data applied.
    const TransformTool::TransformDataPtr& lastTransformData() const { return m_transformData; }
    const std::shared_ptr<platform::vector::RenderTransform>& rotateTransform() const { return m_rotateTransform; }

    // Place of a grouped shape as fractions of its group's box; not-a-number outside a group.
    double percentX = NaN;
    double percentY = NaN;
    double percentWidthShape = NaN;
    double percentHeightShape = NaN;
    double initialRotationOnGrouping = NaN;
    std::weak_ptr<IShape> intersectedDrop;
    // Magnifier and spotlight settings.
    double radius = -1;
    bool useRoundMagnifier = false;
    double spotlightAlpha = -1;
    double magnifierScale() const { return m_magnifierScale; }
    // Never below 1.5.
    void setMagnifierScale(double value) { m_magnifierScale = value < 1.5 ? 1.5 : value; }

    // The view's display object, whose transform the 3-D rotations turn; none until the view hands it over.
    std::shared_ptr<platform::display::DisplayObject> viewTransform() const { return m_viewTransform.lock(); }
    // Also keeps a copy of its 2-D matrix.
    void setViewTransform(const std::shared_ptr<platform::display::DisplayObject>& view);
    const std::optional<platform::display::geom::Matrix>& matrix() const { return m_matrix; }
    // Ends any 3-D rotation: both angles back to 0, the matrix into the view transform.
    void setMatrix(const platform::display::geom::Matrix& value);
    double xRotation() const { return m_xRotation; }
    // Turns the view transform about the horizontal axis through (0, y + height / 2) by the change.
    void setXRotation(double value);
    double yRotation() const { return m_yRotation; }
    // Turns the view transform about the vertical axis through the box centre by the change.
    void setYRotation(double value);

protected:
    // Whether the "shapeUpdated" of a tab-index write asks for the embedded slide's content too.
    virtual bool updatesCanvasContent() const { return false; }
    // Applies transform data to the box; kinds with other geometry override it.
    virtual void updateShape(const TransformTool::TransformDataPtr& data);
    virtual void onInteractionChanged(platform::core::Event& event);
    void addInteractionListeners(platform::core::IEventDispatcher* source);
    void removeInteractionListeners(platform::core::IEventDispatcher* source);
    void setShapeDecorator(std::shared_ptr<IShapeDecorator> decorator) { m_shapeDecorator = std::move(decorator); }
    // Sends a shape event of the type with this shape attached, where anyone listens for it.
    void dispatchShapeEvent(const std::string& type, bool quickDraw = false);
    // Whether an event of the type would reach a listener: an event no one hears need not be made.
    bool isHeard(const std::string& type) const { return willTrigger(type); }
    // The base's transferable property names followed by `more`, for a kind's own list.
    static std::vector<std::string> transferablePropertiesWith(std::initializer_list<const char*> more);
    // The box with the options and rotation, unflipped.
    TransformTool::TransformDataPtr unflippedTransformData();
    // Takes box and flips from the data, and its rotation where the options offer rotation (a vertical
    // flip adds 180 to the shape's rotation, not to the transform's); sends "shapeUpdated".
    void applyBoxTransformData(const TransformTool::TransformDataPtr& data);
    // Shows the geometry at `value` only while `hidden` is false; "propertyChange" listeners hear the
    // value written. Nothing happens when the geometry already shows `value`.
    void setVisibleUnless(bool value, bool hidden);
    std::shared_ptr<IShape> self();
    // The copy target as the kind T, or a new T of the given box when none of that kind is given.
    template <class T>
    std::shared_ptr<T> targetOr(const std::shared_ptr<ShapeBasic>& target, double x, double y, double w, double h)
    {
        if (auto typed = std::dynamic_pointer_cast<T>(target))
            return typed;
        return std::make_shared<T>(x, y, w, h);
    }

    bool m_isHorizontalFlip = false;
    bool m_isVerticalFlip = false;
    double m_rotation = 0;
    double m_opacity = 1;
    bool m_isLocked = false;
    bool m_isVisible = true;
    bool m_shouldRedraw = false;
    int32_t m_tabIndex = 0;
    bool m_isInBackground = true;
    int32_t m_Z = 0;
    std::shared_ptr<platform::vector::RenderTransform> m_rotateTransform;
    TransformTool::TransformDataPtr m_transformData;
    std::shared_ptr<TransformTool::Types::RectangularTransformTool> m_transformTool;
    int32_t m_transformOptions = 255;
    Actions m_actions;
    std::shared_ptr<interactions::IInteraction> m_interaction;
    double m_orgWidth = -1;
    double m_orgHeight = 1;
    // None for the default {0}.
    std::optional<std::vector<int32_t>> m_effects;

private:
    static inline const std::vector<int32_t> NO_EFFECTS{0};

    void makeUid() const;

    mutable std::string m_uid;
    mutable bool m_uidPending = false;
    std::optional<std::string> m_shapeName;
    std::shared_ptr<interactions::IPlayerInteraction> m_playerInteraction;
    std::shared_ptr<IShapeDecorator> m_shapeDecorator;
    std::shared_ptr<CommentInfo> m_comment;
    bool m_editPermission = true;
    bool m_showTransformTool = true;
    bool m_maintainAspectRatioForShapeCreation = false;
    double m_magnifierScale = 4;
    std::weak_ptr<platform::display::DisplayObject> m_viewTransform;
    std::optional<platform::display::geom::Matrix> m_matrix;
    double m_xRotation = NaN;
    double m_yRotation = NaN;
    double m_lastXRotation = 0;
    double m_lastYRotation = 0;
};

using ShapeBasicPtr = std::shared_ptr<ShapeBasic>;

}  // namespace riaFramework::data
