#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IBitmapReplaceable.h"
#include "riaFramework/views/shapes/IRichTextViewer.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::views::shapes {

// The view of a classic text box.
class IShapeViewText : public virtual IShapeView,
                       public virtual IRichTextViewer,
                       public virtual data::ITextToSpeechShape,
                       public virtual IBitmapReplaceable {
public:
    ~IShapeViewText() override = default;

    // The size for the text of a new empty box.
    virtual double newFontSize() const = 0;
    virtual void setNewFontSize(double value) = 0;
};

}  // namespace riaFramework::views::shapes
