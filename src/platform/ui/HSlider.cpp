#include "platform/ui/HSlider.h"

#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/HSliderSkin.h"
#include "platform/ui/IDataRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::ui {

using display::PointerEvent;

HSlider::HSlider() = default;

HSlider::~HSlider()
{
    endDrag();
}

const std::shared_ptr<ClassFactory>& HSlider::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.HSliderSkin", [] { return std::make_shared<HSliderSkin>(); });
    return factory;
}

void HSlider::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, defaultSkinClass());
    SkinnableComponent::createChildren();
}

std::shared_ptr<Button> HSlider::thumb() const
{
    return m_thumb;
}

std::shared_ptr<Button> HSlider::track() const
{
    return m_track;
}

void HSlider::setMinimum(double value)
{
    m_minimum = value;
    m_maximum = std::max(m_maximum, m_minimum);
    commitValue(m_value, false);
}

void HSlider::setMaximum(double value)
{
    m_maximum = value;
    m_minimum = std::min(m_minimum, m_maximum);
    commitValue(m_value, false);
}

void HSlider::setSnapInterval(double value)
{
    m_snapInterval = std::isnan(value) ? 0 : value;
    commitValue(m_value, false);
}

void HSlider::setValue(double value)
{
    commitValue(value, false);
}

double HSlider::nearestValid(double value) const
{
    if (std::isnan(value))
        value = m_minimum;
    value = std::clamp(value, m_minimum, m_maximum);
    if (m_snapInterval > 0) {
        value = m_minimum + std::round((value - m_minimum) / m_snapInterval) * m_snapInterval;
        // Rounding away the binary noise of the interval's multiples.
        value = std::round(value * 1e9) / 1e9;
        if (value > m_maximum)
            value -= m_snapInterval;
    }
    return value;
}

void HSlider::commitValue(double value, bool byUser)
{
    value = nearestValid(value);
    if (value == m_value)
        return;
    m_value = value;
    updateSkinDisplayList();
    updateDataTip();
    if (byUser)
        dispatchEvent(CHANGE);
    dispatchEvent(VALUE_COMMITTED);
}

std::string HSlider::formatDataTip(double value) const
{
    if (m_formatFunction)
        return m_formatFunction(value);
    int decimals = 0;
    for (double step = m_snapInterval; decimals < 6 && step > 0 && std::abs(step - std::round(step)) > 1e-9;
         step *= 10)
        ++decimals;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::vector<SkinPartInfo> HSlider::skinParts() const
{
    return {{TRACK, false}, {THUMB, false}, {TRACK_HIGHLIGHT, false}};
}

void HSlider::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == THUMB) {
        m_thumb = std::dynamic_pointer_cast<Button>(instance);
        if (m_thumb)
            m_thumb->addEventListener(PointerEvent::POINTER_DOWN, this, &HSlider::onThumbDown);
    } else if (partName == TRACK) {
        m_track = std::dynamic_pointer_cast<Button>(instance);
        if (m_track)
            m_track->addEventListener(PointerEvent::POINTER_DOWN, this, &HSlider::onTrackDown);
    } else if (partName == TRACK_HIGHLIGHT) {
        m_highlight = std::dynamic_pointer_cast<UIComponent>(instance);
        if (m_highlight)
            m_highlight->setMouseEnabled(false);
    }
}

void HSlider::partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName == THUMB && m_thumb) {
        endDrag();
        m_thumb->removeEventListener(PointerEvent::POINTER_DOWN, this, &HSlider::onThumbDown);
        m_thumb.reset();
    } else if (partName == TRACK && m_track) {
        m_track->removeEventListener(PointerEvent::POINTER_DOWN, this, &HSlider::onTrackDown);
        m_track.reset();
    } else if (partName == TRACK_HIGHLIGHT) {
        m_highlight.reset();
    }
}

