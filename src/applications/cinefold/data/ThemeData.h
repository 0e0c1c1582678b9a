#pragma once

#include "applications/cinefold/data/IThemeData.h"
#include "platform/core/ClassName.h"

#include <memory>
#include <optional>
#include <vector>

namespace kernel::contentModels {
class AbstractMediaModel;
class ImageModel;
}  // namespace kernel::contentModels

namespace riaFramework::filters {
class ColorCorrectionFilter;
}

namespace applications::cinefold::data {

class ThemeGroup;

// One theme preset: a colour correction, overlay pictures in package order, music and transitions.
// The media models belong to the content registry; a theme only refers to them.
class ThemeData : public IThemeData {
    PLATFORM_CLASS_NAME("applications.cinefold.data::ThemeData")
public:
    using Overlays = std::vector<std::shared_ptr<kernel::contentModels::ImageModel>>;
    using Resources = std::vector<std::shared_ptr<kernel::contentModels::AbstractMediaModel>>;

    ThemeData(double contentItemId, Overlays layers, const std::vector<double>& colourValues,
        std::shared_ptr<kernel::contentModels::SoundModel> music, std::optional<Resources> transitions);

    // A new colour correction with brightness, contrast and saturation from the first three values, each
    // only when the list is that long; the hue is never set.
    static std::shared_ptr<riaFramework::filters::ColorCorrectionFilter> createFilter(const std::vector<double>& values);

    const std::shared_ptr<riaFramework::filters::ColorCorrectionFilter>& filter() const { return m_filter; }
    double contentItemId() const override { return m_contentItemId; }
    std::shared_ptr<ThemeGroup> parent() const { return m_parent.lock(); }
    void setParent(const std::shared_ptr<ThemeGroup>& group) { m_parent = group; }
    std::shared_ptr<kernel::contentModels::SoundModel> music() const override { return m_music; }
    // None when the theme has no "transition" part.
    const std::optional<Resources>& transitions() const { return m_transitions; }
    const Overlays& layers() const { return m_layers; }

private:
    std::shared_ptr<riaFramework::filters::ColorCorrectionFilter> m_filter;
    double m_contentItemId;
    std::weak_ptr<ThemeGroup> m_parent;
    std::shared_ptr<kernel::contentModels::SoundModel> m_music;
    std::optional<Resources> m_transitions;
    Overlays m_layers;
};

using ThemeDataPtr = std::shared_ptr<ThemeData>;

}  // namespace applications::cinefold::data
