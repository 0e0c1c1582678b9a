#pragma once

namespace riaFramework::data {

// A shape that can be placed inline in a text. Implemented by shapes beside IShape, so that each shape
// keeps one IShape; callers ask an IShape for it.
class IInlineShape {
public:
    virtual ~IInlineShape() = default;

    virtual bool isGrouped() const = 0;
    virtual void setIsGrouped(bool value) = 0;
    virtual bool isHiddenByInline() const = 0;
    virtual void setIsHiddenByInline(bool value) = 0;
};

}  // namespace riaFramework::data
