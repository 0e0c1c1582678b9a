#include "riaFramework/serialization/writer/DrawingSlides.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/vector/SolidStroke.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace writertest;

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

// Qt's SVG renderer draws the stored document: an oracle independent of the shapes and of the writer.
QImage drawDocument(const std::string& text)
{
    QSvgRenderer renderer(QByteArray::fromStdString(text));
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, WIDTH, HEIGHT));
    return image;
}

void collectLeaves(const std::shared_ptr<IShape>& shape, std::vector<std::shared_ptr<ShapeBasic>>& out)
{
    if (auto group = std::dynamic_pointer_cast<ShapeGroup>(shape)) {
        for (const auto& member : group->groupedShapes())
            collectLeaves(member, out);
    } else if (auto basic = std::dynamic_pointer_cast<ShapeBasic>(shape)) {
        out.push_back(basic);
    }
}

// The shapes draw themselves through their own geometry, back to front. The background is its fill box and
// its frame, the box inset by half the stroke weight as the slide shows it.
std::shared_ptr<platform::display::BitmapData> drawShapes(Slide& slide)
{
    std::vector<std::shared_ptr<ShapeBasic>> leaves;
    for (const auto& shape : slide.canvas->shapeDataList())
        collectLeaves(shape, leaves);
    platform::display::Shape surface;
    for (const auto& shape : leaves) {
        if (auto background = std::dynamic_pointer_cast<ShapeBackground>(shape)) {
            auto fill = std::make_shared<ShapeRectangle>(
                background->x(), background->y(), background->width(), background->height());
            fill->setFill(background->fill());
            fill->draw(surface.graphics());
            const auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(background->stroke());
            const double s = stroke ? std::trunc(stroke->weight()) : 0;
            auto frame = std::make_shared<ShapeRectangle>(
                background->x() + s / 2, background->y() + s / 2, background->width() - s, background->height() - s);
            frame->setStroke(background->stroke());
            frame->draw(surface.graphics());
            continue;
        }
        shape->draw(surface.graphics());
    }
    auto image = platform::display::BitmapData::create(WIDTH, HEIGHT, false, 0xFFFFFFFF);
    image->draw(surface);
    return image;
}

// The two pictures agree but for at most 0.5 % of their pixels, edge pixels where the renderers' antialiasing,
// joins and curve approximations part; the pixels that differ are counted where any channel is 48 off.
testing::AssertionResult agree(const QImage& oracle, const platform::display::BitmapData& own, const std::string& name)
{
    if (oracle.isNull())
        return testing::AssertionFailure() << name << ": the SVG renderer does not read the document";
    int off = 0;
    std::string first;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const uint32_t expected = oracle.pixel(x, y);
            const uint32_t actual = own.getPixel32(x, y);
            if (!test::channelsNear(actual, expected, 48)) {
                if (first.empty())
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + test::hex(actual) +
                            " against " + test::hex(expected);
                ++off;
            }
        }
    if (off > WIDTH * HEIGHT / 200)
        return testing::AssertionFailure() << name << ": " << off << " pixels differ, first " << first;
    return testing::AssertionSuccess() << name << ": " << off << " pixels differ";
}

struct RenderCase {
    const char* file;
    std::function<Slide()> build;
};

class DocumentRenderingTest : public testing::TestWithParam<RenderCase> {};

}  // namespace

TEST_P(DocumentRenderingTest, TheStoredDocumentDrawsAsTheShapesDo)
{
    const auto& param = GetParam();
    const std::string text = golden(std::string("v3/") + param.file);
    ASSERT_FALSE(text.empty()) << param.file;
    auto slide = param.build();
    const QImage oracle = drawDocument(text);
    const auto own = drawShapes(slide);
    EXPECT_TRUE(agree(oracle, *own, param.file));
    // Something was drawn besides the white page: the comparison is not one of two empty pictures.
    EXPECT_LT(test::countPixels(*own, 0xFFFFFFFF), WIDTH * HEIGHT - 1000) << param.file;
}

INSTANTIATE_TEST_SUITE_P(V3, DocumentRenderingTest,
    testing::Values(RenderCase{"background_only.svg", backgroundOnly}, RenderCase{"geometry.svg", geometry},
        RenderCase{"gradient.svg", gradient}, RenderCase{"dashed_stroke.svg", dashedStroke},
        RenderCase{"rotation.svg", rotation}, RenderCase{"group.svg", nestedGroups}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });
