#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace riaFramework::views::shapes {

class IShapeView;

// A text view that holds views placed inline in its text. The defaults answer as for a view that hosts none
// and stands inline in none.
class ITextViewContainer {
public:
    using Views = std::vector<std::shared_ptr<IShapeView>>;
    using Placeholder = std::shared_ptr<platform::display::DisplayObject>;

    virtual ~ITextViewContainer() = default;

    // Hosts `view` inline, standing at `placeholder`.
    virtual void addInnerTextView(const std::shared_ptr<IShapeView>& view, const Placeholder& placeholder) {}
    virtual void removeInnerTextView(const std::shared_ptr<IShapeView>& view) {}
    virtual Views innerTextViews() const = 0;

    // The view hosting this one; null when it is not inline. Writing moves the former host into
    // oldParentShapeView().
    virtual ITextViewContainer* parentShapeView() const { return nullptr; }
    virtual void setParentShapeView(ITextViewContainer*) {}
    virtual ITextViewContainer* oldParentShapeView() const { return nullptr; }

    virtual Placeholder inlinePlaceholder() const { return nullptr; }
    virtual void setInlinePlaceholder(Placeholder) {}
};

}  // namespace riaFramework::views::shapes
