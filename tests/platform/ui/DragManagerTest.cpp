#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using platform::core::Variant;
using platform::display::PointerEvent;
using platform::display::Sprite;
using platform::display::Stage;
using platform::runtime::KeyboardEvent;

namespace {

std::shared_ptr<Sprite> box(double x, double y, double w, double h, uint32_t color)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// The events a drag sends, as "name:type:action", with the last one's details kept.
struct Recorder {
    std::vector<std::string> log;
    DragEvent last{DragEvent::DRAG_OVER};
    void listen(Sprite& target, const std::string& name)
    {
        for (const auto& type : {DragEvent::DRAG_ENTER, DragEvent::DRAG_OVER, DragEvent::DRAG_LEAVE,
                 DragEvent::DRAG_DROP, DragEvent::DRAG_END})
            target.addEventListener(type, [this, name, &target](DragEvent& e) {
                if (e.currentTarget() != static_cast<platform::core::IEventDispatcher*>(&target))
                    return;
                log.push_back(name + ":" + e.type() + ":" + e.action());
                last = e;
            });
    }
    // Drops the repeated "dragOver" lines, which every move adds.
    std::vector<std::string> withoutOvers() const
    {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.find(":dragOver:") == std::string::npos)
                out.push_back(line);
        return out;
    }
};

struct Drags : ::testing::Test {
    Drags()
    {
        stage->addChild(source);
        stage->addChild(accepting);
        stage->addChild(refusing);
        source->addEventListener(PointerEvent::POINTER_MOVE, [this](PointerEvent& e) {
            if (!e.buttonDown() || manager.isDragging() || started)
                return;
            started = true;
            auto data = std::make_shared<DragSource>();
            data->addData(Variant(3), "index");
            manager.doDrag(source, data, e, nullptr, 0, 0, 0.6);
        });
        accepting->addEventListener(DragEvent::DRAG_ENTER, [this](DragEvent& e) {
            if (e.dragSource()->hasFormat("index"))
                manager.acceptDragDrop(e.currentTarget());
        });
        accepting->addEventListener(DragEvent::DRAG_OVER, [this](DragEvent& e) {
            manager.showFeedback(e.ctrlKey() ? DragManager::COPY : DragManager::MOVE);
        });
        accepting->addEventListener(DragEvent::DRAG_DROP, [](DragEvent& e) {
            e.dragSource()->addData(Variant("accepting"), "target");  // formats may be added at drop time
        });
        recorder.listen(*source, "source");
        recorder.listen(*accepting, "accepting");
        recorder.listen(*refusing, "refusing");
    }
    ~Drags() override { manager.cancelDrag(); }

    test::ManualClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 200);
    std::shared_ptr<Sprite> source = box(0, 0, 50, 50, 0xFF0000);
    std::shared_ptr<Sprite> accepting = box(200, 0, 100, 100, 0x00FF00);
    std::shared_ptr<Sprite> refusing = box(200, 120, 100, 60, 0x0000FF);
    DragManager& manager = DragManager::instance();
    Recorder recorder;
    bool started = false;
};

}  // namespace

TEST_F(Drags, DropOnAnAcceptingTargetWithModifiersAndLocalPosition)
{
    test::InputInjector input(stage);
    input.press(10, 10).move(12, 12);
    ASSERT_TRUE(manager.isDragging());
    auto proxy = manager.dragProxy();
    ASSERT_TRUE(proxy);
    EXPECT_DOUBLE_EQ(proxy->alpha(), 0.6);
    EXPECT_EQ(proxy->parent(), stage.get());

    input.move(230, 40).move(240, 50, KeyboardEvent::CONTROL | KeyboardEvent::SHIFT);
    EXPECT_EQ(manager.getFeedback(), DragManager::COPY);
    EXPECT_EQ(recorder.last.type(), DragEvent::DRAG_OVER);
    EXPECT_TRUE(recorder.last.ctrlKey());
    EXPECT_TRUE(recorder.last.shiftKey());
    EXPECT_EQ(recorder.last.localX(), 40);
    EXPECT_EQ(recorder.last.localY(), 50);
    EXPECT_EQ(proxy->x(), 228) << "the picture keeps its offset from the pointer";
    EXPECT_EQ(proxy->y(), 38);

    // Stage listeners keep seeing moves and the release.
    int stageMoves = 0, stageUps = 0;
    stage->addEventListener(PointerEvent::POINTER_MOVE, [&](PointerEvent&) { ++stageMoves; });
    stage->addEventListener(PointerEvent::POINTER_UP, [&](PointerEvent&) { ++stageUps; });
    input.move(250, 60).release(250, 60);
    EXPECT_EQ(stageMoves, 1);
    EXPECT_EQ(stageUps, 1);

    EXPECT_FALSE(manager.isDragging());
    EXPECT_EQ(proxy->parent(), nullptr);
    EXPECT_EQ(recorder.withoutOvers(), (std::vector<std::string>{"source:dragEnter:none", "accepting:dragEnter:none",
                                           "accepting:drop:move", "source:dragEnd:move"}));
    EXPECT_EQ(recorder.last.dragInitiator(), source);
    EXPECT_EQ(recorder.last.dragSource()->dataForFormat("target").toString(), "accepting");
    EXPECT_EQ(recorder.last.dragSource()->dataForFormat("index").toNumber(), 3);
}

