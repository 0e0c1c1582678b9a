#pragma once

#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::cinefold::data {
class LayerData;
}
namespace applications::cinefold::timeline {
class TimelineContainer;
}

namespace applications::cinefold::controls {

// The header at the left end of one layer's track, as the header column drives it. Its component id equals
// its layer's id, so that the tracks view can give the track the header's height and place.
class ILayerSoundControl : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.cinefold.controls::ILayerSoundControl", platform::ui::UIComponent)
public:
    // The header's position in the column, from 0 at the top.
    virtual int32_t index() const = 0;
    virtual void setIndex(int32_t value) = 0;
    // Told when the column collapses (true) or expands (false) horizontally.
    virtual void setIsCollapsedOnHorizontal(bool value) = 0;
    virtual std::shared_ptr<timeline::TimelineContainer> timelineContainer() const = 0;
    virtual void setTimelineContainer(std::shared_ptr<timeline::TimelineContainer> value) = 0;
    virtual std::shared_ptr<data::LayerData> layerData() const = 0;
    virtual void setLayerData(std::shared_ptr<data::LayerData> value) = 0;
    virtual std::string title() const = 0;
    virtual void setTitle(const std::string& value) = 0;
    virtual uint32_t layerColor() const = 0;
    virtual void setLayerColor(uint32_t value) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool value) = 0;
    // Releases the header's listeners and resources.
    virtual void cleanup() = 0;
};

using ILayerSoundControlPtr = std::shared_ptr<ILayerSoundControl>;

}  // namespace applications::cinefold::controls
