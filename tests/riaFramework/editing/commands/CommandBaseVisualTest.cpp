/*
 * Checks which layer a shape creation command picks for its view, and that undo and redo stay on
 * the canvas that was current when the command was invoked. The tests create layers first and
 * invoke afterwards, because the command reads the canvas's layers at invocation. They then
 * compare the layer name the command reports with the layer that really holds the view, two things
 * that differ on theme slides.
 */
#include "riaFramework/commands/CreateShapeCommands.h"

#include "CommandsFixture.h"

#include "riaFramework/data/IShape.h"

#include <algorithm>

namespace {

using namespace riaFramework::commands;
using riaFramework::enums::SlideLayerTypes;

class CommandBaseVisualTest : public test::CommandsFixture {
protected:
    bool inLayer(const std::string& layer, const ViewPtr& view) const
    {
        // Views are compared by identity. A missing layer counts as not holding the view, so a
        // false result alone does not prove that the layer exists.
        const auto views = canvas().layerShapes(layer);
        return views && std::find(views->begin(), views->end(), view) != views->end();
    }
};

// A rectangle made for the foreground.
class CreateForegroundRectangle : public CreateRectangleCommand {
public:
    using CreateRectangleCommand::CreateRectangleCommand;
    bool initialize() override
    {
        // The base class makes the shape here, so it has to run before the flag can be set.
        CreateRectangleCommand::initialize();
        shape()->setIsInBackground(false);
        return true;
    }
};

TEST_F(CommandBaseVisualTest, ContentLayerIsChosenWhereverItStands)
{
    // The content layer stands in the middle on purpose: a rule that took the last layer would
    // pick the foreground.
    for (const auto* name : {&SlideLayerTypes::BACKGROUND, &SlideLayerTypes::CONTENT, &SlideLayerTypes::FOREGROUND})
        canvas().createLayer(*name);
    auto command = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    commands().invokeCommand(command);
    EXPECT_EQ(command->slideLayer(), SlideLayerTypes::CONTENT);
    EXPECT_TRUE(inLayer(SlideLayerTypes::CONTENT, command->shapeView()));
    ASSERT_TRUE(commands().undo());
    EXPECT_FALSE(inLayer(SlideLayerTypes::CONTENT, command->shapeView()));
    EXPECT_FALSE(onCanvas(command->shapeView()));
}

TEST_F(CommandBaseVisualTest, TimelineLayersTakeViewsInTheLastCurrentLayer)
{
    // Neither name is one of the fixed slide layers, so the last of the two, clip2, is expected.
    canvas().createLayer("clip1");
    canvas().createLayer("clip2");
    auto command = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    commands().invokeCommand(command);
    EXPECT_EQ(command->slideLayer(), "clip2");
    EXPECT_TRUE(inLayer("clip2", command->shapeView()));
    EXPECT_FALSE(inLayer("clip1", command->shapeView()));

    // The copy of the layers taken at invocation stays as it was.
    canvas().createLayer("clip3");
    // The unnamed layer comes first though the test never created it, and clip3 is absent because
    // it was added after invocation.
    EXPECT_EQ(command->currentLayers(), (std::vector<std::string>{"", "clip1", "clip2"}));
}

TEST_F(CommandBaseVisualTest, WithoutNamedLayersViewsGoStraightOnTopOfTheCanvas)
{
    auto first = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    auto second = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    commands().invokeCommand(first);
    commands().invokeCommand(second);
    EXPECT_EQ(first->slideLayer(), "");
    // With no named layer the command reports an empty name and index -1, and the later view ends
    // up above the earlier one.
    EXPECT_EQ(first->index(), -1);
    EXPECT_GT(canvas().indexOf(second->shapeView()), canvas().indexOf(first->shapeView()));
}

TEST_F(CommandBaseVisualTest, ThemeSlidesFileShapesByTheirBackgroundFlag)
{
    slide->setIsTheme(true);
    canvas().createLayer(SlideLayerTypes::BACKGROUND);
    canvas().createLayer(SlideLayerTypes::FOREGROUND);
    auto background = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    auto foreground = std::make_shared<CreateForegroundRectangle>(0, 0, 10, 10);
    commands().invokeCommand(background);
    commands().invokeCommand(foreground);
    // The command reports the theme layer, yet the view itself is filed in the background or
    // foreground layer by the shape's flag.
    EXPECT_EQ(background->slideLayer(), SlideLayerTypes::THEME);
    EXPECT_TRUE(inLayer(SlideLayerTypes::BACKGROUND, background->shapeView()));
    EXPECT_TRUE(inLayer(SlideLayerTypes::FOREGROUND, foreground->shapeView()));
    EXPECT_FALSE(inLayer(SlideLayerTypes::FOREGROUND, background->shapeView()));
    // The foreground rectangle was invoked last, so it is the first to be undone.
    ASSERT_TRUE(commands().undo());
    ASSERT_TRUE(commands().undo());
    EXPECT_FALSE(inLayer(SlideLayerTypes::BACKGROUND, background->shapeView()));
    EXPECT_FALSE(inLayer(SlideLayerTypes::FOREGROUND, foreground->shapeView()));
}

TEST_F(CommandBaseVisualTest, UndoAndRedoWorkOnTheCanvasOfInvocation)
{
    auto command = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    commands().invokeCommand(command);
    const auto other = newSlide();
    // Another slide is current during undo and redo, so a command that looked up the current
    // canvas again would act on the wrong one.
    factory->slideManager()->setCurrentSlide(other);
    ASSERT_TRUE(commands().undo());
    EXPECT_FALSE(onCanvas(command->shapeView()));
    ASSERT_TRUE(commands().redo());
    EXPECT_TRUE(onCanvas(command->shapeView()));
    EXPECT_FALSE(onCanvas(command->shapeView(), other));
    EXPECT_EQ(command->canvas(), slide->view());
}

TEST_F(CommandBaseVisualTest, WithoutACurrentSlideACommandStaysUnbound)
{
    // The fixture still holds the slide, so its canvas can be searched after the slide manager has
    // been emptied.
    factory->slideManager()->clear();
    auto command = std::make_shared<CreateRectangleCommand>(0, 0, 10, 10);
    commands().invokeCommand(command);
    EXPECT_FALSE(command->canvas());
    EXPECT_FALSE(onCanvas(command->shapeView()));
    // An unbound command still enters the history, so there is something to undo.
    EXPECT_TRUE(commands().undo());
}

}  // namespace
