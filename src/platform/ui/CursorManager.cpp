#include "platform/ui/CursorManager.h"

#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {

CursorManager& CursorManager::instance()
{
    static CursorManager manager;
    return manager;
}

CursorManager::CursorManager() : m_layer(std::make_shared<display::Sprite>())
{
    m_layer->setName("cursorLayer");
    m_layer->setMouseEnabled(false);
    m_layer->setMouseChildren(false);
}

void CursorManager::setStage(const std::shared_ptr<display::Stage>& stage)
{
    if (auto old = m_stage.lock()) {
        old->removeEventListener(display::PointerEvent::POINTER_MOVE, m_moveListener, true);
        old->removeEventListener(display::PointerEvent::POINTER_MOVE, m_stageMoveListener);
        if (m_layer->parent() == old.get())
            old->removeChild(m_layer.get());
        old->setSystemCursorVisible(true);
    }
    m_stage = stage;
    if (stage) {
        m_moveListener = stage->addEventListener(
            display::PointerEvent::POINTER_MOVE, [this](core::Event& e) { onPointerMove(e); }, true);
        m_stageMoveListener = stage->addEventListener(display::PointerEvent::POINTER_MOVE, [this](core::Event& e) {
            if (e.eventPhase() == core::Event::AT_TARGET)
                onPointerMove(e);
        });
    }
    update();
}

void CursorManager::setHost(std::function<void(bool)> host)
{
    m_host = std::move(host);
    m_hostState = false;
    update();
}

int CursorManager::setCursor(
    const std::shared_ptr<ClassFactory>& cursorClass, int priority, double xOffset, double yOffset)
{
    priority = std::clamp(priority, CursorManagerPriority::HIGH, CursorManagerPriority::LOW);
    const int id = m_nextID++;
    auto at = std::find_if(m_cursors.begin(), m_cursors.end(), [&](const Cursor& c) { return c.priority >= priority; });
    m_cursors.insert(at, Cursor{id, priority, xOffset, yOffset, cursorClass});
    update();
    return id;
}

void CursorManager::removeCursor(int cursorID)
{
    const auto before = m_cursors.size();
    std::erase_if(m_cursors, [&](const Cursor& c) { return c.id == cursorID; });
    std::erase(m_busyIDs, cursorID);
    if (m_cursors.size() != before)
        update();
}

void CursorManager::removeAllCursors()
{
    m_cursors.clear();
    m_busyIDs.clear();
    update();
}

int CursorManager::currentCursorID() const
{
    return m_cursors.empty() ? NO_CURSOR : m_cursors.front().id;
}

double CursorManager::currentCursorXOffset() const
{
    return m_cursors.empty() ? 0 : m_cursors.front().xOffset;
}

double CursorManager::currentCursorYOffset() const
{
    return m_cursors.empty() ? 0 : m_cursors.front().yOffset;
}

std::shared_ptr<display::DisplayObject> CursorManager::currentCursor() const
{
    return m_shown;
}

void CursorManager::setBusyCursor()
{
    m_busyIDs.push_back(setCursor(busyCursorClass(), CursorManagerPriority::LOW));
}

void CursorManager::removeBusyCursor()
{
    if (m_busyIDs.empty())
        return;
    const int id = m_busyIDs.back();
    removeCursor(id);
}

std::shared_ptr<ClassFactory> CursorManager::busyCursorClass()
{
    if (auto global = StyleManager::instance().getStyleDeclaration(StyleManager::GLOBAL)) {
        const StyleValue styled = global->getStyle(BUSY_CURSOR_STYLE);
        if (styled.classFactory())
            return styled.classFactory();
    }
    // A ring of twelve dots fading round, centred on the pointer.
    static const auto drawn = std::make_shared<ClassFactory>("BusyCursor", [] {
        auto shape = std::make_shared<display::Shape>();
        auto& g = shape->graphics();
        for (int i = 0; i < 12; ++i) {
            const double angle = i * std::numbers::pi / 6;
            g.beginFill(0x333333, 0.25 + 0.75 * i / 11.0);
            g.drawCircle(8 * std::cos(angle), 8 * std::sin(angle), 2);
            g.endFill();
        }
        return std::static_pointer_cast<display::DisplayObject>(shape);
    });
    return drawn;
}

void CursorManager::update()
{
    const int top = currentCursorID();
    if (top != m_shownID) {
        if (m_shown && m_shown->parent())
            m_layer->removeChild(m_shown.get());
        m_shown.reset();
        m_shownID = top;
        if (top != NO_CURSOR && m_cursors.front().factory) {
            m_shown = m_cursors.front().factory->newInstance();
            if (m_shown) {
                m_shown->setX(m_cursors.front().xOffset);
                m_shown->setY(m_cursors.front().yOffset);
                m_layer->addChild(m_shown);
            }
        }
    }
    auto stage = m_stage.lock();
    if (stage) {
        if (m_shown) {
            if (m_layer->parent() != stage.get() || stage->getChildIndex(m_layer.get()) != stage->numChildren() - 1)
                stage->addChild(m_layer);
            placeAtPointer();
        } else if (m_layer->parent() == stage.get()) {
            stage->removeChild(m_layer.get());
        }
    }
    const bool custom = m_shown != nullptr && stage != nullptr;
    if (stage)
        stage->setSystemCursorVisible(!custom);
    if (m_host && custom != m_hostState) {
        m_hostState = custom;
        m_host(custom);
    }
}

void CursorManager::placeAtPointer()
{
    auto stage = m_stage.lock();
    if (!stage)
        return;
    const display::geom::Point p = stage->pointerPosition();
    m_layer->setX(p.x);
    m_layer->setY(p.y);
}

void CursorManager::onPointerMove(core::Event&)
{
    if (!m_shown)
        return;
    placeAtPointer();
    // Keep the cursor above popups and drag pictures added since.
    auto stage = m_stage.lock();
    if (stage && stage->getChildIndex(m_layer.get()) != stage->numChildren() - 1)
        stage->addChild(m_layer);
}

void CursorManager::reset()
{
    m_cursors.clear();
    m_busyIDs.clear();
    update();
    setStage(nullptr);
    m_host = nullptr;
    m_hostState = false;
    m_nextID = 1;
}

}  // namespace platform::ui
