/*
 * Applies transitions to two coloured sprites on a small stage and checks the display tree, the
 * pixels and what removal leaves behind. Applying moves both sides into wrappers inside a
 * container that takes the left side's place; removing puts both on the stage, hidden. The plain
 * effect is watched through a subclass that records its steps, while the animated one is given
 * mask and overlay clips built here. The registry test stores effects and picture models by key in
 * a shared instance.
 */
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/transitions/types/BasicTransition.h"
#include "applications/cinefold/transitions/types/SWFTransition.h"
#include "kernel/content/IFrameAnimation.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using applications::cinefold::transitions::TransitionRegistry;
using applications::cinefold::transitions::types::AnimationLoadInfo;
using applications::cinefold::transitions::types::BasicTransition;
using applications::cinefold::transitions::types::SWFTransition;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Sprite;

namespace {

// getPixel32 returns alpha in the top byte, so these colours carry 0xFF there to compare equal.
constexpr uint32_t GROUND = 0xFF181818;
constexpr uint32_t LEFT_COLOR = 0xFFCC0000;
constexpr uint32_t RIGHT_COLOR = 0xFF00CC00;

std::shared_ptr<Sprite> side(double width, double height, uint32_t color)
{
    auto sprite = std::make_shared<Sprite>();
    // The fill takes colour and alpha apart, so the alpha byte is masked off: 0xFFCC0000 becomes
    // 0xCC0000.
    sprite->graphics().beginFill(color & 0xFFFFFF, 1);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return sprite;
}

// Records the progress of each effect step and what it could see then.
class RecordingTransition : public BasicTransition {
public:
    std::vector<double> steps;
    std::vector<bool> appliedAtStep;
    using BasicTransition::container;
    using BasicTransition::leftWrapper;
    using BasicTransition::mask;
    using BasicTransition::rightWrapper;

protected:
    void apply(double progress) override
    {
        steps.push_back(progress);
        // The first application records false, because the step runs before isApplied turns true;
        // a later one records true.
        appliedAtStep.push_back(isApplied());
    }
};

class BasicTransitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        stage = std::make_shared<Sprite>();
        // below and above bracket the left side, so tests can tell whether its place in the
        // stacking order is kept. The right side starts under another parent and has to be moved
        // over.
        below = std::make_shared<Sprite>();
        above = std::make_shared<Sprite>();
        left = side(640, 360, LEFT_COLOR);
        right = side(480, 360, RIGHT_COLOR);
        stage->addChild(below);
        stage->addChild(left);
        stage->addChild(above);
        elsewhere = std::make_shared<Sprite>();
        elsewhere->addChild(right);
    }

    std::shared_ptr<BitmapData> render() const
    {
        // Starts white, which differs from the ground and from both sides, so a spot that nothing
        // painted cannot pass for one of them.
        auto image = BitmapData::create(640, 360, false, 0xFFFFFFFF);
        image->draw(*stage);
        return image;
    }

    std::shared_ptr<Sprite> stage, below, above, elsewhere, left, right;
    RecordingTransition effect;
};

}  // namespace

