#pragma once

#include <memory>

namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::controllers {

// A controller bound to one canvas.
class IController {
public:
    virtual ~IController() = default;

    virtual std::shared_ptr<views::ArtCanvas> canvas() const = 0;
    // None detaches it from its canvas.
    virtual void setCanvas(std::shared_ptr<views::ArtCanvas> value) = 0;
};

}  // namespace riaFramework::controllers
