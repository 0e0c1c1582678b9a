#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/ResizeEvent.h"
#include "platform/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;

namespace {

// Records its lifecycle steps into a shared log.
class Recorder : public UIComponent {
    PLATFORM_CLASS_NAME("tests.ui::Recorder", UIComponent)
public:
    Recorder(std::string name, std::vector<std::string>& log) : m_tag(std::move(name)), m_log(log)
    {
        for (const auto* type : {&PRE_INIT, &INIT, &CREATED, &VALIDATED, &SHOW, &HIDE})
            addEventListener(*type, [this, type](platform::core::Event& e) {
                if (e.target() == this)
                    m_log.push_back(m_tag + ":" + *type);
            });
    }
    std::shared_ptr<Recorder> child;
    int commits = 0, measures = 0, updates = 0;
    double lastW = -1, lastH = -1;

protected:
    void createChildren() override
    {
        m_log.push_back(m_tag + ":createChildren");
        if (child)
            addChild(child);
    }
    void commitProperties() override
    {
        ++commits;
        m_log.push_back(m_tag + ":commit");
    }
    void measure() override
    {
        ++measures;
        m_log.push_back(m_tag + ":measure");
        setMeasuredWidth(40);
        setMeasuredHeight(30);
    }
    void updateDisplayList(double w, double h) override
    {
        ++updates;
        lastW = w;
        lastH = h;
        m_log.push_back(m_tag + ":update");
    }

private:
    std::string m_tag;
    std::vector<std::string>& m_log;
};

}  // namespace

TEST(UIComponentLifecycle, CreationAndFirstValidationRunInOrder)
{
    test::ManualClock clock;
    std::vector<std::string> log;
    auto parent = std::make_shared<Recorder>("p", log);
    parent->child = std::make_shared<Recorder>("c", log);
    parent->initialize();

    EXPECT_EQ(log, (std::vector<std::string>{"p:preInit", "p:createChildren", "c:preInit", "c:createChildren",
                       "c:init", "p:init"}));
    EXPECT_FALSE(parent->initialized());
    log.clear();

    clock.advanceFrames(1);
    // Properties top-down, sizes bottom-up, display lists top-down; "created" children first.
    EXPECT_EQ(log, (std::vector<std::string>{"p:commit", "c:commit", "c:measure", "p:measure", "p:update",
                       "c:update", "c:created", "p:created", "c:validated", "p:validated"}));
    EXPECT_TRUE(parent->initialized());
    // A component without a component parent takes its measured size.
    EXPECT_EQ(parent->width(), 40);
    EXPECT_EQ(parent->height(), 30);
    EXPECT_EQ(parent->lastW, 40);
}

TEST(UIComponentLifecycle, InvalidationsWaitForOnePassPerFrame)
{
    test::ManualClock clock;
    std::vector<std::string> log;
    auto c = std::make_shared<Recorder>("c", log);
    c->initialize();
    clock.advanceFrames(1);
    ASSERT_EQ(c->commits, 1);
    int passes = 0;
    auto counter = LayoutManager::instance().addEventListener(LayoutManager::VALIDATED, [&](auto&) { ++passes; });

    for (int i = 0; i < 5; ++i) {
        c->invalidateProperties();
        c->invalidateSize();
        c->invalidateDisplayList();
    }
    EXPECT_EQ(c->commits, 1);  // nothing runs inside the call
    clock.advance(1);          // within the frame interval: no frame yet
    EXPECT_EQ(c->commits, 1);
    clock.advanceFrames(1);
    EXPECT_EQ(c->commits, 2);
    EXPECT_EQ(c->measures, 2);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(passes, 1);
    clock.advanceFrames(3);  // clean: no more work
    EXPECT_EQ(c->commits, 2);
    EXPECT_EQ(passes, 1);

    c->invalidateDisplayList();
    c->validateNow();  // at once, without a frame
    EXPECT_EQ(c->updates, 3);
    EXPECT_EQ(c->commits, 2);
    LayoutManager::instance().removeEventListener(LayoutManager::VALIDATED, counter);
}

