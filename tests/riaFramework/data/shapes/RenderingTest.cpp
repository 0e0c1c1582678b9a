/*
 * Draws shapes into a bitmap and checks the result twice: at chosen pixels whose colour follows
 * from the geometry, and against a stored reference picture. draw makes the bitmap, runsDown
 * measures stripes along a column, and matchesReference writes the picture out, loads its
 * reference and counts the differing pixels. The pixel checks come first in each test, so a
 * failure can be read without opening pictures.
 */
#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Shape.h"
#include "platform/vector/DashDecorator.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/utils/FormattingUtils.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace riaFramework::data;
using platform::display::BitmapData;
using riaFramework::utils::FormattingUtils;

namespace {

// The shapes below fit inside this area with a margin, so that white pixels outside them can be
// checked. References have to be this size too.
constexpr int WIDTH = 200;
constexpr int HEIGHT = 150;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t NAVY = 0xFF000080;
constexpr uint32_t ORANGE = 0xFFFF8000;
constexpr uint32_t TEAL = 0xFF008080;

// The shape records its drawing on a temporary surface, which is then painted over opaque white.
// Where nothing is drawn, pixels therefore read as WHITE.
std::shared_ptr<BitmapData> draw(ShapeBasic& shape)
{
    platform::display::Shape surface;
    shape.draw(surface.graphics());
    auto image = BitmapData::create(WIDTH, HEIGHT, false, WHITE);
    image->draw(surface);
    return image;
}

// Makes missing folders first, since opening a file in a folder that does not exist would fail.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The drawing against its reviewed picture: every pixel near its reviewed colour, apart from at most 0.5 %
// of them, edge pixels where a renderer's antialiasing may round another way. The drawing is written beside the build
// for review; SHAPES_WRITE_REFERENCE=1 makes it the reviewed picture.
testing::AssertionResult matchesReference(const BitmapData& image, const std::string& name)
{
    // Encoded and written before any comparison, so the drawing is there to look at even when the
    // check fails.
    const auto bytes = image.encodePNG();
    writeFile(std::filesystem::path(SHAPES_OUTPUT_DIR) / (name + ".png"), bytes);
    const auto referencePath = std::filesystem::path(SHAPES_REFERENCE_DIR) / (name + ".png");
    // Needs exactly the value 1; an unset variable or another value leaves the reference alone. In
    // this mode the comparison below reads back the picture just written.
    if (const char* write = std::getenv("SHAPES_WRITE_REFERENCE"); write && std::string(write) == "1")
        writeFile(referencePath, bytes);

    std::ifstream in(referencePath, std::ios::binary);
    if (!in)
        return testing::AssertionFailure() << "no reference picture " << referencePath;
    // The extra brackets around the first iterator keep this from being read as a function
    // declaration.
    platform::codecs::Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto content = std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(
        platform::display::PictureDecoder().decode(stored));
    // The cast gives null when the decoded content is not a bitmap, and the dereference below
    // depends on this check.
    if (!content)
        return testing::AssertionFailure() << referencePath << " is no picture";
    const auto& reference = *content->bitmapData();
    // Compared before the pixel loop, which uses one pair of coordinates for both pictures.
    if (reference.width() != image.width() || reference.height() != image.height())
        return testing::AssertionFailure() << name << " is " << image.width() << "x" << image.height()
                                           << ", its reference " << reference.width() << "x" << reference.height();
    int off = 0;
    std::string first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!test::channelsNear(image.getPixel32(x, y), reference.getPixel32(x, y), 48)) {
                // The first difference is kept for the message; later ones are just counted.
                if (first.empty())
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + test::hex(image.getPixel32(x, y))
                        + " against " + test::hex(reference.getPixel32(x, y));
                ++off;
            }
    // For 200 by 150 pixels the limit is 30000 / 200 = 150: exactly 150 differing pixels pass and
    // 151 fail.
    if (off > image.width() * image.height() / 200)
        return testing::AssertionFailure() << name << ": " << off << " pixels differ from the reference, first "
                                           << first;
    return testing::AssertionSuccess();
}

// Lengths of the runs of pixels of the colour down a column.
std::vector<int> runsDown(const BitmapData& image, int x, int fromY, int toY, uint32_t color)
{
    std::vector<int> result;
    bool inside = false;
    for (int y = fromY; y < toY; ++y) {
        // The tolerance of 60 lets blended edge pixels near the colour count as part of a run, so
        // a run can be a pixel or so off the drawn length.
        const bool is = test::channelsNear(image.getPixel32(x, y), color, 60);
        // A new run opens when the colour begins, which also guarantees an element for back()
        // below. The end row toY is not looked at.
        if (is && !inside)
            result.push_back(0);
        if (is)
            ++result.back();
        inside = is;
    }
    return result;
}

}  // namespace

