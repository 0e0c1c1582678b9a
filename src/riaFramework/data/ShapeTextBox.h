#pragma once

#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeRectangular.h"

#include <optional>
#include <string>

namespace riaFramework::data {

// A box holding markup text: the legacy text-field markup here, text-flow markup in the rich-text kinds.
// Its stroke is remembered and drawn only while hasStroke reads true.
class ShapeTextBox : public ShapeRectangular, public ITextContainer {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeTextBox", ShapeRectangular)
public:
    explicit ShapeTextBox(double x = 0, double y = 0, double width = 0, double height = 0);

    void accept(IShapeVisitor& visitor) override;
    const std::vector<std::string>& transferableProperties() const override;
    // The base copy, the paints, then the markup (through the copy's setter) and the path data.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // The unturned box.
    Rectangle bounds() override { return {x(), y(), width(), height()}; }

    // Empty while never set.
    std::string htmlText() const override { return m_htmlText; }
    // Stores the markup and sends "shapeTextChanged" without a shape.
    void setHtmlText(const std::string& value) override;

    // The box with the options and rotation, unflipped.
    TransformTool::TransformDataPtr transformData() override;
    // Ignored while showTransformTool is false; otherwise takes box, flips and (where the options offer
    // it) rotation from the data and sends "shapeUpdated".
    void setTransformData(const TransformTool::TransformDataPtr& data) override;

    // The remembered stroke, drawn or not: a black hairline while none was set.
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override;
    // Remembers the stroke; the geometry draws it only while hasStroke reads true.
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override;
    virtual bool hasStroke() const { return m_hasStroke; }
    // A plain flag: the next stroke assignment applies it.
    void setHasStroke(bool value) { m_hasStroke = value; }

    // Set on bubbles by readers of older documents; copied by the bubbles' clones.
    std::optional<std::string> fontFamily;
    std::optional<std::string> fontWeight;
    // Point size used by the rich-text markup normalisation.
    int32_t fontSize;

protected:
    // The text box's copy into `copy`, which already holds the base copy's target.
    void copyTextInto(ShapeTextBox& copy);
    // The geometry's stroke after the remembered one or hasStroke changed.
    void applyStroke();
    // What setHtmlText does, with the markup taken over.
    void takeHtmlText(std::string value);

    std::string m_htmlText;
    bool m_hasStroke = false;

private:
    // The default stroke is made when first read: boxes read from a document are mostly given theirs.
    mutable std::shared_ptr<platform::vector::IStroke> m_stroke;
    mutable bool m_strokeSet = false;
};

}  // namespace riaFramework::data
