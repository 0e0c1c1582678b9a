/*
 * Draws a horizontal slider and turns presses and drags into a value between 0 and the maximum. A
 * press on the bar jumps to the pointer, while a press on the thumb starts a drag that is followed
 * through stage listeners until release. Both paths go through valueAtPointer() and setValue(),
 * which clamps and redraws, and then dispatch CHANGE. Value, in point and out point share one
 * scale, so drawing and tooltip placement use the same ratio to the maximum. updateDisplay()
 * stores the layout size that later redraws and pointer calculations rely on.
 */
#include "riaFramework/views/SpriteSlider.h"

#include "foundation/utils/StyleHelper.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ToolTipManager.h"
#include "riaFramework/views/InShapeStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace riaFramework::views {

using platform::display::PointerEvent;

std::shared_ptr<SpriteSlider> SpriteSlider::create()
{
    // Setup runs after construction because a virtual initialize() called from the base
    // constructor would not reach an override in a derived class.
    std::shared_ptr<SpriteSlider> slider(new SpriteSlider());
    slider->initialize();
    return slider;
}

SpriteSlider::~SpriteSlider()
{
    // The slider can be destroyed in the middle of a drag, so the stage listeners and the tooltip
    // are released here too.
    stopFollowing();
    removeToolTip();
}

void SpriteSlider::initialize()
{
    InShapeStyle style(
        foundation::utils::StyleHelper::getStyleDeclaration(platform::ui::StyleManager::instance(), *this));
    m_backgroundColor = style.number("backgroundColor", 0x000000);
    m_backgroundAlpha = style.number("backgroundAlpha", 0.6);
    m_paddingLeft = style.number("paddingLeft", 5);
    m_paddingRight = style.number("paddingRight", 5);
    m_trackColor = style.number("trackColor", 0x666666);
    m_activeTrackColor = style.number("activeTrackColor", 0x999999);
    m_trackAlpha = style.number("trackAlpha", 1);
    m_trackHeight = style.number("trackHeight", 3);
    m_thumbColor = style.number("thumbColor", 0xFFFFFF);
    m_thumbAlpha = style.number("thumbAlpha", 1);
    m_thumbRadius = style.number("thumbRadius", 4);
    m_toolTipDistance = style.number("toolTipDistance", -40);

    m_track = std::make_shared<platform::display::Sprite>();
    m_thumb = std::make_shared<platform::display::Sprite>();
    // The track is added first so that the thumb lies above it.
    addChild(m_track);
    addChild(m_thumb);
    addEventListener(PointerEvent::POINTER_DOWN, this, &SpriteSlider::onPress);
    m_thumb->addEventListener(PointerEvent::POINTER_DOWN, this, &SpriteSlider::onThumbPress);
}

void SpriteSlider::setMaximum(double value)
{
    // Stored without clamping the value or redrawing; the new scale shows at the next
    // updateDisplay().
    m_maximum = value;
    m_outPoint = value;
}

double SpriteSlider::clamp(double value) const
{
    // NaN would slip through the comparisons below, so it becomes 0. With a maximum of 10, 12
    // gives 10 and -3 gives 0; a negative maximum also gives 0.
    if (std::isnan(value))
        return 0;
    return std::max(0.0, std::min(value, m_maximum));
}

void SpriteSlider::setValue(double value)
{
    value = clamp(value);
    // Compared after clamping, so dragging on past an end of the track causes no further redraws.
    // No event is sent from here: the pointer handlers dispatch CHANGE themselves, and a value set
    // from code stays silent.
    if (value == m_value)
        return;
    m_value = value;
    redraw();
}

void SpriteSlider::setInPoint(double value)
{
    value = clamp(value);
    if (value == m_inPoint)
        return;
    m_inPoint = value;
    redraw();
}

void SpriteSlider::setOutPoint(double value)
{
    value = clamp(value);
    if (value == m_outPoint)
        return;
    m_outPoint = value;
    redraw();
}

void SpriteSlider::redraw()
{
    // The call is virtual, so a subclass repaints in its own way at the last size.
    updateDisplay(m_layoutWidth, m_layoutHeight);
}

void SpriteSlider::updateDisplay(double width, double height)
{
    m_layoutWidth = width;
    m_layoutHeight = height;
    const double inner = width - m_paddingLeft - m_paddingRight;
    auto& g = graphics();
    g.clear();
    g.beginFill(InShapeStyle::rgb(m_backgroundColor), m_backgroundAlpha);
    g.drawRect(0, 0, width, height);
    g.endFill();

    const double trackTop = height / 2 - m_trackHeight / 2;
    auto& t = m_track->graphics();
    t.clear();
    t.beginFill(InShapeStyle::rgb(m_trackColor), m_trackAlpha);
    t.drawRect(m_paddingLeft, trackTop, inner, m_trackHeight);
    t.endFill();
    // Points are scaled to the inner width, and a maximum of 0 puts them at the left end instead
    // of dividing by zero. With a width of 110, paddings of 5 and a maximum of 50, a point at 20
    // lies 20 / 50 * 100 = 40 into the track, at x 45.
    const double a0 = m_maximum > 0 ? m_inPoint / m_maximum * inner : 0;
    const double a1 = m_maximum > 0 ? m_outPoint / m_maximum * inner : 0;
    t.beginFill(InShapeStyle::rgb(m_activeTrackColor), m_trackAlpha);
    t.drawRect(m_paddingLeft + a0, trackTop, a1 - a0, m_trackHeight);
    t.endFill();

    const double position = m_maximum > 0 ? m_value / m_maximum * inner : 0;
    auto& h = m_thumb->graphics();
    h.clear();
    h.beginFill(InShapeStyle::rgb(m_thumbColor), m_thumbAlpha);
    h.drawCircle(m_paddingLeft + position, height / 2, m_thumbRadius);
    h.endFill();
}

