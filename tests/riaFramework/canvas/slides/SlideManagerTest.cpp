#include "riaFramework/managers/SlideManager.h"

#include "support/main/ManualClock.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/ControllerDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"
#include "support/riaFramework/ShippedCaptions.h"

#include "riaFramework/common/gui/controls/animation/control/IAnimationManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimationGroup.h"
#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/FlexApplicationContext.h"
#include "platform/core/EventDispatcher.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/SlideEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using riaFramework::data::SlideData;
using riaFramework::events::CanvasEvent;
using riaFramework::events::SlideEvent;
using riaFramework::managers::SlideManager;
using Slide = std::shared_ptr<SlideData>;

// A player whose animations run until told they ended.
class AnimationsDouble : public platform::core::EventDispatcher,
                         public applications::common::gui::controls::animation::control::IAnimationManager {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)
    bool isAnimating() const override { return animating; }
    void finish()
    {
        animating = false;
        dispatchEvent(ANIMATION_FINISHED);
    }
    bool animating = false;
};

class SlideManagerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::ShippedCaptions::load(); }
    SlideManagerTest() { test::ShippedCaptions::use("en_US"); }
    ~SlideManagerTest() override { test::ShippedCaptions::reset(); }

    // A slide of the factory, untitled unless given a title, its canvas with a background view.
    Slide slide(const std::string& title = {})
    {
        auto made = factory->createSlideData(title, {}, {});
        canvasOf(made).addShape(std::make_shared<riaFramework::data::ShapeBackground>(800, 600),
            riaFramework::enums::SlideLayerTypes::BACKGROUND, true);
        return made;
    }
    static test::CanvasDouble& canvasOf(const Slide& slide)
    {
        return dynamic_cast<test::CanvasDouble&>(*slide->view());
    }
    std::vector<Slide> added(int count)
    {
        std::vector<Slide> slides;
        for (int i = 0; i < count; ++i) {
            slides.push_back(slide());
            manager->addSlide(slides.back());
        }
        return slides;
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        for (const auto& item : manager->slides().source())
            out.push_back(item.asNative<SlideData>()->title());
        return out;
    }

    // Notes each event of these types on the manager, and on the slides given, as "type title" (with "<-old").
    void record(const std::vector<std::string>& managerTypes, const std::vector<Slide>& slides = {},
        const std::vector<std::string>& slideTypes = {SlideEvent::SLIDE_EXIT, SlideEvent::SLIDE_ENTER})
    {
        auto note = [this](platform::core::Event& event) {
            std::string line = event.type();
            if (auto* slideEvent = dynamic_cast<SlideEvent*>(&event)) {
                line += " " + (slideEvent->newSlideData ? slideEvent->newSlideData->title() : std::string("none"));
                if (slideEvent->oldSlideData)
                    line += " <-" + slideEvent->oldSlideData->title();
            }
            if (auto* canvasEvent = dynamic_cast<CanvasEvent*>(&event))
                line += canvasEvent->shapeView ? " with background" : " without background";
            events.push_back(line);
        };
        for (const auto& type : managerTypes)
            manager->addEventListener(type, note);
        for (const auto& slide : slides)
            for (const auto& type : slideTypes)
                slide->addEventListener(type, note);
    }

    test::ManualClock clock;
    std::shared_ptr<test::FrameworkFactoryDouble> factory = std::make_shared<test::FrameworkFactoryDouble>();
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commands =
        std::make_shared<foundation::riaFramework::commands::CommandManager>(nullptr);
    std::shared_ptr<SlideManager> manager = std::make_shared<SlideManager>(factory.get(), commands);
    std::vector<std::string> events;
};

}  // namespace