TEST_F(BasicTransitionTest, TheRightSideShowsCentredOnTheGround)
{
    effect.applyTransition(left, right, 0.25);

    EXPECT_TRUE(effect.isApplied());
    EXPECT_EQ(effect.steps, std::vector<double>{0.25});
    EXPECT_EQ(effect.appliedAtStep, std::vector<bool>{false});
    // The four are below, container, above and mask: the container took index 1 from left, and the
    // mask went on top.
    ASSERT_EQ(stage->numChildren(), 4);
    EXPECT_EQ(stage->getChildAt(1), effect.container());
    EXPECT_EQ(stage->getChildAt(3), effect.mask());
    EXPECT_EQ(effect.container()->mask(), effect.mask());
    EXPECT_EQ(left->parent(), effect.leftWrapper().get());
    EXPECT_EQ(right->parent(), effect.rightWrapper().get());
    EXPECT_EQ(effect.container()->getChildAt(0), effect.leftWrapper());
    EXPECT_EQ(effect.container()->getChildAt(1), effect.rightWrapper());
    // (640 - 480) / 2 = 80 centres the narrower side, which then spans x 80 to 560. Pixels 40, 79
    // and 600 fall outside it and show the ground, which hides the left side there.
    EXPECT_EQ(right->x(), 80);
    EXPECT_EQ(left->x(), 0);
    EXPECT_EQ(effect.container()->width(), 640);
    EXPECT_EQ(effect.container()->height(), 360);
    EXPECT_TRUE(left->cacheAsBitmap());
    EXPECT_TRUE(effect.rightWrapper()->cacheAsBitmap());

    auto image = render();
    EXPECT_EQ(image->getPixel32(40, 180), GROUND);
    EXPECT_EQ(image->getPixel32(600, 180), GROUND);
    EXPECT_EQ(image->getPixel32(320, 180), RIGHT_COLOR);
    EXPECT_EQ(image->getPixel32(81, 10), RIGHT_COLOR);
    EXPECT_EQ(image->getPixel32(79, 10), GROUND);
}

TEST_F(BasicTransitionTest, ASecondApplicationOnlyRecentresAndSteps)
{
    left->setX(30);
    left->setY(12);
    right->setX(50);
    right->setY(5);
    effect.applyTransition(left, right, 0.1);
    // The container sits at the smaller of each coordinate: x from 30 and 50, y from 12 and 5.
    EXPECT_EQ(effect.container()->x(), 30);
    EXPECT_EQ(effect.container()->y(), 5);
    EXPECT_EQ(effect.mask()->x(), 30);

    right->graphics().clear();
    right->graphics().beginFill(0x00CC00, 1);
    // The right side is now the larger, so the box grows to 700 x 400 and the left side is centred
    // in it: (700 - 640) / 2 = 30 and (400 - 360) / 2 = 20. The container keeps its position and
    // its index.
    right->graphics().drawRect(0, 0, 700, 400);
    effect.applyTransition(left, right, 0.6);
    EXPECT_EQ(effect.container()->x(), 30);
    EXPECT_EQ(effect.container()->y(), 5);
    EXPECT_EQ(stage->getChildIndex(effect.container().get()), 1);
    EXPECT_EQ(stage->numChildren(), 4);
    EXPECT_EQ(left->x(), 30);
    EXPECT_EQ(left->y(), 20);
    EXPECT_EQ(right->x(), 0);
    EXPECT_EQ(effect.container()->width(), 700);
    EXPECT_EQ(effect.container()->height(), 400);
    EXPECT_EQ(effect.steps, (std::vector<double>{0.1, 0.6}));
    EXPECT_EQ(effect.appliedAtStep, (std::vector<bool>{false, true}));
}

TEST_F(BasicTransitionTest, RemovalPutsBothSidesBackHidden)
{
    effect.applyTransition(left, right, 0.5);
    effect.removeTransition(left, right);

    EXPECT_FALSE(effect.isApplied());
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());
    ASSERT_EQ(stage->numChildren(), 4);
    EXPECT_EQ(stage->getChildAt(0), below);
    EXPECT_EQ(stage->getChildAt(1), left);
    // The right side lands just above the left instead of going back to elsewhere, which pushes
    // above to index 3. Its centring offset of 80 is kept as well.
    EXPECT_EQ(stage->getChildAt(2), right);
    EXPECT_EQ(stage->getChildAt(3), above);
    EXPECT_EQ(effect.container()->parent(), nullptr);
    EXPECT_EQ(effect.mask()->parent(), nullptr);
    EXPECT_EQ(right->x(), 80);

    // The effect may be applied again.
    left->setVisible(true);
    right->setVisible(true);
    effect.applyTransition(left, right, 1);
    EXPECT_EQ(stage->getChildAt(1), effect.container());
    EXPECT_EQ(render()->getPixel32(320, 180), RIGHT_COLOR);
}

