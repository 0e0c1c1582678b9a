/*
 * Checks that timeline commands on a graphics clip carry its canvas layer along: the layer is
 * keyed by the clip's uid and owned by the id of the track's layer. The fixture places one clip
 * and has the bridge fill its layer; a test then hands a command to expectByteExact, whose
 * callback looks at the executed state. That helper leaves the command undone, so checks after it
 * see the undone document, and a test that wants the executed one again calls redo itself. Views
 * are compared by identity, which tells a layer put back from one drawn anew.
 */
#include "CommandFixture.h"

#include "applications/cinefold/commands/timeline/CopyItemCommand.h"
#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"
#include "applications/cinefold/commands/timeline/NewItemCommand.h"
#include "applications/cinefold/commands/timeline/RelocateItemCommand.h"
#include "applications/cinefold/commands/timeline/SplitItemCommand.h"

using namespace commandtest;
using namespace applications::cinefold::commands;

namespace {

// Graphics clips whose canvas layers the bridge filled from a drawing of two boxes.
class GraphicsCommands : public CommandTest {
protected:
    using RiaViews = riaFramework::data::LayerObject::Views;

    GraphicsCommands()
    {
        // The mask and the drawing are set up before graphic() runs, because createLayer looks the
        // drawing up by the name "boxes".
        maskDrawingNames = true;
        drawing("boxes", {{10, 10, 50, 50, "#ff0000"}, {100, 10, 50, 50, "#00ff00"}});
        second = std::make_shared<LayerData>("SVG_LAYER", "Graphics 2", true, false, std::vector<std::string>{}, 0x00FF2A, false);
        // The list is a local copy, so the extended one has to be handed back with setLayers
        // before a track is made for the second layer.
        auto layers = applications::cinefold::managers::LayerManager::getInstance().layers();
        layers.push_back(second);
        applications::cinefold::managers::LayerManager::getInstance().setLayers(layers);
        secondTrack = addTrack(second);
        shown = graphic(graphicsTrack, "shown-uid", 1000);
    }
    // Placing the clip alone gives it no layer; the bridge call fills one under the same uid. For
    // the fixture's clip that means start 1000, in point 0 and out point 4000.
    MediaClipPtr graphic(const std::shared_ptr<Track>& track, const std::string& uid, uint32_t start)
    {
        auto made = place(track, "boxes", "content_drawing", start, 0, 4000, uid);
        bridge->createLayer("boxes", uid, track->resourceId(), false);
        return made;
    }
    // Looks the layer up with at(), so a missing uid throws; tests that may lack the layer assert
    // hasLayer first.
    RiaViews views(const std::string& layer) const { return canvas->layers().at(layer)->shapes(); }
    bool hasLayer(const std::string& layer) const { return canvas->layers().count(layer) > 0; }

    std::shared_ptr<LayerData> second;
    std::shared_ptr<Track> secondTrack;
    MediaClipPtr shown;
};

}  // namespace

TEST_F(GraphicsCommands, UndoingANewGraphicsClipTakesItsLayerAndRedoPutsTheSameViewsBackWithTheirSnapshot)
{
    auto clip = std::make_shared<MediaClip>("boxes", "new-uid");
    clip->setContentType("content_drawing");
    clip->setLayerId(graphicsTrack->resourceId());
    clip->setLayerType("SVG_LAYER");
    clip->setStartTime(6000);
    clip->setOutPoint(2000);
    // The callback plays the bridge's part and fills the layer while the clip is on the track.
    // Undo then has a layer to take away, and redo has views to put back without another
    // createLayer call.
    expectByteExact(std::make_shared<NewItemCommand>(graphicsTrack, clip, 1), [&] {
        bridge->createLayer("boxes", "new-uid", graphicsTrack->resourceId(), false);
    });
    EXPECT_FALSE(hasLayer("new-uid"));
    // Counted after the undo, so that the one snapshot added by the redo is the only difference.
    const auto before = graphicsTrack->thumbnails.size();
    manager().redo();
    ASSERT_TRUE(hasLayer("new-uid"));
    EXPECT_EQ(views("new-uid").size(), 2u);
    ASSERT_EQ(graphicsTrack->thumbnails.size(), before + 1);
    EXPECT_NE(graphicsTrack->thumbnails.back(), nullptr);
    EXPECT_EQ(canvas->layers().at("new-uid")->owner(), graphicsTrack->resourceId());
}

