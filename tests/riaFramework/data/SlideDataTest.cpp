/*
 * Exercises a slide together with the canvas and controller it drives, using doubles that record
 * what reaches them. A fixture builds a slide through the factory double, and the cases then
 * change flags or modes and read the effect on the canvas, the controller or the events sent. The
 * last cases clone a slide and check that shapes, animation targets and triggers lead to the copy
 * while the source stays as it was. Cloning fills a map on the source canvas from each shape to
 * its clone, which the expectations use to find the counterparts.
 */
#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/interaction/Action.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"

#include <gtest/gtest.h>

#include <regex>

using riaFramework::data::ShapeBackground;
using riaFramework::data::ShapeRectangle;
using riaFramework::data::SlideData;
using riaFramework::enums::SlideLayerTypes;
using riaFramework::events::SlideEvent;
using riaFramework::interaction::Action;
using test::CanvasDouble;
using test::ControllerDouble;
using test::FrameworkFactoryDouble;

namespace animation = applications::common::gui::controls::animation::data;

namespace {

// A slide made by the factory double: a canvas double of 800 by 600 with a background view, and an editing
// controller on it.
struct Slide {
    // The order of these members matters: the factory makes the slide, the slide yields its canvas
    // and controller, and the background view is added to that canvas. The casts give access to
    // what the doubles record.
    std::shared_ptr<FrameworkFactoryDouble> factory = std::make_shared<FrameworkFactoryDouble>();
    std::shared_ptr<SlideData> slide = factory->createSlideData("Intro", "first", "");
    std::shared_ptr<CanvasDouble> canvas = std::dynamic_pointer_cast<CanvasDouble>(slide->view());
    std::shared_ptr<ControllerDouble> controller = std::dynamic_pointer_cast<ControllerDouble>(slide->controller());
    std::shared_ptr<ShapeBackground> background = std::make_shared<ShapeBackground>(800, 600);
    std::shared_ptr<test::ShapeViewDouble> backgroundView =
        canvas->addShape(background, SlideLayerTypes::BACKGROUND, true);

    std::shared_ptr<ShapeRectangle> addRectangle(const std::string& layer = SlideLayerTypes::CONTENT)
    {
        auto shape = std::make_shared<ShapeRectangle>(10, 20, 30, 40);
        canvas->addShape(shape, layer);
        return shape;
    }
};

// A canvas whose bare copies take its factory along.
class FactoryCanvas : public CanvasDouble {
public:
    // Passing the factory on is what lets a cloned slide find the action manager through its own
    // canvas. The requested size is ignored because no case that uses this canvas reads it.
    std::shared_ptr<ArtCanvas> createCanvasClone(double width, double height) const override
    {
        auto canvas = std::make_shared<FactoryCanvas>();
        canvas->setFactory(factory());
        (void)width, (void)height;
        return canvas;
    }
};

}  // namespace

TEST(SlideData, HasAnUpperCaseUidThatItsCanvasShows)
{
    Slide made;
    static const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(made.slide->uid(), form)) << made.slide->uid();
    // The canvas gets the uid when the slide is made, and again whenever setUid changes it.
    EXPECT_EQ(made.canvas->slideUID, made.slide->uid());
    EXPECT_NE(SlideData().uid(), made.slide->uid());

    // An assigned uid is taken as it is and need not have the generated form.
    made.slide->setUid("slide-7");
    EXPECT_EQ(made.canvas->slideUID, "slide-7");
}

// One factor below 0.1 rejects the whole call: 0.09 by 2 leaves both scales at 1, so the valid 2
// is not applied either. The bound itself is accepted, as 0.1 by 0.1 shows.
TEST(SlideData, ZoomIgnoresFactorsBelowOneTenth)
{
    struct Case {
        double x, y, expectedX, expectedY;
    };
    for (const auto& [x, y, expectedX, expectedY] :
        {Case{0.09, 2, 1, 1}, Case{2, 0.05, 1, 1}, Case{0.1, 0.1, 0.1, 0.1}, Case{1.5, 2, 1.5, 2}}) {
        // Each case needs a new slide, because an ignored call can only be told from an applied
        // one while the scale is still 1.
        Slide made;
        made.slide->zoomTo(x, y);
        EXPECT_DOUBLE_EQ(made.canvas->scaleX(), expectedX) << x << " " << y;
        EXPECT_DOUBLE_EQ(made.canvas->scaleY(), expectedY) << x << " " << y;
    }
}

