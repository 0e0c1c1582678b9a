/*
 * Fills a control point in layers: member defaults first, then the style sheet's look, then the
 * constructor's own arguments, so the later layer wins. Cloning goes through the same constructor
 * and passes each look value explicitly, which keeps the style sheet from changing a copy. The
 * start position recorded by the constructor or by startInteraction is what isChanged compares
 * against.
 */
#include "TransformTool/ControlPoint.h"

#include "TransformTool/Utils/StyledValues.h"
#include "platform/ui/StyleManager.h"

#include <cmath>

namespace TransformTool {

namespace {

// The handle looks the style sheet gives every point.
struct StyledLook {
    std::optional<double> size;
    std::optional<std::vector<uint32_t>> fills;
    std::optional<uint32_t> border;
};

void readLook(StyledLook& look)
{
    if (auto style = platform::ui::StyleManager::instance().getStyleDeclaration(ControlPoint::STYLE_NAME)) {
        const auto styledSize = style->getStyle("shapeSize");
        if (styledSize.kind() == platform::ui::StyleValue::Kind::NUMBER && !std::isnan(styledSize.toNumber()))
            look.size = styledSize.toNumber();
        const auto styledFills = style->getStyle("shapeFillColors");
        // An empty styled list counts as not given, so the default colours stay; an empty list
        // passed to the constructor does replace them and leaves the point without a fill.
        if (styledFills.kind() == platform::ui::StyleValue::Kind::LIST && !styledFills.toList().empty())
            look.fills = styledFills.toColors();
        const auto styledBorder = style->getStyle("shapeBorderColor");
        if (styledBorder.isSet()) {
            const double value = styledBorder.toNumber();
            // NaN is ruled out before the cast, since converting it to an integer is undefined.
            if (!std::isnan(value) && static_cast<int64_t>(value) >= 0)
                look.border = static_cast<uint32_t>(value);
        }
    }
}

}  // namespace

ControlPoint::ControlPoint(double px, double py, const std::string& shape, double size, int64_t borderColor,
    const std::optional<std::vector<uint32_t>>& fillColors)
{
    const StyledLook& look = Utils::styledValues(readLook);
    if (look.size)
        shapeSize = *look.size;
    if (look.fills && !fillColors)
        shapeFillColors = *look.fills;
    if (look.border)
        shapeBorderColor = *look.border;
    x = startX = px;
    y = startY = py;
    if (!shape.empty())
        shapeType = shape;
    if (size != -1)
        shapeSize = size;
    if (borderColor != -1)
        shapeBorderColor = static_cast<uint32_t>(borderColor);
    if (fillColors)
        shapeFillColors = *fillColors;
    snapPoint = Point(x, y);
}

std::shared_ptr<ControlPoint> ControlPoint::clone() const
{
    auto copy = std::make_shared<ControlPoint>(x, y, shapeType, shapeSize, shapeBorderColor, shapeFillColors);
    // The constructor has set the start and the snap point from x and y, so these must be
    // overwritten afterwards. With the start at (0, 0), a copy at (30, 40) reports isChanged until
    // startInteraction runs.
    copy->startX = 0;
    copy->startY = 0;
    copy->behaviorType = behaviorType;
    copy->snapPoint = snapPoint;
    return copy;
}

void ControlPoint::startInteraction()
{
    startX = x;
    startY = y;
}

}  // namespace TransformTool