TEST_F(GraphicsCommands, DeletingKeepsThePreviewElementAndUndoRebuildsTheLayerFromTheSameViews)
{
    // The elements are pointers, so the comparison after undo holds only for the very same views,
    // not for equal ones.
    const auto own = views("shown-uid");
    // Setting up the fixture may leave notes in the viewer; clearing them makes the count below
    // cover just the delete and its undo.
    viewer->notes.clear();
    expectByteExact(std::make_shared<DeleteItemCommand>(graphicsTrack, shown, 0), [&] {
        EXPECT_FALSE(hasLayer("shown-uid"));
    });
    EXPECT_EQ(std::count(viewer->notes.begin(), viewer->notes.end(), "removeElement boxes"), 0);
    ASSERT_TRUE(hasLayer("shown-uid"));
    EXPECT_EQ(views("shown-uid"), own);
}

TEST_F(GraphicsCommands, ACopyGetsClonedShapesThatSurviveUndoAndRedo)
{
    auto copy = shown->clone();
    copy->setLayerId(graphicsTrack->resourceId());
    copy->setStartTime(8000);
    RiaViews cloned;
    // The last argument names the clip whose layer is the source of the clones; the copy has a uid
    // of its own and goes behind it at index 1.
    expectByteExact(std::make_shared<CopyItemCommand>(graphicsTrack, copy, 1, shown->uid()), [&] {
        // A failed ASSERT leaves only the lambda, not the test. The list then stays empty and the
        // comparison after the redo reports it as well.
        ASSERT_TRUE(hasLayer(copy->uid()));
        cloned = views(copy->uid());
        ASSERT_EQ(cloned.size(), 2u);
        EXPECT_NE(cloned[0]->shape(), views("shown-uid")[0]->shape());
        EXPECT_EQ(canvas->layers().at(copy->uid())->owner(), graphicsTrack->resourceId());
    });
    EXPECT_FALSE(hasLayer(copy->uid()));
    manager().redo();
    EXPECT_EQ(views(copy->uid()), cloned);
}

TEST_F(GraphicsCommands, ARelocationKeepsTheViewsUnderTheNewOwnerAndUndoRestoresTheStart)
{
    const auto own = views("shown-uid");
    // The clip goes from index 0 of one track to index 0 of the other with a start of 3000; only
    // the owner and the start change, while the uid and with it the layer's key stay.
    expectByteExact(std::make_shared<RelocateItemCommand>(graphicsTrack, secondTrack, shown, 0, 0, 3000), [&] {
        EXPECT_EQ(views("shown-uid"), own);
        EXPECT_EQ(canvas->layers().at("shown-uid")->owner(), second->id());
        EXPECT_EQ(shown->startTime(), 3000u);
    });
    EXPECT_EQ(canvas->layers().at("shown-uid")->owner(), graphics->id());
    EXPECT_EQ(shown->startTime(), 1000u);
    EXPECT_EQ(graphicsTrack->clipAt(0), shown);
}

TEST_F(GraphicsCommands, ASplitClonesTheLayerForTheCloneAndLeavesTheClipsOwn)
{
    const auto own = views("shown-uid");
    auto command = std::make_shared<SplitItemCommand>(graphicsTrack, shown, 1500, nullptr);
    RiaViews cloned;
    expectByteExact(command, [&] {
        // The clone is asked of the command inside the callback, once the split has run. The
        // command keeps it through undo, which is why its uid can still be used below.
        const auto clone = command->newMediaClip();
        ASSERT_TRUE(hasLayer(clone->uid()));
        cloned = views(clone->uid());
        EXPECT_EQ(canvas->layers().at(clone->uid())->owner(), graphicsTrack->resourceId());
    });
    EXPECT_FALSE(hasLayer(command->newMediaClip()->uid()));
    manager().redo();
    EXPECT_EQ(views(command->newMediaClip()->uid()), cloned);
    // The source clip's views are the same objects after execute, undo and redo.
    EXPECT_EQ(views("shown-uid"), own);
}
