/*
 * Checks shapes that embed a slide record, and the character shape, through test doubles that note
 * each call. A record ties a canvas to a controller, both using one factory, and that factory
 * decides how a shape treats the controller it is given. The clone tests look at both sides: what
 * the copy must own itself, and what it must leave behind. The events are checked by the flags
 * they carry, since listeners use these to decide what to refresh.
 */
#include "platform/vector/SolidStroke.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RandomizingCanvasDouble.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using riaFramework::data::ShapeCanvas;
using riaFramework::data::ShapeCharacter;
using riaFramework::data::ShapeRandomizing;
using riaFramework::data::ShapeRectangle;
using riaFramework::data::SlideData;
using riaFramework::events::ShapeEvent;
using riaFramework::interaction::Action;
using test::ControllerDouble;
using test::RandomizingCanvasDouble;

namespace {

// An embedded slide record: a randomizing canvas double made by `factory`, with its controller, holding a
// rectangle with two actions.
struct Record {
    // The members are built before this body runs, so the canvas and the rectangle already exist
    // here, while the record is still null. The body uses the member factory because `made` has
    // been moved from. The canvas gets its factory before the controller is created for it.
    explicit Record(std::shared_ptr<test::FrameworkFactoryDouble> made) : factory(std::move(made))
    {
        canvas->setFactory(factory);
        record = std::make_shared<SlideData>(canvas, factory->createController(canvas, factory));
        rectangle->setActions({std::make_shared<Action>(1, 2), std::make_shared<Action>(3, 4)});
        canvas->addShape(rectangle);
    }
    // Casts to a reference, so a controller of another type throws std::bad_cast instead of giving
    // a null pointer. The record keeps the ownership.
    ControllerDouble& controller() const { return dynamic_cast<ControllerDouble&>(*record->controller()); }

