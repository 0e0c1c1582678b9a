/*
 * Draws shapes, freehand strokes, polylines and text boxes through simulated input and checks the
 * creation command each one leaves. A test sets a mode on the drawing manager, sends a gesture and
 * reads the result from the last command in the history. Strokes and polylines that end near their
 * start raise an alert, which needs the enclosing controller and the alert setup done beforehand.
 * The last test types on new text boxes of both kinds and steps the clock by frames, because typed
 * text shows only then.
 */
#include "EditorFixture.h"

#include "riaFramework/commands/CreateShapeCommand.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "platform/text/flow/TextFlow.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/core/Text.h"
#include "riaFramework/richText/RichTextView.h"
#include "riaFramework/views/shapes/ShapeViewText.h"

#include <cctype>

namespace {

using namespace editor_test;
using riaFramework::enums::DrawingModes;
using Point = EditorController::Point;

// A host's controller whose freehand and polyline shapes may be closed.
class EnclosingController : public EditorController {
public:
    EnclosingController(std::shared_ptr<ArtCanvas> canvas, std::shared_ptr<FrameworkFactory> factory)
        : EditorController(std::move(canvas), std::move(factory))
    {
        m_supportsEnclosedShapes = true;
    }
};

class EditorDrawingTest : public EditorControllerTest {
protected:
    riaFramework::managers::DrawingManager& drawing() const
    {
        return *std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(factory->drawingManager());
    }
    // Null when the history has no last command or when that command created no shape; lastPoints
    // turns this into an empty list.
    std::shared_ptr<riaFramework::commands::CreateShapeCommand> lastCreation() const
    {
        return std::dynamic_pointer_cast<riaFramework::commands::CreateShapeCommand>(
            factory->commandManager()->getLastCommand());
    }
    // The points of the freehand or polyline shape made last, in canvas coordinates.
    std::vector<Point> lastPoints() const
    {
        auto creation = lastCreation();
        auto* shape = creation ? dynamic_cast<riaFramework::data::ShapeFreehand*>(creation->shape().get()) : nullptr;
        return shape ? shape->points() : std::vector<Point>{};
    }
    void useEnclosingController()
    {
        // The old controller lets go of the canvas before the new one is made on it, so that two
        // controllers do not both react to the same input.
        controller->setCanvas(nullptr);
        controller = Controller::create<EnclosingController>(canvas, factory);
    }
    void answer(bool ok)
    {
        // Deferred work runs before the button's place is read, and the click goes to its centre
        // in global coordinates. The assertion below leaves only this helper, not the calling
        // test.
        clock.runDeferred();
        auto& alert = riaFramework::utils::DeleteAlert::instance();
        ASSERT_NE(alert.form(), nullptr);
        const auto& button = ok ? *alert.form()->okButton() : *alert.form()->cancelButton();
        auto p = button.localToGlobal({button.width() / 2, button.height() / 2});
        input.click(p.x, p.y);
    }
    void prepareAlerts()
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
        platform::ui::PopUpManager::instance().setApplicationRoot(canvas);
    }
};

TEST_F(EditorDrawingTest, ADragInAShapeModeDrawsOneSelectedShapeAndATinyOneLeavesNothing)
{
    struct Case {
        std::string mode;
        Point to;
        bool kept;
    };
    // A rectangle of 140 by 80 is kept while one of 20 by 10 is dropped, and a line of 4 px is
    // dropped as well.
    for (const Case& c : {Case{DrawingModes::RECTANGLE, {240, 180}, true}, Case{DrawingModes::ELLIPSE, {300, 260}, true},
             Case{DrawingModes::LINE, {104, 100}, false}, Case{DrawingModes::LINE, {300, 200}, true},
             Case{DrawingModes::RECTANGLE, {120, 110}, false}}) {
        SCOPED_TRACE(c.mode);
        const auto before = factory->commandManager()->getLastCommand();
        const auto views = canvas->shapeViewList().size();
        drawing().setCurrentDrawingMode(c.mode);
        input.drag(100, 100, c.to.x, c.to.y, 5);
        // The last command is compared by pointer: a drag that is too small must leave the history
        // as it was, not add a command that is then undone.
        EXPECT_EQ(factory->commandManager()->getLastCommand() != before, c.kept);
        EXPECT_EQ(canvas->shapeViewList().size(), views + (c.kept ? 1 : 0));
        if (c.kept) {
            ASSERT_EQ(selected().size(), 1u);
            EXPECT_EQ(selected().front(), lastCreation()->shapeView());
            EXPECT_EQ(drawing().currentDrawingMode(), DrawingModes::SELECTION);
        } else {
            EXPECT_TRUE(selected().empty());
            // After a drag that drew nothing the mode stays, so the user can try again at once; a
            // kept shape switches back to selection.
            EXPECT_EQ(drawing().currentDrawingMode(), c.mode);
        }
    }
    // The rectangle spans the drag in canvas coordinates.
    drawing().setCurrentDrawingMode(DrawingModes::RECTANGLE);
    input.drag(400, 300, 500, 380);
    auto* shape = dynamic_cast<riaFramework::data::ShapeBasic*>(lastCreation()->shape().get());
    EXPECT_DOUBLE_EQ(shape->x(), 400);
    EXPECT_DOUBLE_EQ(shape->width(), 100);
    EXPECT_DOUBLE_EQ(shape->height(), 80);

    // With zoom on, a press with Shift draws nothing.
    drawing().setZoomEnable(true);
    drawing().setCurrentDrawingMode(DrawingModes::RECTANGLE);
    const auto before = factory->commandManager()->getLastCommand();
    input.drag(100, 400, 300, 500, 4, KeyboardEvent::SHIFT);
    EXPECT_EQ(factory->commandManager()->getLastCommand(), before);
    EXPECT_FALSE(drawing().shapeUnderCreation());
}

