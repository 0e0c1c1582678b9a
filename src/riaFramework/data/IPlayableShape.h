#pragma once

namespace riaFramework::data {

// A view that plays media and is stopped when its slide is left.
class IPlayableShape {
public:
    virtual ~IPlayableShape() = default;

    virtual void stop() = 0;
};

}  // namespace riaFramework::data
