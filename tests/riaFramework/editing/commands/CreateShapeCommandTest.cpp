/*
 * Checks the commands that create shapes: what each makes from its arguments, and that placing,
 * undoing and redoing gives back the same view and the same written document. A command makes its
 * shape in initialize, which some tests call directly, while the others invoke it through the
 * command manager to reach the canvas and the history. Types that a command does not know leave it
 * without a view, but it still takes its place in the history.
 */
#include "riaFramework/commands/CreateShapeCommands.h"

#include "CommandsFixture.h"

#include "platform/display/Sprite.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/ITextContainer.h"

#include <functional>

namespace {

using namespace riaFramework::commands;
using riaFramework::enums::SlideLayerTypes;

class CreateShapeCommandTest : public test::CommandsFixture {};

// Pairs a label for failure messages with a function that makes the command.
struct Kind {
    std::string name;
    // Called in the loop rather than when the table is built, so each command is made after the
    // document before it has been written.
    std::function<std::shared_ptr<CreateShapeCommand>()> make;
};

// Every kind whose view the factory builds: placed by execute, taken off by undo, the same view back on redo,
// the written document the same before and after the round trip.
TEST_F(CreateShapeCommandTest, EveryKindUndoesToTheSameDocumentAndRedoesTheSameView)
{
    // The four numbers mean x, y, width and height, except for the line, which runs from (10, 20)
    // to (110, 70). Pictures and videos are given a name and a size but no position.
    const std::vector<Kind> kinds{
        {"rectangle", [] { return std::make_shared<CreateRectangleCommand>(100, 50, 80, 40); }},
        {"ellipse", [] { return std::make_shared<CreateEllipseCommand>(10, 10, 60, 30); }},
        {"line", [] { return std::make_shared<CreateLineCommand>(10, 20, 110, 70); }},
        {"flow-text box", [] { return std::make_shared<CreateTLFEditorShapeCommand>("tlfbox", 20, 20, 200, 80); }},
        {"flow speech bubble",
            [] { return std::make_shared<CreateTLFEditorShapeCommand>("speakBubble", 20, 20, 200, 80); }},
        {"flow thought bubble",
            [] { return std::make_shared<CreateTLFEditorShapeCommand>("thoughtBubble", 20, 20, 200, 80); }},
        {"flow scream bubble",
            [] { return std::make_shared<CreateTLFEditorShapeCommand>("screamBubble", 20, 20, 200, 80); }},
        {"picture", [] { return std::make_shared<CreateImageCommand>("photo.png", 320, 240); }},
        {"clip-art", [] { return std::make_shared<CreateCharacterCommand>("hero.swf", 100, 200, "happy"); }},
        {"video", [] { return std::make_shared<CreateVideoCommand>("clip.mp4", 320, 180); }},
    };
    // The kinds share one slide and one history. Each round ends with a redo, so its shape stays,
    // and the tenth round starts from a document that already holds nine shapes.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string before = document();
        auto command = kind.make();
        commands().invokeCommand(command);
        // Stops at a kind that made no view, since the checks below all depend on it.
        ASSERT_TRUE(command->shapeView());
        EXPECT_TRUE(onCanvas(command->shapeView()));
        const std::string after = document();
        EXPECT_NE(after, before);
        ASSERT_TRUE(commands().undo());
        EXPECT_FALSE(onCanvas(command->shapeView()));
        EXPECT_EQ(document(), before);
        // Kept from before the redo, to show that redo puts back this very object instead of
        // building a new view.
        const auto view = command->shapeView();
        ASSERT_TRUE(commands().redo());
        EXPECT_EQ(command->shapeView(), view);
        EXPECT_TRUE(onCanvas(view));
        EXPECT_EQ(document(), after);
    }
}

TEST_F(CreateShapeCommandTest, GeometryTakesPositionAndSizeButALineTakesItsEndPoint)
{
    // A size of 1 by 1 comes through unchanged, so no minimum size is applied to a tiny rectangle.
    auto rectangle = std::make_shared<CreateRectangleCommand>(100, 50, 1, 1);
    commands().invokeCommand(rectangle);
    const auto box = std::dynamic_pointer_cast<riaFramework::data::ShapeRectangle>(rectangle->shape());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->y(), 50);
    EXPECT_EQ(box->width(), 1);
    EXPECT_EQ(box->height(), 1);

    // Start and end are the same point, and the line of no length is kept. Were the last two
    // numbers read as a size, the end would be (20, 40) instead of (10, 20).
    auto line = std::make_shared<CreateLineCommand>(10, 20, 10, 20);
    commands().invokeCommand(line);
    const auto segment = std::dynamic_pointer_cast<riaFramework::data::ShapeLine>(line->shape());
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->x(), 10);
    EXPECT_EQ(segment->y(), 20);
    EXPECT_EQ(segment->x1(), 10);
    EXPECT_EQ(segment->y1(), 20);
}

TEST_F(CreateShapeCommandTest, RedoBringsBackTheShapeWithItsLaterChanges)
{
    auto command = std::make_shared<CreateRectangleCommand>(0, 0, 50, 50);
    commands().invokeCommand(command);
    auto box = std::dynamic_pointer_cast<riaFramework::data::ShapeRectangle>(command->shape());
    // Set directly on the shape, outside the history, so the undo below takes back the creation
    // and not this move.
    box->setX(300);
    ASSERT_TRUE(commands().undo());
    ASSERT_TRUE(commands().redo());
    // Redo returns the same shape object, so x is still 300 and not the 0 given to the command.
    EXPECT_EQ(command->shape(), box);
    EXPECT_EQ(box->x(), 300);
}