TEST(ShapeRendering, ARectangleFillsItsBoxInsideItsStroke)
{
    auto rectangle = std::make_shared<ShapeRectangle>(20, 30, 120, 80);
    rectangle->setFill(FormattingUtils::createFill(0, {0xFF8000}, 1));
    rectangle->setStroke(FormattingUtils::createStroke(0x000080, 1, 4));
    auto image = draw(*rectangle);
    // The stroke of weight 4 reaches 2 pixels to either side of the box's edge, so it ends at x 22
    // and y 32. Starting at (26, 36) keeps clear of it and of blended pixels.
    EXPECT_TRUE(test::regionIs(*image, 26, 36, 108, 68, ORANGE));
    // The top edge lies on y 30 and its stroke covers 28 to 32; rows 29 and 30 are well inside.
    EXPECT_TRUE(test::regionIs(*image, 60, 29, 40, 2, NAVY, 16)) << "the top edge";
    EXPECT_TRUE(test::pixelIs(*image, 10, 10, WHITE));
    EXPECT_TRUE(test::pixelIs(*image, 150, 120, WHITE));
    EXPECT_TRUE(matchesReference(*image, "rectangle"));
}

TEST(ShapeRendering, AnEllipseOfEightSegmentsStaysInsideItsBox)
{
    auto ellipse = std::make_shared<ShapeEllipse>(20, 25, 160, 100);
    ellipse->setFillType(7);
    ellipse->setFill(FormattingUtils::createFill(7, {0x008080, 0xFF8000}, 1));
    ellipse->setStroke(FormattingUtils::createStroke(0x000080, 1, 2));
    auto image = draw(*ellipse);
    // The corners of the box lie outside the ellipse; its left end is teal, its right orange.
    for (auto [x, y] : {std::pair{24, 29}, {176, 29}, {24, 121}, {176, 121}})
        EXPECT_TRUE(test::pixelIs(*image, x, y, WHITE)) << x << ", " << y;
    // 8 pixels in from the left end at x 20, past the stroke. The gradient has moved on a little
    // from pure teal there, hence the wider tolerance.
    EXPECT_TRUE(test::pixelIs(*image, 28, 75, TEAL, 24));
    EXPECT_TRUE(test::pixelIs(*image, 172, 75, ORANGE, 24));
    // The column runs through the middle, where the top of the ellipse is at y 25. One run means
    // that the outline is crossed once and has no gap or double line.
    EXPECT_EQ(runsDown(*image, 100, 15, 35, NAVY).size(), 1u) << "the stroke at the top";
    EXPECT_TRUE(test::pixelIs(*image, 100, 15, WHITE));
    EXPECT_TRUE(matchesReference(*image, "ellipse"));
}

TEST(ShapeRendering, ADashedRotatedMirroredRectangleTurnsAboutItsCentre)
{
    auto rectangle = std::make_shared<ShapeRectangle>();
    rectangle->setFillType(7);
    rectangle->setFill(FormattingUtils::createFill(7, {0x008080, 0xFF8000}, 1));
    rectangle->setStroke(FormattingUtils::createStroke(0x000080, 1, 2));
    rectangle->setPatternType(4);
    // The dash is made from the stroke, so the stroke has to be set first.
    rectangle->setDecorators({FormattingUtils::createStrokePattern(rectangle->stroke(), 4)});
    // Mirrored crossing its corners, then turned by 90 degrees about the centre (100, 75).
    rectangle->setTransformData(std::make_shared<TransformTool::Types::RectangularTransformData>(
        std::make_shared<TransformTool::ControlPoint>(160, 55), std::make_shared<TransformTool::ControlPoint>(40, 95),
        255, 90));
    // Stops here if the crossed x values, 160 before 40, were not taken as a mirror, as the
    // colours below would then be the wrong way round.
    ASSERT_TRUE(rectangle->isHorizontalFlip());
    auto image = draw(*rectangle);

    // 120 by 40 turned upright: 40 wide and 120 high about the centre. Mirrored first, the teal start of
    // the gradient (the box's left) goes right, and the turn takes it to the bottom.
    EXPECT_TRUE(test::pixelIs(*image, 100, 130, TEAL, 40));
    EXPECT_TRUE(test::pixelIs(*image, 100, 20, ORANGE, 40));
    // The upright box covers x 80 to 120, so 70 and 130 are outside. Without the turn it would
    // cover x 40 to 160 and both pixels would be filled.
    EXPECT_TRUE(test::pixelIs(*image, 70, 75, WHITE));
    EXPECT_TRUE(test::pixelIs(*image, 130, 75, WHITE));
    // Pattern 4 at weight 2 is 8,4,4,4: along the left edge (x 80) dashes of about 8 and 4 alternate.
    const auto column = runsDown(*image, 80, 20, 130, NAVY);
    // One period is 8 + 4 + 4 + 4 = 20 pixels with two dashes, so 110 rows hold about 11 runs. Six
    // is a loose lower limit that a solid line, with its single run, cannot reach.
    ASSERT_GE(column.size(), 6u);
    bool longDash = false, shortDash = false;
    for (int length : column) {
        // The ranges do not overlap, so one dash cannot count as both kinds. They allow for
        // blended ends, and for runs cut short where the column begins or stops.
        longDash |= length >= 7 && length <= 11;
        shortDash |= length >= 3 && length <= 6;
    }
    EXPECT_TRUE(longDash && shortDash) << "dash runs " << testing::PrintToString(column);
    EXPECT_TRUE(matchesReference(*image, "dashed_rotated_mirrored"));
}
