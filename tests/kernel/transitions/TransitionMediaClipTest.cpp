/*
 * Checks how a transition takes its time from the clips on either side. Linking a clip moves its
 * out or in point by the transition's length, while the transition remembers the full point, so
 * that unlinking can give it back. The tests link clips in varying lengths and order, change
 * points on both sides of the link, and read the result from the clips and from the transition.
 * All times are in milliseconds.
 */
#include "kernel/transitions/TransitionMediaClip.h"

#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <memory>

using kernel::content::MediaClip;
using kernel::transitions::TransitionMediaClip;

namespace {

class TransitionTest : public testing::Test {
protected:
    // The flag is static, so it is switched off for these tests and set to true again afterwards
    // for whatever runs next in the process.
    void SetUp() override { MediaClip::CORRECT_POSITION = false; }
    void TearDown() override { MediaClip::CORRECT_POSITION = true; }

    // Makes a clip that uses the part from in to out of 20000 ms of media. For example, 2000 and
    // 8000 give 6000 ms with spare media at both ends.
    static std::shared_ptr<MediaClip> clip(const std::string& name, uint32_t in, uint32_t out)
    {
        auto c = std::make_shared<MediaClip>(name);
        c->setDuration(20000);
        c->setOutPoint(out);
        c->setInPoint(in);
        return c;
    }

    // Declared before the transition, so the scope is already in place when the transition is
    // created and outlasts the fixture's own hold on it.
    test::RegistryScope registry;
    std::shared_ptr<TransitionMediaClip> transition = std::make_shared<TransitionMediaClip>("fade");
};

}  // namespace

TEST_F(TransitionTest, ANewTransition)
{
    EXPECT_EQ(transition->inPoint(), 0u);
    EXPECT_EQ(transition->outPoint(), 1000u);
    EXPECT_EQ(transition->totalDuration(), 1000u);
    EXPECT_EQ(transition->duration(), 10000);
    // The 10000 of duration less the 1000 in use.
    EXPECT_EQ(transition->availableTrimTime(), 9000);
    EXPECT_EQ(transition->leftClipOutPoint(), 0);
    EXPECT_EQ(transition->rightClipInPoint(), 0);
    EXPECT_TRUE(transition->durationLimit());
    EXPECT_EQ(transition->contentType(), "content_image_transition");
}

TEST_F(TransitionTest, LinkingShortensTheNeighboursAndUnlinkingGivesTheirPointsBack)
{
    auto a = clip("a", 0, 5000);
    auto b = clip("b", 2000, 8000);
    transition->setLeftClip(a);
    // The left clip ends 1000 earlier, 5000 - 1000, and the transition keeps the full 5000. On the
    // right the in point moves the other way, 2000 + 1000.
    EXPECT_EQ(a->outPoint(), 4000u);
    EXPECT_EQ(transition->leftClipOutPoint(), 5000);
    transition->setRightClip(b);
    EXPECT_EQ(b->inPoint(), 3000u);
    EXPECT_EQ(transition->rightClipInPoint(), 2000);

    // A new length is measured from the remembered points, not from the shortened ones: 5000 -
    // 1500 and 2000 + 1500 both give 3500.
    transition->setOutPoint(1500);
    EXPECT_EQ(a->outPoint(), 3500u);
    EXPECT_EQ(b->inPoint(), 3500u);
    transition->setOutPoint(1000);

    a->setOutPoint(3000);  // trimming a linked neighbour moves its full point
    // The new out point counts as already shortened, so the full point becomes 3000 + 1000.
    EXPECT_EQ(transition->leftClipOutPoint(), 4000);
    EXPECT_FALSE(transition->hasCloneTargets());

    transition->setRightClip(nullptr);
    EXPECT_EQ(b->inPoint(), 2000u);
    transition->setLeftClip(nullptr);
    // The clip gets back 4000, the full point as moved by the trim, and not the 5000 it had when
    // it was linked.
    EXPECT_EQ(a->outPoint(), 4000u);
    EXPECT_EQ(transition->leftClipOutPoint(), 0);
}

TEST_F(TransitionTest, ShortNeighboursShrinkTheTransition)
{
    struct Case {
        uint32_t neighbour;
        uint32_t transition;
        uint32_t left;
    };
    // Not longer than the transition: the neighbour keeps 400 ms; longer by less than 400 ms: it keeps the
    // remainder; shorter than 400 ms: the transition goes to 0 and the neighbour keeps its length.
    for (const Case& c : {Case{800, 400, 400}, Case{1000, 600, 400}, Case{1100, 1000, 100}, Case{300, 0, 300}}) {
        auto t = std::make_shared<TransitionMediaClip>("fade");
        auto a = clip("a", 0, c.neighbour);
        t->setLeftClip(a);
        // In numbers: 800 and 1000 keep 400 and leave 400 and 600 for the transition, while 1100
        // covers the full 1000 and keeps only 100.
        EXPECT_EQ(t->totalDuration(), c.transition) << c.neighbour;
        EXPECT_EQ(a->totalDuration(), c.left) << c.neighbour;
    }
}

TEST_F(TransitionTest, AvailableTrimTimeAndCloneTargets)
{
    auto a = clip("same", 0, 5000);
    auto b = clip("same", 0, 4000);
    transition->setLeftClip(a);
    transition->setRightClip(b);
    EXPECT_EQ(a->totalDuration(), 4000u);
    EXPECT_EQ(b->totalDuration(), 3000u);
    // The shorter neighbour sets the limit: 3000 left in b, less the 400 a clip keeps, gives 2600.
    EXPECT_EQ(transition->availableTrimTime(), 2600);
    EXPECT_TRUE(transition->hasCloneTargets());

    auto effect = std::shared_ptr<kernel::transitions::ITransition>();
    auto copy = std::dynamic_pointer_cast<TransitionMediaClip>(transition->clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->uid(), transition->uid());
    // The copy has its own uid and starts unlinked, so its remembered points are 0 and the
    // neighbours stay with the first transition.
    EXPECT_EQ(copy->leftClip(), nullptr);
    EXPECT_EQ(copy->leftClipOutPoint(), 0);
    EXPECT_EQ(copy->transition(), transition->transition());
}

TEST_F(TransitionTest, OneRealChangeRaisesNeighbourChangedTwice)
{
    int heard = 0;
    transition->addEventListener("neighbourChanged", [&](platform::core::Event&) { ++heard; });
    auto a = clip("a", 0, 5000);
    transition->setLeftClip(a);
    EXPECT_EQ(heard, 2);
    transition->setLeftClip(a);
    // Setting the clip that is already linked is no change and raises nothing.
    EXPECT_EQ(heard, 2);
}

TEST_F(TransitionTest, NeighboursTakenAsShortenedWhileUpdatesAreOff)
{
    auto a = clip("a", 0, 4000);
    transition->setUpdatePoints(false);
    transition->setLeftClip(a);
    transition->setUpdatePoints(true);
    EXPECT_EQ(a->outPoint(), 4000u);
    // With updates off the clip is taken as already shortened: its out point stays at 4000 and the
    // full point is worked out as 4000 + 1000.
    EXPECT_EQ(transition->leftClipOutPoint(), 5000);
}
