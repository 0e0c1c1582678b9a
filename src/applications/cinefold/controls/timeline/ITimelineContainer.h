#pragma once

#include <memory>

namespace applications::cinefold::data {
class LayerData;
}

namespace applications::cinefold::timeline {

// A track as the other parts of the editor hold it.
class ITimelineContainer {
public:
    virtual ~ITimelineContainer() = default;

    virtual const std::shared_ptr<data::LayerData>& layerData() const = 0;
    // Removes the track's listeners from the stage and from its layer.
    virtual void cleanup() = 0;
};

}  // namespace applications::cinefold::timeline