    std::shared_ptr<test::FrameworkFactoryDouble> factory;
    std::shared_ptr<RandomizingCanvasDouble> canvas = std::make_shared<RandomizingCanvasDouble>(400, 300);
    std::shared_ptr<SlideData> record;
    std::shared_ptr<ShapeRectangle> rectangle = std::make_shared<ShapeRectangle>(5, 6, 70, 80);
};

// Notes each "shapeUpdated" of the shape: with or without a shape, and its two update flags.
void shapeUpdates(ShapeCanvas& shape, std::vector<std::string>& sent)
{
    // The listener holds a reference to `sent`, so the vector must live as long as events can
    // arrive. An event with a shape and both flags becomes "shape+tabIndex+canvasContent", one
    // with neither flag and no shape just "none".
    shape.addEventListener(ShapeEvent::SHAPE_UPDATED, [&sent](ShapeEvent& e) {
        sent.push_back(std::string(e.shape ? "shape" : "none") + (e.shouldUpdateTabIndex ? "+tabIndex" : "")
            + (e.updateShapeCanvasContent ? "+canvasContent" : ""));
    });
}

TEST(ShapeCanvas, AnEditingFrameworkSilencesTheEmbeddedController)
{
    Record editing(std::make_shared<test::EditingFactoryDouble>());
    Record playing(std::make_shared<test::FrameworkFactoryDouble>());
    auto inEditor = std::make_shared<ShapeCanvas>();
    auto inPlayer = std::make_shared<ShapeCanvas>();

    // Both shapes are built alike and differ only in the factory behind their record, so the extra
    // "unsubscribe" comes from the editing framework. The calls are compared as a whole list, so
    // the order counts: the controller is silenced after it has subscribed.
    inEditor->setSlideData(editing.record);
    inPlayer->setSlideData(playing.record);

    EXPECT_EQ(inEditor->slideData(), editing.record);
    EXPECT_EQ(editing.controller().calls, (std::vector<std::string>{"subscribe", "unsubscribe"}));
    EXPECT_EQ(playing.controller().calls, (std::vector<std::string>{"subscribe"}));
}

TEST(ShapeCanvas, CanvasShapesAreThoseOfTheRecordsViews)
{
    Record held(std::make_shared<test::FrameworkFactoryDouble>());
    ShapeCanvas shape(0, 0, 100, 50);
    // Without a record the result is an empty optional, not an empty list. Callers must test it
    // before they dereference it.
    EXPECT_FALSE(shape.canvasShapes().has_value());

    shape.setSlideData(held.record);
    ASSERT_TRUE(shape.canvasShapes().has_value());
    EXPECT_EQ(*shape.canvasShapes(), ShapeCanvas::Shapes{held.rectangle});
}

TEST(ShapeCanvas, TabIndexAndContentUpdatesAskForTheEmbeddedContent)
{
    auto shape = std::make_shared<ShapeCanvas>(0, 0, 100, 50);
    auto plain = std::make_shared<ShapeRectangle>(0, 0, 100, 50);
    std::vector<std::string> sent;
    std::vector<std::string> plainSent;
    shapeUpdates(*shape, sent);
    plain->addEventListener(ShapeEvent::SHAPE_UPDATED,
        [&plainSent](ShapeEvent& e) { plainSent.push_back(e.updateShapeCanvasContent ? "canvasContent" : "plain"); });

    shape->setTabIndex(3);
    shape->dispatchUpdatePropertiesEvent();
    plain->setTabIndex(3);

    EXPECT_EQ(shape->tabIndex(), 3);
    // Each call sends exactly one event. The tab index change sets both flags, the plain
    // properties update just the content flag. The rectangle shows that the content request
    // belongs to the canvas shape and is not common to all shapes.
    EXPECT_EQ(sent, (std::vector<std::string>{"shape+tabIndex+canvasContent", "shape+canvasContent"}));
    EXPECT_EQ(plainSent, (std::vector<std::string>{"plain"}));
}

TEST(ShapeCanvas, TransformDataAppliesEvenWithoutTheTransformTool)
{
    auto shape = std::make_shared<ShapeCanvas>(0, 0, 100, 50);
    shape->setShowTransformTool(false);
    std::vector<std::string> sent;
    shapeUpdates(*shape, sent);

    // The data comes from a temporary shape with the wanted bounds, which saves building it by
    // hand. Hiding the tool must not block the change, and the single event asks for neither a tab
    // index nor a content update.
    shape->setTransformData(ShapeCanvas(40, 30, 120, 90).transformData());

    EXPECT_EQ(shape->bounds(), ShapeCanvas::Rectangle(40, 30, 120, 90));
    EXPECT_EQ(sent, (std::vector<std::string>{"shape"}));
}

TEST(ShapeCanvas, CloneCopiesTheRecordAndRegistersItsShapesActions)
{
    auto factory = std::make_shared<test::EditingFactoryDouble>();
    // The action manager must be on the factory before cloning, as the registrations checked below
    // are recorded there.
    factory->actions = std::make_shared<test::ActionManagerDouble>();
    Record held(factory);
    auto shape = std::make_shared<ShapeCanvas>(10, 20, 300, 200);
    shape->setSlideData(held.record);
    shape->setStroke(riaFramework::utils::FormattingUtils::createStroke(0x336699, 1, 2));
    // These are the shape's own shapes, kept apart from those that canvasShapes() reads out of the
    // record. They are set here, along with the two modes, to show that the copy drops them.
    shape->setShapes(ShapeCanvas::Shapes{held.rectangle});
    shape->setIsEditMode(true);
    shape->setIsTableOfContents(true);
    // Forgets what the setup may have registered, so the list holds just what clone() adds.
    factory->actions->registrations.clear();

    auto copy = std::dynamic_pointer_cast<ShapeCanvas>(shape->clone());

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->bounds(), shape->bounds());
    ASSERT_TRUE(copy->stroke());
    // Another stroke object with the same weight, so a later change to the copy's stroke does not
    // reach the source.
    EXPECT_NE(copy->stroke(), shape->stroke());
    EXPECT_EQ(copy->stroke()->weight(), 2);
    EXPECT_FALSE(copy->shapes().has_value());
    EXPECT_FALSE(copy->isEditMode());
    EXPECT_FALSE(copy->isTableOfContents());
    ASSERT_TRUE(copy->slideData());
    ASSERT_NE(copy->slideData(), held.record);
    auto& controller = dynamic_cast<ControllerDouble&>(*copy->slideData()->controller());
    EXPECT_NE(&controller, &held.controller());
    // The copied record has a controller of its own, and in an editing framework that one must end
    // up silenced as well.
    EXPECT_EQ(controller.calls.back(), "unsubscribe");

