#include "applications/cinefold/events/TransitionEvent.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/TransitionManager.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/transitions/types/BasicTransition.h"
#include "applications/cinefold/transitions/types/SWFTransition.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/content/Stream.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "net/StreamConnection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "platform/media/MovieClip.h"
#include "services/rpc/events/ContentItemEvent.h"

#include "applications/cinefold/player/LayeredPlayer.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "kernel/support/RegistryScope.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cinefold::events::TransitionEvent;
using applications::cinefold::managers::TransitionManager;
using applications::cinefold::transitions::TransitionRegistry;
using applications::cinefold::transitions::types::BasicTransition;
using applications::cinefold::transitions::types::SWFTransition;
using kernel::content::MediaClip;
using kernel::content::NewContentImage;
using kernel::transitions::TransitionMediaClip;
using platform::display::BitmapData;
using platform::media::MovieClip;

namespace {

constexpr uint32_t LEFT_COLOR = 0xFFCC2020;
constexpr uint32_t RIGHT_COLOR = 0xFF2040CC;
constexpr uint32_t BLACK = 0xFF000000;

// A picture stream showing one plain colour; `ready` as when the image manager has delivered it.
std::shared_ptr<NewContentImage> picture(const std::string& name, uint32_t argb, bool ready = true)
{
    auto image = std::make_shared<NewContentImage>(name);
    image->addChild(std::make_shared<platform::display::Bitmap>(BitmapData::create(160, 90, false, argb)));
    if (ready)
        image->setIsInitialized(true);
    return image;
}

std::shared_ptr<MediaClip> neighbour(const std::string& name, const std::string& contentType, uint32_t in, uint32_t out)
{
    auto clip = std::make_shared<MediaClip>(name);
    clip->setContentType(contentType);
    clip->setDuration(10000);
    clip->setOutPoint(out);
    clip->setInPoint(in);
    return clip;
}

// A cross-fade: the incoming side's holder is as opaque as the progress.
class CrossFade : public BasicTransition {
protected:
    void apply(double progress) override { rightWrapper()->setAlpha(progress); }
};

class TransitionManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        manager = std::make_shared<TransitionManager>();
        manager->setMediaContainer(shown.surface());
        stream = picture("wipe", 0xFF00FF00);
        shown.surface()->addSeqElement(stream);
        manager->addEventListener(TransitionEvent::SEEK_COMPLETED, [this](platform::core::Event&) { ++completed; });
    }

    std::shared_ptr<TransitionMediaClip> transition(const std::shared_ptr<MediaClip>& left,
        const std::shared_ptr<MediaClip>& right, std::shared_ptr<kernel::transitions::ITransition> effect)
    {
        // The timeline holds the neighbours; a transition clip only links them.
        if (left)
            timeline.push_back(left);
        if (right)
            timeline.push_back(right);
        auto clip = std::make_shared<TransitionMediaClip>("wipe");
        clip->setLayerId("video");
        clip->setTransition(std::move(effect));
        clip->setLeftClip(left);
        clip->setRightClip(right);
        return clip;
    }

    // As the player does: the transition stream is at the position, and the manager is told.
    void showAt(const std::shared_ptr<TransitionMediaClip>& clip, double offset)
    {
        stream->setPosition(static_cast<uint32_t>(clip->inPoint() + offset));
        manager->applyTransition(clip, clip->inPoint() + offset);
    }

    uint32_t pixel(double x, double y) { return shown.stage->render()->getPixel32(x, y); }

    test::ManualClock clock;
    test::RegistryScope registry;
    playertest::ShownPlayer shown{640, 360};
    std::shared_ptr<TransitionManager> manager;
    std::shared_ptr<NewContentImage> stream;
    std::vector<std::shared_ptr<MediaClip>> timeline;
    int completed = 0;
};

}  // namespace