// Titles count from the list's length up to the first free number; uids stay unique while their slide is listed.
TEST_F(SlideManagerTest, NamesSlidesAndKeepsTheirUidsUnique)
{
    record({SlideEvent::SLIDE_ADD, SlideEvent::SLIDE_ADD_AT});
    auto slides = added(3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Slide 1", "Slide 2", "Slide 3"}));

    manager->removeSlide(slides[1]);
    auto fourth = slide();
    manager->addSlide(fourth);  // 3 by the length, taken
    auto theme = slide();
    theme->setIsTheme(true);
    manager->addSlideAt(theme, 0);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Theme 4", "Slide 1", "Slide 3", "Slide 4"}));
    manager->addSlideAt(slide(), 9);  // outside the list: not added
    EXPECT_EQ(manager->slides().length(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{"slideAdd Slide 1", "slideAdd Slide 2", "slideAdd Slide 3",
                          "slideAdd Slide 4", "slideAddAt Theme 4"}));

    // A twin of a listed uid gets a new one, its canvas too; the same slide again keeps its own.
    auto twin = slide("Twin");
    twin->setUid(slides[0]->uid());
    manager->addSlide(twin, false);
    EXPECT_NE(twin->uid(), slides[0]->uid());
    EXPECT_EQ(canvasOf(twin).slideUID, twin->uid());
    const auto own = slides[0]->uid();
    manager->addSlide(slides[0], false);
    EXPECT_EQ(slides[0]->uid(), own);

    // The uid of a removed slide is free again.
    auto successor = slide("Successor");
    successor->setUid(slides[1]->uid());
    manager->addSlide(successor, false);
    EXPECT_EQ(successor->uid(), slides[1]->uid());
    EXPECT_EQ(manager->getSlideByUID(successor->uid()), successor);
    EXPECT_EQ(manager->getSlideByUID("none such"), nullptr);
    EXPECT_EQ(manager->getSlideForUID("none such"), nullptr);
    EXPECT_EQ(manager->getSlideIndexByUID("none such"), -1);
}

// Leaving P for S: "slideExit" on P, "slideChange", "backgroundUpdate", and "slideEnter" only on a slide shown before.
TEST_F(SlideManagerTest, SwitchesWithExitChangeBackgroundAndEnterInOrder)
{
    auto slides = added(2);
    record({SlideEvent::SLIDE_CHANGE, CanvasEvent::BACKGROUND_UPDATE}, slides);

    manager->setCurrentSlide(slides[0]);
    manager->setCurrentSlide(slides[1]);
    manager->setCurrentSlide(slides[1]);  // already current: nothing
    manager->setCurrentSlide(slides[0]);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "slideChange Slide 1", "backgroundUpdate with background",  // first visit: no enter
                          "slideExit Slide 1", "slideChange Slide 2 <-Slide 1", "backgroundUpdate with background",
                          "slideExit Slide 2", "slideChange Slide 1 <-Slide 2", "backgroundUpdate with background",
                          "slideEnter Slide 1"}));
    EXPECT_TRUE(slides[1]->initialized());
    auto selection = std::dynamic_pointer_cast<test::ControllerDouble>(slides[1]->controller())->selection;
    EXPECT_EQ(selection->clears, 1);  // cleared as it was left
    EXPECT_EQ(manager->currentSlideIndex(), 0);
    manager->setCurrentSlideIndex(5);  // ignored
    EXPECT_EQ(manager->currentSlide(), slides[0]);
    EXPECT_EQ(manager->selectSlideAt(1), slides[1]);
    EXPECT_EQ(manager->selectSlideAt(-1), nullptr);
}

// The current slide removed hands over to the slide after it, else the one before it, else none.
TEST_F(SlideManagerTest, RemovingTheCurrentSlideMakesItsNeighbourCurrent)
{
    auto slides = added(3);
    manager->setCurrentSlide(slides[1]);
    manager->setCurrentSlide(slides[2]);
    manager->setCurrentSlide(slides[1]);
    record({SlideEvent::SLIDE_CHANGE, SlideEvent::SLIDE_DELETE}, slides,
        {SlideEvent::SLIDE_EXIT, SlideEvent::SLIDE_ENTER, SlideEvent::SLIDE_DELETE});

    manager->removeSlide(slides[1]);
    EXPECT_EQ(manager->currentSlide(), slides[2]);
    EXPECT_EQ(events, (std::vector<std::string>{"slideDelete Slide 2", "slideDelete Slide 2", "slideExit Slide 2",
                          "slideChange Slide 3 <-Slide 2", "slideEnter Slide 3"}));

    events.clear();
    manager->removeSlide(slides[2]);  // the last one: the one before takes over
    EXPECT_EQ(manager->currentSlide(), slides[0]);
    manager->removeSlide(slides[0]);
    EXPECT_EQ(manager->currentSlide(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"slideDelete Slide 3", "slideDelete Slide 3", "slideExit Slide 3",
                          "slideChange Slide 1 <-Slide 3", "slideDelete Slide 1", "slideDelete Slide 1",
                          "slideExit Slide 1", "slideChange none <-Slide 1"}));
    EXPECT_EQ(manager->slides().length(), 0);
}

