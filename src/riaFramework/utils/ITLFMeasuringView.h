#pragma once

#include <memory>
#include <string>

namespace kernel::text::tlf {
class FloatingTLFRenderer;
}
namespace riaFramework::data {
class ShapeTLFBox;
}

namespace riaFramework::utils {

// The hidden rich-text box view through which laid-out rich text is measured: it takes a box and the
// markup, lays the markup out at the box's size and shows its text renderer.
class ITLFMeasuringView {
public:
    virtual ~ITLFMeasuringView() = default;
    virtual void setShape(const std::shared_ptr<data::ShapeTLFBox>& shape) = 0;
    virtual void setHtmlText(const std::string& markup) = 0;
    // Null while the view has none.
    virtual kernel::text::tlf::FloatingTLFRenderer* ftr() const = 0;
    // The view's paddings: bottom, side, and those of an interaction's text.
    virtual int bottomPadding() const = 0;
    virtual int leftPadding() const = 0;
    virtual int interactionLeftPadding() const = 0;
    virtual int interactionBottomPadding() const = 0;
};

}  // namespace riaFramework::utils
