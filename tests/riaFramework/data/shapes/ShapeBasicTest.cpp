/*
 * Checks the state and events that ShapeBasic gives to a shape, using ShapeRectangle as the
 * concrete kind. Stub interactions make decorators on request and send events, while Recorder
 * notes what the shape sends on, so the tests can follow attaching, forwarding and detaching. The
 * remaining tests cover uids, flips and transform data, locking, cloning, the transform tool and
 * turns in space. Order matters in many of them, since the expected event lists build up from step
 * to step.
 */
#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformTool.h"
#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/display/geom/Matrix3D.h"
#include "riaFramework/data/IShapeDecorator.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/interactions/IInteraction.h"
#include "riaFramework/data/interactions/IPlayerInteraction.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "platform/runtime/UID.h"
#include "riaFramework/interaction/Action.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace riaFramework::data;
using riaFramework::events::InteractionEvent;
using riaFramework::events::ShapeEvent;
using riaFramework::interaction::Action;
using TransformTool::ControlPoint;
using TransformTool::Types::RectangularTransformData;
using Point = platform::display::geom::Point;
using Variant = platform::core::Variant;

namespace {

// A decorator without a sprite; the tests need just its presence and its identity.
class Decorator : public IShapeDecorator {
public:
    std::shared_ptr<platform::display::DisplayObject> sprite() const override { return nullptr; }
    std::string state() const override { return "shown"; }
    void update() override {}
};

// An interaction that makes a decorator when told to, and remembers what the shape gave it.
class Interaction : public platform::core::EventDispatcher, public interactions::IInteraction {
public:
    // makesDecorator picks between the two cases a shape has to handle: an interaction that
    // decorates it and one that returns null.
    explicit Interaction(bool makesDecorator = true) : m_makesDecorator(makesDecorator) {}

    // Notes the shape even when it returns null, so a test can tell that the request was made.
    std::shared_ptr<IShapeDecorator> createDecorator(IShape& shape) override
    {
        decoratedShape = &shape;
        return m_makesDecorator ? std::make_shared<Decorator>() : nullptr;
    }
    // Passes on the decorator setting and records its source, but not the identifier. An
    // identifier found on a copy must therefore have been set by the copied shape.
    std::shared_ptr<interactions::IInteraction> clone(const std::shared_ptr<interactions::IInteraction>&) const override
    {
        auto copy = std::make_shared<Interaction>(m_makesDecorator);
        copy->copiedFrom = this;
        return copy;
    }
    void targetsClone(const riaFramework::interaction::ClonesMap&, riaFramework::Branchet::views::IBranchetArtCanvas*) override {}
    void setIdentifier(const std::string& value) override { m_identifier = value; }
    std::string identifier() const override { return m_identifier; }
    void setValue(const Variant&) override {}
    Variant value() const override { return {}; }
    bool showAnswer() const override { return false; }
    void setShowAnswer(bool) override {}
    void setFeedback(const Variant&) override {}
    Variant feedback() const override { return {}; }
    void setScore(const Variant&) override {}
    Variant score() const override { return {}; }
    bool isActive() const override { return true; }
    void setIsActive(bool) override {}
    bool isUnderDefinition() const override { return false; }
    void setIsUnderDefinition(bool) override {}
    bool playerMode() const override { return false; }
    void setPlayerMode(bool) override {}
    std::string interactionType() const override { return "test"; }
    void setIsSelected(bool) override {}
    bool isSelected() const override { return false; }
    std::vector<std::shared_ptr<platform::core::IEventDispatcher>> relations() const override { return {}; }
    std::shared_ptr<IShape> dragTarget() const override { return nullptr; }
    std::shared_ptr<IShape> dropTarget() const override { return nullptr; }
    void setSoundAction(const std::shared_ptr<Action>&) override {}
    std::shared_ptr<Action> soundAction() const override { return nullptr; }
    void setForceEvaluate(bool) override {}
    bool forceEvaluate() const override { return false; }

