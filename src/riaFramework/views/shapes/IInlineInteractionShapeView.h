#pragma once

#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// A view that can stand inline in a line of text.
class IInlineInteractionShapeView : public virtual IShapeView {
public:
    ~IInlineInteractionShapeView() override = default;

    // Brings the view up to date with its shape at once.
    virtual void forceUpdate() = 0;
    // The depth below the text baseline that the view needs inline.
    virtual double getInlineTextDescent() = 0;
};

}  // namespace riaFramework::views::shapes