    // Every action of the copied shapes, in order, registered with the shape copy as source and holder.
    auto copied = copy->canvasShapes();
    ASSERT_TRUE(copied.has_value());
    ASSERT_EQ(copied->size(), 1u);
    auto rectangleCopy = copied->front();
    EXPECT_NE(rectangleCopy, held.rectangle);
    const auto& registrations = factory->actions->registrations;
    // The rectangle has two actions, so two registrations are expected, none missing and none
    // doubled. Each must point at the copied rectangle and the copied action; a pointer to the
    // source would tie the copy's actions to the wrong shape.
    ASSERT_EQ(registrations.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(registrations[i].eventSource, rectangleCopy);
        EXPECT_EQ(registrations[i].actionable, rectangleCopy);
        EXPECT_EQ(registrations[i].action, rectangleCopy->actions()[i]);
    }
}

TEST(ShapeCanvas, CloneWithoutActionManagerOrRecordStillSucceeds)
{
    // This factory is given no action manager, although the held rectangle does have actions.
    // Cloning must therefore cope with having nowhere to register them.
    Record held(std::make_shared<test::FrameworkFactoryDouble>());
    auto shape = std::make_shared<ShapeCanvas>(1, 2, 3, 4);
    auto bare = std::dynamic_pointer_cast<ShapeCanvas>(shape->clone());
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->slideData());

    shape->setSlideData(held.record);
    auto copy = std::dynamic_pointer_cast<ShapeCanvas>(shape->clone());
    ASSERT_TRUE(copy && copy->slideData());
    // In a framework that does not edit, the copy's controller stays subscribed. An "unsubscribe"
    // here would leave the copied slide silent.
    EXPECT_EQ(dynamic_cast<ControllerDouble&>(*copy->slideData()->controller()).calls,
        (std::vector<std::string>{"subscribe"}));
}

TEST(ShapeRandomizing, CopyKeepsItsLayersAndShowsTheFirstOne)
{
    Record held(std::make_shared<test::FrameworkFactoryDouble>());
    auto shape = std::make_shared<ShapeRandomizing>(10, 20, 300, 200);
    shape->setSlideData(held.record);
    shape->setShowControlBar(true);
    // Two layers with one entry each, so both the order of the layers and their content have
    // something to compare.
    shape->setLayersStructure(R"(<r><l uid="a"><s uid="1"/></l><l uid="b"><s uid="2"/></l></r>)");

    auto copy = std::dynamic_pointer_cast<ShapeRandomizing>(shape->clone());

    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->showControlBar());
    EXPECT_EQ(copy->layersOrder(), shape->layersOrder());
    EXPECT_EQ(copy->layersContent(), shape->layersContent());
    auto canvas = std::dynamic_pointer_cast<RandomizingCanvasDouble>(copy->slideData()->view());
    ASSERT_TRUE(canvas);
    EXPECT_NE(canvas, held.canvas);
    // The first layer is shown once on the copy's canvas. The count of 0 on the held canvas shows
    // that cloning leaves the source's display alone.
    EXPECT_EQ(canvas->firstLayerShown, 1);
    EXPECT_EQ(held.canvas->firstLayerShown, 0);
}