    // Sends the event from the interaction itself; whether it reaches a listener on the shape
    // depends on the shape following this interaction.
    void announce(const std::string& kind)
    {
        auto event = std::make_shared<InteractionEvent>(InteractionEvent::INTERACTION_UPDATED);
        event->kind = kind;
        dispatchEvent(event);
    }

    // Both pointers are plain addresses for comparing and own nothing, so they say nothing about
    // whether the object still lives.
    IShape* decoratedShape = nullptr;
    const Interaction* copiedFrom = nullptr;

private:
    bool m_makesDecorator;
    std::string m_identifier;
};

// Stands in for the player's side. Apart from handing out its decorator and sending events it
// keeps no state.
class PlayerInteraction : public platform::core::EventDispatcher, public interactions::IPlayerInteraction {
public:
    void setCurrentPoint(const Point&) override {}
    Point currentPoint() const override { return {}; }
    void setEndShape(const std::shared_ptr<IShape>&) override {}
    std::shared_ptr<IShape> endShape() const override { return nullptr; }
    void setStartShape(const std::shared_ptr<IShape>&) override {}
    std::shared_ptr<IShape> startShape() const override { return nullptr; }
    void setBeforeEvaluateAllInteractions(bool) override {}
    bool beforeEvaluateAllInteractions() const override { return false; }
    std::shared_ptr<IShapeDecorator> createDecorator(IShape&) override { return decorator; }

    // Made once and handed out at each request, so a test can compare by identity which decorator
    // the shape is showing.
    std::shared_ptr<IShapeDecorator> decorator = std::make_shared<Decorator>();
};

// The events a shape sends, in order, with the kind of interaction events.
struct Recorder {
    // Subscribes to six types on the shape. The listeners hold this object's address, so it must
    // stay in place while the shape sends events.
    explicit Recorder(ShapeBasic& shape)
    {
        for (const auto& type : {ShapeEvent::SHAPE_UPDATED, ShapeEvent::SHAPE_VISIBLE, ShapeEvent::SHAPE_INVISIBLE,
                 InteractionEvent::INTERACTION_UPDATED, ShapeBasic::MOVE_TO_BACKGROUND, ShapeBasic::MOVE_TO_FOREGROUND})
            shape.addEventListener(type, [this](platform::core::Event& e) {
                types.push_back(e.type());
                // These three lists grow together, but just for events of class ShapeEvent. Their
                // positions can therefore fall behind those in types, which has an entry for each
                // event heard.
                if (auto* shapeEvent = dynamic_cast<ShapeEvent*>(&e)) {
                    shapes.push_back(shapeEvent->shape.get());
                    quickDraw.push_back(shapeEvent->quickDraw);
                    tabIndexUpdates.push_back(shapeEvent->shouldUpdateTabIndex);
                }
                // An event without a kind is written as "none", which keeps it visible in the
                // expected list.
                if (auto* interactionEvent = dynamic_cast<InteractionEvent*>(&e))
                    kinds.push_back(interactionEvent->kind.value_or("none"));
            });
    }
    std::vector<std::string> types;
    std::vector<const IShape*> shapes;
    std::vector<bool> quickDraw;
    std::vector<bool> tabIndexUpdates;
    std::vector<std::string> kinds;
};

// The corners may be given crossed: x1 greater than x2 stands for a horizontal flip, y1 greater
// than y2 for a vertical one. 255 is passed as the transform options.
std::shared_ptr<RectangularTransformData> boxData(double x1, double y1, double x2, double y2, double rotation = 0)
{
    return std::make_shared<RectangularTransformData>(
        std::make_shared<ControlPoint>(x1, y1), std::make_shared<ControlPoint>(x2, y2), 255, rotation);
}

}  // namespace

