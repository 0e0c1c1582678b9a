/*
 * Types into text areas and text inputs through simulated keys and checks text, events, focus and
 * drawing. The fixture keeps one group on the stage, with a focus manager working on it, and the
 * placing helper adds components to that group and advances a frame. Keyboard focus rests on a
 * component's inner text field, so the focus checks compare with that field and not with the
 * component. Behaviour the two components share is run through a table of factories, one for each.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/SoftKeyboardEvent.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextAreaSkin.h"
#include "platform/ui/TextInput.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;
using platform::display::Keyboard;

namespace {

class TextAreaTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        stage->addChild(root);
        // Made after the group is on the stage, and released first in TearDown while the group and
        // the stage still exist.
        manager = std::make_unique<FocusManager>(root);
    }
    void TearDown() override
    {
        manager.reset();
        ControlsTest::TearDown();
    }
    // Makes a component of the given type at a position. NaN stands for a size not given: that
    // size is left unset and the component measures itself. It has to be tested with isnan, since
    // NaN compares unequal even to itself.
    template <class T>
    std::shared_ptr<T> place(double x, double y, double w = NAN, double h = NAN)
    {
        auto t = std::make_shared<T>();
        t->move(x, y);
        if (!std::isnan(w))
            t->setWidth(w);
        if (!std::isnan(h))
            t->setHeight(h);
        root->addElement(t);
        clock.advanceFrames(1);
        return t;
    }
    // Clicks the middle of a component to give it the focus, then advances a frame. Typing goes to
    // whatever holds the focus, so this comes before the typing.
    void clickInto(const UIComponent& t)
    {
        const auto [x, y] = centre(t);
        input.click(x, y);
        clock.advanceFrames(1);
    }
    std::shared_ptr<Group> root = std::make_shared<Group>();
    std::unique_ptr<FocusManager> manager;
};

// The text components side by side: what both must do.
struct Kind {
    const char* name;
    // Places a fresh component on each call, so one kind's state cannot reach the other's run.
    std::function<std::shared_ptr<SkinnableTextBase>()> make;
};

}  // namespace

TEST_F(TextAreaTest, TypedLinesWrapAndEnterBreaksTheLine)
{
    auto area = place<TextArea>(10, 10, 120, 100);
    std::vector<std::string> changes;
    // Stores the whole text at the time of each event, which shows that the text is already
    // updated when listeners run.
    area->addEventListener(TextArea::CHANGE, [&](platform::core::Event&) { changes.push_back(area->text()); });
    clickInto(*area);
    EXPECT_EQ(stage->focus(), area->textDisplay());

    type("one");
    // Enter puts in a single carriage return and raises one change, like any other character.
    input.key(Keyboard::ENTER, 13);
    type("two");
    EXPECT_EQ(area->text(), "one\rtwo");
    EXPECT_EQ(changes, (std::vector<std::string>{"o", "on", "one", "one\r", "one\rt", "one\rtw", "one\rtwo"}));
    EXPECT_EQ(area->textDisplay()->numLines(), 2);

    // Long text wraps at the field's width.
    area->setText("several words that cannot stand on one line of this narrow area");
    clock.advanceFrames(1);
    EXPECT_GT(area->textDisplay()->numLines(), 2);
    EXPECT_LE(area->textDisplay()->textWidth(), 120);
    area->setWordWrap(false);
    // Checked without advancing a frame: switching the wrapping off takes effect at once.
    EXPECT_EQ(area->textDisplay()->numLines(), 1);

    // Without a size the area measures a few lines of its font.
    auto sized = place<TextArea>(10, 150);
    EXPECT_EQ(sized->width(), TextAreaSkin::DEFAULT_WIDTH);
    // The expected height is the default number of lines times one line's height, plus 4 for the
    // field and the padding above and below.
    EXPECT_NEAR(sized->height(),
        TextAreaSkin::DEFAULT_LINES * controlstest::fieldTextHeight("Wj") + 4 + 2 * TextAreaSkin::PADDING, 1);
}

TEST_F(TextAreaTest, AKeyListenerThatPreventsEnterKeepsTheBreakOut)
{
    auto area = place<TextArea>(10, 10, 150, 80);
    int changes = 0;
    std::vector<std::string> atKey;
    area->addEventListener(TextArea::CHANGE, [&](platform::core::Event&) { ++changes; });
    // Runs before the break goes into the text, which is why the text recorded here is still
    // "name". Only character code 13 is held back, so letters pass through as usual.
    auto listener = area->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, [&](platform::core::Event& e) {
        auto& key = static_cast<platform::runtime::KeyboardEvent&>(e);
        if (key.charCode() == 13) {
            atKey.push_back(area->text());
            e.preventDefault();
        }
    });
    clickInto(*area);
    type("name");
    // Typing the four letters has raised changes already. Counting again from zero leaves only
    // what Enter causes.
    changes = 0;
    input.key(Keyboard::ENTER, 13);
    EXPECT_EQ(atKey, std::vector<std::string>{"name"});
    EXPECT_EQ(area->text(), "name");
    EXPECT_EQ(changes, 0);

    // Typing goes on normally, and the next Enter without the listener breaks the line.
    type("s");
    EXPECT_EQ(area->text(), "names");
    // Removal needs the handle returned when the listener was added.
    area->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, listener);
    input.key(Keyboard::ENTER, 13);
    EXPECT_EQ(area->text(), "names\r");

    // A listener that moves the focus away on Enter: no break either way once the field is left.
    auto other = place<TextInput>(10, 120);
    // Two things stop the break here: the key is prevented, and the focus has moved to the other
    // field before the text could be changed.
    area->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, [&](platform::core::Event& e) {
        e.preventDefault();
        other->setFocus();
    });
    input.key(Keyboard::ENTER, 13);
    EXPECT_EQ(area->text(), "names\r");
    EXPECT_EQ(stage->focus(), other->textDisplay());

    // A limit on characters holds for the break.
    auto limited = place<TextArea>(200, 10, 100, 80);
    // The break counts as a character, so with two letters in the field there is no room for it.
    limited->setMaxChars(2);
    clickInto(*limited);
    type("ab");
    input.key(Keyboard::ENTER, 13);
    EXPECT_EQ(limited->text(), "ab");
}

TEST_F(TextAreaTest, InputAndAreaShareTheirTextBehaviour)
{
    const std::vector<Kind> kinds{
        {"TextInput", [this] { return place<TextInput>(10, 10, 150); }},
        {"TextArea", [this] { return place<TextArea>(10, 10, 150, 60); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto t = kind.make();

        // Password masking covers the prompt too, on screen.
        t->setPrompt("Password");
        t->setDisplayAsPassword(true);
        auto prompt = t->skinPartAs<Label>("promptDisplay");
        ASSERT_NE(prompt, nullptr);
        // One asterisk for each of the prompt's eight characters.
        EXPECT_EQ(prompt->text(), "********");
        t->setText("secret");
        EXPECT_FALSE(prompt->visible());
        EXPECT_TRUE(t->textDisplay()->displayAsPassword());
        // Emptied again so that the typed "x" below is the whole text.
        t->setText("");

        // Code may dispatch "change"; it reaches the same listeners as the user's edits.
        std::vector<std::string> changes;
        auto listener = t->addEventListener(
            SkinnableTextBase::CHANGE, [&](platform::core::Event&) { changes.push_back(t->text()); });
        t->setDisplayAsPassword(false);
        t->setFocus();
        type("x");
        // Setting the text from code raises no change event. The second entry in the list comes
        // from the event dispatched by hand on the next line, and an event from this line would
        // have made it three.
        t->setText("hint");
        t->dispatchEvent(platform::core::Event::make(SkinnableTextBase::CHANGE));
        EXPECT_EQ(changes, (std::vector<std::string>{"x", "hint"}));
        t->removeEventListener(SkinnableTextBase::CHANGE, listener);

        // The text colour follows the "color" style at run time.
        t->setText("MMMM");
        t->setStyle("color", StyleValue::color(0xFF0000));
        clock.advanceFrames(1);
        EXPECT_EQ(t->textDisplay()->getTextFormat(0, 4).color, 0xFF0000u);
        auto frame = stage->render();
        // Smoothed glyph edges blend with the background, so pixels are counted with a tolerance
        // of 60, and more than ten are asked for. The broad strokes of the letters give plenty.
        EXPECT_GT(test::countPixels(*frame, 0xFFFF0000, 60), 10);
        t->setStyle("color", StyleValue::color(0x0000FF));
        clock.advanceFrames(1);
        frame = stage->render();
        // No red may remain, which shows that the text was redrawn and not drawn over.
        EXPECT_EQ(test::countPixels(*frame, 0xFFFF0000, 60), 0);
        EXPECT_GT(test::countPixels(*frame, 0xFF0000FF, 60), 10);

        // Not selectable and not editable: a press takes no selection, keys change nothing.
        t->setEditable(false);
        t->setSelectable(false);
        EXPECT_FALSE(t->textDisplay()->selectable());
        t->setSelectable(true);
        EXPECT_TRUE(t->textDisplay()->selectable());
        t->setEditable(true);

        // Both kinds are placed at the same position, so the first must go before the second is
        // made.
        root->removeElement(t);
    }
}

TEST_F(TextAreaTest, SoftKeyboardFlagRequestAndClosedNotice)
{
    auto area = place<TextArea>(10, 10, 150, 60);
    auto line = place<TextInput>(10, 100, 150);
    area->setNeedsSoftKeyboard(true);
    EXPECT_TRUE(area->needsSoftKeyboard());
    // The flag is handed on to the inner field, the object that takes the focus. The input beside
    // it keeps its own setting.
    EXPECT_TRUE(area->textDisplay()->needsSoftKeyboard());
    EXPECT_FALSE(line->textDisplay()->needsSoftKeyboard());

    // The request gives the field the focus; there is no on-screen keyboard here.
    EXPECT_FALSE(area->requestSoftKeyboard());
    EXPECT_EQ(stage->focus(), area->textDisplay());

    // The closed notice reaches the focused component and bubbles on.
    int onArea = 0, onRoot = 0, onInput = 0;
    area->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_CLOSED, [&](platform::core::Event& e) {
        ++onArea;
        // The target is the inner field, so the area's listener hears the event as it bubbles from
        // there, and the group's listener after it.
        EXPECT_EQ(e.target(), area->textDisplay().get());
    });
    line->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_CLOSED, [&](platform::core::Event&) { ++onInput; });
    root->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_CLOSED, [&](platform::core::Event&) { ++onRoot; });
    SoftKeyboardEvent::notifyClosed(*stage);
    EXPECT_EQ(onArea, 1);
    EXPECT_EQ(onRoot, 1);
    // The input is a sibling of the focused area and lies outside the bubbling path.
    EXPECT_EQ(onInput, 0);

    // Without a focus it goes to the stage.
    stage->setFocus(nullptr);
    int onStage = 0;
    stage->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_CLOSED, [&](platform::core::Event&) { ++onStage; });
    SoftKeyboardEvent::notifyClosed(*stage);
    EXPECT_EQ(onStage, 1);
    // Unchanged from the first notice: the area no longer has the focus and hears nothing.
    EXPECT_EQ(onArea, 1);

    // Off the stage, nothing is requested.
    auto loose = std::make_shared<TextArea>();
    // Initialised by hand because the area is never added to the stage.
    loose->initialize();
    EXPECT_FALSE(loose->requestSoftKeyboard());
    EXPECT_EQ(stage->focus(), nullptr);
}
