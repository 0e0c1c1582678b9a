#pragma once

#include <string>

namespace riaFramework::data {

// A shape that shows one named frame (a mood) of its content.
class IShapeFrame {
public:
    virtual ~IShapeFrame() = default;

    virtual const std::string& frameLabel() const = 0;
    virtual void setFrameLabel(const std::string& value) = 0;
};

}  // namespace riaFramework::data
