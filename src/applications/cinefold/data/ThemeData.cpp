/*
 * Assembles a theme from its parts and turns its list of colour values into a colour correction
 * filter. The filter is built once, in the constructor.
 */
#include "applications/cinefold/data/ThemeData.h"

#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"

namespace applications::cinefold::data {

// The parent group is not passed in; parent() gives none until setParent() is called.
ThemeData::ThemeData(double contentItemId, Overlays layers, const std::vector<double>& colourValues,
    std::shared_ptr<kernel::contentModels::SoundModel> music, std::optional<Resources> transitions)
    : m_filter(createFilter(colourValues))
    , m_contentItemId(contentItemId)
    , m_music(std::move(music))
    , m_transitions(std::move(transitions))
    , m_layers(std::move(layers))
{
}

std::shared_ptr<riaFramework::filters::ColorCorrectionFilter> ThemeData::createFilter(const std::vector<double>& values)
{
    // Values missing from the list leave the filter's own defaults: {10, 20} sets brightness 10
    // and contrast 20 and does not touch saturation.
    auto filter = std::make_shared<riaFramework::filters::ColorCorrectionFilter>();
    if (values.size() > 0)
        filter->setBrightness(values[0]);
    if (values.size() > 1)
        filter->setContrast(values[1]);
    if (values.size() > 2)
        filter->setSaturation(values[2]);
    return filter;
}

}  // namespace applications::cinefold::data