TEST_F(Drags, LeavingForARefusingTargetEndsWithNone)
{
    test::InputInjector input(stage);
    input.press(10, 10).move(12, 12).move(250, 50).move(250, 150);
    EXPECT_EQ(manager.getFeedback(), DragManager::NONE);
    EXPECT_EQ(manager.dropTarget(), nullptr);
    input.release(250, 150);
    EXPECT_EQ(recorder.withoutOvers(), (std::vector<std::string>{"source:dragEnter:none", "accepting:dragEnter:none",
                                           "refusing:dragEnter:none", "accepting:dragLeave:none",
                                           "source:dragEnd:none"}));
}

TEST_F(Drags, NoneFeedbackRefusesTheDrop)
{
    accepting->addEventListener(DragEvent::DRAG_OVER, [this](DragEvent&) { manager.showFeedback(DragManager::NONE); },
        false, -1);
    test::InputInjector input(stage);
    input.press(10, 10).move(12, 12).move(250, 50).release(250, 50);
    EXPECT_EQ(recorder.withoutOvers(), (std::vector<std::string>{"source:dragEnter:none", "accepting:dragEnter:none",
                                           "accepting:dragLeave:none", "source:dragEnd:none"}));
    EXPECT_THROW(manager.showFeedback("fling"), platform::Error);
}

TEST_F(Drags, ProxyIsASnapshotThatCanBeMovedClippedAndHidden)
{
    test::InputInjector input(stage);
    input.press(10, 10).move(12, 12).move(100, 100);
    auto frame = stage->render();
    ASSERT_TRUE(frame);
    // The red snapshot at 60 % over white, 88 px right and down of the source.
    EXPECT_TRUE(test::pixelIs(*frame, 100, 100, 0xFFFF6666, 3));
    EXPECT_TRUE(test::pixelIs(*frame, 10, 10, 0xFFFF0000)) << "the source itself stays";

    manager.moveProxy(88, 20);
    manager.setProxyClip({platform::display::geom::Rectangle(88, 20, 20, 20)});
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 95, 25, 0xFFFF6666, 3));
    EXPECT_TRUE(test::pixelIs(*frame, 120, 50, 0xFFFFFFFF)) << "clipped outside the rectangles";
    input.move(110, 110);  // the new offset holds
    EXPECT_EQ(manager.dragProxy()->y(), 30);

    manager.setProxyVisible(false);
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 100, 35, 0xFFFFFFFF));
    input.release(110, 110);
    EXPECT_EQ(recorder.log.back(), "source:dragEnd:none");
}

TEST(DragManagerLimits, ProxyOfAVeryWideImageIsCutTo8191Pixels)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(100, 100);
    auto initiator = box(0, 0, 20, 20, 0xFF0000);
    stage->addChild(initiator);
    auto wide = box(0, 0, 20000, 30, 0x00FF00);
    auto& manager = DragManager::instance();
    PointerEvent down(PointerEvent::POINTER_DOWN, 5.0, 5.0);
    down.setStagePosition(5, 5);
    manager.doDrag(initiator, std::make_shared<DragSource>(), down, wide);
    ASSERT_TRUE(manager.isDragging());
    ASSERT_EQ(manager.dragProxy()->numChildren(), 1);
    EXPECT_EQ(manager.dragProxy()->getChildAt(0)->width(), 8191);
    manager.cancelDrag();
    EXPECT_FALSE(manager.isDragging());
    EXPECT_THROW(manager.doDrag(box(0, 0, 5, 5, 0), nullptr, down), platform::Error);
}
