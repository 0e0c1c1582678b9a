/*
 * Checks which events the text controllers send on their views and when a text format can be read
 * from them. View doubles put a text sprite inside a larger box, and a test controller connects
 * that sprite's pointer events to the handlers it inherits. A recorder listens on the view and
 * notes what arrives. Some tests call the controller directly, others move and press an injected
 * pointer on a 200 by 200 stage. The controllers are given raw view pointers, so each test creates
 * the view first and keeps it while its controller is in use.
 */
#include "riaFramework/controllers/ShapeViewGroupController.h"
#include "riaFramework/controllers/TextViewController.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace shapes = riaFramework::views::shapes;
using platform::display::PointerEvent;
using riaFramework::controllers::ShapeViewGroupController;
using riaFramework::controllers::TextViewController;
using riaFramework::events::TextFormatEvent;

// A text view: a 100 by 100 box whose text object is the 50 by 50 box in its middle.
class TextViewDouble : public platform::display::Sprite, public virtual shapes::IShapeView, public virtual shapes::ITextView {
public:
    // The text covers 25 to 75 on both axes of the view. With the view at the stage origin, 50,50
    // hits the text, 10,10 hits just the box and 150,150 misses both; the pointer tests rely on
    // these three points.
    TextViewDouble()
    {
        graphics().beginFill(0xCCCCCC);
        graphics().drawRect(0, 0, 100, 100);
        text->graphics().beginFill(0x333333);
        text->graphics().drawRect(0, 0, 50, 50);
        text->setX(25);
        text->setY(25);
        addChild(text);
    }
    std::shared_ptr<riaFramework::data::IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<riaFramework::data::IShape>) override {}
    std::string htmlText() const override { return {}; }
    void setHtmlText(const std::string&) override {}
    Controller controller() const override { return m_controller; }
    void setController(Controller value) override { m_controller = std::move(value); }

    std::shared_ptr<platform::display::Sprite> text = std::make_shared<platform::display::Sprite>();
    // Set by the group test, where the group's format is found through the controller of a member
    // view.
    Controller m_controller;
};

// Adds the button interface and no behaviour, so the button test differs from the plain one by
// this type and by the menu around it.
class ButtonViewDouble : public TextViewDouble, public shapes::IShapeViewButton {};

// The parent for the button test. It draws nothing and answers with empty values; what it brings
// is its type and its place above the button.
class BranchetViewDouble : public platform::display::Sprite, public riaFramework::Branchet::views::IShapeViewBranchet {
public:
    std::shared_ptr<riaFramework::data::IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<riaFramework::data::IShape>) override {}
    std::string textToSpeech() const override { return {}; }
    void setEditButtonVisibility(bool) override {}
};

class GroupViewDouble : public platform::display::Sprite, public virtual shapes::IShapeView, public shapes::ITextViewGroup {
public:
    std::shared_ptr<riaFramework::data::IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<riaFramework::data::IShape>) override {}
    // Reads the member list at the time of the call, so a test may fill it after the group's
    // controller has been made.
    TextViews textViews() const override { return members; }
    TextViews members;
};

// A text controller as the subclasses make one: it follows its own text object and may be editing.
class TextObjectController : public TextViewController {
public:
    explicit TextObjectController(TextViewDouble* view)
        : TextViewController(view)
    {
        // guarded() ties each handler to the life of this controller: once the controller is gone
        // the listener is skipped, although it stays on the text.
        view->text->addListener(PointerEvent::POINTER_ENTER, guarded(&TextObjectController::onTextRollOver));
        view->text->addListener(PointerEvent::POINTER_LEAVE, guarded(&TextObjectController::onTextRollOut));
        // Priority 10 runs this handler before listeners added to the text at the default
        // priority, whatever the order they were added in. While editing it has to come first to
        // keep the press from them.
        view->text->addListener(PointerEvent::POINTER_DOWN, guarded(&TextObjectController::onTextMouseDown), false, 10);
    }
    // The press handler's outcome follows this answer: setting the flag is enough to switch
    // between a press that passes and one that stops at the text.
    bool selectable() const override { return editing; }
    std::optional<platform::text::TextFormat> textFormat() const override { return format; }

    bool editing = false;
    // Empty until a test sets it, which stands for a controller with no format to report.
    std::optional<platform::text::TextFormat> format;
};