TEST(ShapeBasic, ANewShapeHasItsOwnIdentityAndTheBaseDefaults)
{
    auto a = std::make_shared<ShapeRectangle>();
    auto b = std::make_shared<ShapeRectangle>();
    EXPECT_FALSE(a->uid().empty());
    EXPECT_NE(a->uid(), b->uid());
    // 36 characters is the length of a UUID in its usual text form with four hyphens.
    EXPECT_EQ(a->uid().size(), 36u);
    // Searching backwards from position 0 can match at the start alone, so this is a test for a
    // prefix. The rest of the name differs from shape to shape.
    EXPECT_EQ(a->shapeName().rfind("ShapeRectangle", 0), 0u) << a->shapeName();
    EXPECT_NE(a->shapeName(), b->shapeName());
    EXPECT_EQ(a->transformOptions(), 255);
    EXPECT_EQ(a->effects(), std::vector<int32_t>{0});
    EXPECT_TRUE(a->isInBackground());
    // The value while no original width and height have been given; a later test sets 200 and 100
    // and gets 2.
    EXPECT_EQ(a->originalAspectRatio(), -1);
    // Two names for one object, so a change made through either is seen through both.
    EXPECT_EQ(a->transform(), a->rotateTransform());
    EXPECT_EQ(a->transferableProperties().size(), 10u);
}

TEST(ShapeBasic, AShapeMadeWhileADocumentIsReadMakesItsUidOnlyWhenAskedAndKeepsIt)
{
    int made = 0;
    // The generator is shared by the whole program, so the former one is kept and put back at the
    // end. Counting the calls shows when a uid is really made.
    auto previous = platform::runtime::UID::setGenerator([&] { return "made-" + std::to_string(++made); });
    {
        // The mode lasts as long as this object lives; the closing brace ends it before the shape
        // outside is made.
        const ShapeBasic::UidsFromDocument reading;
        auto given = std::make_shared<ShapeRectangle>();
        auto bare = std::make_shared<ShapeRectangle>();
        given->setUid("from-document");
        // Neither shape has used the generator: one was given its uid, and the other has not been
        // asked yet.
        EXPECT_EQ(made, 0);
        EXPECT_EQ(given->uid(), "from-document");
        // Asking makes the uid, and asking again returns the same one without a second call.
        EXPECT_EQ(bare->uid(), "made-1");
        EXPECT_EQ(bare->uid(), "made-1");
        bare->setUid("");
        EXPECT_EQ(bare->uid(), "") << "a uid set, even an empty one, is kept";
    }
    auto outside = std::make_shared<ShapeRectangle>();
    // Counted before uid() is asked, which shows that the constructor made it. The number is 2
    // because the shape with a given uid used none.
    EXPECT_EQ(made, 2) << "outside a read a shape makes its uid at once";
    EXPECT_EQ(outside->uid(), "made-2");
    platform::runtime::UID::setGenerator(previous);
}

TEST(ShapeBasic, AFlippedBoxHandsTheToolCrossedCorners)
{
    auto shape = std::make_shared<ShapeRectangle>(10, 20, 100, 50);
    shape->setIsHorizontalFlip(true);
    EXPECT_TRUE(shape->isHorizontalFlip());
    auto data = std::dynamic_pointer_cast<RectangularTransformData>(shape->transformData());
    ASSERT_TRUE(data);
    // The flip swaps the x values: 10 + 100 = 110 goes to topLeft and 10 to bottomRight. The y
    // values stay in order.
    EXPECT_EQ(data->topLeft(), Point(110, 20));
    EXPECT_EQ(data->bottomRight(), Point(10, 70));
    EXPECT_EQ(shape->rotateTransform()->scaleX(), -1);
    EXPECT_EQ(shape->rotateTransform()->scaleY(), 1);

    // On an axis of zero extent the crossed corners coincide: the flip reads back false.
    auto flat = std::make_shared<ShapeRectangle>(10, 20, 0, 50);
    // Both corners get x 10 + 0 = 10. The flip is read from the order of the corners, so there is
    // nothing left to tell it by.
    flat->setIsHorizontalFlip(true);
    EXPECT_FALSE(flat->isHorizontalFlip());
    EXPECT_EQ(flat->rotateTransform()->scaleX(), 1);
}