void HSlider::updateSkinDisplayList()
{
    if (!m_thumb || !m_track)
        return;
    const double range = m_maximum - m_minimum;
    const double travel = std::max(0.0, m_track->width() - m_thumb->width());
    const double fraction = range > 0 ? (m_value - m_minimum) / range : 0;
    // The thumb lives in the skin, as the track does.
    m_thumb->setX(std::round(m_track->x() + fraction * travel));
    if (m_highlight) {
        m_highlight->setX(m_track->x());
        m_highlight->setActualSize(
            std::max(0.0, m_thumb->x() + m_thumb->width() / 2 - m_track->x()), m_highlight->height());
    }
}

double HSlider::valueAtTrackX(double x) const
{
    const double travel = std::max(0.0, m_track->width() - m_thumb->width());
    if (travel <= 0)
        return m_minimum;
    return m_minimum + (x - m_thumb->width() / 2) / travel * (m_maximum - m_minimum);
}

void HSlider::onThumbDown(core::Event& event)
{
    auto& pointer = static_cast<PointerEvent&>(event);
    if (!enabled())
        return;
    const auto local = m_thumb->globalToLocal({pointer.stageX(), pointer.stageY()});
    startDrag(event, local.x);
    event.stopPropagation();
}

void HSlider::onTrackDown(core::Event& event)
{
    auto& pointer = static_cast<PointerEvent&>(event);
    if (!enabled() || !m_thumb)
        return;
    const auto local = m_track->globalToLocal({pointer.stageX(), pointer.stageY()});
    commitValue(valueAtTrackX(local.x), true);
    startDrag(event, m_thumb->width() / 2);
}

void HSlider::startDrag(core::Event&, double thumbOffset)
{
    endDrag();
    display::Stage* onStage = stage();
    if (!onStage)
        return;
    m_thumbOffset = thumbOffset;
    m_dragStage = std::static_pointer_cast<display::DisplayObject>(onStage->shared_from_this());
    onStage->addEventListener(PointerEvent::POINTER_MOVE, this, &HSlider::onStagePointerMove);
    onStage->addEventListener(PointerEvent::POINTER_UP, this, &HSlider::onStagePointerUp);
    auto* skinView = dynamic_cast<HSliderSkin*>(skin().get());
    if (skinView && skinView->dataTip() && !m_dataTip) {
        m_dataTip = skinView->dataTip()->newInstanceAs<UIComponent>();
        if (m_dataTip)
            skinView->addChild(m_dataTip);
    }
    updateDataTip();
}

void HSlider::onStagePointerMove(core::Event& event)
{
    auto& pointer = static_cast<PointerEvent&>(event);
    if (!m_track || !m_thumb)
        return;
    const auto local = m_track->globalToLocal({pointer.stageX(), pointer.stageY()});
    commitValue(valueAtTrackX(local.x - m_thumbOffset + m_thumb->width() / 2), true);
}

void HSlider::onStagePointerUp(core::Event&)
{
    endDrag();
}

void HSlider::endDrag()
{
    if (auto dragStage = m_dragStage.lock()) {
        dragStage->removeEventListener(PointerEvent::POINTER_MOVE, this, &HSlider::onStagePointerMove);
        dragStage->removeEventListener(PointerEvent::POINTER_UP, this, &HSlider::onStagePointerUp);
    }
    m_dragStage.reset();
    if (m_dataTip) {
        if (auto* holder = m_dataTip->parent())
            holder->removeChild(m_dataTip.get());
        m_dataTip.reset();
    }
}

void HSlider::updateDataTip()
{
    if (!m_dataTip || !m_thumb)
        return;
    if (auto* renderer = dynamic_cast<IDataRenderer*>(m_dataTip.get()))
        renderer->setData(formatDataTip(m_value));
    m_dataTip->validateNow();
    const double w = m_dataTip->getExplicitOrMeasuredWidth(), h = m_dataTip->getExplicitOrMeasuredHeight();
    m_dataTip->setActualSize(w, h);
    m_dataTip->move(std::round(m_thumb->x() + (m_thumb->width() - w) / 2), m_thumb->y() - h - 4);
}

}  // namespace platform::ui
