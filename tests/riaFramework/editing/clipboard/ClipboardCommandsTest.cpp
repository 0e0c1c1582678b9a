/*
 * Runs copy, cut, paste and delete through the fixture's command history and compares the results
 * by stacking order, document text, clipboard content and editor selection. The clipboard is one
 * instance shared by the whole process, so the test class empties it around every test. Copies go
 * through a helper that leaves no history entry, which lets the undo checks speak only of the
 * command under test. The selection tests reuse the same helpers on slides made by another
 * factory, because they need an editor with a selection manager.
 */
#include "SlideFixture.h"

#include "riaFramework/commands/Clipboard.h"
#include "riaFramework/commands/ClipboardCommands.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "platform/display/DisplayObject.h"

namespace {

using namespace riaFramework::commands;
using riaFramework::interaction::Action;
using riaFramework::interaction::ActionRegistry;

class ClipboardCommandsTest : public test::clipboard::SlideFixture {
protected:
    explicit ClipboardCommandsTest(std::shared_ptr<test::clipboard::RecordingFactory> made = nullptr)
        : SlideFixture(std::move(made))
    {
        // The shared clipboard outlives a test. Shapes left in it by an earlier one would, for
        // instance, give the empty clipboard case something to paste.
        Clipboard::instance().clear();
    }
    ~ClipboardCommandsTest() override { Clipboard::instance().clear(); }

    // Invoked with these flags a copy leaves no history entry, so a later isUndoable() or undo()
    // concerns only what the test did after copying.
    void copy(const Views& views) { commands().invokeCommand(std::make_shared<CopyCommand>(views), true, true, false); }

    std::shared_ptr<PasteCommand> paste()
    {
        // The command is handed back because its offset and its pasted views can be read only
        // after invokeCommand() has run it.
        auto command = std::make_shared<PasteCommand>();
        commands().invokeCommand(command);
        return command;
    }

    // Gives null for a shape that is not a ShapeBasic. Callers dereference the result at once, so
    // use it only for shapes known to be of that kind.
    static std::shared_ptr<riaFramework::data::ShapeBasic> basic(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        return std::dynamic_pointer_cast<riaFramework::data::ShapeBasic>(shape);
    }

    std::set<std::string> uidsOnCanvas(const std::shared_ptr<riaFramework::data::SlideData>& which = nullptr) const
    {
        // A set folds equal uids into one, so a size below the number of views on the canvas
        // reveals a duplicate.
        std::set<std::string> out;
        for (const auto& view : (which ? which : slide)->view()->unlockedShapeViews())
            out.insert(view->shape()->uid());
        return out;
    }
};

TEST_F(ClipboardCommandsTest, PastesStepTenFurtherOnTheCanvasLastCopiedFromOrPastedOn)
{
    const auto a = rectangle("a", 50, 60);
    copy({a});
    struct Step {
        bool onOther;
        double offset;
    };
    // With a at 50,60 the pastes land at 60,70 and 70,80. The change of canvas repeats offset 20,
    // so the third is at 70,80 again, and only the second paste there moves on to 30, giving
    // 80,90.
    for (const Step step : {Step{false, 10}, Step{false, 20}, Step{true, 20}, Step{true, 30}}) {
        // The paste is given no target and goes to the current slide, so the slide has to be
        // switched first.
        factory->slideManager()->setCurrentSlide(step.onOther ? other : slide);
        const auto command = paste();
        EXPECT_EQ(command->x(), step.offset);
        EXPECT_EQ(command->y(), step.offset);
        // Must stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(command->shapeViews().size(), 1u);
        const auto pasted = basic(command->shapeViews().front()->shape());
        EXPECT_EQ(pasted->x(), 50 + step.offset);
        EXPECT_EQ(pasted->y(), 60 + step.offset);
    }
    // A new copy starts again from the canvas it was taken from.
    factory->slideManager()->setCurrentSlide(slide);
    // The last offset was 30. Without the reset by this copy the next paste would not be back at
    // 10.
    copy({a});
    EXPECT_EQ(paste()->x(), 10);
}

TEST_F(ClipboardCommandsTest, CopyLeavesTheHistoryAloneAndTheClipboardHoldsClones)
{
    const auto a = rectangle("a", 5, 5);
    copy({a});
    EXPECT_FALSE(commands().isUndoable());
    ASSERT_EQ(Clipboard::instance().shapes().size(), 1u);
    // Compares pointers: an equal shape is fine, the same object is not.
    EXPECT_NE(Clipboard::instance().shapes().front(), a->shape());
    // Later edits of the copied shape do not reach the clipboard.
    a->shape()->setIsHorizontalFlip(true);
    EXPECT_FALSE(Clipboard::instance().shapes().front()->isHorizontalFlip());
}

TEST_F(ClipboardCommandsTest, DeleteUndoAndRedoRestoreOrderAndDocument)
{
    const auto a = rectangle("a");
    const auto b = rectangle("b", 20);
    const auto c = rectangle("c", 40);
    const auto d = rectangle("d", 60);
    const std::vector<std::string> all{"a", "b", "c", "d"};
    // The views are passed top first, against their stacking order, so the undo has to find index
    // 1 for b and index 3 for d by itself.
    auto command = std::make_shared<DeleteCommand>(Views{d, b});
    expectByteForByteUndo(command);
    EXPECT_EQ(order(), all);
    // expectByteForByteUndo() ends with the command undone, which is why a redo is possible
    // straight away.
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "c"}));
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(order(), all);
    (void)a;
    (void)c;
}