TEST(ShapeBasic, WritingTransformDataSetsBoxFlipsAndRotationAndSendsOneUpdate)
{
    auto shape = std::make_shared<ShapeRectangle>();
    Recorder heard(*shape);
    // x runs from 110 back to 10: the box takes the smaller value as x and the difference of 100
    // as width, and the reversed order becomes the horizontal flip. y runs from 20 to 70 and gives
    // height 50 without a flip.
    shape->setTransformData(boxData(110, 20, 10, 70, 30));
    EXPECT_EQ(shape->x(), 10);
    EXPECT_EQ(shape->y(), 20);
    EXPECT_EQ(shape->width(), 100);
    EXPECT_EQ(shape->height(), 50);
    EXPECT_TRUE(shape->isHorizontalFlip());
    EXPECT_FALSE(shape->isVerticalFlip());
    EXPECT_EQ(shape->rotation(), 30);
    EXPECT_EQ(shape->rotateTransform()->scaleX(), -1);
    EXPECT_EQ(shape->rotateTransform()->scaleY(), 1);
    EXPECT_EQ(shape->rotateTransform()->angle(), 30);
    // Box, flip and rotation are written together and announced once, so a listener does not see a
    // half-changed shape.
    EXPECT_EQ(heard.types, std::vector<std::string>{ShapeEvent::SHAPE_UPDATED});
    EXPECT_EQ(heard.shapes, std::vector<const IShape*>{shape.get()});

    // Read back, the data is the one written.
    auto back = std::dynamic_pointer_cast<RectangularTransformData>(shape->transformData());
    EXPECT_EQ(back->topLeft(), Point(110, 20));
    EXPECT_EQ(back->bottomRight(), Point(10, 70));
    EXPECT_EQ(back->rotation, 30);

    // The second argument arrives in the event as quickDraw.
    shape->updateShapeFromTransformData(boxData(0, 0, 40, 40), true);
    EXPECT_EQ(shape->width(), 40);
    EXPECT_EQ(heard.quickDraw.back(), true);

    // With the tool hidden the shape ignores the data and says nothing.
    shape->setShowTransformTool(false);
    shape->setTransformData(boxData(0, 0, 5, 5));
    shape->updateShapeFromTransformData(boxData(0, 0, 5, 5));
    EXPECT_EQ(shape->width(), 40);
    // Still the two updates from before: with the tool hidden, both ways of writing the data
    // change nothing and stay silent.
    EXPECT_EQ(heard.types.size(), 2u);
}