TEST_F(TransitionManagerTest, AMissingSideIsABlackRectangleThatFollowsTheOtherSide)
{
    struct Case {
        bool atTrackEnd;
        uint32_t atStart;
        uint32_t atEnd;
    };
    for (const Case& c : {Case{true, LEFT_COLOR, BLACK}, Case{false, BLACK, RIGHT_COLOR}}) {
        SCOPED_TRACE(c.atTrackEnd ? "no right neighbour" : "no left neighbour");
        const std::string name = c.atTrackEnd ? "left" : "right";
        auto side = picture(name, c.atTrackEnd ? LEFT_COLOR : RIGHT_COLOR);
        shown.surface()->addSeqElement(side);
        auto clip = c.atTrackEnd ? transition(neighbour(name, "content_image", 0, 4000), nullptr, std::make_shared<CrossFade>())
                                 : transition(nullptr, neighbour(name, "content_image", 0, 4000), std::make_shared<CrossFade>());
        const int before = completed;

        showAt(clip, 0);
        ASSERT_EQ(manager->currentClip(), clip);
        EXPECT_EQ(completed, before + 1);
        const auto black = manager->defaultTarget();
        EXPECT_EQ(c.atTrackEnd ? manager->rightTarget() : manager->leftTarget(), black);
        EXPECT_EQ(c.atTrackEnd ? manager->leftTarget() : manager->rightTarget(), side);
        EXPECT_EQ(black->width(), side->width());
        EXPECT_EQ(black->height(), side->height());
        EXPECT_EQ(pixel(320, 180), c.atStart);
        showAt(clip, clip->totalDuration());
        EXPECT_EQ(pixel(320, 180), c.atEnd);

        // Smaller surface: the side is fitted again and the black side redrawn at its size.
        shown.resize(480, 270);
        EXPECT_EQ(side->width(), 480);
        EXPECT_EQ(black->width(), 480);
        EXPECT_EQ(black->height(), 270);
        EXPECT_EQ(pixel(400, 200), c.atEnd);
        EXPECT_NE(pixel(500, 200), c.atEnd);

        manager->removeTransition();
        EXPECT_EQ(manager->currentClip(), nullptr);
        EXPECT_EQ(black->parent(), nullptr);
        EXPECT_FALSE(side->visible());
        EXPECT_EQ(side->parent(), shown.surface()->sequenceHolder().get());
        shown.surface()->removeElement(name);
        shown.resize(640, 360);
    }
}

TEST_F(TransitionManagerTest, ProgressIsClampedAndAnEdgeDragPinsIt)
{
    shown.surface()->addSeqElement(picture("left", LEFT_COLOR));
    shown.surface()->addSeqElement(picture("right", RIGHT_COLOR));
    auto clip = transition(neighbour("left", "content_image", 0, 4000), neighbour("right", "content_image", 0, 4000),
        std::make_shared<CrossFade>());
    struct Case {
        double offset;
        int resizing;
        double progress;
    };
    for (const Case& c : {Case{250, 0, 0.25}, Case{-300, 0, 0}, Case{1700, 0, 1}, Case{600, 1, 0}, Case{100, 2, 1}}) {
        clip->setIsResizing(c.resizing);
        manager->applyTransition(clip, clip->inPoint() + c.offset);
        EXPECT_DOUBLE_EQ(manager->lastProgress(), c.progress) << c.offset << " resizing " << c.resizing;
    }
    // Inactive, the manager ignores progress updates.
    clip->setIsResizing(0);
    manager->setIsActive(false);
    manager->applyTransition(clip, clip->inPoint() + 500);
    EXPECT_DOUBLE_EQ(manager->lastProgress(), 1);
}