TEST_F(EditorDrawingTest, APolylineKeepsItsPressedCornersAndDropsTheTrailingPointWhenItEnds)
{
    drawing().setCurrentDrawingMode(DrawingModes::POLY_LINE);
    input.click(100, 100);
    input.move(150, 130).click(200, 100);
    input.move(250, 180).click(300, 200);
    input.move(320, 240);
    EXPECT_TRUE(drawing().shapeUnderCreation());
    // While the polyline is still open nothing can be undone; its creation reaches the history
    // when the line ends.
    EXPECT_FALSE(factory->commandManager()->isUndoable());
    input.doubleClick(300, 200);
    EXPECT_FALSE(drawing().shapeUnderCreation());
    // The double click's own presses add no corner.
    EXPECT_EQ(lastPoints(), (std::vector<Point>{{100, 100}, {200, 100}, {300, 200}}));
    ASSERT_EQ(selected().size(), 1u);
    EXPECT_EQ(selected().front(), lastCreation()->shapeView());

    // Escape ends an open polyline and leaves the selection as it is.
    drawing().setCurrentDrawingMode(DrawingModes::POLY_LINE);
    input.click(400, 400);
    input.move(450, 450).click(500, 400);
    input.move(520, 450);
    key(27);
    EXPECT_FALSE(drawing().shapeUnderCreation());
    ASSERT_EQ(selected().size(), 1u);
    // The point that followed the pointer to (520, 450) was never pressed, so it is dropped and
    // the two clicked corners remain.
    EXPECT_EQ(lastPoints(), (std::vector<Point>{{400, 400}, {500, 400}}));
}

TEST_F(EditorDrawingTest, AFreehandStrokeEndingNearItsStartAsksWhetherToCloseIt)
{
    prepareAlerts();
    useEnclosingController();
    // Set once for all the strokes below: a finished freehand stroke does not leave its mode.
    drawing().setCurrentDrawingMode(DrawingModes::FREEHAND);
    auto popups = [] { return platform::ui::PopUpManager::instance().popUpCount(); };

    // Out of the 12 px circle and back into it: OK closes the stroke on its start.
    int before = popups();
    input.press(100, 100).move(200, 100).move(200, 200).move(105, 110).release(105, 110);
    // The end (105, 110) lies hypot(5, 10), about 11.2 px, from the start, inside the circle. The
    // shape stays under creation until the question is answered.
    ASSERT_EQ(popups(), before + 1);
    EXPECT_TRUE(drawing().shapeUnderCreation());
    answer(true);
    EXPECT_FALSE(drawing().shapeUnderCreation());
    auto points = lastPoints();
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.back(), points.front());

    // Cancel ends it as drawn.
    input.press(300, 300).move(400, 300).move(400, 400).move(300, 312).release(300, 312);
    answer(false);
    EXPECT_FALSE(drawing().shapeUnderCreation());
    points = lastPoints();
    EXPECT_EQ(points.back(), Point(300, 312));

    // Released exactly 12 px away counts as within; a stroke that never leaves the circle never asks.
    before = popups();
    input.press(500, 100).move(600, 100).move(512, 100).release(512, 100);
    EXPECT_EQ(popups(), before + 1);
    answer(false);
    before = popups();
    input.press(500, 300).move(505, 305).move(508, 300).release(508, 300);
    // Its points are about 7.1 and 8 px from the start, so the stroke never got out of the circle
    // and ends without a question.
    EXPECT_EQ(popups(), before);
    EXPECT_FALSE(drawing().shapeUnderCreation());
}

