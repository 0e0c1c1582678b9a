/*
 * Joins the shape view, text, inline hosting, hover tip scale and read-aloud contracts into one
 * type and adds no member of its own; each base is virtual, so a base that these interfaces also
 * inherit virtually, such as the text container, exists once in the object.
 */
#pragma once

#include "foundation/utils/IHoverTipScale.h"
#include "riaFramework/data/ITLFContainer.h"
#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IInlineInteractionShapeView.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ITextViewContainer.h"

namespace riaFramework::views::shapes {

// The view of a flow-text box.
class IShapeViewTLFEditor : public virtual IShapeView,
                            public virtual data::ITLFContainer,
                            public virtual ITextView,
                            public virtual ITextViewContainer,
                            public virtual foundation::utils::IHoverTipScale,
                            public virtual IInlineInteractionShapeView,
                            public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewTLFEditor() override = default;
};

}  // namespace riaFramework::views::shapes
