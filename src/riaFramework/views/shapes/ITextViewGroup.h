#pragma once

#include "riaFramework/views/shapes/ITextView.h"

#include <memory>
#include <vector>

namespace riaFramework::views::shapes {

// A view that groups text views; it answers as a text view even when it holds none.
class ITextViewGroup : public virtual ITextView {
public:
    using TextViews = std::vector<std::shared_ptr<ITextView>>;

    ~ITextViewGroup() override = default;

    // The text views inside, nested groups flattened; none by default.
    virtual TextViews textViews() const { return {}; }
};

}  // namespace riaFramework::views::shapes