TEST_F(CreateShapeCommandTest, TextKindsCarryTheirDefaultCaptionMarkup)
{
    auto classic = std::make_shared<CreateTextShapeCommand>("speakBubble", 0, 0, 200, 100);
    auto button = std::make_shared<CreateButtonCommand>(0, 0, 100, 30);
    auto flowBubble = std::make_shared<CreateTLFEditorShapeCommand>("speakBubble", 0, 0, 200, 100);
    auto flowBox = std::make_shared<CreateTLFEditorShapeCommand>("tlfbox", 0, 0, 200, 100);
    // Calling initialize alone is enough to make the shapes; the command manager is not involved,
    // so nothing enters the history.
    for (const auto& command : std::vector<std::shared_ptr<CreateShapeCommand>>{classic, button, flowBubble, flowBox})
        command->initialize();
    // Gives a readable marker for a missing shape or one without text, so a failed check shows the
    // cause instead of crashing.
    const auto text = [](const std::shared_ptr<CreateShapeCommand>& command) {
        const auto container = std::dynamic_pointer_cast<riaFramework::data::ITextContainer>(command->shape());
        return container ? container->htmlText() : std::string("(no text shape)");
    };
    ASSERT_TRUE(std::dynamic_pointer_cast<riaFramework::data::bubbles::ShapeSpeakBubble>(classic->shape()));
    // Searching backwards from position 0 can match at the very start or not at all, so a result
    // of 0 means that the text begins with this markup.
    EXPECT_EQ(text(classic).rfind("<P ALIGN=\"left\"><FONT FACE=", 0), 0u) << text(classic);
    EXPECT_EQ(text(button).rfind("<P ALIGN=\"center\"><FONT FACE=", 0), 0u) << text(button);
    ASSERT_TRUE(std::dynamic_pointer_cast<riaFramework::data::bubbles::tlf::ShapeSpeakBubbleTLF>(flowBubble->shape()));
    // Flow text carries its alignment as an attribute, looked for anywhere in the markup: centred
    // in a bubble, left in a box.
    EXPECT_NE(text(flowBubble).find("textAlign=\"center\""), std::string::npos) << text(flowBubble);
    EXPECT_NE(text(flowBox).find("textAlign=\"left\""), std::string::npos) << text(flowBox);
}

TEST_F(CreateShapeCommandTest, ATypeOutsideTheTableMakesNothing)
{
    const std::string before = document();
    // The flow command accepts "tlfbox", as the tests above show, but the classic text command
    // does not: the two keep separate sets of types.
    auto classic = std::make_shared<CreateTextShapeCommand>("tlfbox", 0, 0, 10, 10);
    auto flow = std::make_shared<CreateTLFEditorShapeCommand>("textbox", 0, 0, 10, 10);
    commands().invokeCommand(classic);
    commands().invokeCommand(flow);
    EXPECT_FALSE(classic->shapeView());
    EXPECT_FALSE(flow->shapeView());
    EXPECT_EQ(document(), before);
    // A command that made nothing still entered the history, so undo reports success.
    EXPECT_TRUE(commands().undo());
}

TEST_F(CreateShapeCommandTest, PictureTakesSizeNameTransformOptionsAndLoadedContent)
{
    // Set on the factory before the command is invoked, because the new picture takes its
    // transform options from there.
    factory->setTransformOptions(247);
    auto command = std::make_shared<CreateImageCommand>("photo.png", 320, 240);
    auto loaded = std::make_shared<platform::display::Sprite>();
    // Has to be handed over before the invocation, which is when the picture is made; the check
    // below expects this same object.
    command->setTempContent(loaded);
    commands().invokeCommand(command);
    const auto picture = std::dynamic_pointer_cast<riaFramework::data::ShapeImage>(command->shape());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 320);
    EXPECT_EQ(picture->height(), 240);
    // The original size starts out equal to the given size, so the picture begins unscaled.
    EXPECT_EQ(picture->orgWidth(), 320);
    EXPECT_EQ(picture->orgHeight(), 240);
    EXPECT_EQ(picture->logicalName(), "photo.png");
    EXPECT_EQ(picture->transformOptions(), 247);
    EXPECT_EQ(picture->tempContent(), loaded);
}

TEST_F(CreateShapeCommandTest, ShapeCanvasEmbedsASlideOfItsType)
{
    auto plain = std::make_shared<CreateShapeCanvasCommand>(0, 0, 400, 300, "");
    // An empty type falls back to the presentation slide, already in the constructor, as this
    // command is never invoked.
    EXPECT_EQ(plain->slideType(), "PresentationSlide");
    auto results = std::make_shared<CreateShapeCanvasCommand>(10, 20, 400, 300, "ResultPage");
    commands().invokeCommand(results);
    const auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeCanvas>(results->shape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->x(), 10);
    EXPECT_EQ(shape->width(), 400);
    ASSERT_TRUE(shape->slideData());
    // The shape holds a slide of its own, with its own canvas, and not the slide it was placed on.
    EXPECT_NE(shape->slideData(), slide);
    ASSERT_TRUE(shape->slideData()->view());
    EXPECT_EQ(shape->slideData()->view()->aspectRatio(), "normal");
}

}  // namespace
