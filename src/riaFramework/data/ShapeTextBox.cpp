/*
 * Stores markup text and a remembered stroke for a box, and tells listeners when the text changes.
 * Markup writes end in takeHtmlText(), which derived kinds can also call after changing the
 * markup. Stroke writes end in applyStroke(), which decides what the geometry draws.
 */
#include "riaFramework/data/ShapeTextBox.h"

#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"

namespace riaFramework::data {

using events::ShapeEvent;

ShapeTextBox::ShapeTextBox(double x, double y, double width, double height)
    : ShapeRectangular(x, y, width, height), fontSize(utils::Defaults::FONT_SIZE())
{
}

const std::vector<std::string>& ShapeTextBox::transferableProperties() const
{
    static const std::vector<std::string> names = transferablePropertiesWith({"patternType", "decorators"});
    return names;
}

void ShapeTextBox::accept(IShapeVisitor& visitor)
{
    visitor.visitText(std::static_pointer_cast<ShapeTextBox>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeTextBox::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = targetOr<ShapeTextBox>(target, x(), y(), width(), height());
    copyTextInto(*copy);
    return copy;
}

void ShapeTextBox::copyTextInto(ShapeTextBox& copy)
{
    ShapeBasic::clone(std::static_pointer_cast<ShapeBasic>(copy.shared_from_this()));
    copyPaintsInto(copy);
    // The setter is virtual, so a derived copy processes the markup in its own way. The copy must
    // already be owned by a shared_ptr, since shared_from_this() is called on it above.
    copy.setHtmlText(m_htmlText);
    copy.setData(data());
}

void ShapeTextBox::setHtmlText(const std::string& value)
{
    takeHtmlText(value);
}

void ShapeTextBox::takeHtmlText(std::string value)
{
    m_htmlText = std::move(value);
    if (isHeard(ShapeEvent::SHAPE_TEXT_CHANGED))
        dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_TEXT_CHANGED));
}

TransformTool::TransformDataPtr ShapeTextBox::transformData()
{
    return unflippedTransformData();
}

void ShapeTextBox::setTransformData(const TransformTool::TransformDataPtr& data)
{
    if (showTransformTool())
        applyBoxTransformData(data);
}

const std::shared_ptr<platform::vector::IStroke>& ShapeTextBox::stroke() const
{
    // Remembered only: a text box draws no stroke until hasStroke is set and a stroke assigned.
    if (!m_strokeSet) {
        m_stroke = utils::FormattingUtils::createStroke(0, 0, 0);
        // A separate flag is kept because null is a valid stroke: after setStroke(nullptr) the
        // getter returns null, not the default.
        m_strokeSet = true;
    }
    return m_stroke;
}

void ShapeTextBox::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    m_stroke = std::move(value);
    m_strokeSet = true;
    applyStroke();
}

void ShapeTextBox::applyStroke()
{
    // Goes to the geometry directly, since setStroke() of this class would call back into here.
    Geometry::setStroke(hasStroke() ? ShapeTextBox::stroke() : nullptr);
}

}  // namespace riaFramework::data
