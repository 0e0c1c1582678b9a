#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/LineStyle.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t RED = 0xFFFF0000;

std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t rgb = 0xFF0000, double alpha = 1)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

struct Probe {
    int x, y;
    uint32_t argb;
    int tolerance = 3;
};

struct RenderCase {
    std::string name;
    std::function<std::shared_ptr<DisplayObject>()> build;
    std::vector<Probe> probes;
};

std::vector<RenderCase> renderCases()
{
    return {
        {"NestedTransforms",
            [] {
                auto outer = std::make_shared<Sprite>();
                outer->setX(20);
                outer->setY(10);
                outer->setScaleX(2);
                outer->setScaleY(2);
                auto inner = std::make_shared<Sprite>();
                inner->setX(5);
                inner->addChild(box(0, 0, 10, 10));
                outer->addChild(inner);
                auto root = std::make_shared<Sprite>();
                root->addChild(outer);
                return root;
            },
            {{31, 11, RED}, {49, 29, RED}, {28, 20, WHITE}, {52, 20, WHITE}, {40, 32, WHITE}}},
        {"RotationAboutTheRegistrationPoint",
            [] {
                auto bar = box(0, 0, 40, 10);
                bar->setX(50);
                bar->setY(50);
                bar->setRotation(90);  // now spans x 40..50, y 50..90
                auto root = std::make_shared<Sprite>();
                root->addChild(bar);
                return root;
            },
            {{45, 55, RED}, {41, 88, RED}, {55, 55, WHITE}, {45, 45, WHITE}, {45, 93, WHITE}}},
        {"CircleMask",
            [] {
                auto root = std::make_shared<Sprite>();
                auto content = box(0, 0, 100, 100);
                auto mask = std::make_shared<Shape>();
                mask->graphics().beginFill(0x00FF00, 0);  // a mask's own colour and alpha do not matter
                mask->graphics().drawCircle(50, 50, 20);
                root->addChild(content);
                root->addChild(mask);
                content->setMask(mask);
                return root;
            },
            {{50, 50, RED}, {50, 33, RED}, {50, 26, WHITE}, {10, 10, WHITE}, {75, 50, WHITE}}},
        {"AlphaMultipliesDownTheTree",
            [] {
                auto root = std::make_shared<Sprite>();
                auto half = box(0, 0, 50, 100, 0x0000FF);
                half->setAlpha(0.5);
                auto parent = std::make_shared<Sprite>();
                parent->setAlpha(0.5);
                auto quarter = box(50, 0, 50, 100, 0x0000FF);
                quarter->setAlpha(0.5);
                parent->addChild(quarter);
                root->addChild(half);
                root->addChild(parent);
                return root;
            },
            {{25, 50, 0xFF8080FF}, {75, 50, 0xFFBFBFFF}}},
        {"ColorMatrixFilterMovesRedToGreen",
            [] {
                auto s = box(20, 20, 60, 60);
                s->setFilters({std::make_shared<filters::ColorMatrixFilter>(filters::ColorMatrixFilter::Matrix{
                    0, 0, 0, 0, 0,  //
                    1, 0, 0, 0, 0,  //
                    0, 0, 0, 0, 0,  //
                    0, 0, 0, 1, 0})});
                auto root = std::make_shared<Sprite>();
                root->addChild(s);
                return root;
            },
            {{50, 50, 0xFF00FF00}, {21, 78, 0xFF00FF00}, {10, 50, WHITE}}},
        {"LinearGradientAcrossABox",
            [] {
                auto s = std::make_shared<Shape>();
                geom::Matrix m;
                m.createGradientBox(100, 100, 0, 0, 0);
                s->graphics().beginGradientFill("linear", {0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, m);
                s->graphics().drawRect(0, 0, 100, 100);
                return s;
            },
            {{1, 50, 0xFF030303, 4}, {50, 50, 0xFF808080, 4}, {98, 50, 0xFFFCFCFC, 4}, {50, 5, 0xFF808080, 4}}},
        {"GradientBoxTurnedAQuarter",
            [] {
                auto s = std::make_shared<Shape>();
                geom::Matrix m;
                m.createGradientBox(100, 100, std::numbers::pi / 2, 0, 0);
                s->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, m);
                s->graphics().drawRect(0, 0, 100, 100);
                return s;
            },
            {{50, 1, 0xFFFC0003, 5}, {50, 98, 0xFF0300FC, 5}, {1, 1, 0xFFFC0003, 5}}},
        {"RoundedRectangleCorners",
            [] {
                auto s = std::make_shared<Shape>();
                s->graphics().beginFill(0xFF0000);
                s->graphics().drawRoundRect(10, 10, 80, 80, 40);
                s->graphics().endFill();
                return s;
            },
            {{13, 13, WHITE}, {86, 86, WHITE}, {20, 20, RED}, {50, 11, RED}, {11, 50, RED}, {88, 50, RED}}},
        {"DifferenceBlend",
            [] {
                auto root = std::make_shared<Sprite>();
                root->addChild(box(0, 0, 100, 100, 0x808080));
                auto over = box(0, 0, 50, 100, 0xFF0000);
                over->setBlendMode(BlendMode::DIFFERENCE);
                root->addChild(over);
                return root;
            },
            {{25, 50, 0xFF7F8080}, {75, 50, 0xFF808080}}},
        {"MultiplyAndScreenBlends",
            [] {
                auto root = std::make_shared<Sprite>();
                root->addChild(box(0, 0, 100, 100, 0x808080));
                auto multiply = box(0, 0, 50, 100, 0xFF0000);
                multiply->setBlendMode(BlendMode::MULTIPLY);
                auto screen = box(50, 0, 50, 100, 0xFF0000);
                screen->setBlendMode(BlendMode::SCREEN);
                root->addChild(multiply);
                root->addChild(screen);
                return root;
            },
            {{25, 50, 0xFF800000}, {75, 50, 0xFFFF8080}}},
        {"HardLightBlend",
            [] {
                auto root = std::make_shared<Sprite>();
                root->addChild(box(0, 0, 100, 100, 0x808080));
                auto light = box(0, 0, 100, 100, 0xFF0000);
                light->setBlendMode(BlendMode::HARDLIGHT);
                root->addChild(light);
                return root;
            },
            {{50, 50, 0xFFFF0000, 4}}},
        {"AlphaPerPartUnlessLayer",
            [] {
                auto root = std::make_shared<Sprite>();
                auto parts = std::make_shared<Sprite>();
                parts->setAlpha(0.5);
                parts->addChild(box(0, 0, 30, 40));
                parts->addChild(box(20, 0, 30, 40));
                auto group = std::make_shared<Sprite>();
                group->setAlpha(0.5);
                group->setBlendMode(BlendMode::LAYER);
                group->addChild(box(0, 50, 30, 40));
                group->addChild(box(20, 50, 30, 40));
                root->addChild(parts);
                root->addChild(group);
                return root;
            },
            // Overlaps: 0.5 over 0.5 lets a quarter of white through; the group lets half through.
            {{25, 20, 0xFFFF4040}, {5, 20, 0xFFFF8080}, {25, 70, 0xFFFF8080}, {5, 70, 0xFFFF8080}}},
        {"HairlineStaysOnePixelWhenScaled",
            [] {
                auto s = std::make_shared<Shape>();
                s->graphics().lineStyle(0, 0x000000);
                s->graphics().moveTo(0, 5.05);
                s->graphics().lineTo(10, 5.05);
                s->setScaleX(10);
                s->setScaleY(10);
                return s;
            },
            {{50, 50, 0xFF000000, 40}, {50, 48, WHITE}, {50, 52, WHITE}}},
        {"ThickStrokeWithSquareCaps",
            [] {
                auto s = std::make_shared<Shape>();
                s->graphics().lineStyle(10, 0x0000FF, 1, false, "normal", "square", "miter");
                s->graphics().moveTo(20, 50);
                s->graphics().lineTo(80, 50);
                return s;
            },
            {{50, 46, 0xFF0000FF}, {17, 50, 0xFF0000FF}, {50, 57, WHITE}, {12, 50, WHITE}}},
        {"InvisibleAndTransparentObjectsDrawNothing",
            [] {
                auto root = std::make_shared<Sprite>();
                auto hidden = box(0, 0, 100, 100);
                hidden->setVisible(false);
                root->addChild(hidden);
                root->addChild(box(0, 0, 100, 100, 0xFF0000, 0));
                return root;
            },
            {{50, 50, WHITE}}},
        {"ScaledBitmapWithoutSmoothing",
            [] {
                auto data = BitmapData::create(2, 2, true, 0xFF0000FF);
                data->setPixel32(1, 1, 0xFF00FF00);
                auto b = std::make_shared<Bitmap>(data);
                b->setScaleX(10);
                b->setScaleY(10);
                b->setX(30);
                b->setY(30);
                return b;
            },
            {{31, 31, 0xFF0000FF}, {45, 35, 0xFF0000FF}, {35, 45, 0xFF0000FF}, {45, 45, 0xFF00FF00},
                {55, 55, WHITE}}},
    };
}

