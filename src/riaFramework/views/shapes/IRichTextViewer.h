#pragma once

#include "riaFramework/views/shapes/ITextView.h"

#include <memory>

namespace riaFramework::richText {
class RichTextView;
}

namespace riaFramework::views::shapes {

// A text view built on a classic rich-text field. None by default.
class IRichTextViewer : public virtual ITextView {
public:
    ~IRichTextViewer() override = default;

    virtual std::shared_ptr<richText::RichTextView> richTextView() const { return nullptr; }
};

}  // namespace riaFramework::views::shapes