TEST(SlideData, ThemeFlagsShowTheThemeLayersAndSetTheBackgroundAlpha)
{
    Slide made;
    made.canvas->createLayer(SlideLayerTypes::FOREGROUND);
    // The content layer is shown first so that the list below proves that theme mode hides it.
    made.canvas->showLayer(SlideLayerTypes::CONTENT, true);
    made.slide->setIsTheme(true);
    EXPECT_TRUE(made.slide->showBackground());
    EXPECT_TRUE(made.slide->showForeground());
    EXPECT_EQ(made.canvas->currentLayers(),
        (std::vector<std::string>{SlideLayerTypes::FOREGROUND, SlideLayerTypes::BACKGROUND}));
    // Leaving theme mode does not undo the two flags that entering it switched on.
    made.slide->setIsTheme(false);
    EXPECT_TRUE(made.slide->showBackground());
    EXPECT_TRUE(made.slide->showForeground());

    // With a theme slide, the own background hides while the theme's shows.
    Slide theme;
    made.slide->setThemeSlide(theme.slide);
    made.slide->setShowBackground(false);
    EXPECT_DOUBLE_EQ(made.backgroundView->alpha(), 1);
    EXPECT_FALSE(made.backgroundView->visible());
    made.slide->setShowBackground(true);
    // While the theme's background shows, the own one is hidden by an alpha of 0 and its view
    // stays visible. With the flag off it is the other way round: the alpha is 1 and the view is
    // invisible.
    EXPECT_DOUBLE_EQ(made.backgroundView->alpha(), 0);
    EXPECT_TRUE(made.backgroundView->visible());

    // An unchanged value does nothing; forcing a refresh applies it again.
    made.backgroundView->setAlpha(1);
    // The alpha of 1 set by hand is a marker. It survives this call because the flag was already
    // true, and goes back to 0 only when the refresh is forced.
    made.slide->setShowBackground(true);
    EXPECT_DOUBLE_EQ(made.backgroundView->alpha(), 1);
    made.slide->forceBackgroundStateReferesh();
    EXPECT_TRUE(made.slide->showBackground());
    EXPECT_DOUBLE_EQ(made.backgroundView->alpha(), 0);

    // Dropping the theme slide while the background shows brings the own background back.
    made.slide->setThemeSlide(nullptr);
    EXPECT_DOUBLE_EQ(made.backgroundView->alpha(), 1);

    // A theme slide's own background keeps its alpha.
    Slide themed;
    themed.slide->setType(riaFramework::enums::BranchetSlideTypes::THEME_SLIDE);
    themed.slide->setThemeSlide(theme.slide);
    themed.slide->setShowBackground(true);
    themed.slide->setShowBackground(false);
    EXPECT_DOUBLE_EQ(themed.backgroundView->alpha(), 1);
}

TEST(SlideData, PlayerModeDetachesTheControllerAndMarksTheCanvasPlaying)
{
    Slide made;
    // Drops whatever was recorded while the slide was built, so that the list at the end covers
    // only the two mode switches.
    made.controller->calls.clear();
    made.slide->switchToPlayerMode();
    EXPECT_EQ(made.controller->selection->clears, 1);
    EXPECT_TRUE(made.canvas->isPlaying);
    // In player mode the controller has no canvas, so it cannot edit the slide; switching back
    // hands it the same canvas again.
    EXPECT_EQ(made.controller->canvas(), nullptr);

    made.slide->switchFromPlayerMode();
    EXPECT_EQ(made.controller->canvas(), made.canvas);
    EXPECT_FALSE(made.canvas->isPlaying);
    // The controller unsubscribes and clears its shapes before it subscribes again, so one round
    // trip does not leave it subscribed twice.
    EXPECT_EQ(made.controller->calls, (std::vector<std::string>{"unsubscribe", "clearShapes", "subscribe"}));
}