TEST_F(TransitionManagerTest, ASideStillLoadingKeepsBothHiddenUntilItArrives)
{
    auto left = picture("left", LEFT_COLOR);
    auto right = picture("right", RIGHT_COLOR, false);
    shown.surface()->addSeqElement(left);
    shown.surface()->addSeqElement(right);
    auto clip = transition(neighbour("left", "content_image", 0, 4000), neighbour("right", "content_image", 0, 4000),
        std::make_shared<CrossFade>());

    manager->applyTransition(clip, clip->inPoint() + 700);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(manager->isSeeking());
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());

    right->setIsInitialized(true);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->isSeeking());
    EXPECT_TRUE(left->visible());
    EXPECT_TRUE(right->visible());
    EXPECT_DOUBLE_EQ(manager->lastProgress(), 0.7);
    // A second arrival notice changes nothing.
    right->setIsInitialized(true);
    EXPECT_EQ(completed, 1);

    // Taken down while a picture is still owed, the manager owes nothing more, and the late picture draws
    // nothing.
    manager->removeTransition();
    auto late = picture("late", RIGHT_COLOR, false);
    shown.surface()->addSeqElement(late);
    auto second = transition(neighbour("left", "content_image", 0, 4000), neighbour("late", "content_image", 0, 4000),
        std::make_shared<CrossFade>());
    manager->applyTransition(second, second->inPoint() + 300);
    ASSERT_TRUE(manager->isSeeking());
    manager->removeTransition();
    EXPECT_FALSE(manager->isSeeking());
    late->setIsInitialized(true);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(std::static_pointer_cast<BasicTransition>(second->transition())->isApplied());
}

TEST_F(TransitionManagerTest, HidingTheTransitionStreamTakesTheTransitionDown)
{
    shown.surface()->addSeqElement(picture("left", LEFT_COLOR));
    shown.surface()->addSeqElement(picture("right", RIGHT_COLOR));
    auto effect = std::make_shared<CrossFade>();
    auto clip = transition(neighbour("left", "content_image", 0, 4000), neighbour("right", "content_image", 0, 4000), effect);
    manager->applyTransition(clip, clip->inPoint() + 500);
    ASSERT_TRUE(effect->isApplied());
    // The manager keeps the stream hidden while it works.
    stream->setVisible(true);
    EXPECT_FALSE(stream->visible());
    EXPECT_EQ(manager->currentClip(), clip);

    manager->setIgnoreRemoveChild(true);
    stream->setVisible(false);
    EXPECT_EQ(manager->currentClip(), clip);
    manager->setIgnoreRemoveChild(false);
    stream->setVisible(false);
    EXPECT_EQ(manager->currentClip(), nullptr);
    EXPECT_FALSE(effect->isApplied());

    // A neighbour change takes it down as well.
    manager->applyTransition(clip, clip->inPoint() + 500);
    ASSERT_EQ(manager->currentClip(), clip);
    clip->setRightClip(nullptr);
    EXPECT_EQ(manager->currentClip(), nullptr);
}

