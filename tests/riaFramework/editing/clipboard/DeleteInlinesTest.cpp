/*
 * Deletes text boxes that hold other text boxes inline and checks that the undo restores the
 * canvas order, the text's list of inline views and the document. A controller that logs its calls
 * as strings is given to the slides through a factory, so a test can compare what the delete and
 * its undo ask of the inline editor, and in which order. With the fixture's slide type no call is
 * expected; the second test sets the fill-in type before deleting and expects an exact sequence.
 */
#include "SlideFixture.h"

#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/controllers/IInlineTextInteractionController.h"
#include "riaFramework/controllers/IInteractionEditorController.h"
#include "riaFramework/controllers/IWanderlynxEditorController.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "platform/display/Sprite.h"

namespace {

using namespace riaFramework::commands;
using riaFramework::views::shapes::ShapeViewTLFEditor;
using Order = std::vector<std::string>;

// The editor of inline interactions has no implementation here: this one records what the delete asks of it.
class RecordingInlineController : public riaFramework::controllers::IInteractionEditorController,
                                  public riaFramework::controllers::IInlineTextInteractionController {
public:
    // The model, deserializer and serializer exist only to satisfy the interface: the getters give
    // null and the setters drop their argument.
    std::shared_ptr<riaFramework::data::interactions::IInteractionSlideModel> interactionSlideModel() const override
    {
        return nullptr;
    }
    void setInteractionSlideModel(std::shared_ptr<riaFramework::data::interactions::IInteractionSlideModel>) override {}
    std::shared_ptr<riaFramework::serialization::IInteractionDeserializer> deserializer() const override
    {
        return nullptr;
    }
    void setDeserializer(std::shared_ptr<riaFramework::serialization::IInteractionDeserializer>) override {}
    std::shared_ptr<riaFramework::serialization::IInteractionSerializer> serializer() const override { return nullptr; }
    void setSerializer(std::shared_ptr<riaFramework::serialization::IInteractionSerializer>) override {}

    void popUpInlineElement(const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view, bool flag,
        const std::shared_ptr<riaFramework::views::shapes::IShapeViewTLFEditor>& container,
        const std::shared_ptr<platform::display::DisplayObjectContainer>&) override
    {
        // Writes the view's uid, the flag and the container's uid, or none for a null container,
        // such as "pop first false host". The display container in the last parameter is not
        // logged.
        calls.push_back("pop " + view->shape()->uid() + (flag ? " true " : " false ")
            + (container ? container->shape()->uid() : std::string("none")));
    }
    void pushInlineElement(
        const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view, bool a, bool b, bool c) override
    {
        // Packs the three flags into digits, so false, false, true for the view second reads "push
        // second 001".
        calls.push_back("push " + view->shape()->uid() + (a ? " 1" : " 0") + (b ? "1" : "0") + (c ? "1" : "0"));
    }

    // Pops and pushes share one list, which keeps their order relative to each other visible.
    std::vector<std::string> calls;
};

// Is both the slide's controller and the interface through which the inline editor is reached, so
// one object can be cast to either.
class InlineEditingController : public riaFramework::controllers::Controller,
                                public riaFramework::controllers::IWanderlynxEditorController {
public:
    using Controller::Controller;
    std::shared_ptr<riaFramework::controllers::IInteractionEditorController> interactionController() const override
    {
        return inlines;
    }
    // Held by its concrete type so that tests can read the log; interactionController() returns
    // the same object as the interface.
    std::shared_ptr<RecordingInlineController> inlines = std::make_shared<RecordingInlineController>();
};

class InlineFactory : public test::clipboard::RecordingFactory {
protected:
    std::shared_ptr<riaFramework::controllers::Controller> createController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas,
        const std::shared_ptr<riaFramework::factories::FrameworkFactory>& owner) override
    {
        // Every controller this factory makes is an InlineEditingController, and the cast in
        // calls() depends on that.
        return riaFramework::controllers::Controller::create<InlineEditingController>(canvas, owner);
    }
};

class DeleteInlinesTest : public test::clipboard::SlideFixture {
protected:
    DeleteInlinesTest() : SlideFixture(riaFramework::factories::FrameworkFactory::create<InlineFactory>()) {}