TEST(SlideData, IndexingModeSwapsTheControllerAndAnnouncesEachSwitch)
{
    // Runs once with a factory that offers an indexing controller and once with one that does not.
    for (bool indexing : {true, false}) {
        Slide made;
        made.factory->indexing = indexing;
        std::vector<std::shared_ptr<SlideData>> announced;
        auto handle = made.slide->addEventListener(SlideEvent::SLIDE_MODE_CHANGE,
            [&](platform::core::Event& event) { announced.push_back(static_cast<SlideEvent&>(event).newSlideData); });

        made.slide->switchToIndexingMode();
        EXPECT_EQ(made.slide->editorMode(), "indexing");
        EXPECT_EQ(made.controller->canvas(), nullptr);
        EXPECT_EQ(made.controller->selection->clears, 1);
        // The cast gives null when the slide kept its normal controller, and the later checks on
        // the indexer are skipped on that ground.
        auto indexer = std::dynamic_pointer_cast<test::IndexingControllerDouble>(made.slide->controller());
        if (indexing) {
            ASSERT_NE(indexer, nullptr);
            EXPECT_EQ(indexer->canvas(), made.canvas);
            EXPECT_EQ(indexer->calls, (std::vector<std::string>{"initialize"}));
        } else {
            // Without an indexing controller the slide keeps its own one, yet that controller is
            // still detached from the canvas and its selection is cleared.
            EXPECT_EQ(made.slide->controller(), made.controller);
        }

        made.slide->switchFromIndexingMode();
        EXPECT_EQ(made.slide->editorMode(), "normal");
        EXPECT_EQ(made.slide->controller(), made.controller);
        EXPECT_EQ(made.controller->canvas(), made.canvas);
        if (indexer) {
            EXPECT_EQ(indexer->calls, (std::vector<std::string>{"initialize", "cleanUp"}));
            // The indexer must let go of the canvas, since the normal controller now holds it
            // again.
            EXPECT_EQ(indexer->canvas(), nullptr);
        }
        // Both switches are announced with the slide itself, whether or not an indexing controller
        // took over.
        EXPECT_EQ(announced, (std::vector<std::shared_ptr<SlideData>>{made.slide, made.slide}));
    }
}

TEST(SlideData, ResetAndSubmittedAnswers)
{
    Slide made;
    // All five flags are raised first, so the reset has something to clear in each of them.
    made.slide->setInitialized(true);
    made.slide->setIsLoading(true);
    made.slide->setIsVisited(true);
    made.slide->setPopulated(true);
    made.slide->setHasChanged(true);
    made.slide->resetSlide();
    EXPECT_FALSE(made.slide->initialized() || made.slide->isLoading() || made.slide->isVisited()
        || made.slide->populated() || made.slide->hasChanged());
    // Besides clearing the flags, a reset marks the slide for reloading.
    EXPECT_TRUE(made.slide->slideMustBeReloaded());
    EXPECT_TRUE(made.slide->isReloadedSlide());

    int submitted = 0;
    auto handle = made.slide->addEventListener(riaFramework::events::InteractionEvent::INTERACTION_ANSWERS_SUBMITTED,
        [&](platform::core::Event&) { ++submitted; });
    made.slide->setHasSubmittedAnswers(true);
    made.slide->setHasSubmittedAnswers(true);
    made.slide->setHasSubmittedAnswers(false);
    // Each call with true sends the event, even when the value was already true, and the call with
    // false sends none: three calls, two events.
    EXPECT_EQ(submitted, 2);

    std::vector<std::string> changed;
    auto titles = made.slide->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
        [&](platform::core::Event& event) {
            changed.push_back(static_cast<platform::core::PropertyChangeEvent&>(event).property());
        });
    // The slide was created with this title, so setting it again announces nothing; only the next
    // two calls do.
    made.slide->setTitle("Intro");
    made.slide->setTitle("Outro");
    made.slide->setType("ThemeSlide");
    EXPECT_EQ(changed, (std::vector<std::string>{"title", "type"}));
}

TEST(SlideData, VisibilityIsRecordedOnceInitializedAndRestoredOnShownLayers)
{
    Slide made;
    auto content = made.addRectangle();
    auto foreground = made.addRectangle(SlideLayerTypes::FOREGROUND);
    // Before the slide is initialized this call records nothing, which keeps the visibility of a
    // half-built slide from being taken as its initial state.
    made.slide->setInitialVisibilityValues();
    EXPECT_TRUE(made.slide->initialVisibilityValues().empty());

    made.slide->setInitialized(true);
    made.slide->setInitialVisibilityValues();
    // The background shape sits on the canvas too but is not recorded.
    EXPECT_EQ(made.slide->initialVisibilityValues(),
        (SlideData::VisibilityValues{{content->uid(), true}, {foreground->uid(), true}}));

    content->setIsVisible(false);
    foreground->setIsVisible(false);
    made.background->setIsVisible(false);
    // Restoring puts back the recorded values, and only on layers that show. The background shape
    // stays hidden because there is no recorded value for it.
    made.slide->updateVisibilityValues();
    EXPECT_TRUE(content->isVisible());
    EXPECT_FALSE(foreground->isVisible());  // its layer does not show
    EXPECT_FALSE(made.background->isVisible());

    made.slide->setShowForeground(true);
    // The record survives the first restore, so a shape passed over then gets its value once its
    // layer shows.
    made.slide->updateVisibilityValues();
    EXPECT_TRUE(foreground->isVisible());
}

