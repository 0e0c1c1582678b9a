/*
 * Builds the handle points of a box from two opposite corners and answers questions about its
 * geometry. The constructor works in a fixed order: styled looks, flips, the two special option
 * values, then the derived points, which read the corners after any flip. The queries read only
 * "tl" and "br", so they hold even while the derived points lag behind. Cloning runs the
 * constructor again and then replaces its points.
 */
#include "TransformTool/Types/RectangularTransformData.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/HandleShapeType.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "TransformTool/Utils/StyledValues.h"
#include "platform/ui/StyleManager.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace TransformTool::Types {

using Options = RectangularTransformOptions;

namespace {

// The box looks the style sheet gives.
struct StyledBox {
    std::optional<double> middleShapeSize;
    std::optional<double> rotationControlDistance;
    std::optional<std::vector<uint32_t>> rotationFillColors;
};

void readBox(StyledBox& box)
{
    // A style counts only when it has the expected kind, and the colours only when the list is not
    // empty; otherwise the optional stays unset and the constructor keeps the member's default.
    if (auto style = platform::ui::StyleManager::instance().getStyleDeclaration(ControlPoint::STYLE_NAME)) {
        const auto middle = style->getStyle("middleShapeSize");
        if (middle.kind() == platform::ui::StyleValue::Kind::NUMBER)
            box.middleShapeSize = middle.toNumber();
        const auto styledDistance = style->getStyle("rotationControlDistance");
        if (styledDistance.kind() == platform::ui::StyleValue::Kind::NUMBER)
            box.rotationControlDistance = styledDistance.toNumber();
        const auto fills = style->getStyle("rotationFillColors");
        if (fills.kind() == platform::ui::StyleValue::Kind::LIST && !fills.toList().empty())
            box.rotationFillColors = fills.toColors();
    }
}

}  // namespace

RectangularTransformData::RectangularTransformData(const ControlPointPtr& tl, const ControlPointPtr& br,
    int32_t optionValue, double angle, bool hFlip, bool vFlip, double distance)
    : TransformData(std::make_shared<ControlPointMap>(), angle)
{
    const StyledBox& styled = Utils::styledValues(readBox);
    if (styled.middleShapeSize)
        m_middleShapeSize = *styled.middleShapeSize;
    if (styled.rotationControlDistance)
        rotationControlDistance = *styled.rotationControlDistance;
    if (styled.rotationFillColors)
        m_rotationFillColors = *styled.rotationFillColors;
    options = optionValue;
    // A flip swaps one coordinate of the corners: x values 10 and 60 become 60 and 10. It is
    // relative to the order given, so corners that arrive already swapped are swapped back.
    if (hFlip)
        std::swap(tl->x, br->x);
    if (vFlip)
        std::swap(tl->y, br->y);
    if (options == Options::SHOW_MINIMAL) {
        tl->behaviorType = HandleBehavoirType::MOVE_SHAPE;
        br->shapeType = HandleShapeType::RECTANGLE;
    } else if (options == Options::RESTRICT_RESIZE) {
        tl->behaviorType = HandleBehavoirType::MOVE_SHAPE;
        br->shapeType = HandleShapeType::CIRCLE;
        br->behaviorType = HandleBehavoirType::MOVE_SHAPE;
    }
    // The value -1 stands for "not given" and keeps the styled or default distance. This runs
    // after the styles so that an explicit distance wins.
    if (distance != -1)
        rotationControlDistance = distance;

    // The points made here share one block, which lives while any of them is held.
    auto block = std::make_shared<std::array<std::optional<ControlPoint>, 7>>();
    // The seven slots cover the most that can be made: "tr", "bl", four middles and "rt". A
    // further call to make would need a larger array. The slots never move, so pointers into them
    // stay valid.
    std::size_t made = 0;
    const auto make = [&](auto&&... arguments) {
        auto& slot = (*block)[made++];
        slot.emplace(arguments...);
        return ControlPointPtr(block, &*slot);
    };
    // The map is new and every key below is set once.
    auto& map = *controlPoints;
    map.reserve(9);
    map.append("tl", tl);
    map.append("br", br);
    tl->tabIndex = 1;
    // Both corners are made whatever the options are; without its bit a corner merely gets no tab
    // index here.
    const auto tr = make(br->x, tl->y);
    const auto bl = make(tl->x, br->y);
    map.append("tr", tr);
    map.append("bl", bl);

    // The value 1 is an exact value, never a bit.
    const auto bit = [&](int32_t b) { return options != Options::SHOW_MINIMAL && (options & b) != 0; };
    // Half of a signed span is added, so the middle is right for flipped boxes too.
    const double midX = tl->x + (br->x - tl->x) / 2;
    const double midY = tl->y + (br->y - tl->y) / 2;
    // Tab indexes follow the order of the blocks below, around the box from "tl". With SHOW_ALL
    // "tm" gets 2, "rt" 3, "tr" 4, "rm" 5, "br" 6, "bm" 7, "bl" 8 and "lm" 9; with SHOW_CORNERS
    // "tr" gets 2, "br" 3 and "bl" 4.
    int32_t tab = 2;
    const auto middle = [&](const char* key, double px, double py) {
        auto point = make(px, py, HandleShapeType::RECTANGLE, m_middleShapeSize);
        point->tabIndex = tab++;
        map.append(key, std::move(point));
    };
    if (bit(Options::SHOW_TOPMIDDLE))
        middle("tm", midX, tl->y);
    if (bit(Options::SHOW_ROTATION)) {
        // The rotation handle lies outside the "tl" edge. With distance 22 and y from 100 to 200
        // it sits at 78; with the corners flipped, "tl" at 200, it sits at 222.
        const double y = tl->y < br->y ? tl->y - rotationControlDistance : tl->y + rotationControlDistance;
        auto rt = make(midX, y, HandleShapeType::CIRCLE, -1, -1, m_rotationFillColors);
        rt->tabIndex = tab++;
        map.append("rt", std::move(rt));
    }
    if (bit(Options::SHOW_TOPRIGHT))
        tr->tabIndex = tab++;
    if (bit(Options::SHOW_RIGHTMIDDLE))
        middle("rm", br->x, midY);
    br->tabIndex = tab++;
    if (bit(Options::SHOW_BOTTOMMIDDLE))
        middle("bm", midX, br->y);
    if (bit(Options::SHOW_BOTTOMLEFT))
        bl->tabIndex = tab++;
    if (bit(Options::SHOW_LEFTMIDDLE))
        middle("lm", tl->x, midY);
}