TEST(ShapeBasic, FlagsAnnounceThemselvesAsTheBaseSays)
{
    auto shape = std::make_shared<ShapeRectangle>();
    Recorder heard(*shape);
    shape->setIsVisible(true);
    // Repeating the value sends the event again. Visibility differs in this from the background
    // flag below, which is silent when unchanged.
    shape->setIsVisible(true);
    shape->setIsVisible(false);
    shape->setIsInBackground(true);  // unchanged: nothing
    shape->setIsInBackground(false);
    shape->setIsInBackground(true);
    shape->setTabIndex(3);
    shape->setEffects({0, 4});
    shape->setRotation(45);
    shape->setOpacity(0.5);
    shape->setZ(7);
    shape->setIsHorizontalFlip(true);
    // The first three come from visibility, the next two from the background flag and the last two
    // from the tab index and the effects. Rotation, opacity, z and the flip send nothing, so code
    // that writes them has to announce the change itself.
    EXPECT_EQ(heard.types,
        (std::vector<std::string>{ShapeEvent::SHAPE_VISIBLE, ShapeEvent::SHAPE_VISIBLE, ShapeEvent::SHAPE_INVISIBLE,
            ShapeBasic::MOVE_TO_FOREGROUND, ShapeBasic::MOVE_TO_BACKGROUND, ShapeEvent::SHAPE_UPDATED,
            ShapeEvent::SHAPE_UPDATED}));
    // Five entries for seven events, since the two background moves are not of class ShapeEvent.
    // The true one belongs to the tab index, and the effects that follow give false.
    EXPECT_EQ(heard.tabIndexUpdates, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(shape->rotateTransform()->angle(), 45);
    EXPECT_TRUE(shape->rotateTransform()->pivotAtCentre());

    shape->setMagnifierScale(1);
    // A scale of 1 is raised to 1.5, while 2 is kept as given.
    EXPECT_EQ(shape->magnifierScale(), 1.5);
    shape->setMagnifierScale(2);
    EXPECT_EQ(shape->magnifierScale(), 2);
}

// Locking and the edit permission are honoured by the canvas and the commands, not by the shape.
TEST(ShapeBasic, ALockedShapeStillTakesEveryEdit)
{
    auto shape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    // Without edit permission a shape reports itself as locked, though its own lock flag has not
    // been set.
    shape->setEditPermission(false);
    EXPECT_TRUE(shape->isLocked());
    shape->setEditPermission(true);
    shape->setIsLocked(true);
    EXPECT_TRUE(shape->isLocked());

    Recorder heard(*shape);
    shape->setTransformData(boxData(5, 5, 25, 45));
    // Sends nothing by itself: the two updates counted below come from the transform data and the
    // drag.
    shape->indent(3, 4);
    Point p(60, 60);
    shape->drag(p);
    EXPECT_EQ(shape->x(), 0);  // the drag spans from the press point (0, 0)
    EXPECT_EQ(shape->width(), 60);
    EXPECT_EQ(heard.types.size(), 2u);

    shape->setIsLocked(false);
    shape->setEditPermission(false);
    auto copy = std::dynamic_pointer_cast<ShapeRectangle>(shape->clone());
    ASSERT_TRUE(copy);
    // Permission and lock flag are copied separately, so the copy is locked through the missing
    // permission.
    EXPECT_FALSE(copy->editPermission());
    EXPECT_TRUE(copy->isLocked());
    copy->setEditPermission(true);
    EXPECT_FALSE(copy->isLocked());  // its own flag was copied as false
}

TEST(ShapeBasic, AttachingAnInteractionDecoratesAndForwardsOnlyWithADecorator)
{
    auto shape = std::make_shared<ShapeRectangle>();
    Recorder heard(*shape);
    auto decorating = std::make_shared<Interaction>(true);
    shape->setInteraction(decorating);
    // The interaction is tied to its shape by taking over the uid as its identifier.
    EXPECT_EQ(decorating->identifier(), shape->uid());
    EXPECT_EQ(decorating->decoratedShape, shape.get());
    EXPECT_TRUE(shape->shapeDecorator());
    // Attached a second time it must not reset or subscribe again, or the next event would be
    // heard twice.
    shape->setInteraction(decorating);  // the same one again: nothing
    decorating->announce(InteractionEvent::FEEDBACK_MODEL_UPDATED);
    EXPECT_EQ(heard.kinds, (std::vector<std::string>{"interactionReset", "feedbackModelUpdated"}));

    auto bare = std::make_shared<Interaction>(false);
    // Replacing the interaction removes the old decorator and still sends a reset, even though the
    // new one makes none.
    shape->setInteraction(bare);
    EXPECT_EQ(shape->interaction(), bare);
    EXPECT_FALSE(shape->shapeDecorator());
    // Without a decorator the shape does not follow the interaction, so this event goes no
    // further.
    bare->announce(InteractionEvent::PROPERTIES_CHANGED);
    decorating->announce(InteractionEvent::PROPERTIES_CHANGED);  // no longer followed
    EXPECT_EQ(heard.kinds, (std::vector<std::string>{"interactionReset", "feedbackModelUpdated", "interactionReset"}));

    // The player's interaction replaces the decorator; clearing it goes back to the editor's.
    shape->setInteraction(decorating);
    auto player = std::make_shared<PlayerInteraction>();
    shape->setPlayerInteraction(player);
    EXPECT_EQ(shape->shapeDecorator(), player->decorator);
    // Built once and sent twice: first while the player interaction is attached, then after it was
    // cleared, where it must not be forwarded.
    auto event = std::make_shared<InteractionEvent>(InteractionEvent::INTERACTION_UPDATED);
    event->kind = "interactionPlayerModeChange";
    player->dispatchEvent(event);
    shape->setPlayerInteraction(nullptr);
    EXPECT_TRUE(shape->shapeDecorator());
    EXPECT_NE(shape->shapeDecorator(), player->decorator);
    player->dispatchEvent(event);  // no longer followed
    // After the third reset, from attaching the decorating interaction again, come "none" for
    // setting the player interaction, its forwarded event, and "none" for clearing it. The last
    // dispatch adds nothing.
    EXPECT_EQ(heard.kinds, (std::vector<std::string>{"interactionReset", "feedbackModelUpdated", "interactionReset",
                               "interactionReset", "none", "interactionPlayerModeChange", "none"}));
}

TEST(ShapeBasic, ACopyTakesTheBaseStateAndPointsActionsAtItsOwnInteraction)
{
    auto shape = std::make_shared<ShapeRectangle>(10, 20, 30, 40);
    auto interaction = std::make_shared<Interaction>();
    shape->setInteraction(interaction);
    // Shapes are action targets as IShape, whose event source is the shape's one.
    std::shared_ptr<IShape> other = std::make_shared<ShapeRectangle>();
    // The second number is the action type; 1, 2 and 3 tell the actions apart after copying.
    auto atInteraction = std::make_shared<Action>(6, 1, interaction);
    auto atOther = std::make_shared<Action>(6, 2, other);
    auto uncloneable = std::make_shared<Action>(6, 3, other);
    // Placed in the middle of the list, so that leaving it out also shows that the remaining two
    // keep their order.
    uncloneable->cloneable = false;
    shape->setActions({atInteraction, uncloneable, atOther});
    shape->setIsVerticalFlip(true);
    shape->setIsVisible(false);
    shape->setOpacity(0.25);
    shape->setRotation(15);
    shape->setTransformOptions(6);
    shape->setIsInBackground(false);
    shape->setOrgWidth(200);
    shape->setOrgHeight(100);
    shape->setTabIndex(4);
    shape->setZ(9);
    shape->setComment(std::make_shared<applications::common::gui::controls::comments::data::CommentInfo>());
    shape->percentX = 0.5;

    auto copy = std::dynamic_pointer_cast<ShapeRectangle>(shape->clone());
    ASSERT_TRUE(copy);
    // Uid and name are the copy's own, as two shapes with one uid could not be told apart.
    EXPECT_NE(copy->uid(), shape->uid());
    EXPECT_NE(copy->shapeName(), shape->shapeName());
    EXPECT_TRUE(copy->isVerticalFlip());
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->opacity(), 0.25);
    EXPECT_EQ(copy->rotation(), 15);
    EXPECT_EQ(copy->transformOptions(), 6);
    EXPECT_FALSE(copy->isInBackground());
    // 200 / 100 = 2, worked out from the copied original size and not from the box of 30 by 40.
    EXPECT_EQ(copy->originalAspectRatio(), 2);
    // Not copied: tab index, stacking order, comment, percent place.
    EXPECT_EQ(copy->tabIndex(), 0);
    EXPECT_EQ(copy->Z(), 0);
    EXPECT_FALSE(copy->comment());
    // NaN means that no percent place is set; the source has 0.5.
    EXPECT_TRUE(std::isnan(copy->percentX));

    auto copiedInteraction = std::dynamic_pointer_cast<Interaction>(copy->interaction());
    ASSERT_TRUE(copiedInteraction);
    EXPECT_EQ(copiedInteraction->copiedFrom, interaction.get());
    // The copied interaction is named after the copy, not after the source shape.
    EXPECT_EQ(copiedInteraction->identifier(), copy->uid());
    ASSERT_EQ(copy->actions().size(), 2u);
    EXPECT_NE(copy->actions()[0], atInteraction);
    EXPECT_EQ(copy->actions()[0]->actionType(), 1);
    // An action aimed at the source's interaction has to be turned to the copy's, or running it
    // from the copy would act on the source.
    EXPECT_EQ(copy->actions()[0]->targetAs<Interaction>(), copiedInteraction);
    EXPECT_EQ(copy->actions()[1]->actionType(), 2);
    // A target other than the shape's interaction is kept, so both shapes' actions point at the
    // same one.
    EXPECT_EQ(copy->actions()[1]->targetAs<IShape>(), other);
    // The source keeps its own.
    EXPECT_EQ(shape->actions()[0]->targetAs<Interaction>(), interaction);

    // The qualified call reaches the base step that works on a given copy; with no copy to fill it
    // returns null.
    EXPECT_EQ(shape->ShapeBasic::clone(nullptr), nullptr);
}

