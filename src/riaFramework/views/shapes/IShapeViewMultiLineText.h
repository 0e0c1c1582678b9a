#pragma once

#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"

#include <memory>

namespace riaFramework::views::shapes {

class ShapeViewTLFEditor;

// The view of a multi-line text shape.
class IShapeViewMultiLineText : public virtual IShapeViewGeometry,
                                public virtual data::ITextToSpeechShape,
                                public virtual data::ITextContainer {
public:
    ~IShapeViewMultiLineText() override = default;

    // The flow-text box view inside it.
    virtual std::shared_ptr<ShapeViewTLFEditor> textView() const = 0;
};

}  // namespace riaFramework::views::shapes
