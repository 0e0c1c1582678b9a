#pragma once

#include <memory>

namespace camera::controllers {

// What the root holds its start-up controller as; no operations.
class ILumacutCameraController {
public:
    virtual ~ILumacutCameraController() = default;
};

using ILumacutCameraControllerPtr = std::shared_ptr<ILumacutCameraController>;

}  // namespace camera::controllers