TEST_F(TransitionManagerTest, AThirtyFrameMovieTransitionStepsItsFramesWithTheProgress)
{
    auto left = picture("left", LEFT_COLOR);
    auto right = picture("right", RIGHT_COLOR);
    shown.surface()->addSeqElement(left);
    shown.surface()->addSeqElement(right);
    auto effect = std::make_shared<SWFTransition>();
    TransitionRegistry::instance().registerTransition("wipe", effect);
    auto clip = transition(neighbour("left", "content_image", 0, 4000), neighbour("right", "content_image", 0, 4000), effect);

    // Before its movie has loaded, the effect hides both sides.
    manager->applyTransition(clip, clip->inPoint() + 500);
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());

    // The movie: a 100 x 100 stage whose 30-frame mask covers its left half, and a 20-frame overlay.
    std::vector<MovieClip::Picture> maskFrames(30, BitmapData::create(50, 100, false, 0xFFFFFFFF));
    auto mask = std::make_shared<MovieClip>(maskFrames);
    mask->setName("mask_mc");
    auto overlay = std::make_shared<MovieClip>(20);
    overlay->setName("anim_mc");
    auto movie = std::make_shared<MovieClip>(1);
    movie->setStageSize(100, 100);
    movie->addChild(mask);
    movie->addChild(overlay);
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->addChild(movie);
    std::vector<std::string> loaded;
    manager->addEventListener(TransitionEvent::SWF_TRANSITION_LOADED, [&](platform::core::Event& event) {
        loaded.push_back(dynamic_cast<foundation::utils::BasicEvent&>(event).detail().toString());
    });
    auto notice = foundation::utils::BasicEvent::make("loaded_wipe", kernel::assets::AssetContent::of(
        std::shared_ptr<platform::display::DisplayObject>(holder)));
    manager->onSwfTransitionLoaded(*notice);
    EXPECT_EQ(loaded, std::vector<std::string>{"wipe"});
    ASSERT_TRUE(effect->isLoaded());
    EXPECT_EQ(effect->frames(), 30);
    EXPECT_EQ(movie->getChildByName("mask_mc"), nullptr);  // taken out of the movie by the effect
    EXPECT_EQ(movie->getChildByName("anim_mc"), nullptr);
    EXPECT_TRUE(left->visible());
    EXPECT_TRUE(right->visible());

    std::vector<int> maskShown, overlayShown;
    for (double progress : {0.0, 0.05, 0.5, 1.0}) {
        showAt(clip, progress * clip->totalDuration());
        maskShown.push_back(mask->currentFrame());
        overlayShown.push_back(overlay->currentFrame());
    }
    EXPECT_EQ(maskShown, (std::vector<int>{1, 1, 14, 29}));
    EXPECT_EQ(overlayShown, (std::vector<int>{1, 1, 14, 9}));
    // The mask, scaled from its 100 x 100 stage to the picture, shows the incoming side on the left half.
    EXPECT_EQ(pixel(160, 180), RIGHT_COLOR);
    EXPECT_EQ(pixel(480, 180), LEFT_COLOR);

    manager->removeTransition();
    EXPECT_FALSE(effect->isApplied());
    TransitionRegistry::instance().unregisterTransition("wipe");
}

namespace {

std::shared_ptr<kernel::content::ContentVideo> videoStream(const std::string& name, const std::string& url)
{
    auto connection = std::make_shared<net::StreamConnection>(url);
    connection->connect();
    return std::make_shared<kernel::content::ContentVideo>(name, std::make_shared<kernel::content::Stream>(connection));
}

}  // namespace

TEST_F(TransitionManagerTest, AClipOnBothSidesHandsPlaybackBackFromItsCloneAfterTheSourceCaughtUp)
{
    const std::string url = platform::files::File(test::media::TestMedia::mp4()).url();
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "clip", "", "", "content_video");
    model->setMediaURL(url);
    model->setOrgWidth(test::media::TestMedia::WIDTH);
    model->setOrgHeight(test::media::TestMedia::HEIGHT);
    model->setContentLoaded(true);
    auto source = videoStream("clip", url);
    shown.surface()->addSeqElement(source);
    source->loadMedia(false);
    ASSERT_TRUE(clock.runUntil([&] { return source->isInitialized(); }));
    auto smil = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
    manager = std::make_shared<TransitionManager>();
    manager->setMediaContainer(shown.surface());
    int settled = 0;
    manager->addEventListener(TransitionEvent::SEEK_COMPLETED, [&](platform::core::Event&) { ++settled; });

    auto clip = transition(neighbour("clip", "content_video", 0, 2000), neighbour("clip", "content_video", 2000, 4000),
        std::make_shared<CrossFade>());
    manager->checkForClone(clip);
    const auto clone = manager->preparedClone(clip);
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, std::static_pointer_cast<platform::display::DisplayObject>(source));

    manager->applyTransition(clip, clip->inPoint() + 500);
    EXPECT_EQ(manager->rightTarget(), clone);
    EXPECT_EQ(manager->leftTarget(), source);
    ASSERT_TRUE(clock.runUntil([&] { return settled > 0; }));
    EXPECT_TRUE(clone->visible());

    // While the whole sequence plays, taking the transition down moves the source to the clone's frame
    // and keeps showing the clone until the source has reported that frame and 400 ms have passed.
    smil->setIsPlaying(true);
    bool reported = false;
    source->addEventListener(kernel::events::CustomMediaEvent::MEDIA_POSITION, [&](platform::core::Event&) { reported = true; });
    manager->removeTransition();
    EXPECT_TRUE(manager->switchingClone());
    EXPECT_FALSE(source->visible());
    EXPECT_TRUE(clone->visible());
    ASSERT_TRUE(clock.runUntil([&] { return reported; }));
    source->setVisible(true);  // shown too early by someone else: hidden again
    EXPECT_FALSE(source->visible());
    clock.advance(399);
    EXPECT_TRUE(clone->visible());
    EXPECT_EQ(manager->cloneTarget(), clone);
    clock.advance(1);
    EXPECT_FALSE(manager->switchingClone());
    EXPECT_EQ(manager->cloneTarget(), nullptr);
    EXPECT_EQ(clone->parent(), nullptr);
    EXPECT_TRUE(source->visible());
    // The clone stays prepared for the next pass over the cut.
    EXPECT_EQ(manager->preparedClone(clip), clone);

    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
}

