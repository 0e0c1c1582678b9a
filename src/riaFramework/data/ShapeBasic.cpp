/*
 * Holds the state common to the shape kinds: uid, flips, rotation, visibility, interactions and
 * the link to a view. Edits from the transform tool arrive as transform data, are written into
 * box, flips and rotation, and are then announced with a shape event. In the other direction,
 * transformData() packs the current state for the tool. The interaction and the player interaction
 * share one decorator slot, and their update events are sent on through the shape.
 */
#include "riaFramework/data/ShapeBasic.h"

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "TransformTool/Types/RectangularTransformTool.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/geom/Matrix3D.h"
#include "platform/runtime/UID.h"
#include "riaFramework/data/interactions/IInteraction.h"
#include "riaFramework/data/interactions/IPlayerInteraction.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/interaction/Action.h"

#include <cmath>

namespace riaFramework::data {

using events::InteractionEvent;
using events::ShapeEvent;
using TransformTool::ControlPoint;
using TransformTool::Types::RectangularTransformData;

namespace {

// Interactions are event dispatchers in their implementations.
template <class T>
platform::core::IEventDispatcher* asDispatcher(const std::shared_ptr<T>& object)
{
    // Gives null for an empty pointer and for an object that is no dispatcher; the listener
    // helpers below accept null.
    return dynamic_cast<platform::core::IEventDispatcher*>(object.get());
}

// Readers of documents open at once.
int g_documentReads = 0;

}  // namespace

ShapeBasic::UidsFromDocument::UidsFromDocument()
{
    // A count and not a flag, so readers may nest: with two open, closing one leaves 1 and new
    // shapes still wait for their uid.
    ++g_documentReads;
}

ShapeBasic::UidsFromDocument::~UidsFromDocument()
{
    --g_documentReads;
}

ShapeBasic::ShapeBasic() : m_rotateTransform(std::make_shared<platform::vector::RenderTransform>())
{
    // While a document is being read no uid is generated, only marked as pending.
    if (g_documentReads > 0)
        m_uidPending = true;
    else
        m_uid = platform::runtime::UID::create();
    setTransform(m_rotateTransform);
}

ShapeBasic::~ShapeBasic()
{
    // Interactions are shared and may outlive the shape, so they must not keep it as a listener.
    removeInteractionListeners(asDispatcher(m_interaction));
    removeInteractionListeners(asDispatcher(m_playerInteraction));
}

void ShapeBasic::makeUid() const
{
    m_uid = platform::runtime::UID::create();
    m_uidPending = false;
}

const std::vector<std::string>& ShapeBasic::transferableProperties() const
{
    // Built once, on the first call, and then shared; it holds just the ten common names.
    static const std::vector<std::string> names = transferablePropertiesWith({});
    return names;
}

std::vector<std::string> ShapeBasic::transferablePropertiesWith(std::initializer_list<const char*> more)
{
    std::vector<std::string> names{"x", "y", "isHorizontalFlip", "isVerticalFlip", "opacity", "rotation", "effects",
        "isVisible", "transformOptions", "stroke"};
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::shared_ptr<IShape> ShapeBasic::self()
{
    // Gives null while no shared pointer owns the shape, as during construction, where
    // shared_from_this would throw.
    return weak_from_this().lock();
}

void ShapeBasic::dispatchShapeEvent(const std::string& type, bool quickDraw)
{
    // Spares building the event when nobody listens for this type.
    if (!isHeard(type))
        return;
    auto event = std::make_shared<ShapeEvent>(type);
    event->shape = self();
    event->quickDraw = quickDraw;
    dispatchEvent(event);
}

std::string ShapeBasic::shapeName() const
{
    // A name that was set to empty text is still returned; the id steps in only when no name is
    // set.
    return m_shapeName ? *m_shapeName : id();
}

void ShapeBasic::setIsHorizontalFlip(bool value)
{
    m_isHorizontalFlip = value;
    // The flag must be written first, since transformData() reads it; updateShape then turns it
    // into a scale of -1 or 1.
    updateShape(transformData());
}

void ShapeBasic::setIsVerticalFlip(bool value)
{
    m_isVerticalFlip = value;
    updateShape(transformData());
}

void ShapeBasic::setIsVisible(bool value)
{
    m_isVisible = value;
    dispatchShapeEvent(value ? ShapeEvent::SHAPE_VISIBLE : ShapeEvent::SHAPE_INVISIBLE);
}

void ShapeBasic::setTabIndex(int32_t value)
{
    m_tabIndex = value;
    if (!isHeard(ShapeEvent::SHAPE_UPDATED))
        return;
    // Built by hand because it carries two flags that dispatchShapeEvent does not set.
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    event->shape = self();
    event->shouldUpdateTabIndex = true;
    event->updateShapeCanvasContent = updatesCanvasContent();
    dispatchEvent(event);
}

void ShapeBasic::setRotation(double value)
{
    m_rotation = value;
    m_rotateTransform->setPivotAtCentre(true);
    m_rotateTransform->setAngle(value);
}

void ShapeBasic::setIsInBackground(bool value)
{
    if (value == m_isInBackground)
        return;
    m_isInBackground = value;
    const std::string& type = value ? MOVE_TO_BACKGROUND : MOVE_TO_FOREGROUND;
    if (isHeard(type))
        dispatchEvent(type);
}

void ShapeBasic::drag(Point&)
{
    dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED);
}

void ShapeBasic::setEffects(const std::vector<int32_t>& value)
{
    // The "no effects" list is stored as an absent value, so that state has a single form.
    if (value == NO_EFFECTS)
        m_effects.reset();
    else
        m_effects = value;
    dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED);
}