void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}

class Rendering : public testing::TestWithParam<RenderCase> {};

}  // namespace

TEST_P(Rendering, DrawsTheExpectedPixels)
{
    const RenderCase& c = GetParam();
    auto target = BitmapData::create(100, 100, false, WHITE);
    auto root = c.build();
    // Through a container, so that the root's own transform is drawn too.
    auto holder = std::make_shared<Sprite>();
    holder->addChild(root);
    target->draw(*holder);
    for (const auto& p : c.probes)
        EXPECT_TRUE(test::pixelIs(*target, p.x, p.y, p.argb, p.tolerance));
}

INSTANTIATE_TEST_SUITE_P(Cases, Rendering, testing::ValuesIn(renderCases()),
    [](const testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

TEST(Renderer, BlurFilterSpreadsBeyondTheContentButNotBeyondTheClip)
{
    auto holder = std::make_shared<Sprite>();
    auto s = box(40, 40, 20, 20, 0x000000);
    s->setFilters({std::make_shared<filters::BlurFilter>(8, 8, 2)});
    holder->addChild(s);
    auto target = BitmapData::create(100, 100, true, 0);
    target->draw(*holder);
    EXPECT_GT(target->getPixel32(37, 50) >> 24, 0u);   // blurred out past the edge
    EXPECT_LT(target->getPixel32(41, 50) >> 24, 255u);  // and softened inside it
    EXPECT_EQ(target->getPixel32(50, 50) >> 24, 255u);
    EXPECT_EQ(target->getPixel32(20, 50), 0u);

    auto clipped = BitmapData::create(100, 100, true, 0);
    clipped->draw(*holder, {}, std::nullopt, BlendMode::NORMAL, geom::Rectangle(0, 0, 50, 100));
    EXPECT_EQ(clipped->getPixel32(55, 50), 0u);
    EXPECT_EQ(clipped->getPixel32(49, 50) >> 24, 255u);
}

TEST(Renderer, FiltersAndMasksWorkOnTheDrawnObjectToo)
{
    // The object handed to draw keeps its filters and mask, not its transform or alpha.
    auto s = box(0, 0, 40, 40);
    s->setAlpha(0.1);
    auto mask = box(0, 0, 20, 40);
    s->setMask(mask);  // off the list: placed in s's parent space
    auto target = BitmapData::create(50, 50, true, 0);
    target->draw(*s);
    EXPECT_TRUE(test::pixelIs(*target, 10, 10, RED));
    EXPECT_TRUE(test::pixelIs(*target, 30, 10, 0));
}

TEST(Renderer, BoxMasksOnWholePixelsCutAsAnyOtherMaskDoes)
{
    // A box mask on whole pixels cuts the buffer without drawing its coverage; the same box drawn with
    // a point more along one side goes the general way. Both must give the same pixels, and so must
    // a box on fractions of pixels.
    for (const double shift : {0.0, 0.25}) {
        SCOPED_TRACE(shift);
        auto draw = [shift](bool extraPoint) {
            auto content = std::make_shared<Sprite>();
            content->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 0.5}, {0, 255});
            content->graphics().drawCircle(40, 40, 35);
            auto mask = std::make_shared<Shape>();
            mask->graphics().beginFill(0);
            const double x0 = 10 + shift, y0 = 12, x1 = 63, y1 = 70 + shift;
            mask->graphics().moveTo(x0, y0);
            if (extraPoint)
                mask->graphics().lineTo((x0 + x1) / 2, y0);
            mask->graphics().lineTo(x1, y0);
            mask->graphics().lineTo(x1, y1);
            mask->graphics().lineTo(x0, y1);
            mask->graphics().lineTo(x0, y0);
            content->setMask(mask);
            auto target = BitmapData::create(80, 80, true, 0xFF204060);
            target->draw(*content);
            return target->pixels().pixels;
        };
        const auto cut = draw(false);
        EXPECT_EQ(cut, draw(true));
        EXPECT_NE(cut, std::vector<uint32_t>(cut.size(), cut.front()));
    }
}