std::shared_ptr<TransformData> RectangularTransformData::clone() const
{
    const auto tl = controlPoints->get("tl");
    const auto br = controlPoints->get("br");
    // The constructor changes the points it is given, hence the clones. Both flips are false
    // because the corner order already holds them; passing them again would undo them.
    auto copy = std::make_shared<RectangularTransformData>(
        tl->clone(), br->clone(), options, rotation, false, false, rotationControlDistance);
    // Replacing each derived point by a clone keeps positions and looks that were changed after
    // construction, and carries over points under other keys.
    for (const auto& [key, point] : *controlPoints)
        copy->controlPoints->set(key, point->clone());
    return copy;
}

RectangularTransformData::Rectangle RectangularTransformData::boundsCorrected() const
{
    const auto tl = controlPoints->get("tl");
    const auto br = controlPoints->get("br");
    if (!tl || !br)
        return {};
    // Corners (60,10) and (10,40) give x 10, y 10, width 50 and height 30.
    return {std::min(tl->x, br->x), std::min(tl->y, br->y), std::abs(br->x - tl->x), std::abs(br->y - tl->y)};
}

bool RectangularTransformData::isFlippedHorizontally() const
{
    // Both corners must be in the map. Equal x values count as not flipped.
    return controlPoints->get("tl")->x > controlPoints->get("br")->x;
}

bool RectangularTransformData::isFlippedVertically() const
{
    return controlPoints->get("tl")->y > controlPoints->get("br")->y;
}

RectangularTransformData::Point RectangularTransformData::topLeft() const
{
    const auto tl = controlPoints->get("tl");
    return {tl->x, tl->y};
}

RectangularTransformData::Point RectangularTransformData::bottomRight() const
{
    const auto br = controlPoints->get("br");
    return {br->x, br->y};
}

RectangularTransformData::Point RectangularTransformData::topRight() const
{
    // Derived from the two defining corners rather than read from the "tr" point.
    return {controlPoints->get("br")->x, controlPoints->get("tl")->y};
}

RectangularTransformData::Point RectangularTransformData::bottomLeft() const
{
    return {controlPoints->get("tl")->x, controlPoints->get("br")->y};
}

}  // namespace TransformTool::Types