// Only the current slide's parts are relayed, and removing another slide keeps the "slideUpdated" relay.
TEST_F(SlideManagerTest, RelaysTheCurrentSlideOnlyAndKeepsTheCommandRelayWhenAnotherSlideGoes)
{
    auto slides = added(3);
    manager->setCurrentSlide(slides[0]);
    manager->setCurrentSlide(slides[1]);
    record({SlideEvent::SLIDE_UPDATED, CanvasEvent::SHOW_HIDE_GRID});

    canvasOf(slides[0]).dispatchEvent(CanvasEvent::SHOW_HIDE_GRID);  // no longer current
    canvasOf(slides[1]).dispatchEvent(CanvasEvent::SHOW_HIDE_GRID);
    commands->reset();
    EXPECT_EQ(events, (std::vector<std::string>{"showHidGrid", "slideUpdated Slide 2"}));

    events.clear();
    manager->removeSlide(slides[2]);
    commands->reset();
    canvasOf(slides[1]).dispatchEvent(CanvasEvent::SHOW_HIDE_GRID);
    EXPECT_EQ(events, (std::vector<std::string>{"slideUpdated Slide 2", "showHidGrid"}));

    events.clear();
    manager->removeSlide(slides[1]);  // the current one: its neighbour takes the relays over, once
    commands->reset();
    canvasOf(slides[1]).dispatchEvent(CanvasEvent::SHOW_HIDE_GRID);
    canvasOf(slides[0]).dispatchEvent(CanvasEvent::SHOW_HIDE_GRID);
    EXPECT_EQ(events, (std::vector<std::string>{"slideUpdated Slide 1", "showHidGrid"}));
}

// While animations run the exit comes at once and the change at their end; a later request only changes the slide.
TEST_F(SlideManagerTest, WhileAnimatingASwitchWaitsForTheAnimationsEnd)
{
    auto slides = added(3);
    auto animations = std::make_shared<AnimationsDouble>();
    manager->setAnimationManager(animations);
    manager->setCurrentSlide(slides[0]);
    record({SlideEvent::SLIDE_CHANGE}, slides);

    animations->animating = true;
    manager->setCurrentSlide(slides[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"slideExit Slide 1"}));
    EXPECT_EQ(manager->currentSlide(), slides[0]);
    manager->setCurrentSlide(slides[2]);  // no second exit
    EXPECT_EQ(events.size(), 1u);

    animations->finish();
    EXPECT_EQ(manager->currentSlide(), slides[2]);
    EXPECT_EQ(events, (std::vector<std::string>{"slideExit Slide 1", "slideChange Slide 3 <-Slide 1"}));
    animations->dispatchEvent(animations->ANIMATION_FINISHED);  // the wait is over: nothing more
    EXPECT_EQ(events.size(), 2u);
}

// A current slide that finished filling is announced after its own listeners, then entered.
TEST_F(SlideManagerTest, RelaysTheEndOfFillingAfterTheSlidesOwnListeners)
{
    auto slides = added(2);
    manager->setCurrentSlide(slides[0]);
    record({"populateFinished"}, slides,
        {SlideEvent::SLIDE_ENTER, SlideEvent::UPDATE_BRANCHET_OPTIONS_AFTER_LOADING});
    slides[0]->addEventListener("populateFinished", [&](platform::core::Event&) { events.push_back("own listener"); });

    slides[0]->dispatchEvent(std::make_shared<SlideEvent>("populateFinished"));
    slides[1]->dispatchEvent(std::make_shared<SlideEvent>("populateFinished"));  // not current
    EXPECT_EQ(events, (std::vector<std::string>{"own listener", "populateFinished Slide 1", "slideEnter Slide 1",
                          "update_branchet_options_after_loading Slide 1"}));
}