TEST(Renderer, OneFillMasksCutAsTheirCoverageWould)
{
    // A mask that is one fill masks the buffer by its outline's coverage runs; the same mask with a second fill of
    // no area goes through a buffer of its coverage. Both must give the same pixels, whole, clipped, and with the
    // mask reaching beyond the target.
    struct Case {
        double x, y, scale;
        std::optional<geom::Rectangle> clip;
    };
    for (const Case& c : {Case{0, 0, 1, std::nullopt}, Case{3.3, 2.7, 1.35, std::nullopt},
             Case{3.3, 2.7, 1.35, geom::Rectangle(17, 9, 31, 40)}, Case{-20.4, 30.6, 1, std::nullopt}}) {
        SCOPED_TRACE(c.x);
        auto draw = [&c](bool secondFill) {
            auto content = std::make_shared<Sprite>();
            content->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 0.5}, {0, 255});
            content->graphics().drawRect(0, 0, 60, 50);
            auto mask = std::make_shared<Sprite>();
            mask->graphics().beginFill(0xFFFFFF, 1);
            mask->graphics().drawRoundRect(4.5, 3, 50, 40, 12, 12);
            mask->graphics().endFill();
            if (secondFill) {
                mask->graphics().beginFill(0xFFFFFF, 1);
                mask->graphics().drawRect(10, 10, 0, 0);
                mask->graphics().endFill();
            }
            content->addChild(mask);
            content->setMask(mask);
            content->setX(c.x);
            content->setY(c.y);
            content->setScaleX(c.scale);
            content->setScaleY(c.scale);
            auto holder = std::make_shared<Sprite>();
            holder->addChild(content);
            auto target = BitmapData::create(80, 80, true, 0x80204060);
            target->draw(*holder, {}, std::nullopt, BlendMode::NORMAL, c.clip);
            return target->pixels().pixels;
        };
        const auto cut = draw(false);
        EXPECT_EQ(cut, draw(true));
        EXPECT_NE(cut, std::vector<uint32_t>(cut.size(), cut.front()));
    }
}

