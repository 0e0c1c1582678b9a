#include "platform/ui/HSliderThumbSkin.h"

#include "platform/display/Graphics.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HSliderTrackSkin.h"
#include "platform/ui/SkinState.h"

namespace platform::ui {

HSliderThumbSkin::HSliderThumbSkin()
{
    setStates(HSliderTrackSkin::buttonStates());
}

void HSliderThumbSkin::stateChanged(const std::string& oldState, const std::string& newState)
{
    Skin::stateChanged(oldState, newState);
    showPicture();
}

void HSliderThumbSkin::showPicture()
{
    const bool pressed = currentState() == SkinState::DOWN && thumbPressedClass;
    auto& picture = pressed ? m_pressed : m_normal;
    const auto& factory = pressed ? thumbPressedClass : thumbNormalClass;
    if (!picture && factory)
        picture = factory->newInstance();
    if (picture == m_shown)
        return;
    if (m_shown)
        removeChild(m_shown.get());
    m_shown = picture;
    if (m_shown)
        addChild(m_shown);
    invalidateSize();
    invalidateDisplayList();
}

void HSliderThumbSkin::measure()
{
    if (!m_shown && thumbNormalClass)
        showPicture();
    if (m_shown) {
        setMeasuredWidth(m_shown->width());
        setMeasuredHeight(m_shown->height());
    } else {
        setMeasuredWidth(DEFAULT_SIZE);
        setMeasuredHeight(DEFAULT_SIZE);
    }
}

void HSliderThumbSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = graphics();
    g.clear();
    if (m_shown) {
        m_shown->setX((unscaledWidth - m_shown->width()) / 2);
        m_shown->setY((unscaledHeight - m_shown->height()) / 2);
        return;
    }
    g.beginFill(currentState() == SkinState::DOWN ? PRESSED_COLOR : COLOR);
    g.drawEllipse(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace platform::ui