TEST_F(SlideManagerTest, ArrangesSlidesByPositionOrByIndex)
{
    auto slides = added(3);
    EXPECT_THROW(
        {
            try {
                manager->arrangeSlides(slides[0], 3);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Index out of bounds.");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(manager->arrangeSlides(slide("Stranger"), 0), std::invalid_argument);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Slide 1", "Slide 2", "Slide 3"}));

    std::vector<std::string> moves;
    manager->addEventListener(SlideEvent::SLIDE_MOVE, [&](platform::core::Event& event) {
        auto& move = dynamic_cast<SlideEvent&>(event);
        moves.push_back(move.newSlideData->title() + " " + std::to_string(move.oldIndex) + "->"
            + std::to_string(move.newIndex));
    });
    manager->arrangeSlides(slides[0], 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Slide 2", "Slide 3", "Slide 1"}));
    EXPECT_EQ(moves, (std::vector<std::string>{"Slide 1 0->2"}));

    // Ordered by index from then on, also for slides added later.
    slides[0]->setIndex(1);
    slides[1]->setIndex(5);
    slides[2]->setIndex(3);
    manager->dispatchEvent(SlideManager::ARRANGE_SLIDE_INDEXES);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Slide 1", "Slide 3", "Slide 2"}));
    auto late = slide("Late");
    late->setIndex(2);
    manager->addSlide(late);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Slide 1", "Late", "Slide 3", "Slide 2"}));
}

// Clearing leaves no current slide without events; a reset starts over with one new slide of the factory.
TEST_F(SlideManagerTest, ClearAndReset)
{
    auto slides = added(2);
    manager->setCurrentSlide(slides[1]);
    record({SlideEvent::SLIDE_CHANGE, SlideEvent::SLIDE_ADD, SlideEvent::RESET}, slides);
    manager->clear();
    EXPECT_EQ(manager->currentSlide(), nullptr);
    EXPECT_EQ(manager->slides().length(), 0);
    EXPECT_TRUE(events.empty());

    manager->reset();
    ASSERT_EQ(manager->slides().length(), 1);
    auto fresh = manager->getSlideAt(0);
    EXPECT_EQ(manager->currentSlide(), fresh);
    EXPECT_EQ(events, (std::vector<std::string>{"slideAdd Slide 1", "slideChange Slide 1", "reset Slide 1"}));
}

// The zoom reaches listed slides at once and slides added later when they are added.
TEST_F(SlideManagerTest, ZoomsListedSlidesAndThoseAddedLater)
{
    auto slides = added(1);
    manager->zoomSlidesTo(0.5, 0.75);
    EXPECT_EQ(canvasOf(slides[0]).scaleX(), 0.5);
    auto later = slide();
    manager->addSlide(later);
    EXPECT_EQ(canvasOf(later).scaleX(), 0.5);
    EXPECT_EQ(canvasOf(later).scaleY(), 0.75);
    EXPECT_EQ(manager->getSlideByView(later->view()), later);
}

// A slide on a real canvas with the theme layers, without a controller.
static Slide canvasSlide(bool theme)
{
    auto canvas = std::make_shared<riaFramework::views::ArtCanvas>(800, 600);
    for (const auto& layer :
        {riaFramework::enums::SlideLayerTypes::BACKGROUND, riaFramework::enums::SlideLayerTypes::FOREGROUND})
        canvas->createLayer(layer);
    auto made = std::make_shared<SlideData>(canvas, nullptr);
    made->setIsTheme(theme);
    return made;
}

// The aspect ratio reaches the factory and every canvas, the player mode every canvas.
TEST_F(SlideManagerTest, ChangesTheAspectRatioAndPlayerModeOfEverySlide)
{
    std::vector<Slide> slides = {canvasSlide(false), canvasSlide(false)};
    for (const auto& one : slides)
        manager->addSlide(one);
    record({SlideEvent::UPDATE_ALL_SLIDES});
    manager->changeAspectRatioTo("wide");
    manager->setPlayerMode("kiosk");
    EXPECT_EQ(factory->aspectRatio(), "wide");
    for (const auto& one : slides) {
        EXPECT_EQ(one->view()->aspectRatio(), "wide");
        EXPECT_EQ(one->view()->playerMode(), "kiosk");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"updateAllSlides"}));
}

