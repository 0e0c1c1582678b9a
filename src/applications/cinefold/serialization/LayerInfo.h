#pragma once

#include <string>

namespace applications::cinefold::serialization {

// One drawing layer of a read that is made once the media have loaded.
struct LayerInfo {
    std::string logicalName;  // of the drawing's file resource
    std::string name;         // the canvas layer: the clip's uid
    std::string owner;        // the timeline layer that holds the clip
    bool useThumbnails = false;
};

}  // namespace applications::cinefold::serialization
