#include "TransformTool/Handles/TransformHandle.h"

#include "TransformTool/Events/TransformEvent.h"
#include "TransformTool/HandleShapeType.h"
#include "TransformTool/Types/FreeTransformTool.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/StyleManager.h"

#include <algorithm>
#include <cmath>

namespace TransformTool::Handles {

using Events::MoveEventProxy;
using Events::TransformEvent;
using platform::display::PointerEvent;

TransformHandle::TransformHandle(const ControlPointPtr& point) : m_controlPoint(point)
{
    setWidth(point->shapeSize);
    setHeight(point->shapeSize);
    addEventListener(PointerEvent::POINTER_DOWN, this, &TransformHandle::onPointerDown);
    readStyles();
}

TransformHandle::~TransformHandle()
{
    stopListeningToStage();
}

void TransformHandle::setControlPoint(const ControlPointPtr& point)
{
    m_controlPoint = point;
    invalidateDisplayList();
}

void TransformHandle::readStyles()
{
    auto style = platform::ui::StyleManager::instance().getStyleDeclaration(STYLE_NAME);
    if (!style)
        return;
    m_upSource = style->getStyle(m_controlPoint->type + "_up").classFactory();
    m_touchSource = style->getStyle(m_controlPoint->type + "_touch").classFactory();
    if (!m_upSource)
        return;
    m_image = std::make_shared<platform::ui::Image>();
    m_image->setSmooth(true);
    m_image->setWidth(IMAGE_SIZE);
    m_image->setHeight(IMAGE_SIZE);
    m_image->setSource(m_upSource);
    addChild(m_image);
}

void TransformHandle::updateDisplayList(double w, double h)
{
    const double half = w / 2;
    auto& g = graphics();
    g.clear();
    m_hitShape = HitShape::NONE;
    m_hitFilled = !m_controlPoint->shapeFillColors.empty();
    if (m_image) {
        m_center = platform::display::geom::Point(half, half);
        m_image->move((w - IMAGE_SIZE) / 2, (h - IMAGE_SIZE) / 2);
        return;
    }
    const auto& point = *m_controlPoint;
    g.lineStyle(1, point.shapeBorderColor);
    const auto& colors = point.shapeFillColors;
    if (colors.size() == 1) {
        g.beginFill(colors.front());
    } else if (colors.size() >= 2) {
        const double step = std::floor(255.0 / static_cast<double>(colors.size() - 1));
        std::vector<double> alphas(colors.size(), 1.0);
        std::vector<double> ratios;
        for (std::size_t k = 0; k < colors.size(); ++k)
            ratios.push_back(static_cast<double>(k) * step);
        platform::display::geom::Matrix box;
        box.createGradientBox(w, h, M_PI / 2);
        g.beginGradientFill("linear", colors, alphas, ratios, box);
    }
    m_center.reset();
    if (point.shapeType == HandleShapeType::CIRCLE) {
        m_center = platform::display::geom::Point(half, half);
        m_hitShape = HitShape::CIRCLE;
        g.drawCircle(half, half, half);
    } else if (point.shapeType == HandleShapeType::RECTANGLE) {
        m_hitShape = HitShape::RECTANGLE;
        g.drawRect(0, 0, w, h);
    } else if (point.shapeType == HandleShapeType::RHOMBUS) {
        m_hitShape = HitShape::RHOMBUS;
        g.moveTo(half, 0);
        g.lineTo(w, h / 2);
        g.lineTo(half, h);
        g.lineTo(0, h / 2);
        g.lineTo(half, 0);
    }
    if (!colors.empty())
        g.endFill();
}

bool TransformHandle::hitTestContent(double x, double y) const
{
    constexpr double LINE = 0.5;  // half the outline
    const double w = width(), h = height();
    if (m_hitShape == HitShape::NONE || x < -LINE || y < -LINE || x > w + LINE || y > h + LINE)
        return false;
    const double halfW = w / 2, halfH = h / 2;
    // Distance outside the shape's border, roughly in pixels (negative inside).
    double outside;
    if (m_hitShape == HitShape::CIRCLE) {
        outside = std::hypot(x - halfW, y - halfW) - halfW;
    } else if (m_hitShape == HitShape::RECTANGLE) {
        outside = std::max(std::max(-x, x - w), std::max(-y, y - h));
    } else {
        if (halfW <= 0 || halfH <= 0)
            return false;
        const double d = std::abs(x - halfW) / halfW + std::abs(y - halfH) / halfH - 1;
        outside = d * std::min(halfW, halfH) / std::sqrt(2.0);
    }
    return m_hitFilled ? outside <= LINE : std::abs(outside) <= LINE;
}

void TransformHandle::send(const std::string& type, const Events::MoveEventProxyPtr& sample, bool withPosition)
{
    auto event = std::make_shared<TransformEvent>(type, m_controlPoint);
    event->moveEventProxy = sample;
    event->controlFlags = TransformEvent::flagsOf(*sample);
    if (withPosition) {
        event->dX = sample->stageX - m_pressX;
        event->dY = sample->stageY - m_pressY;
        const platform::display::geom::Point stagePoint(sample->stageX, sample->stageY);
        const auto local = parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
        event->x = local.x;
        event->y = local.y;
    }
    dispatchEvent(event);
}

void TransformHandle::handleInteractionBegin(const Events::MoveEventProxyPtr& sample)
{
    m_pressX = sample->stageX;
    m_pressY = sample->stageY;
    send(TransformEvent::ON_INTERACTION_START, sample, false);
}

void TransformHandle::handleInteraction(const Events::MoveEventProxyPtr& sample)
{
    send(TransformEvent::ON_INTERACTION, sample, true);
}

void TransformHandle::handleInteractionEnd(const Events::MoveEventProxyPtr& sample)
{
    send(TransformEvent::ON_INTERACTION_END, sample, true);
}

void TransformHandle::setSnapToGridWhenIsCreated(bool value)
{
    m_snapToGridWhenIsCreated = value;
    if (!value)
        return;
    if (stage())
        listenToStage(stage());
    else
        addEventListener(DisplayObject::ENTERED_STAGE, this, &TransformHandle::onEnteredStage);
}

void TransformHandle::onEnteredStage(platform::core::Event&)
{
    removeEventListener(DisplayObject::ENTERED_STAGE, this, &TransformHandle::onEnteredStage);
    if (stage())
        listenToStage(stage());
}

void TransformHandle::listenToStage(platform::display::Stage* stage)
{
    stopListeningToStage();
    m_stage = stage->shared_from_this();
    stage->addEventListener(PointerEvent::POINTER_MOVE, this, &TransformHandle::onStageMove);
    stage->addEventListener(PointerEvent::POINTER_UP, this, &TransformHandle::onStageUp);
}

void TransformHandle::stopListeningToStage()
{
    if (auto stage = m_stage.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &TransformHandle::onStageMove);
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &TransformHandle::onStageUp);
    }
    m_stage.reset();
}

