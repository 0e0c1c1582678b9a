/*
 * Checks two small controls on a bare stage, with no application around them: the hint that
 * DefaultTextController lays over a text input, and the row of step dots. The fixture drives focus
 * and keys through the stage and runs the deferred work after each action, so a check sees the
 * settled state. Hint checks compare the field's text, the separate prompt label and a running
 * count of change events; the dots are also compared with rendered pixels.
 */
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextField.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "projects/cinefoldMobile/components/DefaultTextController.h"
#include "projects/cinefoldMobile/components/Dots.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ui::TextInput;
using projects::cinefoldMobile::components::DefaultTextController;
using projects::cinefoldMobile::components::Dots;

constexpr uint32_t BACKGROUND = 0xFF000000;

class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no text is laid out without
        // fonts.
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        stage->setColor(0x000000);
    }

    // A text input on the stage with its hint controller; every "change" of the field is counted.
    std::shared_ptr<TextInput> field(double y)
    {
        auto input = std::make_shared<TextInput>();
        input->move(10, y);
        input->setWidth(300);
        stage->addChild(input);
        // Attached before a test creates its controller, so the change the controller announces on
        // showing its hint is counted too. The counter belongs to the fixture and would add up
        // over several fields.
        input->addEventListener(TextInput::CHANGE, [this](platform::core::Event&) { ++changes; });
        clock.runDeferred();
        return input;
    }
    void focus(const std::shared_ptr<TextInput>& input)
    {
        // Handlers may queue work on a focus change; running it here lets the caller check at
        // once.
        input->setFocus();
        clock.runDeferred();
    }
    void blur()
    {
        stage->setFocus(nullptr);
        clock.runDeferred();
    }
    // Sends each character as both key code and character code, which suits plain ASCII text only.
    void type(const std::string& text)
    {
        for (char c : text)
            keys.key(static_cast<uint32_t>(c), static_cast<uint32_t>(c));
        clock.runDeferred();
    }
    uint32_t shownColor(const TextInput& input) const { return input.textDisplay()->textColor(); }
    // The hint as drawn over the field, empty while none shows.
    static std::string shownHint(const TextInput& input)
    {
        // The hint lives in a skin part of its own, so it can show while the field's text stays
        // empty. A missing part counts as no hint.
        auto prompt = input.skinPartAs<platform::ui::Label>("promptDisplay");
        return prompt && prompt->visible() ? prompt->text() : std::string();
    }
    static uint32_t hintColor(const TextInput& input)
    {
        auto prompt = input.skinPartAs<platform::ui::Label>("promptDisplay");
        // Zero stands for a missing label here and equals black, so it only tells something
        // against another expected colour.
        return prompt ? prompt->getStyle("color").toColor() : 0;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    // Built from stage, and members are initialised in the order of declaration, so it has to stay
    // below it.
    test::InputInjector keys{stage};
    int changes = 0;
};

TEST_F(Controls, HintLeavesOnFocusAndComesBackOverABlankField)
{
    auto input = field(10);
    DefaultTextController hint(input, "Name your project");
    // Applies to typed text; the hint keeps its own default colour, as the two colour checks show.
    hint.setTextColor(0x333333);
    EXPECT_TRUE(hint.defaultTextUsed());
    EXPECT_EQ(input->text(), "") << "the hint is never the field's text";
    EXPECT_EQ(shownHint(*input), "Name your project");
    EXPECT_EQ(changes, 1) << "showing the hint is announced as an edit";
    clock.runDeferred();
    EXPECT_EQ(hintColor(*input), DefaultTextController::DEFAULT_HINT_COLOR);

    focus(input);
    EXPECT_FALSE(hint.defaultTextUsed());
    EXPECT_EQ(input->text(), "");
    // Taking the hint away is announced as well: one change for showing it, one for removing it.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(shownColor(*input), 0x333333u);

    type("   ");
    EXPECT_EQ(input->text(), "   ");
    EXPECT_EQ(shownHint(*input), "");
    // Typing raises a number of changes that is not fixed here, so the count is noted first and
    // the blur must add exactly one.
    const int typed = changes;
    blur();
    EXPECT_TRUE(hint.defaultTextUsed()) << "blanks only count as empty";
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(shownHint(*input), "Name your project");
    EXPECT_EQ(changes, typed + 1);

    // Erasing what was typed while the field has the focus shows the hint over the empty field; what is
    // typed next is all the field holds.
    focus(input);
    type("T");
    // Key 8 erases the "T" just typed, leaving the field empty but still focused.
    keys.key(8, 8);
    clock.runDeferred();
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(shownHint(*input), "Name your project");
    type("Trip");
    EXPECT_EQ(input->text(), "Trip");
    EXPECT_FALSE(hint.defaultTextUsed());

    // A typed value survives the next focus unless the field resets on focus.
    blur();
    EXPECT_FALSE(hint.defaultTextUsed());
    focus(input);
    EXPECT_EQ(input->text(), "Trip");
    blur();
    // Takes effect at the next focus, which then discards "Trip" without bringing the hint back.
    hint.setResetOnFocus(true);
    focus(input);
    EXPECT_EQ(input->text(), "");
    EXPECT_FALSE(hint.defaultTextUsed());

    // The field still has the focus, so a reset shows the hint even there.
    hint.reset();
    EXPECT_TRUE(hint.defaultTextUsed());
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(shownHint(*input), "Name your project");
}