TEST_F(ClipboardCommandsTest, EveryDeleteUnregistersTheShapesActionsAgain)
{
    const auto a = rectangle("a");
    const auto action = std::make_shared<Action>(ActionRegistry::TRIGGER_ENTER, ActionRegistry::ACTION_NEXT_SLIDE);
    a->shape()->setActions({action});
    // The action was set after the view had been made, so it is registered by hand. The assertion
    // that follows proves it was there, otherwise its absence after the delete would mean nothing.
    canvas().registerActionsForView(a);
    ASSERT_TRUE(factory->actions->registered.count(action));

    commands().invokeCommand(std::make_shared<DeleteCommand>(Views{a}));
    EXPECT_FALSE(factory->actions->registered.count(action));
    ASSERT_TRUE(commands().undo());
    EXPECT_TRUE(factory->actions->registered.count(action)) << "the canvas registers what it takes back";
    // The undo registered the action anew, so the redo has to unregister it a second time; doing
    // so only on the first run would not be enough.
    ASSERT_TRUE(commands().redo());
    EXPECT_FALSE(factory->actions->registered.count(action)) << "a redo leaves the action registered";
}

TEST_F(ClipboardCommandsTest, UndoOfADeleteWorksOnTheSlideItWasMadeOnWhateverSlideIsShown)
{
    const auto a = rectangle("a");
    commands().invokeCommand(std::make_shared<DeleteCommand>(Views{a}));
    // Switching before the undo catches a command that looks up the current slide when undoing: it
    // would put a on the other slide.
    factory->slideManager()->setCurrentSlide(other);
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(order(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(order(other).empty());
}

TEST_F(ClipboardCommandsTest, CutCopiesThenDeletesInOneHistoryEntry)
{
    const auto a = rectangle("a", 0, 0);
    const auto b = rectangle("b", 30, 0);
    const auto before = document();
    commands().invokeCommand(std::make_shared<CutCommand>(Views{b}));
    EXPECT_EQ(order(), (std::vector<std::string>{"a"}));
    ASSERT_EQ(Clipboard::instance().shapes().size(), 1u);
    const auto clipped = Clipboard::instance().shapes().front();
    // The clipboard keeps the position the shape was cut from; the step of 10 belongs to the
    // paste.
    EXPECT_EQ(basic(clipped)->x(), 30);
    const auto after = document();

    ASSERT_TRUE(commands().undo());
    // A single undo empties the history, so the copy and the delete inside the cut have no entries
    // of their own.
    EXPECT_FALSE(commands().isUndoable());
    EXPECT_EQ(document(), before);
    // The same pointer is expected, so the undo may neither clear the clipboard nor fill it with
    // fresh clones.
    EXPECT_EQ(Clipboard::instance().shapes().front(), clipped) << "undo leaves the clipboard";
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(document(), after);
    (void)a;
}

TEST_F(ClipboardCommandsTest, PasteUndoRedoShowTheSameViewsAndTheDocumentComesBack)
{
    const auto a = rectangle("a", 10, 10);
    copy({a});
    auto command = std::make_shared<PasteCommand>();
    expectByteForByteUndo(command);
    ASSERT_EQ(command->shapeViews().size(), 1u);
    const auto pasted = command->shapeViews().front();
    // A negative index means that the view is not on the canvas, here because the helper left the
    // paste undone.
    EXPECT_LT(canvas().indexOf(pasted), 0);
    ASSERT_TRUE(commands().redo());
    EXPECT_GE(canvas().indexOf(pasted), 0);
    // A redo has to show the very view of the first run. A newly cloned one would break later
    // history entries that refer to the old view.
    EXPECT_EQ(command->shapeViews().front(), pasted);
}

// Uses EditingFactory so that the slide has a controller with a selection manager, which the paste
// needs in order to select anything.
class PasteSelectionTest : public ClipboardCommandsTest {
protected:
    PasteSelectionTest()
        : ClipboardCommandsTest(riaFramework::factories::FrameworkFactory::create<test::clipboard::EditingFactory>())
    {
    }
    // The selection of the slide's editor, as display objects.
    std::vector<platform::display::DisplayObject*> selected(
        const std::shared_ptr<riaFramework::data::SlideData>& which = nullptr) const
    {
        std::vector<platform::display::DisplayObject*> out;
        const auto controller = (which ? which : slide)->controller();
        // A slide without controller or selection manager gives an empty list, the same answer as
        // an editor with nothing selected.
        if (const auto selection = controller ? controller->selectionManager() : nullptr)
            for (const auto& view : selection->selectedViews())
                out.push_back(view.get());
        return out;
    }
    static std::vector<platform::display::DisplayObject*> displays(const Views& views)
    {
        // Keeps the order of the views, so comparing with selected() checks the order of the
        // selection as well as its members.
        std::vector<platform::display::DisplayObject*> out;
        for (const auto& view : views)
            out.push_back(view->displayObject());
        return out;
    }
};

TEST_F(PasteSelectionTest, APasteSelectsWhatItPastedInTheEditorOfItsSlide)
{
    const auto a = rectangle("a", 10, 10);
    const auto b = rectangle("b", 60, 10);
    // Asserted first because selected() cannot tell a missing editor from an empty selection.
    ASSERT_TRUE(slide->controller() && slide->controller()->selectionManager());
    copy({a, b});
    const auto first = paste();
    ASSERT_EQ(first->shapeViews().size(), 2u);
    EXPECT_EQ(selected(), displays(first->shapeViews()));
    // The next paste takes the selection over; the other slide's editor selects nothing.
    const auto second = paste();
    EXPECT_EQ(selected(), displays(second->shapeViews()));
    EXPECT_TRUE(selected(other).empty());
    // The other slide's editor was empty until now, so whatever it selects next comes from this
    // one paste.
    factory->slideManager()->setCurrentSlide(other);
    const auto elsewhere = paste();
    EXPECT_EQ(selected(other), displays(elsewhere->shapeViews()));
}

TEST_F(ClipboardCommandsTest, PastedShapesNeverTakeAUidAlreadyOnTheSlide)
{
    const auto a = rectangle("a");
    const auto b = rectangle("b", 30);
    // Clipboard shapes that carry the uids of shapes on the slide, as a document copied elsewhere may.
    auto first = a->shape()->clone();
    // Forces the clash: whatever uid clone() gave, the clipboard shape now carries that of a shape
    // on the slide.
    first->setUid("a");
    auto second = b->shape()->clone();
    second->setUid("b");
    Clipboard::instance().setShapes({first, second});
    paste();
    // The second paste has to avoid the uids handed out by the first as well as the originals: 2 +
    // 2 + 2 views must give 6 different uids.
    paste();
    EXPECT_EQ(canvas().unlockedShapeViews().size(), 6u) << "two originals and four pasted views";
    EXPECT_EQ(uidsOnCanvas().size(), 6u);
}

TEST_F(ClipboardCommandsTest, PasteWorksFromTheClipboardAfterTheSourceSlideIsRemoved)
{
    const auto a = rectangle("a", 0, 0, other);
    copy({a});
    factory->slideManager()->removeSlide(other);
    // Drops the fixture's own pointer too, so the paste cannot reach the source slide through it
    // and has to live on the clipboard alone.
    other.reset();
    const auto command = paste();
    ASSERT_EQ(command->shapeViews().size(), 1u);
    EXPECT_GE(canvas().indexOf(command->shapeViews().front()), 0);
    EXPECT_TRUE(commands().isUndoable());
}

TEST_F(ClipboardCommandsTest, APasteThatMustNotExecuteOrHasNothingIsNotRecorded)
{
    commands().invokeCommand(std::make_shared<PasteCommand>());
    EXPECT_FALSE(commands().isUndoable()) << "empty clipboard";
    copy({rectangle("a")});
    const auto before = document();
    // The clipboard is filled by now, so the refusal can come only from the constructor's flags
    // and not from a lack of shapes.
    commands().invokeCommand(std::make_shared<PasteCommand>(true, false));
    EXPECT_FALSE(commands().isUndoable());
    EXPECT_EQ(document(), before);
}

}  // namespace
