#pragma once

#include <memory>
#include <vector>

namespace riaFramework::views::shapes {

class IShapeView;

// A text view that holds views placed inline in its text.
class ITextViewContainer {
public:
    using Views = std::vector<std::shared_ptr<IShapeView>>;

    virtual ~ITextViewContainer() = default;

    virtual Views innerTextViews() const = 0;
};

}  // namespace riaFramework::views::shapes
