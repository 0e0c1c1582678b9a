#pragma once

#include "riaFramework/views/shapes/IShapeView.h"

#include <memory>

namespace riaFramework::views::shapes {

class ShapeViewTLFEditor;

// The view of a multi-line text shape.
class IShapeViewMultiLineText : public virtual IShapeView {
public:
    ~IShapeViewMultiLineText() override = default;

    // The rich-text editor view inside it.
    virtual std::shared_ptr<ShapeViewTLFEditor> textView() const = 0;
};

}  // namespace riaFramework::views::shapes
