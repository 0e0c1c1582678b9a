/*
 * Checks the commands that change existing shapes: effects, strokes, transforms, flow text and
 * locks. Shapes are mostly put on the canvas outside the history, so that undo reaches the command
 * under test and not the shape's creation. Tracker and log target record what the commands report,
 * while the written document and the shape's own values show what they changed. The event tracker,
 * the logger and the signed-in user are process-wide, so they are put back after use.
 */
#include "riaFramework/commands/ChangeEffectsCommand.h"
#include "riaFramework/commands/ChangeStrokeCommand.h"
#include "riaFramework/commands/ChangeTLFContentCommand.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "riaFramework/commands/TransformCommand.h"
#include "riaFramework/commands/UnlockAllCommand.h"

#include "CommandsFixture.h"

#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentPermissions.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <algorithm>

namespace {

using namespace riaFramework::commands;
using foundation::applications::cms::logging::EventTrackerFactory;
using platform::vector::SolidStroke;
using riaFramework::data::ShapeRectangle;

class Tracker : public foundation::applications::cms::logging::IEventTracker {
public:
    void track(const std::string& category, const std::string& eventType, const platform::core::Variant& details) override
    {
        // Other categories are dropped so that they cannot upset the event counts. Category
        // "Core", event "Transform" and a details type of "position" are kept as "Core/Transform
        // position".
        if (category == "Core")
            events.push_back(category + "/" + eventType + " " + details.get("type").toString());
    }
    std::vector<std::string> events;
};

class LogLines : public platform::logging::ILogTarget {
public:
    // Keeps the formatted text, the form in which a message would reach a log.
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
    std::vector<std::string> lines;
};

class PropertyCommandsTest : public test::CommandsFixture {
protected:
    // The tracker member is already built here, since member initializers run before the
    // constructor's body.
    PropertyCommandsTest() { EventTrackerFactory::setInstance(tracker); }
    ~PropertyCommandsTest() override
    {
        // Tracker and application context outlive a single test, so both are cleared to keep them
        // from the next one. The base class then tears down the factory.
        EventTrackerFactory::setInstance(nullptr);
        services::rpc::RPCConnection::getInstance().setApplicationContext(nullptr);
    }