// A typed text is input even where the field had the focus before the controller came.
TEST_F(Controls, TextTypedWithoutAFocusChangeIsNoHint)
{
    auto input = field(10);
    // The controller is created only afterwards and so never sees this focus arrive; typing alone
    // has to retire the hint.
    focus(input);
    DefaultTextController hint(input, "Name your project");
    type("Trip");
    EXPECT_EQ(input->text(), "Trip");
    EXPECT_FALSE(hint.defaultTextUsed());
}

TEST_F(Controls, MaskedFieldMasksItsHint)
{
    auto input = field(60);
    input->setDisplayAsPassword(true);
    DefaultTextController hint(input, "Password");
    clock.runDeferred();
    EXPECT_EQ(input->text(), "");
    // One asterisk for each of the eight letters of "Password".
    EXPECT_EQ(shownHint(*input), "********");
    EXPECT_TRUE(input->textDisplay()->displayAsPassword());
}

TEST_F(Controls, DotsShowTheCurrentStepBright)
{
    struct Case {
        int index, count;
        std::vector<double> alphas;
    };
    // The index counts from 1. With two dots, 2 brightens the second and 1 the first, while 3 lies
    // past the end and leaves both dim.
    for (const auto& c : {Case{2, 2, {0.2, 0.8}}, Case{1, 2, {0.8, 0.2}}, Case{3, 2, {0.2, 0.2}}}) {
        auto dots = std::make_shared<Dots>(c.index, c.count);
        dots->setWidth(200);
        dots->setHeight(20);
        stage->addChild(dots);
        clock.runDeferred();
        ASSERT_EQ(dots->numElements(), c.count);
        auto frame = stage->render();
        for (int i = 0; i < c.count; ++i) {
            auto dot = dots->getElementAt(i);
            EXPECT_EQ(dot->width(), 10);
            EXPECT_DOUBLE_EQ(dot->alpha(), c.alphas[i]) << "dot " << i + 1 << " of index " << c.index;
            // A dot of 0xCC over black shows as 204 times its alpha: 204 * 0.8 gives 163 and 204 *
            // 0.2 gives 41 after rounding, hence the small tolerance in the pixel check.
            const int grey = static_cast<int>(0xCC * c.alphas[i] + 0.5);
            const uint32_t expected = 0xFF000000u | (grey << 16) | (grey << 8) | grey;
            // Samples the middle of a 10 px dot. Its own coordinates serve as stage coordinates
            // because the row stands at the stage's origin.
            EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(dot->x() + 5), static_cast<int>(dot->y() + 5), expected, 3));
        }
        // Centred with 20 px between the dots.
        EXPECT_EQ(dots->getElementAt(1)->x() - dots->getElementAt(0)->x(), 30);
        // Two dots of 10 and the gap of 20 take 40 px, which leaves (200 - 40) / 2 = 80 on either
        // side.
        EXPECT_NEAR(dots->getElementAt(0)->x(), (200 - 30 - 10) / 2.0 - 0, 1);
        // Removed so that the next case is drawn on an empty stage, not over this row.
        stage->removeChild(dots.get());
    }
}

}  // namespace
