#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"

#include <string>

namespace riaFramework::views::shapes {

// The view that shows an embedded slide; its shape is an embedded-slide shape. Nothing to read aloud by
// default.
class IShapeViewCanvas : public virtual IShapeViewGeometry, public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewCanvas() override = default;

    std::string textToSpeech() const override { return {}; }
};

}  // namespace riaFramework::views::shapes
