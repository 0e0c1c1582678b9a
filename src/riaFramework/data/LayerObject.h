#pragma once

#include <string>

namespace riaFramework::data {

// One named layer of a slide canvas.
class LayerObject {
public:
    virtual ~LayerObject() = default;

    virtual const std::string& name() const = 0;
    // Whether its video shapes show thumbnails instead of video.
    virtual bool useThumbnails() const = 0;
};

}  // namespace riaFramework::data