TEST_F(EditorDrawingTest, APolylineEndedNearItsStartAsksAndOkClosesIt)
{
    prepareAlerts();
    useEnclosingController();
    drawing().setCurrentDrawingMode(DrawingModes::POLY_LINE);
    input.click(100, 100);
    input.move(200, 100).click(200, 100);
    input.move(200, 200).click(200, 200);
    input.move(104, 104);
    key(27);
    answer(true);
    EXPECT_FALSE(drawing().shapeUnderCreation());
    // The trailing point (104, 104) is about 5.7 px from the start, near enough to ask. On OK the
    // list ends with the exact start point, and the trailing one is not in it.
    EXPECT_EQ(lastPoints(), (std::vector<Point>{{100, 100}, {200, 100}, {200, 200}, {100, 100}}));
}

}  // namespace

namespace {

// The key itself, sent as its own down and up events, as opposed to the modifier flag that goes
// with other keys.
constexpr uint32_t SHIFT_KEY = 16;

// The text of a flow-text or classic text box, without the flow's last paragraph end.
std::string textOf(const ViewPtr& view)
{
    if (auto* box = dynamic_cast<riaFramework::views::shapes::ShapeViewTLFEditor*>(view.get())) {
        // A box without a flow counts as empty text.
        std::string text = box->ftr()->flow() ? platform::core::toUtf8(box->ftr()->flow()->textContent()) : "";
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }
    if (auto* box = dynamic_cast<riaFramework::views::shapes::ShapeViewText*>(view.get()))
        return box->richTextView()->text();
    // A view of neither kind gives a text that no expectation matches, so the test fails with a
    // readable message and not on a null pointer.
    return "<no text box>";
}

// Classic text boxes showing their shapes' text, beside the fixture's kinds.
class TextBoxViewFactory : public PathViewFactory {
public:
    // Makes the view, ties it to its shape and then copies the shape's markup into it, so that the
    // box shows text from the start.
    ShapeView createTextBox(const std::shared_ptr<riaFramework::data::ShapeTextBox>& shape, bool) override
    {
        auto view = riaFramework::views::shapes::ShapeViewText::create();
        addShape(view, shape);
        view->setHtmlText(shape->htmlText());
        return view;
    }
};

}  // namespace

TEST_F(EditorDrawingTest, EveryKeyTypedOnANewTextBoxLandsAndTheFirstReplacesItsPlaceholder)
{
    ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
    foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
    ViewsInstalled textBoxes{std::make_shared<TextBoxViewFactory>()};
    for (const std::string& mode : {DrawingModes::TLFBOX, DrawingModes::TEXTBOX}) {
        SCOPED_TRACE(mode);
        drawing().setCurrentDrawingMode(mode);
        input.drag(100, 100, 400, 260);
        clock.advanceFrames(1);
        ASSERT_EQ(selected().size(), 1u);
        const ViewPtr box = selected().front();
        EXPECT_EQ(textOf(box), "*TextBoxDefault*");
        // Focus goes to the canvas and not into the box, so the keys have to reach the text by way
        // of the selected box.
        stage->setFocus(canvas);
        // Typed as a quick typist does, the capital with Shift held and no frame between the keys; typing
        // shows at the next frame.
        input.keyDown(SHIFT_KEY, 0, KeyboardEvent::SHIFT).key('H', 'H', KeyboardEvent::SHIFT).keyUp(SHIFT_KEY);
        // Key code and character differ: for 'e' the code is that of 'E', while the character
        // stays lower case.
        for (char c : std::string("ello"))
            input.key(static_cast<uint32_t>(std::toupper(c)), static_cast<uint32_t>(c));
        clock.advanceFrames(1);
        EXPECT_EQ(textOf(box), "Hello");
        input.key(' ', ' ').key('W', 'w');
        clock.advanceFrames(1);
        EXPECT_EQ(textOf(box), "Hello w");
        // The click on empty canvas ends the editing; after that the typed text must also be found
        // in the document, not just in the view.
        input.click(700, 600);
        clock.advanceFrames(2);
        EXPECT_EQ(textOf(box), "Hello w");
        EXPECT_NE(document().find("Hello%20w"), std::string::npos);  // the stored markup is escaped
        EXPECT_EQ(document().find("TextBoxDefault"), std::string::npos);

        // A box whose text was edited keeps it: typing on it again adds at the end.
        input.click(250, 180);
        clock.advanceFrames(1);
        ASSERT_EQ(selected().size(), 1u);
        input.key('!', '!');
        clock.advanceFrames(1);
        EXPECT_EQ(textOf(box), "Hello w!");
        input.click(700, 600);
        // The second mode draws on the same spot, so the first box has to go.
        canvas->removeShape(box);
        clock.runDeferred();
    }
}
