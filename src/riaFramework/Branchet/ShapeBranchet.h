#pragma once

#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeRectangular.h"

#include <optional>
#include <string>

namespace riaFramework::Branchet {

// The menu box of a branching presentation: a list of option buttons that lead to other slides. It counts
// as a text container for walks over them, while its texts live in its options. A new menu is locked.
class ShapeBranchet : public data::ShapeRectangular, public data::ITextContainer {
    PLATFORM_CLASS_NAME("riaFramework.Branchet::ShapeBranchet", data::ShapeRectangular)
public:
    using Buttons = data::ShapeButton::Buttons;

    explicit ShapeBranchet(double x = 0, double y = 0, double width = 0, double height = 0);

    void accept(data::IShapeVisitor& visitor) override;
    // Into `target` or a new menu (with its own GUID): the base copy, the paints, the path data, the mode
    // and a copy of every option in order. The GUID and the font settings are not copied.
    std::shared_ptr<data::IShape> clone(const std::shared_ptr<data::ShapeBasic>& target = nullptr) override;
    // The unturned box.
    Rectangle bounds() override { return {x(), y(), width(), height()}; }
    // The box with the options and rotation, unflipped.
    TransformTool::TransformDataPtr transformData() override;
    // Takes box, flips and (where the options offer it) rotation from the data, whatever
    // showTransformTool says; sends "shapeUpdated".
    void setTransformData(const TransformTool::TransformDataPtr& data) override;

    // Always empty: the texts are the options'.
    std::string htmlText() const override { return {}; }
    // Ignored.
    void setHtmlText(const std::string&) override {}

    const std::string& GUID() const { return m_GUID; }
    void setGUID(std::string value) { m_GUID = std::move(value); }
    const std::optional<std::string>& branchetMode() const { return m_branchetMode; }
    void setBranchetMode(std::optional<std::string> value) { m_branchetMode = std::move(value); }

    // The option buttons in menu order; adding to the list announces nothing.
    Buttons& branchetOptions() { return m_branchetOptions; }
    const Buttons& branchetOptions() const { return m_branchetOptions; }
    // Replaces the list and sends "branchetOptionsUpdated".
    void setBranchetOptions(Buttons value);
    // A new list of the actions of every option, option after option.
    data::IActionable::Actions optionsActions() const;

    std::optional<std::string> fontFamily;
    std::optional<std::string> fontSize;
    std::optional<std::string> fontWeight;

private:
    std::string m_GUID;
    std::optional<std::string> m_branchetMode;
    Buttons m_branchetOptions;
};

using ShapeBranchetPtr = std::shared_ptr<ShapeBranchet>;

}  // namespace riaFramework::Branchet
