#pragma once

#include <string>

namespace gui::controls {

// A display of a time text.
class ITimeCounter {
public:
    virtual ~ITimeCounter() = default;

    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& value) = 0;
};

}  // namespace gui::controls
