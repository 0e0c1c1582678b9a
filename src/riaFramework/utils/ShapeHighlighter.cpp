/*
 * Marks a shape view by adding a glow to its display filters and unmarks it by filtering that glow
 * out again. Both directions pick the filter through the same choice, so a caller who gives none
 * must undo in the same read-aloud state in which the highlight was put on.
 */
#include "riaFramework/utils/ShapeHighlighter.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/filters/GlowFilter.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/managers/TextToSpeechManager.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"

#include <algorithm>
#include <iterator>

namespace riaFramework::utils {

using platform::display::DisplayObject;
using platform::display::filters::GlowFilter;

const std::shared_ptr<GlowFilter>& ShapeHighlighter::GLOW()
{
    // Built on first use and then shared by the views highlighted with it, so a change to it would
    // concern them all.
    static const auto glow = createHighlightFilter(0x4A81AE);
    return glow;
}

const std::shared_ptr<GlowFilter>& ShapeHighlighter::GLOW_TTS()
{
    static const auto glow = createHighlightFilter(0xFF0000);
    return glow;
}

std::shared_ptr<GlowFilter> ShapeHighlighter::createHighlightFilter(uint32_t color)
{
    auto glow = std::make_shared<GlowFilter>();
    glow->setColor(color);
    glow->setAlpha(1);
    glow->setBlurX(15);
    glow->setBlurY(15);
    return glow;
}

ShapeHighlighter::Filter ShapeHighlighter::chooseFilter(const View& view, const Filter& filter)
{
    if (filter)
        return filter;
    const auto& tts = managers::TextToSpeechManager::instance();
    // Read-aloud mode alone is not enough: a view that is not compatible keeps the normal glow.
    if (tts.isTTSMode() && tts.isCompatibleWithTTS(view))
        return GLOW_TTS();
    return GLOW();
}

void ShapeHighlighter::doHighlight(const View& view, const Filter& filter)
{
    // A view that is no display object has no filters and is left alone.
    auto* display = dynamic_cast<DisplayObject*>(view.get());
    if (!display)
        return;
    // The button's direct parent decides; the same button elsewhere is highlighted.
    if (dynamic_cast<views::shapes::IShapeViewButton*>(view.get())
        && dynamic_cast<Branchet::views::IShapeViewBranchet*>(display->parent()))
        return;
    auto filters = display->filters();
    // Nothing checks for a glow already there, so highlighting twice adds two entries;
    // undoHighlight removes both.
    filters.push_back(chooseFilter(view, filter));
    display->setFilters(filters);
}

void ShapeHighlighter::undoHighlight(const View& view, const Filter& filter)
{
    const auto chosen = chooseFilter(view, filter);
    auto* display = dynamic_cast<DisplayObject*>(view.get());
    if (!display)
        return;
    std::vector<Filter> kept;
    const auto& filters = display->filterList();
    std::copy_if(filters.begin(), filters.end(), std::back_inserter(kept),
                 [&](const Filter& each) { return !each || !each->equals(*chosen); });
    display->setFilters(kept);
}

}  // namespace riaFramework::utils