// What reaches a view: the event types in order, and isOverText at each roll-over.
struct Recorder {
    // The listeners capture this recorder's address, so it must stay where it is and outlive the
    // events sent to the view. They also share ownership of the controller: a view with a recorder
    // keeps its controller alive, and the test on weakly held listeners works without one.
    Recorder(platform::display::DisplayObject& view, const std::shared_ptr<riaFramework::controllers::ITextViewController>& controller)
    {
        // The loop takes pointers to the event name constants, so the captured pointer stays valid
        // after the loop ends.
        for (const auto* type : {&PointerEvent::POINTER_ENTER, &PointerEvent::POINTER_LEAVE, &TextFormatEvent::START_EDITING,
                 &TextFormatEvent::FINISH_EDITING, &TextFormatEvent::TEXT_FORMAT_CHANGE})
            view.addEventListener(*type, [this, type, controller](platform::core::Event&) {
                types.push_back(*type);
                // The flag is read inside the event, which shows the state a listener on the view
                // sees at that moment and not the state after the move.
                if (*type == PointerEvent::POINTER_ENTER)
                    overText.push_back(controller->isOverText());
            });
    }
    std::vector<std::string> types;
    // One entry for each POINTER_ENTER in types, in the same order.
    std::vector<bool> overText;
};

class TextViewControllerTest : public testing::Test {
protected:
    // Members are made in the order written: the clock stands before the stage, and the stage
    // before the input that is built from it.
    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(200, 200);
    test::InputInjector input{stage};
};

// Runs the same calls on a plain text controller and on a group controller, each with its own view
// and a fresh recorder.
TEST_F(TextViewControllerTest, TheBaseAndTheGroupControllerOnlySendTheEditingEvents)
{
    auto view = std::make_shared<TextViewDouble>();
    auto group = std::make_shared<GroupViewDouble>();
    std::vector<std::pair<platform::display::DisplayObject*, std::shared_ptr<riaFramework::controllers::ITextViewController>>> cases{
        {view.get(), std::make_shared<TextViewController>(view.get())},
        {group.get(), std::make_shared<ShapeViewGroupController>(group.get())},
    };
    for (auto& [display, controller] : cases) {
        Recorder seen(*display, controller);
        EXPECT_EQ(controller->commandManager(), nullptr);

        // No command manager is set and neither controller has a text format, and in that state
        // none of these four calls reaches the view as an event.
        controller->applyStyle("fontSize", platform::core::Variant(20.0));
        controller->applyStyles({{"bold", platform::core::Variant(true)}});
        controller->resetStyle();
        controller->raiseTextFormatChange();
        EXPECT_TRUE(seen.types.empty());

        // Starting sends its event but does not make the text selectable in these two controllers.
        controller->startEditing(12, 34, PointerEvent::make(PointerEvent::POINTER_DOWN));
        EXPECT_EQ(seen.types, std::vector<std::string>{"startEditing"});
        EXPECT_FALSE(controller->selectable());
        // A start with no point and no pointer event is announced too, even though the earlier
        // edit was not finished; the one finish then gives one closing event.
        controller->startEditing(-1, -1);
        controller->finishEditing();
        EXPECT_EQ(seen.types, (std::vector<std::string>{"startEditing", "startEditing", "finishEditing"}));
        EXPECT_FALSE(controller->textFormat());

        auto manager = std::make_shared<foundation::riaFramework::commands::CommandManager>(nullptr);
        controller->setCommandManager(manager);
        EXPECT_EQ(controller->commandManager(), manager);
    }
}

// The view itself is entered once. Stepping onto the text and back off it each raise one more
// roll-over on the view, so three arrive, with isOverText false, true, false. A listener can thus
// follow the text edge through roll-overs alone.
TEST_F(TextViewControllerTest, CrossingTheTextEdgeRaisesFurtherRollOversAndNoRollOut)
{
    auto view = std::make_shared<TextViewDouble>();
    stage->addChild(view);
    auto controller = std::make_shared<TextObjectController>(view.get());
    Recorder seen(*view, controller);

    input.move(10, 10);   // onto the view
    input.move(50, 50);   // onto its text
    EXPECT_TRUE(controller->isOverText());
    input.move(10, 10);   // off the text, still on the view
    EXPECT_FALSE(controller->isOverText());

    // The inner parentheses build a list of three copies of the event name.
    EXPECT_EQ(seen.types, (std::vector<std::string>(3, PointerEvent::POINTER_ENTER)));
    EXPECT_EQ(seen.overText, (std::vector<bool>{false, true, false}));

    input.move(150, 150);  // off the view: its own roll-out; crossing no text, nothing more
    EXPECT_EQ(seen.types.back(), PointerEvent::POINTER_LEAVE);
    EXPECT_EQ(seen.types.size(), 4u);
}

