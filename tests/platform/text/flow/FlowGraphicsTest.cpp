#include "FlowTestSupport.h"

#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Shape.h"
#include "support/server/LoopbackTest.h"

using namespace flowtest;

namespace {

class FlowGraphics : public nettest::LoopbackTest {
protected:
    std::shared_ptr<platform::net::IPictureDecoder> previous = platform::display::PictureDecoder::install();
    void TearDown() override
    {
        platform::runtime::Services::set<platform::net::IPictureDecoder>(previous);
        LoopbackTest::TearDown();
    }
};

std::string redPng()
{
    auto picture = platform::display::BitmapData::create(10, 10, false, 0xFFFF0000);
    auto bytes = picture->encodePNG();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST_F(FlowGraphics, APictureByAddressLoadsAndShowsInItsLine)
{
    server().answer("GET", "/p.png", test::Response::text(200, redPng(), "image/png"));
    auto f = importMarkup("<TextFlow fontSize=\"20\"><p><span>ab</span><img source=\"" + server().url("/p.png")
        + "\" width=\"30\" height=\"30\"/><span>cd</span></p></TextFlow>");
    ASSERT_TRUE(f);
    auto containers = compose(f, {{300, 100}});
    auto* graphic = f->findLeaf(2);
    ASSERT_EQ(graphic->kind(), flow::FlowKind::INLINE_GRAPHIC);
    runUntil([&] { return graphic->loadedGraphic() != nullptr; });
    const auto& picture = graphic->loadedGraphic();
    EXPECT_EQ(picture->parent(), containers[0]->container().get());
    const auto before = f->flowComposer()->getAtomBounds(1);
    const auto after = f->flowComposer()->getAtomBounds(3);
    EXPECT_NEAR(picture->x(), before->right(), 0.5);
    EXPECT_NEAR(after->x - before->right(), 30, 1.0);  // the graphic's width in the line
    EXPECT_NEAR(picture->width(), 30, 0.01);
    auto image = platform::display::BitmapData::create(300, 100, true, 0);
    image->draw(*containers[0]->container());
    EXPECT_EQ(image->getPixel32(static_cast<int>(picture->x()) + 15, static_cast<int>(picture->y()) + 15), 0xFFFF0000u);
    // The address stays in the markup.
    EXPECT_NE(exportMarkup(*f).find("source=\"" + server().url("/p.png") + "\""), std::string::npos);
}

TEST_F(FlowGraphics, DisplayObjectsAndRefusedAddresses)
{
    auto f = importMarkup("<TextFlow><p><img source=\"file:///etc/hostname\" width=\"8\" height=\"8\"/><span>x</span>"
                          "</p></TextFlow>");
    auto shape = std::make_shared<platform::display::Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(0, 0, 8, 8);
    f->findLeaf(0)->setSource(shape);
    auto containers = compose(f, {{200, 50}});
    EXPECT_EQ(shape->parent(), containers[0]->container().get());
    // Taken out with its container, and placed again in the next one.
    f->flowComposer()->removeControllerAt(0);
    containers[0].reset();
    EXPECT_EQ(shape->parent(), nullptr);
    auto next = std::make_shared<flow::ContainerController>(std::make_shared<platform::display::Sprite>(), 200, 50);
    f->flowComposer()->addController(next);
    f->flowComposer()->updateAllControllers();
    EXPECT_EQ(shape->parent(), next->container().get());
    // Taken out of the container when the graphic goes.
    f->getChildAt(0)->removeChildAt(0);
    f->flowComposer()->updateAllControllers();
    EXPECT_EQ(shape->parent(), nullptr);
    EXPECT_TRUE(server().requests().empty());
}