    std::shared_ptr<ShapeViewTLFEditor> text(const std::string& uid, double x, double y, double width = 150)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeTLFBox>(x, y, width, 40);
        shape->setUid(uid);
        shape->setHtmlText(riaFramework::utils::TextUtils::createTextFlowText(uid));
        // accept() leaves the new view in the shared visitor, so it has to be fetched before
        // another shape is visited.
        shape->accept(*riaFramework::factories::Visitor::instance());
        auto view = std::dynamic_pointer_cast<ShapeViewTLFEditor>(riaFramework::factories::Visitor::instance()->view());
        canvas().addShape(view);
        return view;
    }
    // The host's text holds the two views inline; a rectangle lies between them on the canvas.
    void inlineScene()
    {
        // The order of these calls is the stacking order, bottom first. The inline views are on
        // the canvas in their own right, at 1 and 3, with a rectangle between them, so an undo
        // that put the three texts back as one block would be noticed.
        host = text("host", 10, 10, 400);
        first = text("first", 20, 20, 60);
        rectangle("between", 300, 300);
        second = text("second", 120, 20, 60);
        rectangle("top", 500, 400);
        // Only this ties a view to the text. First before second fixes the order in
        // innerTextViews(), which the expected calls depend on.
        host->addInnerTextView(first, std::make_shared<platform::display::Sprite>());
        host->addInnerTextView(second, std::make_shared<platform::display::Sprite>());
    }
    std::vector<std::string>& calls() const
    {
        // Returns a reference to the log itself, so calls().clear() really empties it. The cast
        // holds only for slides made by InlineFactory.
        return std::dynamic_pointer_cast<InlineEditingController>(slide->controller())->inlines->calls;
    }

    std::shared_ptr<ShapeViewTLFEditor> host, first, second;
};

TEST_F(DeleteInlinesTest, DeletingATextTakesItsInlineViewsAlongAndUndoPutsEveryViewBack)
{
    inlineScene();
    const Order start{"host", "first", "between", "second", "top"};
    ASSERT_EQ(order(), start);
    // Only the host is named; the two inline views have to be found through it.
    const auto command = std::make_shared<DeleteCommand>(Views{host});
    expectByteForByteUndo(command);
    EXPECT_EQ(order(), start);
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(order(), (Order{"between", "top"})) << "the inline views leave with their text";
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(order(), start);
    // The canvas order does not show whether the host still knows its inline views, so its own
    // list is checked too, including the order.
    EXPECT_EQ(host->innerTextViews(), (ShapeViewTLFEditor::Views{first, second}));
    // Without an inline interaction editor on the slide nothing else is asked.
    EXPECT_TRUE(calls().empty());
}

TEST_F(DeleteInlinesTest, TheSlidesInlineEditorTakesTheViewsOutOfTheTextAndPutsThemBack)
{
    // Set before the delete, because the slide's type decides whether the inline editor is asked
    // at all.
    slide->setType(riaFramework::enums::BranchetSlideTypes::FILL_IN_INTERACTION);
    inlineScene();
    const auto before = document();
    commands().invokeCommand(std::make_shared<DeleteCommand>(Views{host}));
    // From the last inline to the first.
    EXPECT_EQ(calls(), (std::vector<std::string>{"pop second false host", "pop first false host"}));
    // Emptied so that the next comparison sees only what the undo asks for.
    calls().clear();
    ASSERT_TRUE(commands().undo());
    // The undo pushes in the same order as the delete popped, second and then first, not in
    // reverse.
    EXPECT_EQ(calls(), (std::vector<std::string>{"push second 001", "push first 001"}));
    EXPECT_EQ(document(), before);

    // An inline view deleted on its own leaves its text, and its undo brings it back into it.
    calls().clear();
    // Starts from the scene the undo has just restored. This time the host stays, so a single pop
    // naming it as container is expected.
    commands().invokeCommand(std::make_shared<DeleteCommand>(Views{first}));
    EXPECT_EQ(order(), (Order{"host", "between", "second", "top"}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"pop first false host"}));
    ASSERT_TRUE(commands().undo());
    // The log was not cleared after the delete, so it holds the pop followed by the push of the
    // undo.
    EXPECT_EQ(calls(), (std::vector<std::string>{"pop first false host", "push first 001"}));
    EXPECT_EQ(document(), before);
}

}  // namespace