void TransformHandle::onPointerDown(platform::core::Event& event)
{
    if (m_image && m_touchSource)
        m_image->setSource(m_touchSource);
    handleInteractionBegin(MoveEventProxy::createFromDescriptor(static_cast<PointerEvent&>(event)));
    if (stage())
        listenToStage(stage());
}

void TransformHandle::onStageMove(platform::core::Event& event)
{
    if (std::isnan(m_pressX))
        return;  // only waiting for the release after creation
    if (!stage()) {
        stopListeningToStage();
        return;
    }
    handleInteraction(MoveEventProxy::createFromDescriptor(static_cast<PointerEvent&>(event)));
}

void TransformHandle::onStageUp(platform::core::Event& event)
{
    if (m_image && m_upSource)
        m_image->setSource(m_upSource);
    if (!stage()) {
        stopListeningToStage();
        return;
    }
    auto sample = MoveEventProxy::createFromDescriptor(static_cast<PointerEvent&>(event));
    stopListeningToStage();
    if (std::isnan(m_pressX)) {
        if (dynamic_cast<Types::FreeTransformTool*>(parent()))
            send(TransformEvent::ON_INTERACTION_END, sample, true);
        return;
    }
    handleInteractionEnd(sample);
}

void TransformHandle::drawFocus(bool isFocused)
{
    FocusableComponent::drawFocus(isFocused);
    if (isFocused)
        return;
    if (auto* manager = platform::ui::FocusManager::getFocusManager(this))
        if (manager->focusIndicator())
            manager->focusIndicator()->setRotation(0);
}

}  // namespace TransformTool::Handles
