#include "EditorFixture.h"

#include "TransformTool/Handles/TransformHandle.h"
#include "TransformTool/Types/TransformToolBase.h"


namespace {

using namespace editor_test;

// A host's controller that counts the gesture events of the captured transform tool.
class GestureCountingController : public EditorController {
public:
    GestureCountingController(std::shared_ptr<ArtCanvas> canvas, std::shared_ptr<FrameworkFactory> factory)
        : EditorController(std::move(canvas), std::move(factory))
    {
    }
    int starts = 0;
    int moves = 0;

protected:
    void onTransformStart(platform::core::Event&) override { ++starts; }
    void onTransform(platform::core::Event&) override { ++moves; }
};

// The transform tools' mobile mode for the life of the guard.
struct MobileMode {
    MobileMode() { TransformTool::TransformTool::MOBILE_MODE = true; }
    ~MobileMode() { TransformTool::TransformTool::MOBILE_MODE = false; }
};

class EditorToolHandOverTest : public EditorControllerTest {
protected:
    std::shared_ptr<TransformTool::Types::TransformToolBase> toolOf(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        return std::dynamic_pointer_cast<TransformTool::ITransformable>(shape)->transformTool();
    }
    void dragHandle(const std::shared_ptr<riaFramework::data::IShape>& shape, const std::string& key, double dx, double dy)
    {
        clock.advanceFrames(1);  // the handles draw at the next frame
        auto handle = toolOf(shape)->handle(key);
        ASSERT_TRUE(handle) << key;
        const auto from = handle->localToGlobal({handle->width() / 2, handle->height() / 2});
        input.drag(from.x, from.y, from.x + dx, from.y + dy);
        clock.runDeferred();
    }
    // A slide of a factory that supports accessibility takes the place of the fixture's.
    void useAccessibleSlide()
    {
        factory->setSupportsAccessibility(true);
        auto accessible = factory->createSlideData();
        factory->slideManager()->addSlide(accessible);
        factory->slideManager()->setCurrentSlide(accessible);
        stage->removeChild(canvas);
        canvas = accessible->view();
        controller = std::dynamic_pointer_cast<EditorController>(accessible->controller());
        ASSERT_TRUE(controller);
        stage->addChild(canvas);
        clock.runDeferred();
    }
    // The canvas keeps its children out of the stage's own tab order (its keyboard cursor stands in), so
    // the tab places are read off the objects.
    static bool inTabOrder(const platform::display::InteractiveObject* object) { return object && object->tabEnabled(); }
};

}  // namespace

TEST_F(EditorToolHandOverTest, TheHostHearsTheToolsGestureEventsUntilTheGesturesRecord)
{
    MobileMode mobile;
    controller->setCanvas(nullptr);
    auto counting = Controller::create<GestureCountingController>(canvas, factory);
    controller = counting;
    auto a = box(100, 100, 200, 100);
    auto b = box(400, 300, 100, 100);
    added(a);
    added(b);
    input.click(150, 150);
    ASSERT_EQ(selected().size(), 1u);

    // In mobile mode the tool passes a scale gesture on to its listeners.
    dragHandle(a, "br", 40, 30);
    EXPECT_EQ(counting->starts, 1);
    EXPECT_GE(counting->moves, 1);
    ASSERT_EQ(records.size(), 1u);
    // The record ends the hearing of gestures until the selection changes.
    const int moves = counting->moves;
    dragHandle(a, "br", 10, 10);
    EXPECT_EQ(counting->starts, 1);
    EXPECT_EQ(counting->moves, moves);
    EXPECT_EQ(records.size(), 2u);

    input.click(450, 350);
    dragHandle(b, "br", 20, 20);
    EXPECT_EQ(counting->starts, 2);
    EXPECT_GT(counting->moves, moves);
    EXPECT_EQ(records.size(), 3u);
}

TEST_F(EditorToolHandOverTest, WithAccessibilityASelectedViewsTabPlaceGoesToItsHandlesAndComesBack)
{
    useAccessibleSlide();
    auto a = box(100, 100, 100, 80);
    auto b = box(400, 300, 100, 80);
    auto va = added(a);
    auto vb = added(b);
    auto* ia = dynamic_cast<platform::display::InteractiveObject*>(va->displayObject());
    auto* ib = dynamic_cast<platform::display::InteractiveObject*>(vb->displayObject());
    ASSERT_TRUE(ia && ib);
    const int32_t tabA = ia->tabIndex(), tabB = ib->tabIndex();
    ASSERT_NE(tabA, tabB);
    EXPECT_TRUE(inTabOrder(ia));
    EXPECT_TRUE(inTabOrder(ib));

    input.click(150, 140);
    ASSERT_EQ(selected(), std::vector<ViewPtr>{va});
    EXPECT_EQ(toolOf(a)->tabIndex(), tabA);
    EXPECT_FALSE(inTabOrder(ia));
    EXPECT_TRUE(inTabOrder(toolOf(a)->handle("br").get()));
    EXPECT_TRUE(inTabOrder(ib));

    input.click(450, 340);
    ASSERT_EQ(selected(), std::vector<ViewPtr>{vb});
    EXPECT_TRUE(inTabOrder(ia));
    EXPECT_EQ(ia->tabIndex(), tabA);
    EXPECT_FALSE(inTabOrder(ib));
    EXPECT_EQ(toolOf(b)->tabIndex(), tabB);

    input.click(700, 550);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(inTabOrder(ia));
    EXPECT_TRUE(inTabOrder(ib));
    EXPECT_EQ(ib->tabIndex(), tabB);
}

TEST_F(EditorToolHandOverTest, WithoutAccessibilityTheViewsKeepTheirTabPlaces)
{
    auto a = box(100, 100, 100, 80);
    auto va = added(a);
    auto* ia = dynamic_cast<platform::display::InteractiveObject*>(va->displayObject());
    ASSERT_TRUE(ia);
    ia->setTabEnabled(true);
    const int32_t tabA = ia->tabIndex();
    input.click(150, 140);
    ASSERT_EQ(selected(), std::vector<ViewPtr>{va});
    EXPECT_TRUE(ia->tabEnabled());
    EXPECT_EQ(ia->tabIndex(), tabA);
}