// For a button inside a branching menu the controller still follows the text edge, as isOverText
// shows, but the view gets just the roll-over of its own first entry.
TEST_F(TextViewControllerTest, AButtonOfABranchingMenuGetsNoFurtherRollOvers)
{
    auto menu = std::make_shared<BranchetViewDouble>();
    stage->addChild(menu);
    auto button = std::make_shared<ButtonViewDouble>();
    menu->addChild(button);
    auto controller = std::make_shared<TextObjectController>(button.get());
    Recorder seen(*button, controller);

    input.move(10, 10);
    input.move(50, 50);
    EXPECT_TRUE(controller->isOverText());
    input.move(10, 10);
    EXPECT_FALSE(controller->isOverText());
    EXPECT_EQ(seen.types, std::vector<std::string>{PointerEvent::POINTER_ENTER});
}

TEST_F(TextViewControllerTest, APressOnTheTextStopsThereOnlyWhileEditing)
{
    auto view = std::make_shared<TextViewDouble>();
    stage->addChild(view);
    auto controller = std::make_shared<TextObjectController>(view.get());
    int onText = 0;
    int onView = 0;
    // Both counters listen at the default priority, behind the controller's own handler on the
    // text.
    auto textHandle = view->text->addEventListener(PointerEvent::POINTER_DOWN, [&](platform::core::Event&) { ++onText; });
    auto viewHandle = view->addEventListener(PointerEvent::POINTER_DOWN, [&](platform::core::Event&) { ++onView; });

    // Not editing: the press reaches the text's listener and bubbles up to the view, so both
    // counts go to 1.
    input.press(50, 50).release(50, 50);
    EXPECT_EQ(onText, 1);
    EXPECT_EQ(onView, 1);

    // Now selectable() is true and the controller ends the press at the text: the other listener
    // there and the view both stay at 1.
    controller->editing = true;
    input.press(50, 50).release(50, 50);
    EXPECT_EQ(onText, 1);
    EXPECT_EQ(onView, 1);

    input.press(10, 10).release(10, 10);  // beside the text the press passes
    EXPECT_EQ(onView, 2);
}

// The two members carry different formats, Arial 24 and the defaults, so the result shows which of
// them was asked.
TEST_F(TextViewControllerTest, AGroupReportsTheFormatOfItsFirstTextView)
{
    auto group = std::make_shared<GroupViewDouble>();
    ShapeViewGroupController groupController(group.get());
    // A group without text views has no format.
    EXPECT_FALSE(groupController.textFormat());

    auto first = std::make_shared<TextViewDouble>();
    auto firstController = std::make_shared<TextObjectController>(first.get());
    platform::text::TextFormat format;
    format.font = "Arial";
    format.size = 24;
    firstController->format = format;
    first->setController(firstController);
    auto second = std::make_shared<TextViewDouble>();
    auto secondController = std::make_shared<TextObjectController>(second.get());
    secondController->format = platform::text::TextFormat::defaults();
    second->setController(secondController);
    // The members arrive after the group controller was made, so the next call has to look them up
    // afresh.
    group->members = {first, second};

    EXPECT_EQ(groupController.textFormat(), format);
}

TEST_F(TextViewControllerTest, TheViewHoldsTheControllersListenersWeakly)
{
    auto view = std::make_shared<TextViewDouble>();
    stage->addChild(view);
    auto controller = std::make_shared<TextObjectController>(view.get());
    std::weak_ptr<TextObjectController> weak = controller;
    input.move(50, 50);
    EXPECT_TRUE(controller->isOverText());

    // This was the last strong reference. Had a listener on the view or its text owned the
    // controller, the weak pointer would not expire.
    controller.reset();
    EXPECT_TRUE(weak.expired());
    // The view and its text still deliver pointer events: the gone controller's listeners are skipped.
    int entered = 0;
    auto handle = view->addEventListener(PointerEvent::POINTER_ENTER, [&](platform::core::Event&) { ++entered; });
    // The pointer starts on the text, leaves, enters the view at 10,10 for a count of 1, then goes
    // onto the text. A live controller would raise a second roll-over there; the count stays at 1.
    input.move(150, 150).move(10, 10).move(50, 50).press(50, 50).release(50, 50);
    EXPECT_EQ(entered, 1);
}

}  // namespace
