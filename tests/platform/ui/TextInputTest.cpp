#include "ControlsTestSupport.h"

#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextInputSkin.h"

#include <string>
#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;
using platform::display::Keyboard;

namespace {

class TextInputTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        stage->addChild(root);
        manager = std::make_unique<FocusManager>(root);
    }
    void TearDown() override
    {
        manager.reset();
        ControlsTest::TearDown();
    }
    std::shared_ptr<TextInput> place(double x, double y)
    {
        auto t = std::make_shared<TextInput>();
        t->move(x, y);
        root->addElement(t);
        t->addEventListener(TextInput::CHANGE, [this, raw = t.get()](platform::core::Event& e) {
            seen.push_back(raw->text());
            EXPECT_EQ(e.target(), raw);
        });
        clock.advanceFrames(1);
        return t;
    }
    void clickInto(const TextInput& t)
    {
        const auto [x, y] = centre(t);
        input.click(x, y);
        clock.advanceFrames(1);
    }
    std::shared_ptr<Group> root = std::make_shared<Group>();
    std::unique_ptr<FocusManager> manager;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(TextInputTest, UserEditsDispatchChangeAndCodeDoesNot)
{
    auto t = place(10, 10);
    int bubbled = 0, enters = 0;
    root->addEventListener(TextInput::CHANGE, [&](platform::core::Event&) { ++bubbled; });
    t->addEventListener(TextInput::ENTER, [&](platform::core::Event&) { ++enters; });

    clickInto(*t);
    EXPECT_EQ(stage->focus(), t->textDisplay());
    EXPECT_EQ(manager->getFocus(), t);
    type("hi");
    EXPECT_EQ(t->text(), "hi");
    EXPECT_EQ(seen, (std::vector<std::string>{"h", "hi"}));
    input.key(Keyboard::BACKSPACE);
    EXPECT_EQ(t->text(), "h");
    EXPECT_EQ(seen.size(), 3u);

    t->setText("set by code");
    EXPECT_EQ(t->text(), "set by code");
    EXPECT_EQ(seen.size(), 3u);

    input.key(Keyboard::ENTER, 13);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(t->text(), "set by code");  // no line break
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(bubbled, 0);  // neither the field's notice nor the input's reaches the container
}

TEST_F(TextInputTest, MaxCharsAndRestrictLimitWhatIsTyped)
{
    struct Case {
        int32_t maxChars;
        std::string restrict;
        std::string typed;
        std::string expected;
    };
    const std::vector<Case> cases{
        {3, "", "abcdef", "abc"},
        {0, "0-9", "a1b2c3", "123"},
        {0, "^a-c", "abcdef", "def"},
        {2, "a-z", "1a2b3c", "ab"},
    };
    for (const auto& c : cases) {
        auto t = place(10, 10);
        t->setMaxChars(c.maxChars);
        t->setRestrict(c.restrict);
        clickInto(*t);
        type(c.typed);
        EXPECT_EQ(t->text(), c.expected) << c.typed;
        // Code is not limited.
        t->setText(c.typed);
        EXPECT_EQ(t->text(), c.typed);
        root->removeElement(t);
    }
}

TEST_F(TextInputTest, PromptShowsWhileEmptyAndIsMaskedForPasswords)
{
    auto t = place(10, 10);
    t->setPrompt("Password");
    auto prompt = t->skinPartAs<Label>("promptDisplay");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "Password");
    EXPECT_TRUE(prompt->visible());

    t->setDisplayAsPassword(true);
    EXPECT_EQ(prompt->text(), "********");
    EXPECT_EQ(t->shownPrompt(), "********");
    EXPECT_TRUE(t->textDisplay()->displayAsPassword());

    clickInto(*t);
    type("ab");
    EXPECT_FALSE(prompt->visible());
    EXPECT_EQ(t->text(), "ab");
    t->setText("");
    EXPECT_TRUE(prompt->visible());

    // The prompt is drawn in its grey inside the box.
    clock.advanceFrames(1);
    auto frame = stage->render();
    EXPECT_GT(test::countPixels(*frame, 0xFF000000 | TextInputSkin::PROMPT_COLOR, 60), 5);
}

TEST_F(TextInputTest, NotEditableOrDisabledTakesNoTyping)
{
    auto t = place(10, 10);
    t->setText("fixed");
    t->setEditable(false);
    clickInto(*t);
    type("xy");
    EXPECT_EQ(t->text(), "fixed");
    EXPECT_TRUE(seen.empty());

    t->setEditable(true);
    t->setEnabled(false);
    stage->setFocus(nullptr);
    clock.advanceFrames(1);
    clickInto(*t);
    EXPECT_EQ(manager->getFocus(), nullptr);
    type("xy");
    EXPECT_EQ(t->text(), "fixed");
    EXPECT_EQ(t->skin()->currentState(), "disabled");

    t->setEnabled(true);
    clock.advanceFrames(1);
    clickInto(*t);
    type("!");
    EXPECT_EQ(t->text().back(), '!');
}

TEST_F(TextInputTest, FocusByTabAndFromCode)
{
    auto button = std::make_shared<Button>();
    button->setLabel("Before");
    root->addElement(button);
    auto first = place(10, 40);
    auto second = place(10, 80);
    clock.advanceFrames(1);

    // Code: at once on the stage, the field takes the keys.
    second->setFocus();
    EXPECT_EQ(stage->focus(), second->textDisplay());
    type("2");
    EXPECT_EQ(second->text(), "2");

    // Tab goes round the inputs (the button is no focusable component) and shows the frame.
    input.key(Keyboard::TAB);
    EXPECT_EQ(manager->getFocus(), first);
    EXPECT_EQ(stage->focus(), first->textDisplay());
    EXPECT_EQ(manager->focusLayerOwner(), first.get());
    type("1");
    EXPECT_EQ(first->text(), "1");
    input.key(Keyboard::TAB);
    EXPECT_EQ(manager->getFocus(), second);

    // Focus given to the input object itself reaches its field.
    stage->setFocus(first);
    EXPECT_EQ(stage->focus(), first->textDisplay());

    // Off the stage, the focus waits for the next deferred pass.
    auto later = std::make_shared<TextInput>();
    later->initialize();
    later->setFocus();
    root->addElement(later);
    clock.runDeferred();
    EXPECT_EQ(stage->focus(), later->textDisplay());
}

TEST_F(TextInputTest, MeasuresOneLineOfItsFont)
{
    auto t = place(10, 10);
    const double line = std::ceil(controlstest::fieldTextHeight("Wj") + 4);
    EXPECT_EQ(t->width(), TextInputSkin::DEFAULT_WIDTH);
    EXPECT_EQ(t->height(), std::ceil(line + 2 * TextInputSkin::PADDING));

    t->setStyle("fontSize", 20);
    t->setText("big");
    clock.advanceFrames(1);
    const double bigLine = std::ceil(controlstest::fieldTextHeight("Wj", "Arial", 20) + 4);
    EXPECT_EQ(t->height(), std::ceil(bigLine + 2 * TextInputSkin::PADDING));
    EXPECT_EQ(t->textDisplay()->getTextFormat(0, 1).size, 20);
    clickInto(*t);
    input.key(Keyboard::END);
    type("ger");
    EXPECT_EQ(t->textDisplay()->getTextFormat(3, 6).size, 20);  // typed text keeps the style
    EXPECT_EQ(t->text(), "bigger");
}
