#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace applications::cinefold::transitions::types {

// What a loaded animation asset hands to its transition: the root clip and the stage size the asset declares.
struct AnimationLoadInfo {
    std::shared_ptr<platform::display::DisplayObjectContainer> content;
    int width = 0;
    int height = 0;
};

}  // namespace applications::cinefold::transitions::types
