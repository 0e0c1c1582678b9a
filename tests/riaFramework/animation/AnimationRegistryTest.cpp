/*
 * Checks the catalogue of animation kinds: how they are listed and found by type, which flags they
 * carry, and which start and end values they compute for a shape on a slide area. Nothing is
 * played here. The tests take a model's parameters, evaluate their start and end functions against
 * a shape, and compare the results with tables. The two zoom pulses are also split into part
 * models, which have to meet at a peak and come back to rest.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationParameter.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace applications::common::gui::controls::animation::data;
using riaFramework::data::IShape;
using Area = AnimationParameter::Area;

// Edges that flying shapes start from: a box entering from the right begins at x 800, one from the
// bottom at y 600.
const Area SLIDE(0, 0, 800, 600);

// Start and end of each animated property of a kind, in the kind's order.
std::map<std::string, std::pair<double, double>> valuesOf(const IAnimationModel& model, const IShape& shape,
    const Area& area = SLIDE)
{
    // Keyed by property name, so the comparison does not depend on the order of the parameters. A
    // property listed twice would keep its later pair.
    std::map<std::string, std::pair<double, double>> values;
    for (const auto& parameter : model.animatedParameters())
        values[parameter->parameter()] = {parameter->start()(shape, area), parameter->end()(shape, area)};
    return values;
}

std::shared_ptr<IShape> box(double x, double y, double w, double h)
{
    return std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
}

TEST(AnimationRegistry, ListsFindsAndExcludesKindsByExactType)
{
    AnimationRegistry registry;
    const auto& all = registry.availableAnimations();
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all.front()->type(), "flyInFromLeft");
    EXPECT_EQ(all.back()->type(), "ZoomOutIn");
    EXPECT_EQ(&registry.availableAnimations(), &all) << "one list, made once";
    EXPECT_EQ(registry.enterAnimations().size(), 11u);
    EXPECT_EQ(registry.exitAnimations()[8]->type(), "HorizontalFlipOut") << "horizontal before vertical";

    // Look-up hands out the same model object that the list holds.
    EXPECT_EQ(registry.getModelByType("RotateIn"), registry.enterAnimations()[7]);
    EXPECT_EQ(registry.getModelByType("ZoomInOut"), registry.enterAnimations()[10]);
    // Case matters: RotateIn is a kind, rotateIn is not. ZoomIn150 and ZoomOut100 are not found
    // either, although isExcludedFromHide() accepts both below.
    for (const std::string unknown : {"rotateIn", "ZoomIn150", "ZoomOut100", ""})
        EXPECT_EQ(registry.getModelByType(unknown), nullptr) << unknown;

    EXPECT_TRUE(AnimationRegistry::isSequencialModel("ZoomInOut"));
    EXPECT_TRUE(AnimationRegistry::isSequencialModel("ZoomOutIn"));
    EXPECT_FALSE(AnimationRegistry::isSequencialModel("ZoomIn150"));
    // Kinds that leave the shape visible when they end. The whole name has to match: ZoomOutIn is
    // on the list, zoomOut is not, and an unknown type gives false.
    for (const std::string kept : {"RotateIn", "RotateOut", "VerticalFlipIn", "VerticalFlipOut", "HorizontalFlipIn",
             "HorizontalFlipOut", "ZoomInOut", "ZoomOutIn", "ZoomIn150", "ZoomOut100"})
        EXPECT_TRUE(registry.isExcludedFromHide(kept)) << kept;
    for (const std::string hidden : {"fadeOut", "flyInFromLeft", "zoomOut", "nothing"})
        EXPECT_FALSE(registry.isExcludedFromHide(hidden)) << hidden;
}

TEST(AnimationRegistry, DescribesEachKind)
{
    AnimationRegistry registry;
    int flyIns = 0;
    for (const auto& model : registry.availableAnimations()) {
        // The four fly-ins alone have motion blur and an easing function of their own. For the
        // other kinds, fly-outs included, the easing is empty.
        const bool fly = model->type().rfind("flyIn", 0) == 0;
        flyIns += fly;
        EXPECT_EQ(model->motionBlur(), fly) << model->type();
        EXPECT_EQ(static_cast<bool>(model->easing()), fly) << model->type();
        EXPECT_TRUE(model->icon().isNull()) << model->type();
        EXPECT_EQ(model->caption(), foundation::kernel::captions::CaptionManager::getCaption(model->type()));
    }
    EXPECT_EQ(flyIns, 4);
    // Slow at both ends. The values fit 4t³ up to the middle, where 0.25 gives 0.0625, and its
    // mirror image after it, where 0.75 gives 1 - 4 * 0.25³ = 0.9375. The player tests still
    // expect the default curve for fly-ins, so this one does not show in their values.
    const auto& easing = registry.getModelByType("flyInFromTop")->easing();
    EXPECT_DOUBLE_EQ(easing(0.25), 0.0625);
    EXPECT_DOUBLE_EQ(easing(0.5), 0.5);
    EXPECT_DOUBLE_EQ(easing(0.75), 0.9375);

    // ZoomInOut stands in the enter list, but its enter() is false. Being in the list and having
    // the flag are therefore two different questions.
    for (const auto& model : registry.enterAnimations())
        EXPECT_EQ(model->enter(), model->type() != "ZoomInOut") << model->type();
    for (const auto& model : registry.exitAnimations())
        EXPECT_FALSE(model->enter()) << model->type();

    // The pulses hold the sequential registry's own part lists.
    EXPECT_EQ(registry.getModelByType("ZoomInOut")->parameters(), registry.sequencialRegistry().zoomInOut());
    EXPECT_EQ(registry.getModelByType("ZoomOutIn")->parameters(), registry.sequencialRegistry().zoomOutIn());
    // A name that is no sequence gives an empty list, not null, so the result can be used without
    // a null check.
    EXPECT_TRUE(registry.sequencialRegistry().getSequencialAnimation("zoomIn")->empty());
    EXPECT_FALSE(SequencialAnimationRegistry::isSequancialPart("ZoomInOut"));
}

struct KindCase {
    const char* name;
    // Called inside the test, so the shape is built when the test runs and not while the cases are
    // registered.
    std::function<std::shared_ptr<IShape>()> shape;
    std::string type;
    std::map<std::string, std::pair<double, double>> values;
};

class AnimationKinds : public testing::TestWithParam<KindCase> {};

TEST_P(AnimationKinds, MoveBetweenTheirStartAndEndValues)
{
    AnimationRegistry registry;
    const auto& c = GetParam();
    auto model = registry.getModelByType(c.type);
    ASSERT_TRUE(model);
    auto shape = c.shape();
    // Whole maps are compared, with exact doubles, so a missing or extra property fails as well as
    // a wrong value.
    EXPECT_EQ(valuesOf(*model, *shape), c.values);
}

// The box spans x 300 to 400 and y 200 to 250. A tip at 430 sticks out 30 to the right, one at 280
// sticks out 20 to the left, and one at 350 stays within the width.
std::shared_ptr<IShape> bubbleWithTipAt(double x)
{
    auto bubble = std::make_shared<riaFramework::data::bubbles::ShapeSpeakBubble>(300, 200, 100, 50);
    bubble->setControlPoint({x, 300});
    return bubble;
}

// The first point is the right end. The line's x is that point, 500, and not its left edge at 400,
// which matters for where it starts a flight.
std::shared_ptr<IShape> line() { return std::make_shared<riaFramework::data::ShapeLine>(500, 100, 400, 150); }
std::shared_ptr<IShape> curve() { return std::make_shared<riaFramework::data::ShapeCurve>(0, 0, 100, 0, 50, 80); }
std::shared_ptr<IShape> halfOpaque()
{
    auto shape = box(10, 10, 10, 10);
    shape->setOpacity(0.5);
    return shape;
}

// A tail that would still reach into the slide adds to the distance: with the tip at 430 the
// flight from the left starts at -100 - 30 = -130, and with the tip at 280 the one from the right
// starts at 800 + 20 = 820. The line starts at 900 from the right, so that its other end is at
// 800. The curve counts as 100 by 80, so its zoom starts at (50, 40). A stretch leaves x and y
// alone, which keeps the top left corner in place.
INSTANTIATE_TEST_SUITE_P(Registry, AnimationKinds,
    testing::Values(KindCase{"FlyInFromLeft", [] { return box(300, 200, 100, 50); }, "flyInFromLeft", {{"x", {-100, 300}}}},
        KindCase{"FlyInFromRight", [] { return box(300, 200, 100, 50); }, "flyInFromRight", {{"x", {800, 300}}}},
        KindCase{"FlyInFromTop", [] { return box(300, 200, 100, 50); }, "flyInFromTop", {{"y", {-50, 200}}}},
        KindCase{"FlyInFromBottom", [] { return box(300, 200, 100, 50); }, "flyInFromBottom", {{"y", {600, 200}}}},
        KindCase{"FlyOutToLeftEndsWhereFlyInStarts", [] { return box(300, 200, 100, 50); }, "flyOutToLeft",
            {{"x", {300, -100}}}},
        KindCase{"BubbleTailCountsOnTheFarSide", [] { return bubbleWithTipAt(430); }, "flyInFromLeft", {{"x", {-130, 300}}}},
        KindCase{"BubbleTailOnTheNearSideDoesNot", [] { return bubbleWithTipAt(430); }, "flyInFromRight", {{"x", {800, 300}}}},
        KindCase{"BubbleTailOverTheLeftEdge", [] { return bubbleWithTipAt(280); }, "flyInFromRight", {{"x", {820, 300}}}},
        KindCase{"LineFromTheRight", line, "flyInFromRight", {{"x", {900, 500}}}},
        KindCase{"LineFromTheLeft", line, "flyInFromLeft", {{"x", {-100, 500}}}},
        KindCase{"LineFromTheTop", line, "flyInFromTop", {{"y", {-50, 100}}}},
        KindCase{"LineFromTheBottom", line, "flyInFromBottom", {{"y", {600, 100}}}},
        KindCase{"ZoomInFromTheCentre", [] { return box(100, 50, 200, 100); }, "zoomIn",
            {{"x", {200, 100}}, {"y", {100, 50}}, {"width", {0, 200}}, {"height", {0, 100}}}},
        KindCase{"ZoomOutToTheCentre", [] { return box(100, 50, 200, 100); }, "zoomOut",
            {{"x", {100, 200}}, {"y", {50, 100}}, {"width", {200, 0}}, {"height", {100, 0}}}},
        KindCase{"CurveZoomCountsTheControlPoint", curve, "zoomIn",
            {{"x", {50, 0}}, {"y", {40, 0}}, {"width", {0, 100}}, {"height", {0, 80}}}},
        KindCase{"StretchInFromTheCorner", [] { return box(100, 50, 200, 100); }, "stretchIn",
            {{"width", {0, 200}}, {"height", {0, 100}}}},
        KindCase{"FadeInToOwnOpacity", halfOpaque, "fadeIn", {{"opacity", {0, 0.5}}}},
        KindCase{"FadeOutFromOwnOpacity", halfOpaque, "fadeOut", {{"opacity", {0.5, 0}}}},
        KindCase{"RotateInWhateverTheRotation",
            [] {
                auto shape = box(0, 0, 10, 10);
                shape->setRotation(30);
                return shape;
            },
            "RotateIn", {{"rotation", {0, 360}}}},
        KindCase{"HorizontalFlipTurnsAboutTheVerticalAxis", [] { return box(0, 0, 10, 10); }, "HorizontalFlipOut",
            {{"yRotation", {360, 0}}}},
        KindCase{"VerticalFlipTurnsAboutTheHorizontalAxis", [] { return box(0, 0, 10, 10); }, "VerticalFlipIn",
            {{"xRotation", {0, 360}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag picks the side to measure. For the height, true looks below the box, where the tip at y
// 300 lies 50 past the edge at 250, and false gives 0 because the tip does not stick out at the
// top.
TEST(AnimationRegistry, TailOffsetsAreZeroWithinTheBoxSpanAndForOtherShapes)
{
    auto inside = bubbleWithTipAt(350);
    for (bool flag : {true, false}) {
        EXPECT_EQ(AnimationRegistry::widthOffset(*inside, flag), 0);
        EXPECT_EQ(AnimationRegistry::widthOffset(*box(0, 0, 10, 10), flag), 0);
        EXPECT_EQ(AnimationRegistry::heightOffset(*line(), flag), 0);
    }
    EXPECT_EQ(AnimationRegistry::heightOffset(*inside, true), 50) << "the tip lies 50 below the bottom edge";
    EXPECT_EQ(AnimationRegistry::heightOffset(*inside, false), 0);
}

// The part values of the two zoom pulses: where part 1 ends, and that part 2 comes back to rest.
struct PulseCase {
    const char* name;
    std::function<std::shared_ptr<IShape>()> shape;
    std::string type;
    // The properties named here are the ones checked. Each must also be in `rest`, or at() throws.
    std::map<std::string, double> peak;
    std::map<std::string, double> rest;
};

class ZoomPulses : public testing::TestWithParam<PulseCase> {};

TEST_P(ZoomPulses, PartOneEndsAtThePeakAndPartTwoReturns)
{
    AnimationRegistry registry;
    const auto& c = GetParam();
    const auto parts = registry.getModelByType(c.type)->partModels();
    ASSERT_EQ(parts.size(), 2u);
    auto shape = c.shape();
    const auto first = valuesOf(*parts[0], *shape);
    const auto second = valuesOf(*parts[1], *shape);
    // Part 1 has to run from rest to peak and part 2 from peak to rest. Different values at the
    // join would make the shape jump halfway through.
    for (const auto& [name, value] : c.peak) {
        EXPECT_DOUBLE_EQ(first.at(name).second, value) << name;
        EXPECT_DOUBLE_EQ(second.at(name).first, value) << name << ": part 2 starts where part 1 ends";
        EXPECT_DOUBLE_EQ(first.at(name).first, c.rest.at(name)) << name;
        EXPECT_DOUBLE_EQ(second.at(name).second, c.rest.at(name)) << name;
    }
    // A part's caption is its plain type, without a look-up. Parts are excluded from hiding, so
    // the shape does not vanish when one of them ends.
    for (const auto& part : parts) {
        EXPECT_EQ(part->caption(), part->type());
        EXPECT_FALSE(part->enter());
        EXPECT_TRUE(registry.isExcludedFromHide(part->type()));
    }
}

// ZoomInOut widens 200 to 300 and moves x left by 75, a quarter of the new width, to 25. ZoomOutIn
// halves the width to 100 and moves x to 150, which keeps the centre at 200. The curve's control
// point gives it a height of 80, so it grows to 120. The line rests at x 500, its right end, but
// its peak is taken from the left end: 400 + 25 = 425.
INSTANTIATE_TEST_SUITE_P(Registry, ZoomPulses,
    testing::Values(
        PulseCase{"ZoomInOutGrowsByHalf", [] { return box(100, 50, 200, 100); }, "ZoomInOut",
            {{"x", 25}, {"y", 12.5}, {"width", 300}, {"height", 150}},
            {{"x", 100}, {"y", 50}, {"width", 200}, {"height", 100}}},
        PulseCase{"ZoomOutInKeepsTheCentre", [] { return box(100, 50, 200, 100); }, "ZoomOutIn",
            {{"x", 150}, {"y", 75}, {"width", 100}, {"height", 50}},
            {{"x", 100}, {"y", 50}, {"width", 200}, {"height", 100}}},
        PulseCase{"CurveMeasuresItsThreePoints", curve, "ZoomInOut",
            {{"x", -37.5}, {"y", -30}, {"width", 150}, {"height", 120}},
            {{"x", 0}, {"y", 0}, {"width", 100}, {"height", 80}}},
        PulseCase{"LineMeasuresFromItsLeftmostPoint",
            [] { return std::make_shared<riaFramework::data::ShapeLine>(500, 100, 400, 100); }, "ZoomOutIn",
            {{"x", 425}, {"width", 50}}, {{"x", 500}, {"width", 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
