#pragma once

#include "platform/display/geom/Point.h"

#include <cstdint>
#include <string>

namespace riaFramework::data::interactions {

// An interaction placed inline in a text box.
class IInlineTextInteraction {
public:
    virtual ~IInlineTextInteraction() = default;

    virtual platform::display::geom::Point canvasInsertionPoint() const = 0;
    virtual void setCanvasInsertionPoint(const platform::display::geom::Point& point) = 0;
    // The uid of the shape whose text holds it.
    virtual std::string parentTextContainerUID() const = 0;
    virtual void setParentTextContainerUID(const std::string& uid) = 0;
    // -1 while it is placed in no text.
    virtual int32_t textIndex() const = 0;
    virtual void setTextIndex(int32_t index) = 0;
    virtual int32_t oldTextIndex() const = 0;
};

}  // namespace riaFramework::data::interactions