// A theme layer carried into slides, the last first: a theme slide takes copies and passes them on; a slide that
// hides that layer has it hidden once the deferred pass ran.
TEST_F(SlideManagerTest, CarriesAThemeLayerThroughTheSlidesLastFirst)
{
    using riaFramework::enums::SlideLayerTypes;
    auto source = canvasSlide(true);
    auto rectangle = std::make_shared<riaFramework::data::ShapeRectangle>(10, 10, 100, 50);
    rectangle->accept(*riaFramework::factories::Visitor::instance());
    source->view()->addShapeToLayer(SlideLayerTypes::FOREGROUND, riaFramework::factories::Visitor::instance()->view(),
        -1, true);
    auto theme = canvasSlide(true);
    auto plain = canvasSlide(false);
    plain->setShowForeground(false);

    manager->updateLayersInSlides(SlideLayerTypes::FOREGROUND, source, std::nullopt, std::vector<Slide>{plain, theme});
    auto themeViews = theme->view()->layerShapes(SlideLayerTypes::FOREGROUND).value_or(SlideManager::ShapeViews{});
    auto plainViews = plain->view()->layerShapes(SlideLayerTypes::FOREGROUND).value_or(SlideManager::ShapeViews{});
    ASSERT_EQ(themeViews.size(), 1u);
    ASSERT_EQ(plainViews.size(), 1u);
    EXPECT_NE(themeViews[0]->shape(), rectangle);              // a copy on the theme slide
    EXPECT_EQ(plainViews[0]->shape(), themeViews[0]->shape());  // carried on from it
    auto shown = std::dynamic_pointer_cast<platform::display::DisplayObject>(plainViews[0]);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->visible());
    clock.runDeferred();
    EXPECT_FALSE(shown->visible());
    riaFramework::factories::Visitor::setInstance(nullptr);
}

namespace {

// A visual command that notes the slide current when it runs and when it is taken back.
class NotingCommand : public riaFramework::commands::CommandBaseVisual {
public:
    NotingCommand(SlideManager& manager, std::vector<std::string>& seen) : m_manager(manager), m_seen(seen) {}
    bool execute() override { return note("execute"); }
    bool unExecute() override { return note("undo"); }

private:
    bool note(const std::string& what)
    {
        m_seen.push_back(what + " on " + m_manager.currentSlide()->title());
        return true;
    }
    SlideManager& m_manager;
    std::vector<std::string>& m_seen;
};

}  // namespace

// A visual command bound to another slide's canvas makes that slide current before it runs and before its undo;
// the creation of a canvas shape, a command of no canvas and a canvas no slide shows change nothing.
TEST_F(SlideManagerTest, AVisualCommandMakesTheSlideOfItsCanvasCurrentFirst)
{
    auto slides = added(3);
    manager->setCurrentSlide(slides[0]);
    std::vector<std::string> seen;
    auto command = std::make_shared<NotingCommand>(*manager, seen);
    command->setCanvas(slides[2]->view());
    commands->invokeCommand(command);
    manager->setCurrentSlide(slides[1]);
    commands->undo();
    EXPECT_EQ(seen, (std::vector<std::string>{"execute on Slide 3", "undo on Slide 3"}));

    manager->setCurrentSlide(slides[1]);
    auto creation = std::make_shared<riaFramework::commands::CreateShapeCanvasCommand>(0, 0, 10, 10);
    creation->setCanvas(slides[0]->view());
    commands->raiseBeforeCommandInvoke(creation);
    auto unbound = std::make_shared<NotingCommand>(*manager, seen);
    commands->invokeCommand(unbound);
    auto elsewhere = std::make_shared<NotingCommand>(*manager, seen);
    auto loose = std::make_shared<test::CanvasDouble>();
    elsewhere->setCanvas(loose);
    commands->invokeCommand(elsewhere);
    EXPECT_EQ(manager->currentSlide(), slides[1]);
}

// Entering a theme slide unlocks the views the signed-in user may unlock, outside the history; an ordinary slide's
// locked views stay locked.
TEST_F(SlideManagerTest, EnteringAThemeSlideUnlocksItsViews)
{
    services::rpc::RPCConnection::getInstance().setApplicationContext(
        std::make_shared<services::rpc::models::FlexApplicationContext>(platform::core::Variant::object({{"userId", 7.0}})));
    auto ordinary = slide();
    auto theme = slide();
    theme->setIsTheme(true);
    manager->addSlide(ordinary);
    manager->addSlide(theme);
    auto lockedShape = [](const Slide& on) {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(10, 10, 50, 50);
        shape->setIsLocked(true);
        canvasOf(on).addShape(shape, riaFramework::enums::SlideLayerTypes::FOREGROUND);
        return shape;
    };
    auto onOrdinary = lockedShape(ordinary);
    auto onTheme = lockedShape(theme);
    int announced = 0;
    commands->addEventListener(foundation::riaFramework::events::CommandEvent::AFTER_COMMAND_INVOKE,
        [&](platform::core::Event&) { ++announced; });

    manager->setCurrentSlide(ordinary);
    EXPECT_TRUE(onOrdinary->isLocked());
    manager->setCurrentSlide(theme);
    EXPECT_FALSE(onTheme->isLocked());
    EXPECT_TRUE(onOrdinary->isLocked());
    EXPECT_FALSE(commands->isUndoable());
    EXPECT_EQ(announced, 0);
    services::rpc::RPCConnection::getInstance().setApplicationContext(nullptr);
}

