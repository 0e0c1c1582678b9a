// Picture loads waiting together on the asset manager's queue: each ends in its own report, whatever the others do.

#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/ShapeAssetLoader.h"

#include "riaFramework/views/assets/AssetViewFixture.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include <gtest/gtest.h>

using assetviews::AssetViewTest;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::ShapeAssetLoader;

namespace {

// One picture load with its own shape, view and loader. Shape and loader events go into the same
// list, so a test sees their order as well as their number.
struct Waiter {
    std::shared_ptr<riaFramework::data::ShapeImage> shape = std::make_shared<riaFramework::data::ShapeImage>(0, 0, 5, 5);
    std::shared_ptr<test::ShapeViewDouble> view = std::make_shared<test::ShapeViewDouble>(shape);
    std::shared_ptr<ShapeAssetLoader> loader = std::make_shared<ShapeAssetLoader>();
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();

    explicit Waiter(const std::string& logicalName)
    {
        shape->setLogicalName(logicalName);
        loader->setView(view);
        // The listeners hold the list by shared pointer, not the Waiter, so they stay valid after
        // the Waiter is gone and form no ownership cycle with the shape or loader.
        shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [h = heard](platform::core::Event& e) { h->push_back(e.type()); });
        loader->addEventListener(ShapeAssetLoader::COMPLETE, [h = heard](platform::core::Event& e) { h->push_back(e.type()); });
    }
};

}  // namespace

TEST_F(AssetViewTest, QueuedLoadsThatLoadAgainOrGoAwayLeaveEveryOtherLoadItsOwnReport)
{
    test::Response stalled = test::Response::text(200, std::string(5000, 'x'), "image/png");
    // The server sends 1500 of the 5000 bytes and then stalls, which keeps this load at the head
    // of the queue while the others wait.
    stalled.stallAfterBodyBytes = 1500;
    server().answer("GET", "/pics/slow.png", stalled);
    manager->addAssetWithParams("slow", server().url("/pics/slow.png"), "content_image");
    serve("next", "/pics/next.png", assetviews::toText(assetviews::pngBytes(2, 2, 0xFF00FF00)), "image/png");

    Waiter slow("slow");
    Waiter again("next");
    auto gone = std::make_unique<Waiter>("next");
    Waiter last("next");
    slow.loader->load();
    again.loader->load();
    gone->loader->load();
    last.loader->load();
    // A second load leaves the first to end unheard; a loader that goes away takes its wait along.
    again.loader->load();
    gone.reset();

    auto asset = manager->getAssetFromCache("slow");
    // Time moves only once the transfer has reached its stall; the empty list below shows that
    // nothing overtook it.
    runUntil([&] { return asset->bytesLoaded() >= 1500; });
    EXPECT_TRUE(again.heard->empty());
    clock.advance(20000);
    runUntil([&] { return again.heard->size() == 2 && last.heard->size() == 2; });
    // A load that fails still reports on its shape, but without "complete".
    EXPECT_EQ(*slow.heard, std::vector<std::string>{"shapeAssetAdded"});
    // Two events, not four, although this loader was started twice.
    EXPECT_EQ(*again.heard, (std::vector<std::string>{"complete", "shapeAssetAdded"}));
    EXPECT_EQ(*last.heard, (std::vector<std::string>{"complete", "shapeAssetAdded"}));
    EXPECT_EQ(log->containing("reason: abandoned").size(), 1u);
    EXPECT_FALSE(manager->isLoading());

    // A queue emptied by the manager ends the loads still waiting, each once.
    Waiter first("slow");
    Waiter second("next");
    Waiter third("next");
    first.loader->load();
    second.loader->load();
    third.loader->load();
    manager->stopLoading();
    // Checked without running the loop: stopLoading has sent every report by the time it returns.
    // No "complete" comes, even for the picture that loaded above, because its loads were still
    // queued behind the slow one.
    EXPECT_EQ(*first.heard, std::vector<std::string>{"shapeAssetAdded"});
    EXPECT_EQ(*second.heard, std::vector<std::string>{"shapeAssetAdded"});
    EXPECT_EQ(*third.heard, std::vector<std::string>{"shapeAssetAdded"});
}