TEST_F(BasicTransitionTest, RemovalWithoutApplicationStacksTheSides)
{
    // Gives the same end state as removing an applied effect, but without running a step: right
    // leaves its old parent and goes one index above left.
    effect.removeTransition(left, right);
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());
    EXPECT_EQ(right->parent(), stage.get());
    EXPECT_EQ(stage->getChildIndex(right.get()), stage->getChildIndex(left.get()) + 1);
    EXPECT_EQ(elsewhere->numChildren(), 0);
    EXPECT_TRUE(effect.steps.empty());
}

TEST_F(BasicTransitionTest, AMissingSideChangesNothing)
{
    effect.applyTransition(left, nullptr, 0.5);
    effect.applyTransition(nullptr, right, 0.5);
    EXPECT_FALSE(effect.isApplied());
    EXPECT_TRUE(effect.steps.empty());
    EXPECT_EQ(left->parent(), stage.get());
    EXPECT_EQ(right->parent(), elsewhere.get());
}

TEST(TransitionRegistry, EffectsAndPicturesByKey)
{
    // The registry is shared by the whole process, so this test takes out what it puts in. The
    // check that transitions() is empty also relies on no other test leaving an entry.
    auto& registry = TransitionRegistry::instance();
    auto fade = std::make_shared<BasicTransition>();
    registry.registerTransition("cross_fade", fade);
    EXPECT_EQ(registry.getTransition("cross_fade"), fade);
    auto replacement = std::make_shared<BasicTransition>();
    registry.registerTransition("cross_fade", replacement);
    EXPECT_EQ(registry.getTransition("cross_fade"), replacement);
    registry.unregisterTransition("cross_fade");
    registry.unregisterTransition("never");
    EXPECT_EQ(registry.getTransition("cross_fade"), nullptr);
    EXPECT_TRUE(registry.transitions().empty());

    // An id that names no animated transition stores nothing.
    registry.registerSWFTransition("picture", "wipe_left");
    EXPECT_EQ(registry.getTransition("picture"), nullptr);
    registry.registerSWFTransition("picture", "star_swf");
    auto animated = std::dynamic_pointer_cast<SWFTransition>(registry.getTransition("picture"));
    ASSERT_NE(animated, nullptr);
    EXPECT_FALSE(animated->isLoaded());
    registry.unregisterTransition("picture");

    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "", "wipePicture", "", "", "content_image_transition");
    registry.registerTransitionModel(model);
    // The model is found under the name it was created with; registration takes no separate key.
    EXPECT_EQ(registry.getTransitionModel("wipePicture"), model);
    EXPECT_EQ(registry.getTransitionModel("other"), nullptr);
    registry.transitionModels().clear();
}

namespace {

// An animation clip of the asset: frames counted from 1, each drawn in its own shade of grey.
class Movie : public Sprite, public kernel::content::IFrameAnimation {
public:
    Movie(std::string name, int frames) : m_frames(frames)
    {
        setName(std::move(name));
        // A virtual call from a constructor runs this class's own version. current and shown are
        // initialised by then, so the record begins with frame 1.
        gotoAndStop(1);
    }
    int totalFrames() const override { return m_frames; }
    void gotoAndStop(int frame) override
    {
        current = frame;
        shown.push_back(frame);
    }

    int current = 0;
    std::vector<int> shown;

private:
    int m_frames;
};

// A mask clip that covers the left half of a 100 x 100 stage.
std::shared_ptr<Movie> halfMask(int frames)
{
    auto mask = std::make_shared<Movie>("mask_mc", frames);
    mask->graphics().beginFill(0xFFFFFF, 1);
    mask->graphics().drawRect(0, 0, 50, 100);
    mask->graphics().endFill();
    return mask;
}

class VisibleSWFTransition : public SWFTransition {
public:
    using SWFTransition::container;
};

class SWFTransitionTest : public BasicTransitionTest {
protected:
    void SetUp() override
    {
        BasicTransitionTest::SetUp();
        root = std::make_shared<Sprite>();
        // The mask has 30 frames and the overlay 20, so a test can tell which of them sets the
        // frame count.
        mask = halfMask(30);
        overlay = std::make_shared<Movie>("anim_mc", 20);
        root->addChild(mask);
        root->addChild(overlay);
        root->addChild(std::make_shared<Sprite>());
    }