// What a slide's animation group is made of: the timelines its own actions start, then those of the shapes on its
// content layer in layer order, twice when met twice; other targets and other layers give none.
TEST_F(SlideManagerTest, BuildsASlidesAnimationGroupFromItsTimelinesThenThoseOfItsContentLayer)
{
    using applications::common::gui::controls::animation::data::AnimationTimeline;
    using riaFramework::interaction::Action;
    auto first = std::make_shared<AnimationTimeline>();
    auto second = std::make_shared<AnimationTimeline>();
    auto elsewhere = std::make_shared<AnimationTimeline>();
    auto starting = [](std::shared_ptr<platform::core::IEventDispatcher> target) {
        return std::make_shared<Action>(1, 0, std::move(target));
    };
    auto withActions = [&](const Slide& on, const std::string& layer, riaFramework::data::IActionable::Actions actions) {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
        shape->setActions(std::move(actions));
        canvasOf(on).addShape(shape, layer);
    };
    auto s = slide();
    s->setActions({starting(first), starting(std::make_shared<platform::core::EventDispatcher>())});
    withActions(s, riaFramework::enums::SlideLayerTypes::CONTENT, {starting(second), starting(first)});
    withActions(s, riaFramework::enums::SlideLayerTypes::FOREGROUND, {starting(elsewhere)});
    withActions(s, riaFramework::enums::SlideLayerTypes::CONTENT, {starting(second)});
    using Timelines = std::vector<applications::common::gui::controls::animation::data::IAnimationTimelinePtr>;
    EXPECT_EQ(manager->createAnimationGroup(s)->children(), (Timelines{first, second, first, second}));

    auto bare = slide();
    bare->setActions({starting(second)});
    EXPECT_EQ(manager->createAnimationGroup(bare)->children(), Timelines{second});
    EXPECT_TRUE(manager->createAnimationGroup(nullptr)->children().empty());
}

// "navigationMode" shows every animated shape again and hides it when the last of its animations met is an enter
// animation and none of them up to there is excluded from hiding; shapes without animations keep their state.
TEST_F(SlideManagerTest, NavigationModeResetsTheVisibilityOfAnimatedShapes)
{
    namespace animation = applications::common::gui::controls::animation::data;
    const auto& registry = animation::AnimationRegistry::instance();
    auto timeline = std::make_shared<animation::AnimationTimeline>();
    auto shape = [](bool visible) {
        auto made = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
        made->setIsVisible(visible);
        return made;
    };
    auto enterOnly = shape(true), enterThenExcluded = shape(true), excludedThenEnter = shape(true),
         enterThenExit = shape(false), still = shape(false);
    auto play = [&](const std::shared_ptr<riaFramework::data::ShapeRectangle>& target, const std::string& type) {
        timeline->addAnimation(animation::Animation::createAnimation(nullptr, target, registry->getModelByType(type)));
    };
    play(enterOnly, animation::AnimationRegistry::FADE_IN);
    play(enterThenExcluded, animation::AnimationRegistry::FADE_IN);
    play(enterThenExcluded, animation::AnimationRegistry::ROTATE_IN);
    play(excludedThenEnter, animation::AnimationRegistry::ROTATE_IN);
    play(excludedThenEnter, animation::AnimationRegistry::FADE_IN);
    play(enterThenExit, animation::AnimationRegistry::FADE_IN);
    play(enterThenExit, animation::AnimationRegistry::FLY_OUT_TO_LEFT);
    auto s = added(1)[0];
    s->setActions({std::make_shared<riaFramework::interaction::Action>(1, 0, timeline)});

    manager->dispatchEvent(std::make_shared<platform::core::Event>(SlideManager::NAVIGATION_MODE));
    EXPECT_FALSE(enterOnly->isVisible());
    EXPECT_TRUE(enterThenExcluded->isVisible());
    EXPECT_TRUE(excludedThenEnter->isVisible());
    EXPECT_TRUE(enterThenExit->isVisible());
    EXPECT_FALSE(still->isVisible());
}
