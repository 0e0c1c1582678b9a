/*
 * Checks that a DataGroup keeps one renderer per item of its provider, in the provider's order.
 * Changes inside the current provider reach the renderers at once through its events, while a new
 * provider waits for the next frame. labelsOf and renderersByLabel read the group's children, so
 * the tests can compare both the order and the identity of renderers around a change.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/ObservableList.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Scroller.h"

#include <functional>
#include <map>
#include <vector>

using namespace platform::ui;
using platform::core::ObservableList;
using platform::core::Variant;

namespace {

class DataGroupTest : public controlstest::ControlsTest {
protected:
    std::shared_ptr<DataGroup> group = std::make_shared<DataGroup>();
};

// A renderer of its own class, to tell which factory made it.
class TileRenderer : public ItemRenderer {};

// Reads the children in element order; a child that is no IItemRenderer makes the reference cast
// throw std::bad_cast, which fails the test.
std::vector<std::string> labelsOf(const DataGroup& group)
{
    std::vector<std::string> out;
    for (int i = 0; i < group.numElements(); ++i)
        out.push_back(dynamic_cast<IItemRenderer&>(*group.getElementAt(i)).label());
    return out;
}

// Labels act as keys, so they must be unique in the group: a duplicate would replace the earlier
// entry. The raw pointers serve only to compare identity, since a removed renderer may be gone by
// then.
std::map<std::string, UIComponent*> renderersByLabel(const DataGroup& group)
{
    std::map<std::string, UIComponent*> out;
    for (int i = 0; i < group.numElements(); ++i)
        out[dynamic_cast<IItemRenderer&>(*group.getElementAt(i)).label()] = group.getElementAt(i).get();
    return out;
}

}  // namespace

TEST_F(DataGroupTest, RenderersFollowTheProviderAndKeepThoseOfUnchangedItems)
{
    auto items = std::make_shared<ObservableList>(std::vector<Variant>{"a", "b", "c"});
    group->setDataProvider(items);
    stage->addChild(group);
    clock.advanceFrames(1);
    ASSERT_EQ(labelsOf(*group), (std::vector<std::string>{"a", "b", "c"}));

    struct Step {
        const char* name;
        std::function<void(ObservableList&)> change;
        std::vector<std::string> expected;
    };
    // The steps run in order on one list, so each expected result starts from the one before it.
    // The sort key is the negative character code: y gives -121, x -120, d -100 and c -99, which
    // puts y first.
    const std::vector<Step> steps = {
        {"add first", [](ObservableList& l) { l.addItemAt("x", 0); }, {"x", "a", "b", "c"}},
        {"remove", [](ObservableList& l) { l.removeItemAt(2); }, {"x", "a", "c"}},
        {"replace", [](ObservableList& l) { l.setItemAt("y", 1); }, {"x", "y", "c"}},
        {"append", [](ObservableList& l) { l.addItem("d"); }, {"x", "y", "c", "d"}},
        {"filter",
            [](ObservableList& l) {
                l.setFilterFunction([](const Variant& v) { return v.asString() != "y"; });
                l.refresh();
            },
            {"x", "c", "d"}},
        {"unfilter",
            [](ObservableList& l) {
                // An empty function takes the filter off, and y comes back between x and c, where
                // it was.
                l.setFilterFunction({});
                l.refresh();
            },
            {"x", "y", "c", "d"}},
        {"sort",
            [](ObservableList& l) { l.sortByNumericKey([](const Variant& v) { return -double(v.asString()[0]); }); },
            {"y", "x", "d", "c"}},
        {"remove all", [](ObservableList& l) { l.removeAll(); }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto before = renderersByLabel(*group);
        step.change(*items);
        // Renderers change with the event, not at the next frame.
        EXPECT_EQ(labelsOf(*group), step.expected);
        const auto after = renderersByLabel(*group);
        // A label present before and after must have the very same renderer; only new or returning
        // items may get another one.
        for (const auto& [label, renderer] : after)
            if (before.count(label))
                EXPECT_EQ(renderer, before.at(label)) << label;
        ASSERT_EQ(group->numRenderers(), items->length());
        for (int i = 0; i < items->length(); ++i) {
            auto& renderer = dynamic_cast<ItemRenderer&>(*group->rendererAt(i));
            // An insert at 0 moves "a" from index 0 to 1 while its renderer stays, so kept
            // renderers must have their index updated too.
            EXPECT_EQ(renderer.itemIndex(), i);
            EXPECT_EQ(renderer.data(), items->getItemAt(i));
            EXPECT_EQ(renderer.owner(), group.get());
            EXPECT_EQ(group->getElementAt(i).get(), &renderer);
        }
    }

    // Rows are stacked without a gap, each as wide as the group.
    items->setSource({"p", "q", "r"});
    group->setWidth(120);
    clock.advanceFrames(1);
    const double rowHeight = group->rendererAt(0)->height();
    EXPECT_GT(rowHeight, 2 * ItemRenderer::PADDING);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->rendererAt(i)->y(), i * rowHeight);
        EXPECT_EQ(group->rendererAt(i)->width(), 120);
    }
    EXPECT_EQ(group->contentHeight(), 3 * rowHeight);
}

TEST_F(DataGroupTest, RendererComesFromTheFunctionThenTheFactoryThenTheDefault)
{
    auto items = std::make_shared<ObservableList>(std::vector<Variant>{"plain", "tile", Variant::object({{"n", 1}})});
    group->setDataProvider(items);
    stage->addChild(group);
    clock.advanceFrames(1);
    EXPECT_EQ(group->rendererAt(0)->className(), "platform.ui::ItemRenderer");
    EXPECT_EQ(labelsOf(*group)[2], "[object Object]");

    auto tiles = std::make_shared<ClassFactory>("Tile", [] { return std::make_shared<TileRenderer>(); });
    group->setItemRenderer(tiles);
    clock.advanceFrames(1);
    // TileRenderer declares no class name of its own, so the type is tested with a cast.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::dynamic_pointer_cast<TileRenderer>(group->rendererAt(i))) << i;

    group->setItemRendererFunction([](const Variant& item) -> std::shared_ptr<ClassFactory> {
        if (item.isString() && item.asString() == "plain")
            return std::make_shared<ClassFactory>("Plain", [] { return std::make_shared<ItemRenderer>(); });
        // Null hands the choice back to the item renderer factory, so "tile" and the object still
        // get a TileRenderer.
        return nullptr;
    });
    clock.advanceFrames(1);
    EXPECT_FALSE(std::dynamic_pointer_cast<TileRenderer>(group->rendererAt(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TileRenderer>(group->rendererAt(1)));
    // A later insert asks the function as well, and without waiting for a frame.
    items->addItemAt("plain", 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<TileRenderer>(group->rendererAt(0)));
    EXPECT_EQ(group->numElements(), 4);
}

TEST_F(DataGroupTest, NewProviderRebuildsAtTheNextCommitAndScrollsBack)
{
    auto first = std::make_shared<ObservableList>(std::vector<Variant>{"a", "b", "c", "d", "e", "f"});
    auto second = std::make_shared<ObservableList>(std::vector<Variant>{"x", "y"});
    auto scroller = std::make_shared<Scroller>();
    scroller->setViewport(group);
    scroller->setWidth(100);
    scroller->setHeight(40);
    group->setDataProvider(first);
    stage->addChild(scroller);
    clock.advanceFrames(1);
    // Moves the content off 0, so that the return to 0 below means something.
    group->setVerticalScrollPosition(30);
    auto oldRenderer = group->rendererAt(0);

    group->setDataProvider(second);
    EXPECT_TRUE(group->rebuildPending());
    // Until the rebuild, rendererAt answers null although the six old children are still in the
    // group; callers must allow for that.
    EXPECT_EQ(group->rendererAt(0), nullptr);
    // The old provider is no longer followed.
    first->addItem("g");
    EXPECT_EQ(group->numElements(), 6);
    clock.advanceFrames(1);

    EXPECT_FALSE(group->rebuildPending());
    EXPECT_EQ(labelsOf(*group), (std::vector<std::string>{"x", "y"}));
    EXPECT_NE(group->rendererAt(0), oldRenderer);
    // The test's own pointer keeps the replaced renderer alive, which lets it show that the
    // renderer was detached from the group.
    EXPECT_EQ(oldRenderer->owner(), nullptr);
    EXPECT_EQ(group->verticalScrollPosition(), 0);
    second->addItem("z");
    EXPECT_EQ(labelsOf(*group), (std::vector<std::string>{"x", "y", "z"}));

    // A null provider is allowed and empties the group at the next commit.
    group->setDataProvider(nullptr);
    clock.advanceFrames(1);
    EXPECT_EQ(group->numElements(), 0);
}
