#include "platform/ui/HSliderSkin.h"

#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HSlider.h"
#include "platform/ui/HSliderDataTip.h"
#include "platform/ui/HSliderThumbSkin.h"
#include "platform/ui/HSliderTrackSkin.h"
#include "platform/ui/SkinState.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

HSliderSkin::HSliderSkin()
{
    setStates({{SkinState::NORMAL, nullptr, nullptr}, {SkinState::DISABLED, nullptr, nullptr}});
}

HSliderSkin::~HSliderSkin() = default;

std::shared_ptr<ClassFactory> HSliderSkin::trackSkinClass() const
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.HSliderTrackSkin", [] { return std::make_shared<HSliderTrackSkin>(); });
    return factory;
}

std::shared_ptr<ClassFactory> HSliderSkin::thumbSkinClass() const
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.HSliderThumbSkin", [] { return std::make_shared<HSliderThumbSkin>(); });
    return factory;
}

std::shared_ptr<ClassFactory> HSliderSkin::dataTipClass() const
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.HSliderDataTip", [] { return std::make_shared<HSliderDataTip>(); });
    return factory;
}

void HSliderSkin::createChildren()
{
    Skin::createChildren();
    m_track = std::make_shared<Button>();
    m_track->setStyle(SkinnableComponent::SKIN_CLASS, trackSkinClass());
    addChild(m_track);
    m_thumb = std::make_shared<Button>();
    m_thumb->setStyle(SkinnableComponent::SKIN_CLASS, thumbSkinClass());
    addChild(m_thumb);
    m_dataTip = dataTipClass();
    setPart(HSlider::TRACK, m_track);
    setPart(HSlider::THUMB, m_thumb);
}

void HSliderSkin::stateChanged(const std::string& oldState, const std::string& newState)
{
    Skin::stateChanged(oldState, newState);
    setAlpha(newState == SkinState::DISABLED ? 0.5 : 1);
}

void HSliderSkin::measure()
{
    setMeasuredWidth(m_track->preferredWidth());
    setMeasuredHeight(std::max(m_track->preferredHeight(), m_thumb->preferredHeight()));
    setMeasuredMinWidth(m_thumb->preferredWidth());
    setMeasuredMinHeight(measuredHeight());
}

void HSliderSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    layoutContents(unscaledWidth, unscaledHeight);
    if (auto* slider = dynamic_cast<HSlider*>(hostComponent()))
        slider->updateSkinDisplayList();
}

void HSliderSkin::layoutContents(double unscaledWidth, double unscaledHeight)
{
    const double height = std::max({m_thumb->preferredHeight(), m_track->preferredHeight(), unscaledHeight});
    const double width = std::max(m_thumb->preferredWidth(), unscaledWidth);
    m_thumb->setActualSize(m_thumb->preferredWidth(), m_thumb->preferredHeight());
    m_thumb->setY(std::max(0.0, std::round((height - m_thumb->height()) / 2)));
    m_track->setActualSize(width, m_track->preferredHeight());
    m_track->move(0, std::max(0.0, std::round((height - m_track->height()) / 2)));
}

}  // namespace platform::ui
