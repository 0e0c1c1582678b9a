#pragma once

namespace riaFramework::views::shapes {

// A view that groups text views.
class ITextViewGroup {
public:
    virtual ~ITextViewGroup() = default;
};

}  // namespace riaFramework::views::shapes
