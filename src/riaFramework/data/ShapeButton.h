#pragma once

#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeRectangular.h"

#include <cstdint>
#include <string>
#include <vector>

namespace riaFramework::data {

// A clickable box with legacy markup text; the options of a branching menu are buttons.
class ShapeButton : public ShapeRectangular, public ITextContainer {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeButton", ShapeRectangular)
public:
    using Buttons = std::vector<std::shared_ptr<ShapeButton>>;
    using ShapeRectangular::ShapeRectangular;

    // The index of the slide the item's link action targets, when its target has an index other than
    // -1; else -1. A callback for mapping lists of buttons.
    static int32_t mapMyLinkIndex(const std::shared_ptr<ShapeButton>& item, int index, const Buttons& list);
    // Whether the item's link action targets a slide index other than -1. A callback for filters.
    static bool filterHasLinkIndex(const std::shared_ptr<ShapeButton>& item, int index, const Buttons& list);

    void accept(IShapeVisitor& visitor) override;
    // The base copy, the paints, the markup and the path data; the feedback text is not copied.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // The unturned box.
    Rectangle bounds() override { return {x(), y(), width(), height()}; }
    // The box with the options and rotation, unflipped.
    TransformTool::TransformDataPtr transformData() override;
    // Takes box, flips and (where the options offer it) rotation from the data, whatever
    // showTransformTool says; sends "shapeUpdated".
    void setTransformData(const TransformTool::TransformDataPtr& data) override;

    std::string htmlText() const override { return m_htmlText; }
    // Stores the markup as it is and sends "shapeTextChanged".
    void setHtmlText(const std::string& value) override;
    // The plain text of the markup; markup without closing span or P tags comes back as it is.
    std::string text() const;
    std::string title() const { return text(); }
    // The last go-to-slide action, whatever its trigger; null without one.
    std::shared_ptr<interaction::Action> linkAction() const;

    std::string feedbackText;

private:
    std::string m_htmlText;
};

}  // namespace riaFramework::data
