/*
 * Checks how a skinned container stores its elements, layout and panel parts and hands them to
 * whichever skin it has at the moment. Each test puts a container on the stage and advances the
 * clock by a frame before it looks at the skin. Elements pass from the container to the skin's
 * content group, and on a change of skin from the old group to the new one. InsetSkin offers a
 * group with its own layout, BareSkin offers none.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelSkin.h"
#include "platform/ui/SkinnableContainer.h"
#include "platform/ui/VerticalLayout.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;

namespace {

// A skin whose content group sits 10 pixels in from the left and top, with a layout of its own.
class InsetSkin : public Skin {
    PLATFORM_CLASS_NAME("tests.ui::InsetSkin", Skin)
public:
    std::shared_ptr<Group> group;
    int commits = 0;
    std::string shownTitle;

protected:
    void createChildren() override
    {
        group = std::make_shared<Group>();
        auto own = std::make_shared<VerticalLayout>();
        own->setGap(2);
        group->setLayout(own);
        group->move(10, 10);
        addElement(group);
        // The part name links the group to its host: ANewSkinTakesOverElementsAndLayout finds this
        // same object as container->contentGroup().
        setPart("contentGroup", group);
    }
    void commitProperties() override
    {
        Skin::commitProperties();
        ++commits;
        // The cast gives null for a host that is not a Panel, so the same skin also serves a plain
        // SkinnableContainer, and shownTitle then stays empty.
        if (auto* panel = dynamic_cast<Panel*>(hostComponent()))
            shownTitle = panel->title();
    }
};

// A skin with no content group at all.
class BareSkin : public Skin {
    PLATFORM_CLASS_NAME("tests.ui::BareSkin", Skin)
};

// Lets a test supply a lambda that also keeps a pointer to the skin it builds. A lambda that
// captures a local by reference must not run after that local is gone.
std::shared_ptr<ClassFactory> factoryOf(const char* name, std::function<std::shared_ptr<Skin>()> make)
{
    return std::make_shared<ClassFactory>(name, [make] { return make(); });
}

std::shared_ptr<UIComponent> box(double w, double h)
{
    auto c = std::make_shared<UIComponent>();
    c->setWidth(w);
    c->setHeight(h);
    return c;
}

using ContainerTest = ControlsTest;

}  // namespace

TEST_F(ContainerTest, ElementsWaitForTheContentGroupAndKeepTheirOrder)
{
    auto container = std::make_shared<SkinnableContainer>();
    auto a = box(40, 10), b = box(30, 20), c = box(20, 5);
    container->addElement(a);
    container->addElement(c);
    // Index 1 lies between a and c, so the stored order becomes a, b, c before any skin exists.
    container->addElementAt(b, 1);
    EXPECT_EQ(container->numElements(), 3);
    EXPECT_EQ(container->getElementIndex(b.get()), 1);
    EXPECT_EQ(a->parent(), nullptr);  // held, not shown, until a skin is there

    auto column = std::make_shared<VerticalLayout>();
    column->setGap(4);
    container->setLayout(column);
    stage->addChild(container);
    clock.advanceFrames(1);

    auto group = container->contentGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->numElements(), 3);
    EXPECT_EQ(group->getElementAt(0), a);
    EXPECT_EQ(group->getElementAt(1), b);
    EXPECT_EQ(group->getElementAt(2), c);
    EXPECT_EQ(group->layout(), column);
    EXPECT_EQ(container->layout(), column);
    // Heights 10, 20 and 5 with a gap of 4 put b at 10 + 4 = 14 and c at 14 + 20 + 4 = 38; the
    // container ends at 38 + 5 = 43 and is as wide as its widest child, 40.
    EXPECT_EQ(b->y(), 14);
    EXPECT_EQ(c->y(), 38);
    EXPECT_EQ(container->width(), 40);
    EXPECT_EQ(container->height(), 43);

    // With the skin there, the operations act on the content group.
    container->removeElement(b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(group->numElements(), 2);
    container->setElementIndex(c, 0);
    EXPECT_EQ(group->getElementAt(0), c);
    clock.advanceFrames(1);
    // Now c comes first with height 5, so a starts at 5 + 4 = 9.
    EXPECT_EQ(a->y(), 9);
}

TEST_F(ContainerTest, ANewSkinTakesOverElementsAndLayout)
{
    auto container = std::make_shared<SkinnableContainer>();
    auto a = box(40, 10), b = box(30, 20);
    container->addElement(a);
    container->addElement(b);
    stage->addChild(container);
    clock.advanceFrames(1);
    // Held so that the old group outlives its skin and can be seen to end up empty.
    auto firstGroup = container->contentGroup();
    ASSERT_NE(firstGroup, nullptr);
    auto column = std::make_shared<VerticalLayout>();
    column->setGap(0);
    container->setLayout(column);

    std::shared_ptr<InsetSkin> inset;
    container->setStyle(SkinnableComponent::SKIN_CLASS, factoryOf("tests.ui.InsetSkin", [&] {
        inset = std::make_shared<InsetSkin>();
        return inset;
    }));
    clock.advanceFrames(1);

    ASSERT_NE(inset, nullptr);
    EXPECT_EQ(container->skin(), inset);
    EXPECT_EQ(container->contentGroup(), inset->group);
    EXPECT_EQ(firstGroup->numElements(), 0);
    ASSERT_EQ(inset->group->numElements(), 2);
    EXPECT_EQ(inset->group->getElementAt(1), b);
    // The container's layout replaces the skin's own: no gap.
    EXPECT_EQ(inset->group->layout(), column);
    // a is 10 high and the gap is 0, so b sits at 10 in its group; the group itself sits 10 down
    // in the skin, which makes 20 on the stage.
    EXPECT_EQ(b->y(), 10);
    EXPECT_EQ(b->localToGlobal({0, 0}).y, 20);

    // Clearing the container's layout gives the skin's own layout back (gap 2).
    container->setLayout(nullptr);
    clock.advanceFrames(1);
    EXPECT_NE(container->layout(), nullptr);
    EXPECT_NE(container->layout(), column);
    EXPECT_EQ(b->y(), 12);
}

TEST_F(ContainerTest, ASkinWithoutContentGroupKeepsTheElements)
{
    auto container = std::make_shared<SkinnableContainer>();
    container->setStyle(SkinnableComponent::SKIN_CLASS,
        factoryOf("tests.ui.BareSkin", [] { return std::make_shared<BareSkin>(); }));
    auto a = box(10, 10);
    container->addElement(a);
    stage->addChild(container);
    clock.advanceFrames(1);
    // With no group to receive it, the element stays in the container, which goes on answering for
    // count, index and range itself.
    EXPECT_EQ(container->contentGroup(), nullptr);
    EXPECT_EQ(container->numElements(), 1);
    EXPECT_EQ(container->getElementAt(0), a);
    // One element is held, so index 1 is out of range; the next two calls are refused because the
    // box is not a child and because a container cannot hold itself.
    EXPECT_THROW(container->getElementAt(1), platform::Error);
    EXPECT_THROW(container->removeElement(box(1, 1)), platform::Error);
    EXPECT_THROW(container->addElement(container), platform::Error);

    // The default skin then shows them.
    container->clearStyle(SkinnableComponent::SKIN_CLASS);
    container->setStyle(SkinnableComponent::SKIN_CLASS, SkinnableContainer::defaultSkinClass());
    clock.advanceFrames(1);
    ASSERT_NE(container->contentGroup(), nullptr);
    EXPECT_EQ(a->parent(), container->contentGroup().get());
}

TEST_F(ContainerTest, PanelShowsTitleContentAndControlBar)
{
    auto panel = std::make_shared<Panel>();
    panel->setTitle("Settings");
    auto ok = std::make_shared<Button>();
    ok->setLabel("OK");
    panel->setControlBarContent({ok});
    panel->addElement(box(200, 100));
    panel->move(20, 20);
    stage->addChild(panel);
    clock.advanceFrames(1);

    auto skin = std::dynamic_pointer_cast<PanelSkin>(panel->skin());
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(panel->titleDisplay(), nullptr);
    EXPECT_EQ(panel->titleDisplay()->text(), "Settings");
    EXPECT_EQ(ok->parent(), panel->controlBarGroup().get());
    EXPECT_TRUE(panel->controlBarGroup()->visible());
    const double titleHeight = skin->titleBar()->height();
    const double barHeight = panel->controlBarGroup()->height();
    EXPECT_EQ(barHeight, ok->height() + 2 * PanelSkin::CONTROL_BAR_PADDING);
    // One pixel of frame on each side gives 200 + 2 = 202, and the same 2 is in the height. The
    // content starts below the top frame pixel and the title bar.
    EXPECT_EQ(panel->width(), 202);
    EXPECT_EQ(panel->height(), 2 + titleHeight + 100 + barHeight);
    EXPECT_EQ(panel->contentGroup()->y(), 1 + titleHeight);

    // Drawn: frame, grey title bar, white content, grey control bar.
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 20, 60, PanelSkin::BORDER_COLOR | 0xFF000000, 40));
    // The panel stands at (20, 20), so its frame takes row 20 and the title bar starts at 21; the
    // content row tested next lies 50 into the content's height of 100.
    EXPECT_TRUE(test::pixelIs(*frame, 200, 22, PanelSkin::BAR_COLOR | 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, 200, 21 + static_cast<int>(titleHeight) + 50, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, 200, 20 + static_cast<int>(panel->height()) - 3, PanelSkin::BAR_COLOR | 0xFF000000));
    // The title's ink starts after the frame, the padding and the label's gutter.
    const auto ink = controlstest::inkColumns(*frame, 22, 22, 198, static_cast<int>(titleHeight) - 2);
    EXPECT_GE(ink.first, 20 + 1 + static_cast<int>(PanelSkin::TITLE_PADDING) + 2);
    EXPECT_LE(ink.first, 20 + 1 + static_cast<int>(PanelSkin::TITLE_PADDING) + 4);

    // An empty control bar leaves the layout.
    panel->setControlBarContent({});
    clock.advanceFrames(1);
    // Removed content loses its parent, and the hidden bar no longer adds barHeight to the panel.
    EXPECT_EQ(ok->parent(), nullptr);
    EXPECT_FALSE(panel->controlBarGroup()->visible());
    EXPECT_EQ(panel->height(), 2 + titleHeight + 100);

    panel->setTitle("Other");
    // No frame has passed: with a skin there, the title reaches the label at once.
    EXPECT_EQ(panel->titleDisplay()->text(), "Other");
}

TEST_F(ContainerTest, PanelPartsMoveToAReplacementSkin)
{
    auto panel = std::make_shared<Panel>();
    auto ok = std::make_shared<Button>();
    panel->setControlBarContent({ok});
    panel->setTitle("First");
    stage->addChild(panel);
    clock.advanceFrames(1);
    auto oldBar = panel->controlBarGroup();

    std::shared_ptr<InsetSkin> inset;
    panel->setStyle(SkinnableComponent::SKIN_CLASS, factoryOf("tests.ui.InsetSkin", [&] {
        inset = std::make_shared<InsetSkin>();
        return inset;
    }));
    clock.advanceFrames(1);
    ASSERT_NE(inset, nullptr);
    // The skin has neither title nor control bar: the content waits, nothing is lost.
    EXPECT_EQ(panel->titleDisplay(), nullptr);
    EXPECT_EQ(panel->controlBarGroup(), nullptr);
    EXPECT_EQ(oldBar->numElements(), 0);
    ASSERT_EQ(panel->controlBarContent().size(), 1u);
    EXPECT_EQ(inset->shownTitle, "First");

    // A re-commit asked of the skin reads the host again.
    panel->setTitle("Second");
    // Counted after the title has changed, so the check below covers just the commit that the
    // invalidation brings on the next frame.
    const int commits = inset->commits;
    panel->skin()->invalidateProperties();
    clock.advanceFrames(1);
    EXPECT_EQ(inset->commits, commits + 1);
    EXPECT_EQ(inset->shownTitle, "Second");

    panel->setStyle(SkinnableComponent::SKIN_CLASS, Panel::defaultSkinClass());
    clock.advanceFrames(1);
    // The button and the title outlast a skin that had no place for them: the panel hands both to
    // the next skin that does.
    ASSERT_NE(panel->controlBarGroup(), nullptr);
    EXPECT_EQ(ok->parent(), panel->controlBarGroup().get());
    EXPECT_EQ(panel->titleDisplay()->text(), "Second");
}
