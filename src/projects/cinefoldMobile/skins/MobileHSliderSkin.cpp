/*
 * Supplies a slider's part skins, paints a coloured rectangle behind them and can add a highlight
 * over the track. The base skin's children come first; the background then goes below them and the
 * highlight directly above the track. Styles for the track are set on the slider, so
 * passTrackStyles copies them to the parts after creation and again on style changes. The layout
 * also builds on the base result, moving the thumb from where the base put it.
 */
#include "projects/cinefoldMobile/skins/MobileHSliderSkin.h"

#include "projects/cinefoldMobile/skins/MobileHSliderTrackHighlightSkin.h"
#include "projects/cinefoldMobile/skins/MobileHSliderTrackSkin.h"
#include "projects/cinefoldMobile/skins/MobileSliderThumbSkin.h"
#include "projects/cinefoldMobile/skins/SkinStyles.h"

#include "platform/display/Shape.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HSlider.h"

#include <algorithm>

namespace projects::cinefoldMobile::skins {

namespace {

// The styles of the track and highlight skins, which those parts take from the slider.
const char* const TRACK_STYLES[] = {"trackColor", "trackThickness", "trackPadding", "icon", "trackHighlightColor"};

}  // namespace

// Made here and not in createChildren, so updateDisplayList can rely on it.
MobileHSliderSkin::MobileHSliderSkin() : m_background(std::make_shared<platform::display::Shape>()) {}

MobileHSliderSkin::~MobileHSliderSkin() = default;

std::shared_ptr<platform::ui::ClassFactory> MobileHSliderSkin::trackSkinClass() const
{
    // One factory serves all sliders; it is built on the first call.
    static const auto factory = std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.skins.MobileHSliderTrackSkin", [] { return std::make_shared<MobileHSliderTrackSkin>(); });
    return factory;
}

std::shared_ptr<platform::ui::ClassFactory> MobileHSliderSkin::thumbSkinClass() const
{
    static const auto factory = std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.skins.MobileSliderThumbSkin", [] { return std::make_shared<MobileSliderThumbSkin>(); });
    return factory;
}

std::shared_ptr<platform::ui::ClassFactory> MobileHSliderSkin::trackHighlightSkinClass() const
{
    // A class named by the slider's style goes before the shared default, which is not built until
    // it is needed.
    if (auto named = hostStyle(*this, "trackHighlightSkinClass").classFactory())
        return named;
    static const auto factory = std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.skins.MobileHSliderTrackHighlightSkin",
        [] { return std::make_shared<MobileHSliderTrackHighlightSkin>(); });
    return factory;
}

uint32_t MobileHSliderSkin::backgroundColor() const
{
    return hostStyle(*this, "backgroundColor").toColor(DEFAULT_BACKGROUND_COLOR);
}

double MobileHSliderSkin::backgroundAlpha() const
{
    return hostStyleNumber(*this, "backgroundAlpha", DEFAULT_BACKGROUND_ALPHA);
}

void MobileHSliderSkin::createChildren()
{
    HSliderSkin::createChildren();
    addChildAt(m_background, 0);
    // Read once, at creation: a later change of this style neither adds nor removes the highlight.
    if (hostStyle(*this, "showtrackHighlight").toBoolean()) {
        m_highlight = std::make_shared<platform::ui::Button>();
        m_highlight->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, trackHighlightSkinClass());
        // The track's index is read after the background went in: with the track at 1 the
        // highlight goes to 2, above the track and below whatever followed it.
        addChildAt(m_highlight, getChildIndex(track().get()) + 1);
        setPart(platform::ui::HSlider::TRACK_HIGHLIGHT, m_highlight);
    }
    passTrackStyles();
}

void MobileHSliderSkin::styleChanged(const std::string& styleProp)
{
    HSliderSkin::styleChanged(styleProp);
    passTrackStyles();
}

void MobileHSliderSkin::passTrackStyles()
{
    for (const auto& part : {track(), m_highlight}) {
        // The highlight is null when it was not asked for, and a style change may come before the
        // track exists.
        if (!part)
            continue;
        for (const char* name : TRACK_STYLES) {
            auto value = hostStyle(*this, name);
            if (value.isSet())
                part->setStyle(name, value);
            else
                part->clearStyle(name);
        }
    }
}

void MobileHSliderSkin::layoutContents(double unscaledWidth, double unscaledHeight)
{
    HSliderSkin::layoutContents(unscaledWidth, unscaledHeight);
    // The offset is added to the y left by the base layout, so the base call must come first.
    thumb()->setY(thumb()->y() + THUMB_OFFSET);
    if (m_highlight) {
        m_highlight->move(track()->x(), track()->y());
        // Just the position and height follow the track; the highlight keeps the width it already
        // has.
        m_highlight->setActualSize(m_highlight->width(), track()->height());
    }
}

void MobileHSliderSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    HSliderSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    auto& g = m_background->graphics();
    // Drops the rectangle of the last pass, which would otherwise show through a fill that is not
    // opaque.
    g.clear();
    g.beginFill(backgroundColor(), backgroundAlpha());
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
