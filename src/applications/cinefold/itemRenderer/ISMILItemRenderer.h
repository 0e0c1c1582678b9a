#pragma once

#include <cstdint>

namespace applications::cinefold::itemRenderer {

// A clip renderer that can trim its clip.
class ISMILItemRenderer {
public:
    virtual ~ISMILItemRenderer() = default;

    // -1 while the left handle is being dragged, 1 otherwise.
    virtual int32_t trimmingDirection() const = 0;
};

}  // namespace applications::cinefold::itemRenderer