double SpriteSlider::valueAtPointer() const
{
    const double inner = m_layoutWidth - m_paddingLeft - m_paddingRight;
    // Written as a negation so that a NaN width is caught along with zero and negative ones.
    if (!(inner > 0))
        return 0;
    // Inverse of the scaling in updateDisplay(): width 110, paddings 5, maximum 50 and pointer x
    // 55 give 50 * 50 / 100 = 25. Beyond the ends the result leaves the range, so callers pass it
    // through setValue().
    return m_maximum * (mouseX() - m_paddingLeft) / inner;
}

void SpriteSlider::onPress(platform::core::Event& event)
{
    event.stopImmediatePropagation();
    if (m_maximum <= 0)
        dispatchEvent(INITIALIZE_STREAM);
    // Read after the dispatch above, so a maximum that a listener sets during it already counts;
    // while the maximum is still 0 or less, the value becomes 0.
    setValue(valueAtPointer());
    dispatchEvent(CHANGE);
}

void SpriteSlider::onThumbPress(platform::core::Event& event)
{
    // Keeps the press from also reaching onPress(), which would move the value to the pointer at
    // once.
    event.stopImmediatePropagation();
    auto* stage = this->stage();
    if (!stage)
        return;
    // Ends a drag whose release never arrived before a new one begins.
    stopFollowing();
    m_followed = stage->shared_from_this();
    // Listening on the stage keeps the drag going when the pointer leaves the small thumb.
    stage->addEventListener(PointerEvent::POINTER_MOVE, this, &SpriteSlider::onStageMove);
    stage->addEventListener(PointerEvent::POINTER_UP, this, &SpriteSlider::onStageRelease);
    if (m_useToolTip) {
        removeToolTip();
        try {
            m_toolTip = platform::ui::ToolTipManager::instance().createToolTip(toolTipText(m_value), 0, 0, "", this);
        } catch (const std::exception&) {
            m_toolTip.reset();  // no stage to show it on
        }
        placeToolTip();
    }
}

void SpriteSlider::onStageMove(platform::core::Event&)
{
    setValue(valueAtPointer());
    placeToolTip();
    dispatchEvent(CHANGE);
}

void SpriteSlider::onStageRelease(platform::core::Event&)
{
    // The drag is fully ended before the last CHANGE, so its listeners find the final value and no
    // tooltip.
    stopFollowing();
    removeToolTip();
    setValue(valueAtPointer());
    dispatchEvent(CHANGE);
}

void SpriteSlider::stopFollowing()
{
    // The stage is held weakly; if it is already gone there is nothing to unregister from. Calling
    // this without a drag does nothing.
    if (auto stage = m_followed.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &SpriteSlider::onStageMove);
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &SpriteSlider::onStageRelease);
    }
    m_followed.reset();
}

void SpriteSlider::placeToolTip()
{
    if (!m_toolTip)
        return;
    // The text is set before the width is read, so that the centring below uses the width for the
    // present text.
    m_toolTip->setText(toolTipText(m_value));
    const double inner = m_layoutWidth - m_paddingLeft - m_paddingRight;
    const double centreX = m_paddingLeft + (m_maximum > 0 ? m_value / m_maximum * inner : 0);
    const auto centre = localToGlobal({centreX, m_layoutHeight / 2});
    m_toolTip->setX(centre.x - m_toolTip->width() / 2);
    // A negative distance lifts the tooltip above the slider's middle, by 40 with the default.
    m_toolTip->setY(centre.y + m_toolTipDistance);
}

void SpriteSlider::removeToolTip()
{
    if (!m_toolTip)
        return;
    platform::ui::ToolTipManager::instance().destroyToolTip(m_toolTip);
    m_toolTip.reset();
}

std::string SpriteSlider::toolTipText(double value)
{
    if (!std::isfinite(value))
        return "0.00";
    // Cut, not rounded, after MAX_DIGITS digits; a tiny nudge keeps 0.29 from reading 0.28.
    const double scale = std::pow(10.0, MAX_DIGITS);
    // 0.29 * 100 is slightly below 29 in binary floating point and would be cut to 28; the nudge
    // follows the sign so that negative values are cut towards zero in the same way.
    const double cut = std::trunc(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", MAX_DIGITS, cut);
    return text;
}

}  // namespace riaFramework::views
