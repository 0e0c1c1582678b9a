#pragma once

#include <string>

namespace applications::cinefold::serialization {

// One drawing layer of a project read, created on the canvas once the media have loaded.
class LayerInfo {
public:
    LayerInfo() = default;
    LayerInfo(std::string logicalName, std::string name, std::string owner, bool useThumbnails)
        : logicalName(std::move(logicalName)), name(std::move(name)), owner(std::move(owner)),
          useThumbnails(useThumbnails)
    {
    }

    std::string logicalName;  // of the drawing's file resource
    std::string name;  // of the canvas layer: the clip's uid
    std::string owner;  // the timeline layer that holds the clip
    bool useThumbnails = false;
};

}  // namespace applications::cinefold::serialization