TEST_F(TransitionManagerTest, PlayingRunsBothSidesAndStoppingAloneStopsThem)
{
    auto left = picture("left", LEFT_COLOR);
    auto right = picture("right", RIGHT_COLOR);
    shown.surface()->addSeqElement(left);
    shown.surface()->addSeqElement(right);
    auto clip = transition(neighbour("left", "content_image", 0, 4000), neighbour("right", "content_image", 0, 4000),
        std::make_shared<CrossFade>());
    auto smil = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
    for (bool sequencePlaying : {false, true}) {
        SCOPED_TRACE(sequencePlaying ? "whole sequence playing" : "transition played alone");
        manager = std::make_shared<TransitionManager>();
        manager->setMediaContainer(shown.surface());
        smil->setIsPlaying(sequencePlaying);
        stream->setPosition(clip->inPoint());
        manager->playTransition(clip, clip->inPoint());
        ASSERT_EQ(manager->currentClip(), clip);
        EXPECT_TRUE(left->playing());
        EXPECT_TRUE(right->playing());
        // No video on the right: the transition stream keeps its own clock.
        EXPECT_TRUE(stream->useTimer());
        // A right side that does not move still lets the transition stream advance on every update, the
        // first one being the start itself.
        EXPECT_EQ(stream->position(), clip->inPoint() + TransitionManager::MINIMUM_STEP_MS);
        manager->applyTransition(clip, stream->position());
        manager->applyTransition(clip, stream->position());
        EXPECT_EQ(stream->position(), clip->inPoint() + 3 * TransitionManager::MINIMUM_STEP_MS);

        manager->stopTransition();
        EXPECT_FALSE(left->playing());
        EXPECT_EQ(right->playing(), sequencePlaying);
        manager->removeTransition();
        right->stop();
    }

    // The transition stream's pause pauses both sides.
    manager->playTransition(clip, clip->inPoint());
    ASSERT_TRUE(left->playing());
    stream->pause();
    EXPECT_FALSE(left->playing());
    EXPECT_FALSE(right->playing());
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
}

using cmstest::Workspace;

TEST_F(TransitionManagerTest, ARequestWaitsForTheNeighboursFullContentAndOnlyTheLastOneRuns)
{
    auto root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> installed{root};
    auto workspace = std::make_shared<Workspace>();
    workspace->initialize();
    root->setContext(workspace);
    std::vector<size_t> asked;
    workspace->commandManager()->registerCommand(foundation::applications::cms::commands::CommandFactory::create(
        applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT, nullptr,
        [&](const std::optional<platform::core::Variant>& items) { asked.push_back(items ? items->length() : 0); }));

    shown.surface()->addSeqElement(picture("left", LEFT_COLOR));
    shown.surface()->addSeqElement(picture("right", RIGHT_COLOR));
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "left", "", "", "content_image");
    auto clip = transition(neighbour("left", "content_image", 0, 4000), neighbour("right", "content_image", 0, 4000),
        std::make_shared<CrossFade>());

    manager->applyTransition(clip, clip->inPoint() + 200);
    manager->applyTransition(clip, clip->inPoint() + 700);
    EXPECT_EQ(asked, std::vector<size_t>{1});
    EXPECT_TRUE(manager->hasPendingRequest());
    EXPECT_EQ(manager->currentClip(), nullptr);
    EXPECT_EQ(completed, 0);

    model->setContentLoaded(true);
    model->dispatchEvent(services::rpc::events::ContentItemEvent::LOADED);
    EXPECT_FALSE(manager->hasPendingRequest());
    EXPECT_EQ(manager->currentClip(), clip);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(manager->lastProgress(), 0.7);
    // A model with its full content is not waited for again.
    manager->applyTransition(clip, clip->inPoint() + 300);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(completed, 2);
}

