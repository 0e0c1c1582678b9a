/*
 * Gives the bubble tests shared comparisons against values rounded to two decimals, transform data
 * for a box with a tail, and a way to keep a drawing as a PNG file.
 */
#pragma once

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"
#include "riaFramework/data/bubbles/BubbleTail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace tlfbubbles {

using Point = platform::display::geom::Point;
using Rect = platform::display::geom::Rectangle;

// Rounding to two decimals can be off by 0.005; the rest leaves room for floating-point error.
constexpr double TWO_DECIMALS = 0.006;

inline void expectPoint(const std::optional<Point>& actual, Point expected, const std::string& where)
{
    // A missing value ends this helper, before it is dereferenced, but not the calling test, which
    // runs on with the failure recorded.
    ASSERT_TRUE(actual) << where;
    EXPECT_NEAR(actual->x, expected.x, TWO_DECIMALS) << where;
    EXPECT_NEAR(actual->y, expected.y, TWO_DECIMALS) << where;
}

inline void expectRect(const std::optional<Rect>& actual, Rect expected, const std::string& where)
{
    // An empty rectangle stops the helper here, ahead of the member reads.
    ASSERT_TRUE(actual) << where;
    EXPECT_NEAR(actual->x, expected.x, TWO_DECIMALS) << where;
    EXPECT_NEAR(actual->y, expected.y, TWO_DECIMALS) << where;
    EXPECT_NEAR(actual->width, expected.width, TWO_DECIMALS) << where;
    EXPECT_NEAR(actual->height, expected.height, TWO_DECIMALS) << where;
}

// The transform data of a new box for a bubble, with the tail handle at `tail`.
inline TransformTool::TransformDataPtr boxData(Rect box, Point tail)
{
    // The corners come from origin and size, so {0, 0, 400, 200} gives (0, 0) and (400, 200). A
    // negative width or height would give crossed corners.
    auto data = std::make_shared<TransformTool::Types::RectangularTransformData>(
        std::make_shared<TransformTool::ControlPoint>(box.x, box.y),
        std::make_shared<TransformTool::ControlPoint>(box.x + box.width, box.y + box.height), 255, 0);
    // The bubbles read their tail from this handle, so it belongs to the data as much as the
    // corners do.
    riaFramework::data::bubbles::BubbleTail::addHandle(*data, tail);
    return data;
}

// Writes the drawing beside the build for review.
inline void keepForReview(const platform::display::BitmapData& image, const std::string& name)
{
    // The directory is a macro that the build has to define. A second drawing of the same name
    // replaces the first.
    const auto path = std::filesystem::path(TLFBUBBLES_OUTPUT_DIR) / (name + ".png");
    // A file stream does not create missing directories; it would just fail to open.
    std::filesystem::create_directories(path.parent_path());
    const auto bytes = image.encodePNG();
    // Binary mode keeps line-end translation from damaging the PNG. The temporary stream is
    // flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace tlfbubbles
