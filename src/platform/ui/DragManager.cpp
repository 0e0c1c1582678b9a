#include "platform/ui/DragManager.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/DragEvent.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

uint32_t modifiersOf(const display::PointerEvent& event)
{
    return (event.shiftKey() ? runtime::KeyboardEvent::SHIFT : 0u)
        | (event.ctrlKey() ? runtime::KeyboardEvent::CONTROL : 0u) | (event.altKey() ? runtime::KeyboardEvent::ALT : 0u);
}

// A picture of `image` as drawn in its own space, placed at its bounds' corner; empty when nothing is
// drawn or its pixels may not be read.
std::shared_ptr<display::Bitmap> snapshot(const display::DisplayObject& image)
{
    const display::geom::Rectangle bounds = image.getBounds(&image);
    if (!(bounds.width > 0) || !(bounds.height > 0))
        return nullptr;
    const int width = std::min(DragManager::MAX_PROXY_SIDE, static_cast<int>(std::ceil(bounds.width)));
    const int64_t maxHeight = display::BitmapData::MAX_PIXELS / width;
    const int height = static_cast<int>(std::min<int64_t>({int64_t{display::BitmapData::MAX_SIDE}, maxHeight,
        static_cast<int64_t>(std::ceil(bounds.height))}));
    auto pixels = display::BitmapData::create(width, height, true, 0);
    if (!pixels)
        return nullptr;
    try {
        pixels->draw(image, display::geom::Matrix(1, 0, 0, 1, -bounds.x, -bounds.y));
    } catch (const Error&) {
        return nullptr;
    }
    auto bitmap = std::make_shared<display::Bitmap>(pixels);
    bitmap->setX(bounds.x);
    bitmap->setY(bounds.y);
    return bitmap;
}

}  // namespace

DragManager& DragManager::instance()
{
    static DragManager manager;
    return manager;
}

void DragManager::doDrag(const std::shared_ptr<display::InteractiveObject>& initiator,
    const std::shared_ptr<DragSource>& dragSource, const display::PointerEvent& pointerEvent,
    const std::shared_ptr<display::DisplayObject>& dragImage, double xOffset, double yOffset, double imageAlpha,
    bool allowMove)
{
    display::Stage* stage = initiator ? initiator->stage() : nullptr;
    if (!stage)
        throw Error("doDrag: the initiator is not on a stage");
    if (m_active)
        cancelDrag();

    m_active = true;
    m_allowMove = allowMove;
    m_initiator = initiator;
    m_source = dragSource ? dragSource : std::make_shared<DragSource>();
    m_stage = std::static_pointer_cast<display::Stage>(stage->shared_from_this());
    m_dropTarget.reset();
    m_lastTarget.reset();
    m_feedback = NONE;
    m_modifiers = modifiersOf(pointerEvent);

    const display::DisplayObject& image = dragImage ? *dragImage : *initiator;
    display::geom::Point origin;
    if (image.stage() == stage)
        origin = image.localToGlobal({xOffset, yOffset});
    else
        origin = initiator->localToGlobal({image.x() + xOffset, image.y() + yOffset});
    m_proxy = std::make_shared<display::Sprite>();
    m_proxy->setName("dragProxy");
    m_proxy->setMouseEnabled(false);
    m_proxy->setMouseChildren(false);
    m_proxy->setAlpha(imageAlpha);
    if (auto picture = snapshot(image))
        m_proxy->addChild(picture);
    m_proxy->setX(origin.x);
    m_proxy->setY(origin.y);
    stage->addChild(m_proxy);

    double x = pointerEvent.stageX();
    double y = pointerEvent.stageY();
    if (std::isnan(x) || std::isnan(y)) {
        x = stage->pointerPosition().x;
        y = stage->pointerPosition().y;
    }
    m_pointerX = x;
    m_pointerY = y;
    m_proxyDX = origin.x - x;
    m_proxyDY = origin.y - y;

    const auto move = [this](display::PointerEvent& e) { onPointerMove(e); };
    const auto up = [this](display::PointerEvent& e) { onPointerUp(e); };
    m_moveListener = stage->addEventListener(display::PointerEvent::POINTER_MOVE, move, true);
    m_upListener = stage->addEventListener(display::PointerEvent::POINTER_UP, up, true);
    m_stageMoveListener = stage->addEventListener(display::PointerEvent::POINTER_MOVE, [this](display::PointerEvent& e) {
        if (e.eventPhase() == core::Event::AT_TARGET)
            onPointerMove(e);
    });
    m_stageUpListener = stage->addEventListener(display::PointerEvent::POINTER_UP, [this](display::PointerEvent& e) {
        if (e.eventPhase() == core::Event::AT_TARGET)
            onPointerUp(e);
    });
    track(x, y, m_modifiers);
}

void DragManager::acceptDragDrop(core::IEventDispatcher* target)
{
    auto* object = dynamic_cast<display::InteractiveObject*>(target);
    if (!object)
        return;
    acceptDragDrop(std::static_pointer_cast<display::InteractiveObject>(object->shared_from_this()));
}

void DragManager::acceptDragDrop(const std::shared_ptr<display::InteractiveObject>& target)
{
    if (!m_active || !target)
        return;
    m_dropTarget = target;
    if (m_feedback == NONE)
        defaultFeedback(m_modifiers);
}

void DragManager::defaultFeedback(uint32_t modifiers)
{
    m_feedback = (modifiers & runtime::KeyboardEvent::CONTROL) || !m_allowMove ? COPY : MOVE;
}

