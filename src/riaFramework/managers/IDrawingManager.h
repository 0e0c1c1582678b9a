#pragma once

#include <string>

namespace riaFramework::managers {

// The manager that draws new shapes on a canvas.
class IDrawingManager {
public:
    virtual ~IDrawingManager() = default;

    // The drawing mode in force ("navigationMode" while slides are played).
    virtual std::string currentDrawingMode() const = 0;
};

}  // namespace riaFramework::managers