    // A rectangle put on the canvas outside the history.
    ViewPtr rectangle(double x = 10, double y = 10)
    {
        auto command = std::make_shared<CreateRectangleCommand>(x, y, 50, 40);
        commands().invokeCommand(command, true, true, false, false);
        return command->shapeView();
    }
    static std::shared_ptr<ShapeRectangle> shapeOf(const ViewPtr& view)
    {
        // Gives null for any shape that is not a rectangle, and the helpers below use the result
        // unchecked, so they suit rectangles alone.
        return std::dynamic_pointer_cast<ShapeRectangle>(view->shape());
    }
    static std::shared_ptr<SolidStroke> strokeOf(const ViewPtr& view)
    {
        // Null both when the shape has no stroke and when its stroke is not a solid one.
        return std::dynamic_pointer_cast<SolidStroke>(shapeOf(view)->stroke());
    }
    static std::size_t dashes(const ViewPtr& view)
    {
        const auto& decorators = shapeOf(view)->decorators();
        // Decorators of other kinds are not counted, so the result is the number of dash patterns
        // on the shape.
        return static_cast<std::size_t>(std::count_if(decorators.begin(), decorators.end(),
            [](const auto& d) { return std::dynamic_pointer_cast<platform::vector::DashDecorator>(d) != nullptr; }));
    }
    void signIn(double userId, bool commentator)
    {
        // A new context for each call, so a comment permission granted by an earlier call does not
        // carry over.
        auto context = std::make_shared<services::rpc::models::FlexApplicationContext>(
            platform::core::Variant::object({{"userId", userId}}));
        if (commentator)
            context->setUserPermission(services::rpc::enums::ContentPermissions::COMMENT);
        services::rpc::RPCConnection::getInstance().setApplicationContext(context);
    }

    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>();
};

TEST_F(PropertyCommandsTest, DropShadowOnAGroupReachesEveryMemberAndUndoRestoresEach)
{
    // The outer group holds a and the inner group, which holds b and c, so the command has to go
    // down two levels.
    auto inner = std::make_shared<riaFramework::data::ShapeGroup>();
    auto a = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto b = std::make_shared<ShapeRectangle>(20, 0, 10, 10);
    auto c = std::make_shared<ShapeRectangle>(40, 0, 10, 10);
    // Starts with another effect than its neighbours, so undo passes only if each member's own
    // former value was saved.
    b->setEffects({4});
    inner->setGroupedShapes({b, c});
    auto outer = std::make_shared<riaFramework::data::ShapeGroup>();
    outer->setGroupedShapes({a, inner});
    const auto groupView = placeGroup(outer);
    ASSERT_TRUE(groupView);

    auto command = std::make_shared<ChangeEffectsCommand>(CommandBaseVisual::Views{groupView}, "2");
    // The helper's own ASSERTs merely return from the helper; this wrapper ends the test as well.
    // The helper finishes with a redo, so the checks that follow see the command applied.
    ASSERT_NO_FATAL_FAILURE(expectUndoRestoresDocument(command));
    for (const auto& member : {a, b, c})
        EXPECT_EQ(member->effects(), std::vector<int32_t>{2});
    // The group is a mere path to its members: its own effects stay as they were.
    EXPECT_EQ(outer->effects(), std::vector<int32_t>{0});
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(a->effects(), std::vector<int32_t>{0});
    EXPECT_EQ(b->effects(), std::vector<int32_t>{4});
}

TEST_F(PropertyCommandsTest, BorderOnADashedStrokeAndBack)
{
    const auto view = rectangle();
    // Colour, alpha and weight all differ from the new border's 0, 1 and 1, so a value that was
    // not changed or not restored shows up.
    auto red = std::make_shared<SolidStroke>(0xFF0000, 0.5, 4);
    shapeOf(view)->setStroke(red);
    shapeOf(view)->setPatternType(3);
    // The dash is made from the same stroke and the same pattern number that the shape was just
    // given.
    shapeOf(view)->setDecorators({riaFramework::utils::FormattingUtils::createStrokePattern(red, 3)});

    // No pattern is passed, so pattern 3 has to survive the new stroke, with its one dash renewed
    // or kept but not doubled.
    auto border = std::make_shared<ChangeStrokeCommand>(CommandBaseVisual::Views{view}, 0, 1, 1);
    ASSERT_NO_FATAL_FAILURE(expectUndoRestoresDocument(border));
    ASSERT_TRUE(strokeOf(view));
    EXPECT_EQ(strokeOf(view)->color(), 0x000000u);
    EXPECT_EQ(strokeOf(view)->alpha(), 1);
    EXPECT_EQ(strokeOf(view)->weight(), 1);
    EXPECT_EQ(shapeOf(view)->patternType(), 3);
    EXPECT_EQ(dashes(view), 1u);

    // Takes back the redo that ended the helper.
    ASSERT_TRUE(commands().undo());
    ASSERT_TRUE(strokeOf(view));
    EXPECT_EQ(strokeOf(view)->color(), 0xFF0000u);
    EXPECT_EQ(strokeOf(view)->alpha(), 0.5);
    EXPECT_EQ(strokeOf(view)->weight(), 4);
    EXPECT_EQ(shapeOf(view)->patternType(), 3);
    EXPECT_EQ(dashes(view), 1u);
}

TEST_F(PropertyCommandsTest, PatternOneIsSolidAnyOtherPutsOneDash)
{
    const auto view = rectangle();
    // NaN fills the places of colour, alpha and weight, so the pattern is the one value this
    // command brings.
    commands().invokeCommand(std::make_shared<ChangeStrokeCommand>(
        CommandBaseVisual::Views{view}, ChangeStrokeCommand::NaN, ChangeStrokeCommand::NaN, ChangeStrokeCommand::NaN, 4));
    EXPECT_EQ(dashes(view), 1u);
    commands().invokeCommand(std::make_shared<ChangeStrokeCommand>(
        CommandBaseVisual::Views{view}, ChangeStrokeCommand::NaN, ChangeStrokeCommand::NaN, ChangeStrokeCommand::NaN, 2));
    // Going from pattern 4 to pattern 2 replaces the dash; adding to it would give two.
    EXPECT_EQ(dashes(view), 1u);
    commands().invokeCommand(std::make_shared<ChangeStrokeCommand>(
        CommandBaseVisual::Views{view}, ChangeStrokeCommand::NaN, ChangeStrokeCommand::NaN, ChangeStrokeCommand::NaN, 1));
    // Pattern 1 takes the dash away without putting another in its place.
    EXPECT_EQ(dashes(view), 0u);
    EXPECT_EQ(shapeOf(view)->patternType(), 1);
}

// Undo used to leave the new stroke on a shape that had none.
TEST_F(PropertyCommandsTest, UndoOfAStrokeOnAShapeWithoutOneRestoresNoStroke)
{
    const auto view = rectangle();
    // Takes away the stroke that the rectangle may have been made with, so null is the state undo
    // has to return to.
    shapeOf(view)->setStroke(nullptr);
    auto border = std::make_shared<ChangeStrokeCommand>(CommandBaseVisual::Views{view}, 0, 1, 1);
    ASSERT_NO_FATAL_FAILURE(expectUndoRestoresDocument(border));
    // The helper left the command applied, so the new stroke is there before the undo below
    // removes it.
    EXPECT_TRUE(strokeOf(view));
    ASSERT_TRUE(commands().undo());
    EXPECT_FALSE(shapeOf(view)->stroke());
    ASSERT_TRUE(commands().redo());
    EXPECT_TRUE(strokeOf(view));
}

TEST_F(PropertyCommandsTest, TransformAppliesOnlyOnRedoAndReportsTheFirstDifference)
{
    const auto view = rectangle(10, 10);
    const auto shape = shapeOf(view);
    const std::string before = document();
    // Cloned, so that moving the shape on the next line cannot alter the saved state.
    const auto old = shape->transformData()->clone();
    shape->setX(110);  // what the tool did during the gesture
    const auto moved = shape->transformData()->clone();
    const std::string after = document();

    // The new state is passed before the old one: x 110 first, then x 10.
    auto command = std::make_shared<TransformCommand>(
        TransformCommand::Transformables{shape}, TransformCommand::TransformDatas{moved},
        TransformCommand::TransformDatas{old});
    commands().invokeCommand(command);
    // The shape already stands at its new place, so the first execution neither changes the
    // document nor reports an event.
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_EQ(document(), after);
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(shape->x(), 10);
    EXPECT_EQ(document(), before);
    // Emptied after the undo, so that the single event counted below can come from the redo alone.
    tracker->events.clear();
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(shape->x(), 110);
    EXPECT_EQ(document(), after);
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_NE(tracker->events[0].find("Core/Transform"), std::string::npos);
    // The two states differ in x, 10 against 110, which is reported as a change of position.
    EXPECT_NE(tracker->events[0].find("position"), std::string::npos);
}

// The command manager's debug line used to carry the user's markup.
TEST_F(PropertyCommandsTest, ContentCommandLogsItsLengthNeverTheText)
{
    using foundation::utils::logging::CustomLogger;
    // Drops the current logger, so that the level and target set next belong to a fresh one.
    CustomLogger::setInstance(nullptr);
    CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
    auto lines = std::make_shared<LogLines>();
    CustomLogger::getInstance().addTarget(lines);

    auto box = std::make_shared<riaFramework::data::ShapeTLFBox>(0, 0, 200, 80);
    const std::string markup = "<TextFlow><p><span>my secret diary</span></p></TextFlow>";
    // The former text is read from the box itself; the word to look for in the log occurs in the
    // new markup.
    auto command = std::make_shared<ChangeTLFContentCommand>(box, box->htmlText(), markup);
    commands().invokeCommand(command);
    // Done before the checks, because a failing ASSERT would leave the test at once and the
    // recording logger would stay in place.
    CustomLogger::setInstance(nullptr);

    const auto executing = std::find_if(lines->lines.begin(), lines->lines.end(),
        [](const std::string& line) { return line.find("Executing command ") != std::string::npos; });
    ASSERT_NE(executing, lines->lines.end());
    EXPECT_NE(executing->find("ChangeTLFContentCommand"), std::string::npos) << *executing;
    // The markup is 56 characters long, so the line has to contain "56".
    EXPECT_NE(executing->find(std::to_string(markup.size())), std::string::npos) << *executing;
    // Goes through all the recorded lines, since the text could also slip out in a message other
    // than the executing one.
    for (const auto& line : lines->lines)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // The box was never put on a canvas, yet the command is bound to the canvas of the current
    // slide.
    EXPECT_EQ(command->canvas(), slide->view());
}

TEST_F(PropertyCommandsTest, UnlockAllFollowsTheCommentRules)
{
    const auto plain = rectangle();
    const auto mine = rectangle();
    const auto theirs = rectangle();
    const auto comment = [](double author) {
        auto info = std::make_shared<applications::common::gui::controls::comments::data::CommentInfo>();
        info->setAuthorId(author);
        return info;
    };
    shapeOf(mine)->setComment(comment(7));
    shapeOf(theirs)->setComment(comment(8));
    // The canvas's first graphics view goes in beside the three rectangles, though the helpers
    // below neither lock nor check it.
    const CommandBaseVisual::Views all{canvas().graphicsViews().front(), plain, mine, theirs};
    // Sets the lock both on the shape and on the canvas. It has to be repeated before each run, as
    // the run before may have unlocked something.
    const auto lockAll = [&] {
        for (const auto& view : {plain, mine, theirs}) {
            view->shape()->setIsLocked(true);
            canvas().lockShape(view);
        }
    };
    // Reads the shapes' own flags and lists the views in a fixed order, so results can be compared
    // as plain lists.
    const auto unlocked = [&] {
        std::vector<ViewPtr> out;
        for (const auto& view : {plain, mine, theirs})
            if (!view->shape()->isLocked())
                out.push_back(view);
        return out;
    };
    const auto run = [&] {
        lockAll();
        auto command = std::make_shared<UnlockAllCommand>(all);
        // Kept out of the history, so the three runs leave no entries for the undo at the end to
        // meet.
        commands().invokeCommand(command, true, true, false, false);
        return unlocked();
    };

    // No signed-in user: nothing is unlocked (it used to count as a commentator with id -1).
    EXPECT_TRUE(run().empty());
    signIn(7, false);
    // User 7 may not comment, so the rectangle without a comment is unlocked and both commented
    // ones stay locked.
    EXPECT_EQ(run(), (std::vector<ViewPtr>{plain}));
    signIn(7, true);
    // With the comment permission the rule turns round: user 7 unlocks the shape with their own
    // comment, while the plain one and the one by author 8 stay locked.
    EXPECT_EQ(run(), (std::vector<ViewPtr>{mine}));

    lockAll();
    auto command = std::make_shared<UnlockAllCommand>(all);
    // This time the command enters the history. User 7 is still signed in as a commentator, so one
    // shape is unlocked, and undo has to lock it again.
    commands().invokeCommand(command);
    EXPECT_EQ(command->orderedShapes().size(), 1u);
    ASSERT_TRUE(commands().undo());
    EXPECT_TRUE(unlocked().empty());
}

}  // namespace