void ShapeBasic::indent(int32_t dx, int32_t dy)
{
    setX(x() + dx);
    setY(y() + dy);
}

void ShapeBasic::moveTo(double newX, double newY)
{
    // Not-a-number leaves an axis alone: moveTo(NaN, 20) changes only y.
    if (!std::isnan(newX))
        setX(newX);
    if (!std::isnan(newY))
        setY(newY);
}

std::shared_ptr<IShape> ShapeBasic::clone(const std::shared_ptr<ShapeBasic>& target)
{
    // This class makes no object itself; a kind passes in its own, as ShapeBackground::clone does.
    if (!target)
        return nullptr;
    target->setIsHorizontalFlip(m_isHorizontalFlip);
    target->setIsVerticalFlip(m_isVerticalFlip);
    // Written straight to the field, without going through the lock setter.
    target->m_isLocked = m_isLocked;
    target->setIsVisible(m_isVisible);
    target->setOpacity(m_opacity);
    target->setRotation(m_rotation);
    target->setTransformOptions(m_transformOptions);
    target->setIsInBackground(m_isInBackground);
    target->m_orgWidth = m_orgWidth;
    target->m_orgHeight = m_orgHeight;
    target->setEditPermission(m_editPermission);
    // Must come before the actions are copied, because they may be pointed at the target's new
    // interaction.
    if (m_interaction)
        target->setInteraction(m_interaction->clone());

    auto* ownInteraction = asDispatcher(m_interaction);
    Actions copies;
    for (const auto& action : m_actions) {
        auto copy = action ? action->clone() : nullptr;
        if (!copy)
            continue;
        // An action aimed at this shape's own interaction is turned to the copy's; otherwise the
        // copy's action would drive the original's interaction.
        if (ownInteraction && copy->target().get() == ownInteraction)
            copy->setTarget(target->m_interaction);
        copies.push_back(copy);
    }
    // Copies are appended to what the target already holds: 2 actions there and 3 here make 5, and
    // cloning twice into one target adds them twice.
    auto actions = target->actions();
    actions.insert(actions.end(), copies.begin(), copies.end());
    target->setActions(std::move(actions));
    return target;
}

TransformTool::TransformDataPtr ShapeBasic::transformData()
{
    auto tl = std::make_shared<ControlPoint>(x(), y());
    // The box is passed as two corners: x 10, y 20, width 100 and height 50 give (10, 20) and
    // (110, 70).
    auto br = std::make_shared<ControlPoint>(x() + width(), y() + height());
    return std::make_shared<RectangularTransformData>(
        tl, br, m_transformOptions, m_rotation, m_isHorizontalFlip, m_isVerticalFlip);
}

