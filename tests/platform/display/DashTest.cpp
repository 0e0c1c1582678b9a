#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

// The on and off runs of dark pixels along row `y` from x 0 to `length`, starting with an on run.
std::vector<int> runsAlong(const BitmapData& image, int y, int length)
{
    std::vector<int> runs;
    bool on = true;
    int run = 0;
    for (int x = 0; x < length; ++x) {
        const bool dark = (image.getPixel32(x, y) & 0xFF) < 0x80;
        if (dark == on) {
            ++run;
            continue;
        }
        runs.push_back(run);
        on = dark;
        run = 1;
    }
    runs.push_back(run);
    return runs;
}

struct DashCase {
    std::string name;
    double thickness;
    std::vector<double> dashes;
    double scale;
    std::vector<int> runs;  // along the first 30 device pixels
};

}  // namespace

TEST(Dashes, ALineIsDrawnBrokenByItsDashArray)
{
    const std::vector<DashCase> cases = {
        {"pattern", 2, {6, 3, 3, 3}, 1, {6, 3, 3, 3, 6, 3, 3, 3}},
        {"oddCountRepeats", 2, {4}, 1, {4, 4, 4, 4, 4, 4, 4, 2}},
        {"solidWhenTheTotalIsZero", 2, {0, 0}, 1, {30}},
        {"solidWithoutGaps", 2, {1, 0}, 1, {30}},
        {"scalesWithTheDrawing", 2, {3, 2}, 2, {6, 4, 6, 4, 6, 4}},
        {"hairlineInDevicePixels", 0, {3, 2}, 2, {3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2}},
    };
    for (const auto& c : cases) {
        auto shape = std::make_shared<Shape>();
        LineStyle line;
        line.thickness = c.thickness;
        line.caps = LineStyle::CAPS_NONE;
        line.dashes = c.dashes;
        shape->graphics().lineStyle(line);
        shape->graphics().moveTo(0, 5);
        shape->graphics().lineTo(40, 5);
        auto image = BitmapData::create(100, 20, false, 0xFFFFFFFF);
        image->draw(*shape, geom::Matrix(c.scale, 0, 0, c.scale, 0, 0));
        const int row = static_cast<int>(5 * c.scale) - (c.thickness == 0 ? 0 : 1);
        EXPECT_EQ(runsAlong(*image, row, 30), c.runs) << c.name;
    }
}

TEST(Dashes, PixelHintingKeepsTheDashLengthsOfTheUnroundedWidth)
{
    struct Case {
        double thickness, scale;  // both drawn 2 px wide after rounding
    };
    for (const auto& c : {Case{1.5, 1}, Case{1.2, 2}}) {
        Shape shape;
        LineStyle line;
        line.thickness = c.thickness;
        line.pixelHinting = true;
        line.caps = LineStyle::CAPS_NONE;
        line.dashes = {6, 3, 3, 3};
        shape.graphics().lineStyle(line);
        shape.graphics().moveTo(0, 5);
        shape.graphics().lineTo(40, 5);
        auto image = BitmapData::create(100, 20, false, 0xFFFFFFFF);
        image->draw(shape, geom::Matrix(c.scale, 0, 0, c.scale, 0, 0));
        const int n = static_cast<int>(c.scale);
        EXPECT_EQ(runsAlong(*image, static_cast<int>(5 * c.scale), 30 * n),
            (std::vector<int>{6 * n, 3 * n, 3 * n, 3 * n, 6 * n, 3 * n, 3 * n, 3 * n}))
            << "scale " << c.scale;
    }
}

TEST(Dashes, AStoredDashArrayIsKeptAndBadLengthsAreRefused)
{
    Graphics graphics;
    LineStyle line;
    line.thickness = 1;
    line.dashes = {8, 4};
    graphics.lineStyle(line);
    EXPECT_EQ(std::get<commands::SetLineStyle>(graphics.commands().back()).style.dashes, (std::vector<double>{8, 4}));
    for (auto whole : {std::vector<double>{0, 0}, std::vector<double>{1, 0}, std::vector<double>{3, 0, 2, 0}}) {
        line.dashes = whole;
        graphics.lineStyle(line);
        EXPECT_TRUE(std::get<commands::SetLineStyle>(graphics.commands().back()).style.dashes.empty());
    }
    line.dashes = {0, 2};  // dots of the caps only
    EXPECT_TRUE(line.isDashed());
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        line.dashes = {4, bad};
        EXPECT_THROW(graphics.lineStyle(line), platform::Error) << bad;
    }
}

TEST(Dashes, ADensePatternOnALongLineIsDrawn)
{
    // Millions of dashes: the renderer must neither stall nor fail on them.
    Shape shape;
    LineStyle line;
    line.thickness = 1;
    line.dashes = {0.01, 0.01};
    shape.graphics().lineStyle(line);
    shape.graphics().moveTo(-30000, 5);
    shape.graphics().lineTo(30000, 5);
    auto image = BitmapData::create(100, 10, false, 0xFFFFFFFF);
    image->draw(shape);
    EXPECT_LT(image->getPixel32(50, 5) & 0xFF, 0xF0u);  // a dense pattern still shows as a line
    EXPECT_TRUE(shape.graphics().hitTest(10, 5));
    EXPECT_TRUE(shape.graphics().bounds(true));
}