TEST(SlideData, LockingThemeLayersNeedsBothLayersAndWalksFromTheLast)
{
    Slide made;
    auto front = made.addRectangle(SlideLayerTypes::FOREGROUND);
    auto back = made.addRectangle(SlideLayerTypes::BACKGROUND);
    // This slide has a background layer but no foreground layer, and with one of the two missing
    // nothing is locked at all.
    Slide without;
    without.addRectangle(SlideLayerTypes::BACKGROUND);
    without.slide->lockThemeLayers();
    EXPECT_TRUE(without.canvas->lockedInOrder.empty());

    made.slide->lockThemeLayers();
    ASSERT_EQ(made.canvas->lockedInOrder.size(), 2u);  // the background view itself is left alone
    // The shape on the background layer is locked before the one on the foreground layer.
    EXPECT_EQ(made.canvas->lockedInOrder[0]->shape(), back);
    EXPECT_EQ(made.canvas->lockedInOrder[1]->shape(), front);
    EXPECT_TRUE(front->isLocked());
    EXPECT_TRUE(back->isLocked());
    // The background shape reads as locked although its view is not among those the canvas was
    // asked to lock.
    EXPECT_TRUE(made.background->isLocked());
}

TEST(SlideData, ACopyHasItsOwnUidAndCanvasAndTheSourcesThemeAttributes)
{
    Slide made;
    Slide theme;
    auto shape = made.addRectangle();
    made.slide->setIndex(4);
    made.slide->setType("BranchetSlide");
    made.slide->setIsTheme(true);
    made.slide->setThemeSlide(theme.slide);
    auto refused = std::make_shared<Action>(6, 1, std::shared_ptr<riaFramework::data::IShape>(shape));
    // An action that cannot be cloned is left out, so the copy ends up with an empty action list
    // instead of sharing the source's action.
    refused->cloneable = false;
    made.slide->setActions({refused});

    auto copy = made.slide->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->uid(), made.slide->uid());
    // The title and index are not carried over: the copy starts with an empty title and index 0,
    // while description and type are kept.
    EXPECT_EQ(copy->title(), "");
    EXPECT_EQ(copy->description(), "first");
    EXPECT_EQ(copy->type(), "BranchetSlide");
    EXPECT_EQ(copy->index(), 0u);
    EXPECT_TRUE(copy->isTheme() && copy->showBackground() && copy->showForeground());
    // The theme slide is shared by source and copy, not cloned.
    EXPECT_EQ(copy->themeSlide(), theme.slide);
    EXPECT_TRUE(copy->actions().empty());

    auto canvas = std::dynamic_pointer_cast<CanvasDouble>(copy->view());
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas, made.canvas);
    EXPECT_EQ(canvas->slideUID, copy->uid());
    auto controller = std::dynamic_pointer_cast<ControllerDouble>(copy->controller());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->canvas(), canvas);
    auto copied = canvas->getShapesForLayer(SlideLayerTypes::CONTENT);
    ASSERT_TRUE(copied && copied->size() == 1);
    EXPECT_NE(copied->front(), shape);
    // The source canvas keeps the map from its shapes to their clones, and copied actions and
    // animations need it to find their new targets.
    EXPECT_EQ(made.canvas->clonesMap()->get(shape), copied->front());
}