void DragManager::showFeedback(const std::string& action)
{
    if (action != MOVE && action != COPY && action != LINK && action != NONE)
        throw Error("showFeedback: unknown action \"" + action + "\"");
    m_feedback = action == MOVE && !m_allowMove ? COPY : action;
}

std::shared_ptr<DragEvent> DragManager::makeEvent(const std::string& type, const display::InteractiveObject& target,
    double stageX, double stageY, uint32_t modifiers) const
{
    auto event = DragEvent::make(type);
    const display::geom::Point local = target.globalToLocal({stageX, stageY});
    event->setLocal(local.x, local.y);
    event->setStagePosition(stageX, stageY);
    event->setModifiers(modifiers);
    event->setAction(m_feedback);
    event->setDragInitiator(m_initiator.lock());
    event->setDragSource(m_source);
    return event;
}

void DragManager::onPointerMove(display::PointerEvent& event)
{
    if (!m_active)
        return;
    const double x = event.stageX(), y = event.stageY();
    m_proxy->setX(x + m_proxyDX);
    m_proxy->setY(y + m_proxyDY);
    track(x, y, modifiersOf(event));
}

void DragManager::onPointerUp(display::PointerEvent& event)
{
    if (!m_active)
        return;
    const uint32_t modifiers = modifiersOf(event);
    track(event.stageX(), event.stageY(), modifiers);
    if (m_active)
        finish(true, event.stageX(), event.stageY(), modifiers);
}

void DragManager::track(double x, double y, uint32_t modifiers)
{
    auto stage = m_stage.lock();
    if (!stage) {
        detach();
        return;
    }
    m_pointerX = x;
    m_pointerY = y;
    m_modifiers = modifiers;
    const bool inside = x >= 0 && y >= 0 && x < stage->stageWidth() && y < stage->stageHeight();
    std::shared_ptr<display::InteractiveObject> target =
        inside ? stage->objectUnderPoint(x, y) : std::static_pointer_cast<display::InteractiveObject>(stage);
    if (target != m_lastTarget.lock()) {
        m_lastTarget = target;
        auto previous = m_dropTarget.lock();
        m_dropTarget.reset();
        m_feedback = NONE;
        target->dispatchEvent(makeEvent(DragEvent::DRAG_ENTER, *target, x, y, modifiers));
        if (!m_active)
            return;
        if (previous && previous != m_dropTarget.lock()) {
            previous->dispatchEvent(makeEvent(DragEvent::DRAG_LEAVE, *previous, x, y, modifiers));
            if (!m_active)
                return;
        }
    }
    if (auto accepted = m_dropTarget.lock())
        accepted->dispatchEvent(makeEvent(DragEvent::DRAG_OVER, *accepted, x, y, modifiers));
    else
        m_feedback = NONE;
}

void DragManager::finish(bool drop, double x, double y, uint32_t modifiers)
{
    auto initiator = m_initiator.lock();
    auto accepted = m_dropTarget.lock();
    std::string action = NONE;
    // Leave the manager idle before the last events, so that their listeners may start a new drag.
    detach();
    if (accepted) {
        if (drop && m_feedback != NONE) {
            action = m_feedback;
            accepted->dispatchEvent(makeEvent(DragEvent::DRAG_DROP, *accepted, x, y, modifiers));
        } else {
            accepted->dispatchEvent(makeEvent(DragEvent::DRAG_LEAVE, *accepted, x, y, modifiers));
        }
    }
    if (initiator) {
        auto end = makeEvent(DragEvent::DRAG_END, *initiator, x, y, modifiers);
        end->setAction(action);
        initiator->dispatchEvent(end);
    }
}

void DragManager::detach()
{
    if (auto stage = m_stage.lock()) {
        stage->removeEventListener(display::PointerEvent::POINTER_MOVE, m_moveListener, true);
        stage->removeEventListener(display::PointerEvent::POINTER_UP, m_upListener, true);
        stage->removeEventListener(display::PointerEvent::POINTER_MOVE, m_stageMoveListener);
        stage->removeEventListener(display::PointerEvent::POINTER_UP, m_stageUpListener);
    }
    if (m_proxy && m_proxy->parent())
        m_proxy->parent()->removeChild(m_proxy.get());
    m_proxy.reset();
    m_active = false;
    m_lastTarget.reset();
}

void DragManager::cancelDrag()
{
    if (m_active)
        finish(false, m_pointerX, m_pointerY, m_modifiers);
}

void DragManager::moveProxy(double stageX, double stageY)
{
    if (!m_proxy)
        return;
    m_proxy->setX(stageX);
    m_proxy->setY(stageY);
    m_proxyDX = stageX - m_pointerX;
    m_proxyDY = stageY - m_pointerY;
}

void DragManager::setProxyClip(const std::vector<display::geom::Rectangle>& stageRects)
{
    if (!m_proxy)
        return;
    if (stageRects.empty()) {
        m_proxy->setMask(nullptr);
        return;
    }
    // A mask off the display list lies in the proxy's parent space, the stage.
    auto mask = std::make_shared<display::Shape>();
    auto& g = mask->graphics();
    for (const auto& r : stageRects) {
        g.beginFill(0xFFFFFF);  // one fill each, so that overlaps stay inside
        g.drawRect(r.x, r.y, r.width, r.height);
        g.endFill();
    }
    m_proxy->setMask(mask);
}

void DragManager::setProxyVisible(bool visible)
{
    if (m_proxy)
        m_proxy->setVisible(visible);
}

}  // namespace platform::ui
