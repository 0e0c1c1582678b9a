/*
 * Drives a list with simulated input and with calls from code, and compares its selection, scroll
 * position and labels with what its rows show. show() fills the provider with one-letter strings,
 * adds the list to the stage and advances a frame, after which the rows can be asked for. The
 * fixture's listeners collect CHANGE events as pairs of old and new index and count
 * VALUE_COMMITTED events. Comparing the two tells a user's choice, which raises both, from a
 * selection made by code, which raises just the second. Settings such as the renderer factory and
 * the layout are made before show(), so the first rows already use them.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/ObservableList.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollPolicy.h"
#include "platform/ui/ScrollSnappingMode.h"

#include <functional>
#include <utility>
#include <vector>

using namespace platform::ui;
using platform::core::Event;
using platform::core::ObservableList;
using platform::core::Variant;

namespace {

std::vector<Variant> letters(int n)
{
    // letters(3) gives "a", "b", "c". The values are distinct and in lower case up to n = 26, so
    // an item can be looked up by its letter.
    std::vector<Variant> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(std::string(1, static_cast<char>('a' + i)));
    return out;
}

// A list of 200 x 100 at (20, 30) on the stage that records its events.
class ListTest : public controlstest::ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        list->move(20, 30);
        list->setWidth(200);
        list->setHeight(100);
        // The listeners are added before a provider is set, so events raised by the first fill
        // would be recorded too.
        list->addEventListener(IndexChangeEvent::CHANGE, [this](Event& e) {
            auto& change = static_cast<IndexChangeEvent&>(e);
            changes.emplace_back(change.oldIndex(), change.newIndex());
        });
        list->addEventListener(UIComponent::VALUE_COMMITTED, [this](Event&) { ++commits; });
    }

    void show(int rows)
    {
        items = std::make_shared<ObservableList>(letters(rows));
        list->setDataProvider(items);
        stage->addChild(list);
        clock.advanceFrames(1);
    }

    ItemRenderer& row(int i) { return dynamic_cast<ItemRenderer&>(*list->rendererAt(i)); }
    double rowHeight() { return list->rendererAt(0)->height(); }
    // The stage point in the middle of row i as it is scrolled now.
    std::pair<double, double> rowCentre(int i)
    {
        // The point includes the list's position and its scroll offset, so it has to be asked for
        // again after each scroll.
        auto& r = row(i);
        auto p = r.localToGlobal({r.width() / 2, r.height() / 2});
        return {p.x, p.y};
    }
    // Asks the renderers and not the list, which shows whether a selection has reached the rows. A
    // row that disagrees with selectedIndex() turns up here.
    std::vector<int> selectedRows()
    {
        std::vector<int> out;
        for (int i = 0; i < list->dataGroup()->numRenderers(); ++i)
            if (row(i).selected())
                out.push_back(i);
        return out;
    }

    std::shared_ptr<List> list = std::make_shared<List>();
    std::shared_ptr<ObservableList> items;
    std::vector<std::pair<int, int>> changes;
    int commits = 0;
};

// A row with a button, like a tile with an action.
class ActionRenderer : public ItemRenderer {
public:
    std::shared_ptr<Button> action = std::make_shared<Button>();
    // May be left empty; the click listener tests it before the call, as calling an empty
    // std::function throws.
    std::function<void()> onAction;

protected:
    void createChildren() override
    {
        ItemRenderer::createChildren();
        action->setLabel("Go");
        action->addEventListener(Button::CLICK, [this](Event&) {
            if (onAction)
                onAction();
        });
        addChild(action);
    }
    void measure() override
    {
        ItemRenderer::measure();
        // Set after the base has measured, so this height is the one that stays: the 30 pixel
        // button with 5 above and 5 below.
        setMeasuredHeight(40);
    }
    void layoutContents(double w, double h) override
    {
        ItemRenderer::layoutContents(w, h);
        action->setActualSize(50, 30);
        // The button is 50 wide, so w - 55 leaves 5 pixels at the right. In a row 200 wide it
        // covers 145 to 195.
        action->move(w - 55, 5);
    }
};

}  // namespace

TEST_F(ListTest, TapSelectsARowAsTheUsersChoiceWhileCodeSelectsQuietly)
{
    show(4);
    auto [x, y] = rowCentre(2);
    input.click(x, y);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(list->selectedItem(), Variant("c"));
    // The old index is -1 because nothing was selected before the tap.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-1, 2}}));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(selectedRows(), std::vector<int>{2});

    // The chosen row again: nothing.
    input.click(x, y);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(commits, 1);

    // A tap below the last row hits the list, not a row.
    input.click(100, 30 + 4 * rowHeight() + 5);
    // The list's top is at 30, so the tap landed 5 pixels under the fourth row, and the selection
    // stays as it was.
    EXPECT_EQ(list->selectedIndex(), 2);

    list->setSelectedIndex(0);
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    EXPECT_EQ(commits, 2);
    list->setSelectedItem("d");
    EXPECT_EQ(list->selectedIndex(), 3);
    // The four rows have indexes 0 to 3. An index past the end clears the selection; it is neither
    // clamped nor refused.
    list->setSelectedIndex(9);
    EXPECT_EQ(list->selectedIndex(), List::NO_SELECTION);
    EXPECT_TRUE(list->selectedItem().isUndefined());
    EXPECT_TRUE(selectedRows().empty());
    list->setSelectedItem("zz");
    EXPECT_EQ(list->selectedIndex(), List::NO_SELECTION);
    // One commit came from the tap, then one each for index 0, item "d" and the out-of-range 9.
    // The unknown "zz" arrives when nothing is selected any more, so it changes nothing and adds
    // no commit.
    EXPECT_EQ(commits, 4);
    EXPECT_EQ(changes.size(), 1u);

    // The selected row is drawn in the selection colour, the others not at all.
    list->setSelectedIndex(1);
    clock.advanceFrames(1);
    auto frame = stage->render();
    const int top1 = static_cast<int>(30 + rowHeight());
    // The sample lies 2 pixels inside the list's left edge and 1 below the row's top. The OR makes
    // the colour opaque, as the rendered pixel is.
    EXPECT_TRUE(test::pixelIs(*frame, 22, top1 + 1, 0xFF000000 | ItemRenderer::DEFAULT_SELECTION_COLOR));
    EXPECT_TRUE(test::pixelIs(*frame, 22, 31, 0xFFFFFFFF));
    // While held, a row shows as pressed.
    auto [x0, y0] = rowCentre(0);
    input.press(x0, y0);
    // Row 1 is still the selected one here. The release moves the selection to row 0, which is why
    // row 1 is back to normal below.
    EXPECT_EQ(row(0).rendererState(), ItemRenderer::DOWN);
    input.release(x0, y0);
    EXPECT_EQ(row(0).rendererState(), ItemRenderer::SELECTED);
    EXPECT_EQ(row(1).rendererState(), ItemRenderer::NORMAL);
}

TEST_F(ListTest, TappedRowIsSelectedBeforeItsButtonHearsTheTap)
{
    std::vector<int> seen;
    list->setItemRenderer(std::make_shared<ClassFactory>("ActionRenderer", [&] {
        auto renderer = std::make_shared<ActionRenderer>();
        // Records the selection at the moment the button's own listener runs, which a check after
        // the click could not tell.
        renderer->onAction = [&] { seen.push_back(list->selectedIndex()); };
        return renderer;
    }));
    show(2);
    auto& second = dynamic_cast<ActionRenderer&>(row(1));
    EXPECT_EQ(second.owner(), list.get());
    // (25, 15) is the middle of the 50 x 30 button, so the press lands on a child of the row and
    // not on the row itself.
    auto p = second.action->localToGlobal({25, 15});
    input.click(p.x, p.y);
    // A -1 here would mean that the button was told before the row was selected.
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-1, 1}}));
}

TEST_F(ListTest, SelectionFollowsChangesOfTheProvider)
{
    struct Case {
        const char* name;
        std::function<void(List&, ObservableList&)> change;
        int expected;
    };
    // Each change starts from "a" to "e" with "c" selected at index 2. Adding or removing an item
    // before it shifts the index, while replacing the item at 2 keeps the index although "c" is
    // gone. A refresh follows the item instead: hiding "a" moves "c" to 1, and hiding "c" clears
    // the selection.
    const std::vector<Case> cases = {
        {"add before", [](List&, ObservableList& l) { l.addItemAt("x", 0); }, 3},
        {"add after", [](List&, ObservableList& l) { l.addItem("x"); }, 2},
        {"remove before", [](List&, ObservableList& l) { l.removeItemAt(0); }, 1},
        {"remove selected", [](List&, ObservableList& l) { l.removeItemAt(2); }, -1},
        {"replace selected", [](List&, ObservableList& l) { l.setItemAt("y", 2); }, 2},
        {"reset", [](List&, ObservableList& l) { l.removeAll(); }, -1},
        {"refresh keeps the item",
            [](List&, ObservableList& l) {
                // The filter is set first and refresh() then applies it to the list.
                l.setFilterFunction([](const Variant& v) { return v.asString() != "a"; });
                l.refresh();
            },
            1},
        {"refresh hides the item",
            [](List&, ObservableList& l) {
                l.setFilterFunction([](const Variant& v) { return v.asString() != "c"; });
                l.refresh();
            },
            -1},
        {"new provider",
            [](List& list, ObservableList&) { list.setDataProvider(std::make_shared<ObservableList>(letters(3))); },
            -1},
    };
    show(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        items = std::make_shared<ObservableList>(letters(5));
        list->setDataProvider(items);
        list->setSelectedItem("c");
        clock.advanceFrames(1);
        // Makes sure that the rows really start with "c" selected. A failure here ends the whole
        // test, not just this case.
        ASSERT_EQ(selectedRows(), std::vector<int>{2});
        c.change(*list, *items);
        // The index has to be right at once, before a frame passes; the rows are checked after the
        // next one.
        EXPECT_EQ(list->selectedIndex(), c.expected);
        clock.advanceFrames(1);
        EXPECT_EQ(selectedRows(), c.expected < 0 ? std::vector<int>{} : std::vector<int>{c.expected});
    }
    // The listener has run through all the cases, so neither code nor a provider change counts as
    // a user's choice.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ListTest, DraggingScrollsWithoutSelectingAndSnapsToARowsLeadingEdge)
{
    show(12);
    const double h = rowHeight();
    const double max = list->scroller()->maxVerticalScrollPosition();
    // Guards the snapping check below: with less room to scroll, the end would stop the list
    // before it could rest at row 2.
    ASSERT_GT(max, 2 * h);

    // Dragging up by 1.4 rows scrolls by as much, and selects nothing.
    input.drag(100, 110, 100, 110 - 1.4 * h);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 1.4 * h);
    EXPECT_EQ(list->selectedIndex(), List::NO_SELECTION);
    EXPECT_TRUE(changes.empty());

    // With leading-edge snapping the drag comes to rest at the nearest row's top.
    list->setScrollSnappingMode(ScrollSnappingMode::LEADING_EDGE);
    input.drag(100, 110, 100, 110 - 0.3 * h);
    // The list stood at 1.4 rows and the drag adds 0.3. At 1.7 the nearest row top is 2.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 2 * h);
    auto [x, y] = rowCentre(2);
    // Row 2 now begins at the list's own top, which is 30 on the stage.
    EXPECT_DOUBLE_EQ(y, 30 + h / 2);
    // Past the end it stops at the end, which need not be a row's edge.
    ASSERT_NE(std::fmod(max, h), 0);
    input.drag(100, 110, 100, 110 - 20 * h);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), max);

    // A tap that wobbles less than the threshold is still a tap.
    auto [tx, ty] = rowCentre(10);
    // The centre was taken after the scroll to the end, where row 10 is in view. The pointer moves
    // one pixel less than the threshold.
    input.drag(tx, ty, tx, ty + List::DRAG_THRESHOLD - 1);
    EXPECT_EQ(list->selectedIndex(), 10);
    EXPECT_EQ(list->verticalScrollPosition(), max);

    // With vertical scrolling off, a drag scrolls nothing.
    list->setVerticalScrollPolicy(ScrollPolicy::OFF);
    clock.advanceFrames(1);
    // The pointer moves down, which would scroll back from the end. An upward drag would prove
    // nothing, as the list is already at its maximum.
    input.drag(100, 60, 100, 100);
    EXPECT_EQ(list->verticalScrollPosition(), max);
    EXPECT_THROW(list->setScrollSnappingMode("middle"), platform::Error);
}

TEST_F(ListTest, HorizontalListTakesScrollPositionsFromCode)
{
    auto layout = std::make_shared<HorizontalLayout>();
    // With tiles 50 wide, a gap of 12 puts their left edges 62 apart, the step used in all the
    // positions below.
    layout->setGap(12);
    list->setLayout(layout);
    list->setVerticalScrollPolicy(ScrollPolicy::OFF);
    list->setItemRenderer(std::make_shared<ClassFactory>("Tile", [] {
        auto tile = std::make_shared<ItemRenderer>();
        tile->setWidth(50);
        tile->setPercentHeight(100);
        return tile;
    }));
    show(6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(row(i).x(), i * 62) << i;
        EXPECT_EQ(row(i).y(), 0) << i;
        EXPECT_EQ(row(i).height(), list->dataGroup()->height()) << i;
    }
    // Six tiles have five gaps between them and none after the last: 300 + 60 = 360.
    EXPECT_EQ(list->dataGroup()->contentWidth(), 6 * 50 + 5 * 12);

    // Before the start, as an animation may scroll it: the first tile moves right by as much.
    list->setHorizontalScrollPosition(-62);
    EXPECT_EQ(list->horizontalScrollPosition(), -62);
    // The list's left edge is at 20, so the first tile now starts at 82. The position set by code
    // is not clamped to 0.
    EXPECT_EQ(row(0).localToGlobal({0, 0}).x, 20 + 62);
    list->setHorizontalScrollPosition(0);

    list->setScrollSnappingMode(ScrollSnappingMode::LEADING_EDGE);
    // The drag covers 1.6 steps, or 99.2 pixels, and the nearest tile edge is the second one, 2 *
    // 62 = 124.
    input.drag(200, 60, 200 - 1.6 * 62, 60);
    EXPECT_EQ(list->horizontalScrollPosition(), 124);
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    // A new provider starts at the beginning again.
    list->setDataProvider(std::make_shared<ObservableList>(letters(8)));
    clock.advanceFrames(1);
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
}

TEST_F(ListTest, LabelsComeFromTheFunctionOrTheLabelField)
{
    // Four kinds of item: an object with both fields, one without "label", a plain string and
    // null.
    items = std::make_shared<ObservableList>(std::vector<Variant>{
        Variant::object({{"label", "Ann"}, {"name", "ann@x"}}), Variant::object({{"name", "bo@x"}}), "plain",
        Variant::null()});
    list->setDataProvider(items);
    stage->addChild(list);
    clock.advanceFrames(1);
    auto labels = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < items->length(); ++i)
            out.push_back(row(i).label());
        return out;
    };
    // No label field has been set, so "label" is read. An object without it falls back to its
    // string form, a string is its own label and null gives an empty one.
    EXPECT_EQ(labels(), (std::vector<std::string>{"Ann", "[object Object]", "plain", ""}));
    EXPECT_EQ(row(0).labelDisplay()->text(), "Ann");

    list->setLabelField("name");
    // No frame is advanced in between: the existing rows take the new field at once.
    EXPECT_EQ(labels(), (std::vector<std::string>{"ann@x", "bo@x", "plain", ""}));

    list->setLabelFunction([](const Variant& item) { return "#" + item.get("name").toString(); });
    // The label field is still "name", but the function takes precedence over it, hence the "#".
    EXPECT_EQ(labels()[1], "#bo@x");
    items->addItem(Variant::object({{"name", "cy"}}));
    // The row for the added item is there without waiting for a frame, and it uses the function
    // too.
    EXPECT_EQ(row(4).label(), "#cy");
}