TEST(SlideData, ACopiedTimelineTargetsTheCopiedShapesAndLeavesTheSourceTriggers)
{
    Slide made;
    auto first = made.addRectangle();
    auto second = made.addRectangle();
    auto timeline = std::make_shared<animation::AnimationTimeline>();
    auto& triggers = animation::TriggerFactory::instance();
    std::vector<animation::TriggerPtr> sourceTriggers;
    // The numbers are trigger types. Giving the two animations different ones shows that each copy
    // keeps the type of its own source.
    for (const auto& [shape, type] : {std::pair{first, 6}, std::pair{second, 13}}) {
        auto step = std::make_shared<animation::Animation>();
        step->setModel(animation::AnimationRegistry::instance()->getModelByType("fadeIn"));
        step->setTarget(shape);
        step->setTargetUID(shape->uid());
        step->setTrigger(triggers.getTrigger(made.slide, type));
        sourceTriggers.push_back(step->trigger());
        timeline->addAnimation(step);
    }
    // The timeline shares the trigger of its last animation, so its copy is expected to have type
    // 13 as well.
    timeline->setTrigger(sourceTriggers.back());
    made.slide->setActions({std::make_shared<Action>(1, 20, timeline)});

    auto copy = made.slide->clone();
    ASSERT_EQ(copy->actions().size(), 1u);
    auto copiedTimeline = copy->actions().front()->targetAs<animation::AnimationTimeline>();
    ASSERT_NE(copiedTimeline, nullptr);
    EXPECT_NE(copiedTimeline, timeline);

    // The source keeps its triggers.
    auto source = timeline->children();
    // The triggers are compared by identity, so a clone that moved the source's triggers over to
    // the copy would fail here.
    ASSERT_EQ(source.size(), 2u);
    EXPECT_EQ(source[0]->trigger(), sourceTriggers[0]);
    EXPECT_EQ(source[1]->trigger(), sourceTriggers[1]);
    EXPECT_EQ(timeline->trigger(), sourceTriggers[1]);

    // The copy lists its animations in the source's order, on the copied shapes and the copy's triggers.
    auto copies = copiedTimeline->children();
    ASSERT_EQ(copies.size(), 2u);
    const auto& clones = *made.canvas->clonesMap();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        auto step = std::dynamic_pointer_cast<animation::Animation>(copies[i]);
        ASSERT_NE(step, nullptr);
        auto sourceShape = i == 0 ? first : second;
        EXPECT_EQ(step->target(), clones.get(sourceShape));
        // The stored uid has to change along with the target, or it would still name the source
        // shape.
        EXPECT_EQ(step->targetUID(), clones.get(sourceShape)->uid());
        // Asking the factory for the same slide and type again yields the same trigger object,
        // which is why the expected trigger can be fetched here after cloning.
        EXPECT_EQ(step->trigger(), triggers.getTrigger(copy, i == 0 ? 6 : 13));
    }
    EXPECT_EQ(copiedTimeline->trigger(), triggers.getTrigger(copy, 13));
}

TEST(SlideData, CopiedActionsAreRegisteredWhenTheCopysCanvasHasAFactoryWithAnActionManager)
{
    // The canvas double's bare copy has no factory, as the canvas's own: nothing is registered.
    Slide made;
    // The manager belongs to the source's factory, which the copy's canvas does not know, so the
    // action is copied but not registered.
    made.factory->actions = std::make_shared<test::ActionManagerDouble>();
    made.slide->setActions({std::make_shared<Action>(6, 1, std::shared_ptr<riaFramework::data::IShape>(made.addRectangle()))});
    auto copy = made.slide->clone();
    EXPECT_EQ(copy->actions().size(), 1u);
    EXPECT_TRUE(made.factory->actions->registrations.empty());

    // A copy whose canvas has the factory registers each copied action with the copy as source and actionable.
    auto canvas = std::make_shared<FactoryCanvas>();
    // The factory has to be set before the slide is cloned, because the canvas hands it on at that
    // moment.
    canvas->setFactory(made.factory);
    auto slide = std::make_shared<SlideData>(canvas, std::make_shared<ControllerDouble>(made.factory));
    slide->setActions({std::make_shared<Action>(6, 1, std::shared_ptr<riaFramework::data::IShape>(made.addRectangle())), std::make_shared<Action>(7, 2)});
    auto registered = slide->clone();
    const auto& registrations = made.factory->actions->registrations;
    // Stops the case on a wrong count, since the loop below uses the same index for the copied
    // actions.
    ASSERT_EQ(registrations.size(), 2u);
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        EXPECT_EQ(registrations[i].eventSource, registered);
        EXPECT_EQ(registrations[i].actionable, registered);
        EXPECT_EQ(registrations[i].action, registered->actions()[i]);
    }
    made.factory->actions->registrations.clear();  // they hold the copy, whose canvas holds the factory
}