TEST(Renderer, OneOutlineStrokedWithOtherPensCoversEachPensArea)
{
    // The same rectangle outlined by drawings made one after another, each with another pen: each covers what
    // its own pen does, however many drew the outline before it.
    struct Pen {
        const char* name;
        double thickness;
        std::string joints;
        std::vector<Probe> probes;  // of a 10 px square at (30, 30)
    };
    const std::vector<Pen> pens{
        {"thin", 2, LineStyle::JOINT_ROUND, {{30, 36, RED}, {27, 36, WHITE}, {32, 36, WHITE}}},
        {"thick", 6, LineStyle::JOINT_ROUND, {{27, 36, RED}, {32, 36, RED}, {27, 27, WHITE}}},
        {"thick, mitred", 6, LineStyle::JOINT_MITER, {{27, 36, RED}, {32, 36, RED}, {27, 27, RED}}},
        {"thin again", 2, LineStyle::JOINT_ROUND, {{30, 36, RED}, {27, 36, WHITE}, {32, 36, WHITE}}},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& pen : pens) {
            SCOPED_TRACE(pen.name);
            auto s = std::make_shared<Shape>();
            s->graphics().lineStyle(pen.thickness, 0xFF0000, 1, false, LineStyle::SCALE_NORMAL, LineStyle::CAPS_ROUND,
                pen.joints);
            s->graphics().drawRect(30, 30, 10, 10);
            auto holder = std::make_shared<Sprite>();
            holder->addChild(s);
            auto target = BitmapData::create(100, 100, false, WHITE);
            target->draw(*holder);
            for (const auto& p : pen.probes)
                EXPECT_TRUE(test::pixelIs(*target, p.x, p.y, p.argb, 40)) << p.x << "," << p.y;
        }
}