void ShapeBasic::setTransformData(const TransformTool::TransformDataPtr& data)
{
    // With the transform tool hidden, the data is ignored and no event is sent; with it shown,
    // null data changes nothing but still sends the event.
    if (!m_showTransformTool)
        return;
    if (data)
        updateShape(data);
    dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED);
}

TransformTool::TransformDataPtr ShapeBasic::unflippedTransformData()
{
    // The same box and rotation, with the flips left out.
    return std::make_shared<RectangularTransformData>(std::make_shared<ControlPoint>(x(), y()),
        std::make_shared<ControlPoint>(x() + width(), y() + height()), m_transformOptions, m_rotation);
}

void ShapeBasic::applyBoxTransformData(const TransformTool::TransformDataPtr& data)
{
    // Unlike updateShape, this writes all four box values without comparing them, leaves the scale
    // alone and sends the event itself.
    m_transformData = data;
    if (auto box = std::dynamic_pointer_cast<RectangularTransformData>(data)) {
        const auto b = box->boundsCorrected();
        setX(b.x);
        setY(b.y);
        setWidth(b.width);
        setHeight(b.height);
        m_isHorizontalFlip = box->isFlippedHorizontally();
        m_isVerticalFlip = box->isFlippedVertically();
        // Rotation is taken over only if the options include the rotation bit.
        if (box->rotation != m_rotation
            && (m_transformOptions & TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION)) {
            // The stored angle and the drawn one differ under a vertical flip: a box rotation of
            // 30 is stored as 210 while the transform gets 30.
            m_rotation = box->rotation + (m_isVerticalFlip ? 180 : 0);
            m_rotateTransform->setPivotAtCentre(true);
            m_rotateTransform->setAngle(box->rotation);
        }
    }
    dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED);
}

void ShapeBasic::setVisibleUnless(bool value, bool hidden)
{
    const bool old = visible();
    if (value == old)
        return;
    // With value and hidden both true the geometry is given false; if visible() then reads false,
    // listeners are still told of a change to true.
    Geometry::setVisible(value && !hidden);
    // The geometry told its listeners when its own visibility changed to the value written.
    if (visible() != value)
        notifyPropertyChange(VISIBLE, old, value);
}

void ShapeBasic::updateShapeFromTransformData(const TransformTool::TransformDataPtr& data, bool quickDraw)
{
    if (!m_showTransformTool)
        return;
    if (data)
        updateShape(data);
    // Differs from setTransformData only in passing the quick-draw flag on.
    dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED, quickDraw);
}

void ShapeBasic::updateShape(const TransformTool::TransformDataPtr& data)
{
    // Sends no shape event itself, which is left to the callers. Data that is not rectangular is
    // remembered but changes nothing else.
    m_transformData = data;
    auto box = std::dynamic_pointer_cast<RectangularTransformData>(data);
    if (!box)
        return;
    const auto b = box->boundsCorrected();
    // Values that already match are not written again, so a flip that keeps the box does not run
    // the position and size setters.
    if (b.x != x())
        setX(b.x);
    if (b.y != y())
        setY(b.y);
    if (b.width != width())
        setWidth(b.width);
    if (b.height != height())
        setHeight(b.height);
    // The fields are written directly because the flip setters call this method and would recurse
    // without end.
    m_isHorizontalFlip = box->isFlippedHorizontally();
    m_isVerticalFlip = box->isFlippedVertically();
    if (box->rotation != m_rotation) {
        m_rotation = box->rotation;
        m_rotateTransform->setAngle(m_rotation);
    }
    m_rotateTransform->setScaleX(m_isHorizontalFlip ? -1 : 1);
    m_rotateTransform->setScaleY(m_isVerticalFlip ? -1 : 1);
}

std::shared_ptr<TransformTool::Types::TransformToolBase> ShapeBasic::transformTool()
{
    if (!m_transformTool) {
        m_transformTool = std::make_shared<TransformTool::Types::RectangularTransformTool>();
        // The aspect ratio is set once, when the tool is first made, whereas its visibility is
        // refreshed on each call.
        m_transformTool->setOriginalAspectRatio(originalAspectRatio());
    }
    m_transformTool->setShowTransformTool(m_showTransformTool);
    return m_transformTool;
}