TEST(ShapeCharacter, EveryMoodAssignmentIsAnnounced)
{
    ShapeCharacter character(0, 0, 80, 120);
    std::vector<bool> withShape;
    character.addEventListener(
        ShapeEvent::SHAPE_MOOD_CHANGED, [&withShape](ShapeEvent& e) { withShape.push_back(e.shape != nullptr); });

    character.setFrameLabel("happy");
    // The same mood a second time still sends an event, so a listener can restart on a repeated
    // value. Neither event carries a shape, so a listener must not rely on e.shape here.
    character.setFrameLabel("happy");

    EXPECT_EQ(character.frameLabel(), "happy");
    EXPECT_EQ(withShape, (std::vector<bool>{false, false}));
    auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(character.stroke());
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->color(), 0u);
    // A new character does have a stroke object, but with alpha 0 it is invisible. Code that tests
    // for a missing stroke would take the character for an outlined one.
    EXPECT_EQ(stroke->alpha(), 0);
    EXPECT_EQ(character.contentItemId(), -1);
}

TEST(ShapeCharacter, CopyHasItsOwnStrokeAndTheSameMood)
{
    auto character = std::make_shared<ShapeCharacter>(5, 6, 80, 120);
    character->setLogicalName("hero");
    character->setSource("assets/hero");
    character->setContentItemId(42);
    character->setFrameLabel("angry");
    character->setStroke(riaFramework::utils::FormattingUtils::createStroke(0xff0000, 1, 3));
    auto target = std::make_shared<ShapeCharacter>();
    int moods = 0;
    // Listens on the target before cloning, since the copy is written into this existing object
    // and the event would otherwise be missed.
    target->addEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, [&moods](ShapeEvent&) { ++moods; });

    auto copy = std::dynamic_pointer_cast<ShapeCharacter>(character->clone(target));

    // clone() fills the object it is handed and returns that same one, not a new shape.
    ASSERT_EQ(copy, target);
    EXPECT_EQ(copy->bounds(), character->bounds());
    EXPECT_EQ(copy->logicalName(), "hero");
    EXPECT_EQ(copy->source(), "assets/hero");
    EXPECT_EQ(copy->frameLabel(), "angry");
    EXPECT_EQ(moods, 1);
    // The content item id is left out of the copy on purpose of the rule checked here: the source
    // has 42, the copy keeps the default -1.
    EXPECT_EQ(copy->contentItemId(), -1);
    auto own = std::dynamic_pointer_cast<platform::vector::SolidStroke>(copy->stroke());
    ASSERT_TRUE(own);
    EXPECT_NE(copy->stroke(), character->stroke());
    EXPECT_EQ(own->color(), 0xff0000u);
    // Changes the colour on the copy and then reads the source again. This proves more than
    // comparing the pointers, since the two strokes could still share data.
    own->setColor(0x00ff00);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::SolidStroke>(character->stroke())->color(), 0xff0000u);
}

TEST(EmbeddedShapes, EachVisitsItsOwnOperation)
{
    test::RecordingShapeVisitor visitor;
    auto canvas = std::make_shared<ShapeCanvas>();
    auto randomizing = std::make_shared<ShapeRandomizing>();
    auto branchet = std::make_shared<riaFramework::Branchet::ShapeBranchet>();
    auto character = std::make_shared<ShapeCharacter>();
    // Calls accept() through the common interface, so the operation recorded depends on the actual
    // type of each object. Four shapes must give four visits in the same order; an override lost
    // in a derived shape would show up under its base's operation.
    for (const std::shared_ptr<riaFramework::data::IShape>& shape :
        std::vector<std::shared_ptr<riaFramework::data::IShape>>{canvas, randomizing, branchet, character})
        shape->accept(visitor);

    ASSERT_EQ(visitor.visits.size(), 4u);
    EXPECT_EQ(visitor.visits[0].operation, "visitShapeCanvas");
    EXPECT_EQ(visitor.visits[1].operation, "visitShapeRandomizing");
    EXPECT_EQ(visitor.visits[2].operation, "visitBranchet");
    EXPECT_EQ(visitor.visits[3].operation, "visitCharacter");
    EXPECT_EQ(visitor.visits[2].shape, branchet.get());
}

}  // namespace
