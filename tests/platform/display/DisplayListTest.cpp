#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FrameSource.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

std::shared_ptr<Sprite> named(const std::string& name)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Records "<type>:<target>@<currentTarget>" for the display notices on each object given.
struct NoticeLog {
    std::vector<std::string> lines;

    void watch(DisplayObject& o)
    {
        for (const auto* type : {&DisplayObject::ATTACHED, &DisplayObject::DETACHED, &DisplayObject::ENTERED_STAGE,
                 &DisplayObject::LEFT_STAGE})
            o.addEventListener(*type, [this, &o](platform::core::Event& e) {
                auto* target = dynamic_cast<DisplayObject*>(e.target());
                std::string line = e.type() + ":" + (target ? target->name() : "?") + "@" + o.name();
                if (target && e.type() == DisplayObject::DETACHED)
                    line += target->parent() ? " (in place)" : " (gone)";
                lines.push_back(line);
            });
    }
};

}  // namespace

TEST(DisplayObjectContainer, ChildListOperations)
{
    auto box = named("box");
    auto a = named("a"), b = named("b"), c = named("c");
    box->addChild(a);
    box->addChild(b);
    box->addChildAt(c, 0);  // c a b
    EXPECT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), c);
    EXPECT_EQ(box->getChildIndex(b.get()), 2);
    EXPECT_EQ(box->getChildByName("a"), a);
    EXPECT_EQ(box->getChildByName("nobody"), nullptr);

    box->setChildIndex(c.get(), 2);  // a b c
    box->swapChildren(a.get(), c.get());  // c b a
    box->swapChildrenAt(0, 1);  // b c a
    EXPECT_EQ(box->getChildAt(0), b);
    EXPECT_EQ(box->getChildAt(1), c);
    EXPECT_EQ(box->getChildAt(2), a);

    box->addChild(b);  // re-adding moves it to the top
    EXPECT_EQ(box->getChildAt(2), b);

    auto grandchild = named("g");
    a->addChild(grandchild);
    EXPECT_TRUE(box->contains(grandchild.get()));
    EXPECT_TRUE(box->contains(box.get()));
    EXPECT_FALSE(a->contains(b.get()));
    EXPECT_EQ(grandchild->parent(), a.get());

    // Adding to another container moves it.
    auto other = named("other");
    other->addChild(a);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(box->numChildren(), 2);

    EXPECT_EQ(box->removeChildAt(0), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(box->removeChild(b), b);
    EXPECT_EQ(box->numChildren(), 0);
}

TEST(DisplayObjectContainer, MisuseThrowsWithTheRuntimeErrorNumbers)
{
    auto box = named("box"), child = named("child"), stranger = named("stranger");
    box->addChild(child);
    auto errorOf = [](auto&& call) {
        try {
            call();
        } catch (const platform::Error& e) {
            return e.errorID();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { box->getChildAt(1); }), 2006);
    EXPECT_EQ(errorOf([&] { box->addChildAt(stranger, 5); }), 2006);
    EXPECT_EQ(errorOf([&] { box->setChildIndex(child.get(), -1); }), 2006);
    EXPECT_EQ(errorOf([&] { box->removeChild(stranger); }), 2025);
    EXPECT_EQ(errorOf([&] { box->getChildIndex(stranger.get()); }), 2025);
    EXPECT_EQ(errorOf([&] { box->addChild(box); }), 2024);
    EXPECT_EQ(errorOf([&] { child->addChild(box); }), 2150);
    EXPECT_EQ(errorOf([&] { box->addChild(nullptr); }), 2007);
    EXPECT_EQ(errorOf([&] { box->addChild(std::make_shared<Stage>(10, 10)); }), 3783);
    EXPECT_EQ(box->numChildren(), 1);
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST(DisplayObjectContainer, NoticesArriveInTheRuntimeOrder)
{
    auto stage = std::make_shared<Stage>(100, 100);
    stage->setName("stage");
    auto holder = named("holder"), branch = named("branch"), leaf = named("leaf");
    branch->addChild(leaf);
    NoticeLog log;
    for (auto* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(holder.get()),
             static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(leaf.get())})
        log.watch(*o);
    stage->addChild(holder);
    log.lines.clear();

    holder->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"attached:branch@branch", "attached:branch@holder",
                             "attached:branch@stage", "enteredStage:branch@branch", "enteredStage:leaf@leaf"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    EXPECT_EQ(leaf->root(), holder.get());

    log.lines.clear();
    holder->removeChild(branch);
    EXPECT_EQ(log.lines,
        (std::vector<std::string>{"detached:branch@branch (in place)", "detached:branch@holder (in place)",
            "detached:branch@stage (in place)", "leftStage:branch@branch", "leftStage:leaf@leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(leaf->root(), nullptr);

    // Off the stage only the attach notices come.
    log.lines.clear();
    auto loose = named("loose");
    log.watch(*loose);
    loose->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"attached:branch@branch", "attached:branch@loose"}));
}

TEST(DisplayObjectContainer, ListenersThatChangeTheTreeDuringNotices)
{
    auto stage = std::make_shared<Stage>(10, 10);
    auto a = named("a"), b = named("b"), child = named("child");
    stage->addChild(a);
    stage->addChild(b);
    // Whoever receives the child on the stage hands it on to b.
    bool moved = false;
    child->addEventListener(DisplayObject::ENTERED_STAGE, [&](platform::core::Event&) {
        if (!moved) {
            moved = true;
            b->addChild(child);
        }
    });
    a->addChild(child);
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(b->numChildren(), 1);

    // A listener that removes the child itself while it is being removed.
    bool removedByListener = false;
    child->addEventListener(DisplayObject::DETACHED, [&](platform::core::Event&) {
        if (!removedByListener) {
            removedByListener = true;
            b->removeChildAt(0);
        }
    });
    b->removeChild(child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(b->numChildren(), 0);
}

TEST(DisplayObjectContainer, ChildrenOutliveTheirParent)
{
    auto child = named("child");
    {
        auto parent = named("parent");
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayObject, FrameListenersSubscribeWhetherShownOrNot)
{
    test::ManualClock clock;
    auto hidden = std::make_shared<Shape>();
    hidden->setVisible(false);
    auto second = std::make_shared<Shape>();
    std::vector<std::string> order;
    auto first = hidden->addEventListener(platform::runtime::FrameSource::FRAME, [&](auto&) { order.push_back("hidden"); });
    second->addEventListener(platform::runtime::FrameSource::FRAME, [&](auto&) { order.push_back("second"); });
    EXPECT_TRUE(platform::runtime::FrameSource::isSubscribed(hidden.get()));

    clock.advanceFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"hidden", "second", "hidden", "second"}));

    hidden->removeEventListener(platform::runtime::FrameSource::FRAME, first);
    EXPECT_FALSE(platform::runtime::FrameSource::isSubscribed(hidden.get()));
    second->removeAllEventListeners();
    EXPECT_FALSE(platform::runtime::FrameSource::isSubscribed(second.get()));
    order.clear();
    clock.advanceFrames(1);
    EXPECT_TRUE(order.empty());
}

TEST(DisplayObject, EventsTravelThroughTheTree)
{
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    std::vector<std::string> seen;
    outer->addEventListener("ping", [&](platform::core::Event& e) { seen.push_back("capture@outer"); }, true);
    outer->addEventListener("ping", [&](platform::core::Event& e) { seen.push_back("bubble@outer"); });
    inner->addEventListener("ping", [&](platform::core::Event& e) { seen.push_back("target@inner"); });
    inner->dispatchEvent(platform::core::Event::make("ping", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"capture@outer", "target@inner", "bubble@outer"}));
}