void ShapeBasic::setInteraction(const std::shared_ptr<interactions::IInteraction>& value)
{
    if (value == m_interaction)
        return;
    m_shapeDecorator.reset();
    // Must run before the pointer is replaced, or the old interaction would keep this shape as a
    // listener.
    removeInteractionListeners(asDispatcher(m_interaction));
    m_interaction = value;
    if (m_interaction) {
        m_interaction->setIdentifier(uid());
        m_shapeDecorator = m_interaction->createDecorator(*this);
        // Updates are listened to only if the interaction made a decorator.
        if (m_shapeDecorator)
            addInteractionListeners(asDispatcher(m_interaction));
    }
    // Also sent when the interaction is cleared, but not when the same one is set again.
    auto event = std::make_shared<InteractionEvent>(InteractionEvent::INTERACTION_UPDATED);
    event->kind = InteractionEvent::INTERACTION_RESET;
    dispatchEvent(event);
}

void ShapeBasic::setPlayerInteraction(const std::shared_ptr<interactions::IPlayerInteraction>& value)
{
    m_shapeDecorator.reset();
    removeInteractionListeners(asDispatcher(m_playerInteraction));
    // Clearing the player interaction brings back the decorator of the ordinary interaction, if
    // there is one.
    if (!value && m_interaction)
        m_shapeDecorator = m_interaction->createDecorator(*this);
    m_playerInteraction = value;
    if (m_playerInteraction)
        m_shapeDecorator = m_playerInteraction->createDecorator(*this);
    addInteractionListeners(asDispatcher(m_playerInteraction));
    dispatchEvent(std::make_shared<InteractionEvent>(InteractionEvent::INTERACTION_UPDATED));
}

void ShapeBasic::onInteractionChanged(platform::core::Event& event)
{
    // Sends a copy, since the received event is still in the middle of the interaction's own
    // dispatch.
    dispatchEvent(event.clone());
}

void ShapeBasic::addInteractionListeners(platform::core::IEventDispatcher* source)
{
    if (source)
        source->addEventListener(InteractionEvent::INTERACTION_UPDATED, this, &ShapeBasic::onInteractionChanged);
}

void ShapeBasic::removeInteractionListeners(platform::core::IEventDispatcher* source)
{
    if (source)
        source->removeEventListener(InteractionEvent::INTERACTION_UPDATED, this, &ShapeBasic::onInteractionChanged);
}

void ShapeBasic::setViewTransform(const std::shared_ptr<platform::display::DisplayObject>& view)
{
    // Held weakly, so the shape does not keep its view alive; the later methods lock it before
    // use. The matrix is a snapshot taken now.
    m_viewTransform = view;
    if (view)
        m_matrix = view->matrix();
    else
        m_matrix.reset();
}

void ShapeBasic::setMatrix(const platform::display::geom::Matrix& value)
{
    m_matrix = value;
    // Angles restart from the new matrix: after setXRotation(30) and setMatrix, setXRotation(10)
    // appends 10, not -20.
    m_xRotation = m_yRotation = 0;
    m_lastXRotation = m_lastYRotation = 0;
    if (auto view = m_viewTransform.lock())
        view->setMatrix(value);
}

void ShapeBasic::setXRotation(double value)
{
    m_xRotation = value;
    if (auto view = m_viewTransform.lock()) {
        auto matrix = view->matrix3D().value_or(platform::display::geom::Matrix3D());
        // Only the difference is appended, as the view's matrix already holds the earlier turn:
        // going from 30 to 45 appends 15. The pivot is the vertical middle, 45 for y 20 and height
        // 50; its x does not matter, because the axis runs along x.
        matrix.appendRotation(value - m_lastXRotation, {1, 0, 0}, {0, y() + height() / 2, 0});
        view->setMatrix3D(matrix);
    }
    m_lastXRotation = value;
}

void ShapeBasic::setYRotation(double value)
{
    m_yRotation = value;
    if (auto view = m_viewTransform.lock()) {
        auto matrix = view->matrix3D().value_or(platform::display::geom::Matrix3D());
        // Turns about the centre of the box: x 10 and width 100 put the pivot at x 60.
        matrix.appendRotation(value - m_lastYRotation, {0, 1, 0}, {x() + width() / 2, y() + height() / 2, 0});
        view->setMatrix3D(matrix);
    }
    m_lastYRotation = value;
}

}  // namespace riaFramework::data
