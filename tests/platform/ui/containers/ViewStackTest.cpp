/*
 * Drives a ViewStack through selection, list calls and element calls, and checks which pages show
 * and which events go out. The fixture puts the stack at (10, 20) with a size of 300 by 200 and
 * attaches its listeners before any page is added, so changes and listChanges hold the full
 * history that the tests compare. Pages added as list items start hidden, while pages added as
 * elements start visible.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/CollectionEvent.h"
#include "platform/core/Error.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/NavigatorContent.h"
#include "platform/ui/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using platform::core::CollectionEvent;
using controlstest::ControlsTest;

namespace {

class ViewStackTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        viewStack->setWidth(300);
        viewStack->setHeight(200);
        viewStack->move(10, 20);
        viewStack->addEventListener(ViewStack::CHANGE, [this](platform::core::Event& e) {
            auto& change = dynamic_cast<IndexChangeEvent&>(e);
            changes.emplace_back(change.oldIndex(), change.newIndex());
        });
        // A change is noted as kind@location:name, with the name of the first item only; a reset
        // carries no items and reads "reset@-1:".
        viewStack->addEventListener(CollectionEvent::COLLECTION_CHANGE, [this](platform::core::Event& e) {
            auto& change = dynamic_cast<CollectionEvent&>(e);
            std::string item;
            if (!change.items().empty())
                item = change.items()[0].asNative<UIComponent>()->name();
            listChanges.push_back(change.kind() + "@" + std::to_string(change.location()) + ":" + item);
        });
        stage->addChild(viewStack);
    }

    static std::shared_ptr<NavigatorContent> page(const std::string& name, const std::string& label = {})
    {
        auto p = std::make_shared<NavigatorContent>();
        p->setName(name);
        p->setLabel(label);
        p->setWidth(50);
        p->setHeight(40);
        return p;
    }

    // The names of the children that show and take part in layout.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> out;
        // A child with only one of the two flags set is listed with a "?", so a half-hidden page
        // fails the comparison instead of passing for shown or hidden.
        for (const auto& child : viewStack->toArray())
            if (child->visible() || child->includeInLayout())
                out.push_back(child->name() + (child->visible() && child->includeInLayout() ? "" : "?"));
        return out;
    }

    std::shared_ptr<ViewStack> viewStack = std::make_shared<ViewStack>();
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> listChanges;
};

}  // namespace

TEST_F(ViewStackTest, ShowsOnlyTheSelectedSlotAtFullSize)
{
    for (int i = 0; i < 3; ++i)
        viewStack->addItemAt(page("slot" + std::to_string(i)), i);
    clock.advanceFrames(1);
    EXPECT_EQ(viewStack->length(), 3);
    EXPECT_EQ(viewStack->selectedIndex(), -1);
    EXPECT_EQ(viewStack->selectedChild(), nullptr);
    EXPECT_TRUE(shown().empty());

    int hides = 0, shows = 0;
    auto second = viewStack->getItemAt(1);
    second->addEventListener(UIComponent::SHOW, [&](platform::core::Event&) { ++shows; });
    second->addEventListener(UIComponent::HIDE, [&](platform::core::Event&) { ++hides; });

    viewStack->setSelectedIndex(1);
    clock.advanceFrames(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"slot1"});
    EXPECT_EQ(viewStack->selectedChild(), second);
    // The pages are made 50 by 40; the selected one is stretched to the stack's own 300 by 200.
    EXPECT_EQ(second->width(), 300);
    EXPECT_EQ(second->height(), 200);
    EXPECT_EQ(second->localToGlobal({0, 0}).x, 10);

    // The same index again: announced again, same child shown.
    viewStack->setSelectedIndex(1);
    viewStack->setSelectedIndex(2);
    clock.advanceFrames(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"slot2"});
    // The repeated selection is announced as 1 to 1, yet shows stays at 1 because the page was
    // already visible.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{-1, 1}, {1, 1}, {1, 2}}), changes);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);

    // A slot without a child hides them all.
    viewStack->setSelectedIndex(-1);
    // No frame is advanced here: the pages hide as soon as the index is set.
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(viewStack->selectedChild(), nullptr);
    // Three pages make 0 to 2 the valid range, and a page must be in the stack to be selected as a
    // child.
    EXPECT_THROW(viewStack->getItemAt(3), platform::Error);
    EXPECT_THROW(viewStack->removeItemAt(-1), platform::Error);
    EXPECT_THROW(viewStack->setSelectedChild(page("stranger")), platform::Error);
}

TEST_F(ViewStackTest, ListContractFollowsInsertsRemovalsAndElementOperations)
{
    viewStack->addItemAt(page("a"), 0);
    viewStack->addItemAt(page("c"), 1);
    // Inserting at 1 pushes c to 2, and d is then appended, giving a, b, c, d; index 2 below
    // therefore selects c.
    viewStack->addItemAt(page("b"), 1);
    viewStack->addItem(page("d"));
    ASSERT_EQ(viewStack->length(), 4);
    EXPECT_EQ(viewStack->getItemAt(1)->name(), "b");
    EXPECT_EQ(viewStack->getItemIndex(viewStack->getItemAt(3).get()), 3);
    viewStack->setSelectedIndex(2);

    // A placeholder swapped for the real page keeps the slots; the newcomer waits hidden.
    auto placeholder = viewStack->removeItemAt(1);
    EXPECT_EQ(placeholder->name(), "b");
    EXPECT_EQ(placeholder->parent(), nullptr);
    auto real = page("B");
    viewStack->addItemAt(real, 1);
    EXPECT_FALSE(real->visible());
    EXPECT_FALSE(real->includeInLayout());
    EXPECT_EQ(viewStack->getItemAt(2)->name(), "c");
    EXPECT_EQ(viewStack->selectedIndex(), 2);

    // Inserting a child of the stack moves it.
    viewStack->addItemAt(viewStack->getItemAt(3), 0);
    EXPECT_EQ(viewStack->getItemAt(0)->name(), "d");
    // The order goes from d, a, B, c back to a, B, c, d. Both calls are reported as one move
    // event, not as a remove and an add.
    viewStack->addItemAt(viewStack->getItemAt(0), 3);

    // Element operations reach list listeners too.
    auto extra = page("e");
    viewStack->addElement(extra);
    EXPECT_TRUE(extra->visible());
    viewStack->removeElement(extra);

    // removeAll keeps the stored selection.
    auto selected = viewStack->selectedChild();
    viewStack->removeAll();
    EXPECT_EQ(viewStack->length(), 0);
    // Both outlive the pages: index 2 and its child stay although the stack is empty.
    EXPECT_EQ(viewStack->selectedIndex(), 2);
    EXPECT_EQ(viewStack->selectedChild(), selected);

    // removeElement and removeAll both arrive as a reset without items, which is why the list ends
    // with two equal entries.
    EXPECT_EQ(listChanges, (std::vector<std::string>{"add@0:a", "add@1:c", "add@1:b", "add@3:d", "remove@1:b",
                               "add@1:B", "move@0:d", "move@3:d", "add@4:e", "reset@-1:", "reset@-1:"}));
}

TEST_F(ViewStackTest, ElementChildrenShowUntilTheFirstSelection)
{
    auto a = page("a"), b = page("b");
    viewStack->addElement(a);
    viewStack->addElement(b);
    clock.advanceFrames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(viewStack->selectedIndex(), -1);

    viewStack->setSelectedIndex(0);
    clock.advanceFrames(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"a"});
    // Drawn: only the selected page's content.
    a->graphics().beginFill(0xFF0000);
    a->graphics().drawRect(0, 0, 20, 20);
    a->graphics().endFill();
    b->graphics().beginFill(0x0000FF);
    b->graphics().drawRect(30, 0, 20, 20);
    b->graphics().endFill();
    auto frame = stage->render();
    // The stack's offset puts a's square at x 10 to 30 and b's at x 40 to 60, both at y 20 to 40,
    // so each probe point lies in just one square.
    EXPECT_TRUE(test::pixelIs(*frame, 15, 25, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*frame, 45, 25, 0xFFFFFFFF));
    viewStack->setSelectedIndex(1);
    // Rendered without advancing a frame, since the new selection must already decide what is
    // drawn.
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 15, 25, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, 45, 25, 0xFF0000FF));
}
