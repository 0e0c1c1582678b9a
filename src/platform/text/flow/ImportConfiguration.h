#pragma once

#include <functional>
#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace platform::text::flow {

class FlowElement;

// How markup is imported: the callback that supplies a display object for each inline graphic (none
// keeps the graphic's address), and how deeply elements may nest before the markup is refused.
struct ImportConfiguration {
    std::function<std::shared_ptr<display::DisplayObject>(const FlowElement& graphic)> inlineGraphicResolver;
    int maxDepth = 64;
};

}  // namespace platform::text::flow