TEST_F(TransitionManagerTest, APictureOnBothSidesGetsAClonePreparedPerSourceThatRedrawsTheTransitionOnArrival)
{
    auto left = picture("left", LEFT_COLOR);
    shown.surface()->addSeqElement(left);
    shown.surface()->addSeqElement(picture("right", RIGHT_COLOR));
    auto clip = transition(neighbour("left", "content_image", 0, 2000), neighbour("left", "content_image", 2000, 4000),
        std::make_shared<CrossFade>());

    manager->checkForClone(clip);
    auto first = std::dynamic_pointer_cast<NewContentImage>(manager->preparedClone(clip));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->logicalName(), "left");
    manager->checkForClone(clip);
    EXPECT_EQ(manager->preparedClone(clip), first);

    // Shown, the clone is the right side, on top of the source's own display.
    showAt(clip, 400);
    EXPECT_EQ(manager->leftTarget(), left);
    EXPECT_EQ(manager->rightTarget(), first);
    EXPECT_TRUE(manager->isSeeking());  // the clone's picture has not arrived
    first->addChild(std::make_shared<platform::display::Bitmap>(BitmapData::create(160, 90, false, RIGHT_COLOR)));
    first->setIsInitialized(true);
    EXPECT_EQ(completed, 1);
    // The image manager's notice that the clone's picture is in: the transition comes down and goes up again
    // at the same position.
    const int before = completed;
    first->dispatchEvent(applications::cinefold::managers::ImageManager::ASSET_LOADED);
    EXPECT_EQ(completed, before + 1);
    EXPECT_EQ(manager->currentClip(), clip);
    EXPECT_DOUBLE_EQ(manager->lastProgress(), 0.4);
    manager->removeTransition();
    EXPECT_EQ(first->parent(), nullptr);

    // Both neighbours from another source: the stored clone is replaced; different sources drop it.
    auto other = neighbour("right", "content_image", 0, 2000);
    auto otherRight = neighbour("right", "content_image", 2000, 4000);
    timeline.push_back(other);
    timeline.push_back(otherRight);
    clip->setLeftClip(other);
    clip->setRightClip(otherRight);
    manager->checkForClone(clip);
    auto second = std::dynamic_pointer_cast<NewContentImage>(manager->preparedClone(clip));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->logicalName(), "right");
    clip->setRightClip(timeline.front());
    manager->checkForClone(clip);
    EXPECT_EQ(manager->preparedClone(clip), nullptr);
}

TEST_F(TransitionManagerTest, AVideoSideThatFailsToLoadDuringItsSeekEndsTheWaitWithSeekFailed)
{
    auto missing = videoStream("lost", platform::files::File("/nonexistent/lost.mp4").url());
    shown.surface()->addSeqElement(missing);
    shown.surface()->addSeqElement(picture("right", RIGHT_COLOR));
    int failed = 0;
    manager->addEventListener(TransitionEvent::SEEK_FAILED, [&](platform::core::Event&) { ++failed; });
    auto effect = std::make_shared<CrossFade>();
    auto clip = transition(neighbour("lost", "content_video", 0, 4000), neighbour("right", "content_image", 0, 4000), effect);

    missing->loadMedia(false);
    manager->applyTransition(clip, clip->inPoint() + 500);
    EXPECT_TRUE(manager->isSeeking());
    ASSERT_TRUE(clock.runUntil([&] { return failed > 0; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(manager->isSeeking());
    EXPECT_FALSE(effect->isApplied());
}
