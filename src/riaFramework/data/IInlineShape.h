#pragma once

#include "riaFramework/data/IShape.h"

namespace riaFramework::data {

// A shape that can be placed inline in a text.
class IInlineShape : public IShape {
public:
    virtual bool isGrouped() const = 0;
    virtual void setIsGrouped(bool value) = 0;
    virtual bool isHiddenByInline() const = 0;
    virtual void setIsHiddenByInline(bool value) = 0;
};

}  // namespace riaFramework::data
