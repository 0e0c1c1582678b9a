/*
 * Stores a bubble's tail in transform data as a control point under the COG key and reads it back,
 * and works out a starting tail point from a box.
 */
#include "riaFramework/data/bubbles/BubbleTail.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/HandleShapeType.h"

#include <algorithm>
#include <vector>

namespace riaFramework::data::bubbles {

TransformTool::ControlPointPtr BubbleTail::createHandle(const Point& tail)
{
    auto handle = std::make_shared<TransformTool::ControlPoint>(tail.x, tail.y, TransformTool::HandleShapeType::RHOMBUS,
        HANDLE_SIZE, -1, std::vector<uint32_t>{HANDLE_FILL_COLOR});
    handle->behaviorType = TransformTool::HandleBehavoirType::PROPORTIONAL;
    return handle;
}

void BubbleTail::addHandle(TransformTool::TransformData& data, const Point& tail)
{
    // The control point map must already exist, as it is used here without a test; reading below
    // accepts data that has none.
    data.controlPoints->set(COG, createHandle(tail));
}

std::optional<BubbleTail::Point> BubbleTail::fromTransformData(const TransformTool::TransformData& data)
{
    if (!data.controlPoints)
        return std::nullopt;
    if (auto cog = data.controlPoints->get(COG))
        return cog->toPoint();
    return std::nullopt;
}

BubbleTail::Point BubbleTail::positionOnDrawingOut(const Rectangle& box)
{
    // A box at 10, 20 that is 100 wide and 40 high gives x = 10 + 18 = 28 and y = 60 + 30 = 90.
    return {std::min(box.x, box.x + box.width) + 0.18 * box.width,
        std::max(box.y, box.y + box.height) + 0.75 * box.height};
}

}  // namespace riaFramework::data::bubbles