TEST(UIComponentLifecycle, AddingToAParentInitializes)
{
    test::ManualClock clock;
    std::vector<std::string> log;
    auto stage = std::make_shared<platform::display::Stage>(300, 200);
    auto c = std::make_shared<Recorder>("c", log);
    c->setPercentWidth(50);
    c->setHeight(20);
    stage->addChild(c);
    EXPECT_TRUE(c->childrenAreCreated());
    clock.advanceFrames(1);
    EXPECT_EQ(c->width(), 150);  // percent of the stage
    EXPECT_EQ(c->height(), 20);

    std::vector<double> oldWidths;
    c->addEventListener(UIComponent::RESIZE, [&](ResizeEvent& e) { oldWidths.push_back(e.oldWidth()); });
    stage->setSize(500, 200);
    clock.advanceFrames(1);
    EXPECT_EQ(c->width(), 250);
    EXPECT_EQ(c->lastW, 250);
    EXPECT_EQ(oldWidths, std::vector<double>{150});
}

TEST(UIComponentLifecycle, ItsOwnAttachHandlerRunsInItsPlaceAmongListeners)
{
    using platform::display::DisplayObject;
    test::ManualClock clock;
    std::vector<std::string> log;
    auto stage = std::make_shared<platform::display::Stage>(300, 200);
    auto c = std::make_shared<Recorder>("c", log);
    std::vector<bool> created;
    const auto note = [&](platform::core::Event&) { created.push_back(c->childrenAreCreated()); };
    c->addEventListener(DisplayObject::ATTACHED, note, false, 1);  // before the component's own
    c->addEventListener(DisplayObject::ATTACHED, note);            // after it
    stage->addChild(c);
    EXPECT_EQ(created, (std::vector<bool>{false, true}));
    const auto fresh = std::make_shared<Recorder>("d", log);
    for (const auto* type : {&DisplayObject::ATTACHED, &DisplayObject::ENTERED_STAGE, &DisplayObject::LEFT_STAGE})
        EXPECT_TRUE(fresh->hasEventListener(*type)) << *type;
}

TEST(UIComponentLifecycle, SizesVisibilityAndStates)
{
    test::ManualClock clock;
    std::vector<std::string> log;
    auto c = std::make_shared<Recorder>("c", log);
    std::vector<std::string> stateLog;
    c->setStates({{"Editor", [&] { stateLog.push_back("+Editor"); }, [&] { stateLog.push_back("-Editor"); }},
        {"Player", [&] { stateLog.push_back("+Player"); }, [&] { stateLog.push_back("-Player"); }}});
    c->initialize();
    EXPECT_EQ(c->currentState(), "Editor");
    clock.advanceFrames(1);
    EXPECT_EQ(stateLog, std::vector<std::string>{"+Editor"});

    c->setCurrentState("Player");
    EXPECT_EQ(c->currentState(), "Player");
    EXPECT_EQ(stateLog.size(), 1u);  // takes effect at the commit
    clock.advanceFrames(1);
    EXPECT_EQ(stateLog, (std::vector<std::string>{"+Editor", "-Editor", "+Player"}));
    EXPECT_THROW(c->setCurrentState("Unknown"), platform::Error);

    // Explicit size wins over measured, within min and max; percent clears explicit.
    c->setMinWidth(50);
    EXPECT_EQ(c->preferredWidth(), 50);
    c->setWidth(20);
    EXPECT_EQ(c->explicitWidth(), 20);
    EXPECT_EQ(c->minBoundsWidth(), 50);
    c->setPercentWidth(100);
    EXPECT_TRUE(std::isnan(c->explicitWidth()));

    log.clear();
    c->setVisible(false);
    c->setVisible(false);
    c->setVisible(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:hide", "c:show"}));
}

TEST(UIComponentLifecycle, AComponentMovedAfterItsInvalidationValidatesAtItsNewDepth)
{
    test::ManualClock clock;
    std::vector<std::string> log;
    auto parent = std::make_shared<Recorder>("p", log);
    auto moved = std::make_shared<Recorder>("c", log);
    parent->initialize();
    moved->initialize();
    clock.advanceFrames(1);
    log.clear();

    moved->invalidateProperties();  // queued first, while it has no parent
    parent->addChild(moved);
    parent->invalidateProperties();
    clock.advanceFrames(1);

    std::vector<std::string> commits;
    for (const auto& line : log)
        if (line.find(":commit") != std::string::npos)
            commits.push_back(line);
    EXPECT_EQ(commits, (std::vector<std::string>{"p:commit", "c:commit"}));  // properties top-down
}