    std::shared_ptr<Sprite> root;
    std::shared_ptr<Movie> mask, overlay;
    VisibleSWFTransition animated;
};

}  // namespace

TEST_F(SWFTransitionTest, BeforeItsAnimationHasLoadedBothSidesHide)
{
    // No animation is registered yet, so both sides are hidden where they are: nothing is wrapped,
    // and right keeps its old parent.
    animated.applyTransition(left, right, 0.5);
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());
    EXPECT_FALSE(animated.isApplied());
    EXPECT_EQ(left->parent(), stage.get());
    EXPECT_EQ(right->parent(), elsewhere.get());
    EXPECT_EQ(stage->numChildren(), 3);
}

TEST_F(SWFTransitionTest, ProgressPicksTheFrame)
{
    animated.registerSWF({root, 100, 100});
    EXPECT_TRUE(animated.isLoaded());
    EXPECT_EQ(animated.frames(), 30);
    // Registration takes both clips out of root and leaves the plain sprite. The frame count is
    // the mask's 30, not the overlay's 20.
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(mask->parent(), nullptr);

    std::vector<int> maskFrames, overlayFrames;
    for (double progress : {0.0, 0.05, 0.5, 1.0}) {
        animated.applyTransition(left, right, progress);
        maskFrames.push_back(mask->current);
        overlayFrames.push_back(overlay->current);
    }
    // The values fit progress times 29, rounded down and at least 1: 0.05 gives 1.45 and so 1, 0.5
    // gives 14.5 and so 14. For the overlay, 29 becomes 29 - 20 = 9.
    EXPECT_EQ(maskFrames, (std::vector<int>{1, 1, 14, 29}));
    // The overlay has 20 frames: the same steps wrap around it.
    EXPECT_EQ(overlayFrames, (std::vector<int>{1, 1, 14, 9}));
}

TEST_F(SWFTransitionTest, TheMaskClipShowsTheRightSideWhereItIsDrawn)
{
    animated.registerSWF({root, 100, 100});
    left->setVisible(true);
    animated.applyTransition(left, right, 0.5);
    EXPECT_EQ(animated.container()->numChildren(), 4);

    // The 100 x 100 stage is scaled to the 640 x 360 box: its left half shows the right side, the rest the left.
    auto image = render();
    // Scaled by 6.4, the mask's edge at 50 lies at x 320. 160 is inside the mask and on the right
    // side; 480 is outside the mask, so the left side shows although the right one reaches 560; 40
    // is inside the mask but short of the right side's edge at 80.
    EXPECT_EQ(image->getPixel32(160, 180), RIGHT_COLOR);
    EXPECT_EQ(image->getPixel32(480, 180), LEFT_COLOR);
    EXPECT_EQ(image->getPixel32(40, 180), GROUND);

    animated.removeTransition(left, right);
    ASSERT_EQ(animated.isApplied(), false);
    // Removal takes out the two children the animation had added. The mask still has a parent, but
    // that parent is detached.
    EXPECT_EQ(animated.container()->numChildren(), 2);
    EXPECT_EQ(mask->parent()->parent(), nullptr);
    EXPECT_EQ(stage->getChildAt(1), left);
    EXPECT_EQ(stage->getChildAt(2), right);
}

TEST_F(SWFTransitionTest, AnAnimationWithoutItsClipsDoesWhatTheBaseDoes)
{
    auto empty = std::make_shared<Sprite>();
    animated.registerSWF({empty, 100, 100});
    EXPECT_TRUE(animated.isLoaded());
    // Loaded, but with no frames to step through: no mask limits the right side, which shows in
    // full at 0.7 as with the plain effect.
    EXPECT_EQ(animated.frames(), 0);
    animated.applyTransition(left, right, 0.7);
    EXPECT_TRUE(animated.isApplied());
    EXPECT_EQ(render()->getPixel32(320, 180), RIGHT_COLOR);
    EXPECT_EQ(render()->getPixel32(40, 180), GROUND);
}
