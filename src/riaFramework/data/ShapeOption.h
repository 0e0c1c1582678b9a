#pragma once

#include "riaFramework/data/ShapeTLFBox.h"

namespace riaFramework::data::interactions {
class IInteractionAnswer;
}

namespace riaFramework::data {

// A rich-text box that shows one answer of a choice question. It is visited as a rich-text box and
// copied as a plain one, without its answer.
class ShapeOption : public ShapeTLFBox {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeOption", ShapeTLFBox)
public:
    using ShapeTLFBox::ShapeTLFBox;
    ~ShapeOption() override;

    const std::shared_ptr<interactions::IInteractionAnswer>& interactionAnswer() const { return m_interactionAnswer; }
    // A new answer replaces the decorator by the answer's and follows its question's "interactionUpdated"
    // while that decorator exists; sends "interactionUpdated" of kind "interactionReset".
    void setInteractionAnswer(const std::shared_ptr<interactions::IInteractionAnswer>& value);

private:
    std::shared_ptr<interactions::IInteractionAnswer> m_interactionAnswer;
};

}  // namespace riaFramework::data