TEST(ShapeBasic, TheToolIsMadeOnceAndFollowsShowTransformTool)
{
    auto shape = std::make_shared<ShapeRectangle>(0, 0, 100, 50);
    auto tool = shape->transformTool();
    EXPECT_TRUE(std::dynamic_pointer_cast<TransformTool::Types::RectangularTransformTool>(tool));
    // The second request returns the same tool, so whoever holds it keeps seeing the shape's
    // changes.
    EXPECT_EQ(tool, shape->transformTool());
    shape->setShowTransformTool(false);
    // The setting also reaches a tool that already exists, in both directions.
    EXPECT_FALSE(shape->transformTool()->showTransformTool());
    shape->setShowTransformTool(true);
    EXPECT_TRUE(shape->transformTool()->showTransformTool());
}

TEST(ShapeBasic, ThreeDimensionalTurnsApplyTheChangeOfAngleToTheView)
{
    using platform::display::geom::Matrix3D;
    using platform::display::geom::Vector3D;
    auto shape = std::make_shared<ShapeRectangle>(10, 20, 100, 50);
    auto view = std::make_shared<platform::display::Sprite>();
    shape->setViewTransform(view);
    // The view still has no turn, so the full 90 degrees are applied. The next call asks for 120
    // and adds the difference, 30.
    shape->setYRotation(90);
    shape->setYRotation(120);
    Matrix3D expected;
    // The pivot is the centre of the box: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    expected.appendRotation(90, Vector3D::yAxis(), {60, 45, 0});
    expected.appendRotation(30, Vector3D::yAxis(), {60, 45, 0});
    ASSERT_TRUE(view->matrix3D());
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(view->matrix3D()->rawData()[i], expected.rawData()[i], 1e-9) << i;

    // A flat matrix takes away the view's 3D matrix and sets the angle back to 0. Both have to go
    // together, as the next turn is worked out from the stored angle.
    shape->setMatrix(platform::display::geom::Matrix());
    EXPECT_FALSE(view->matrix3D());
    EXPECT_EQ(shape->yRotation(), 0);
    // Counted from 0 again, so the view gets one turn of 30 degrees; with the old 120 kept it
    // would have been turned by -90.
    shape->setYRotation(30);
    Matrix3D once;
    once.appendRotation(30, Vector3D::yAxis(), {60, 45, 0});
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(view->matrix3D()->rawData()[i], once.rawData()[i], 1e-9) << i;

    // Without a view only the angles change.
    auto alone = std::make_shared<ShapeRectangle>();
    // No view was given, so the setter must store the angle without touching a matrix.
    alone->setXRotation(45);
    EXPECT_EQ(alone->xRotation(), 45);
}
