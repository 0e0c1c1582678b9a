/*
 * Checks which cursor shows for a given set of mode bits, how read-aloud mode changes those bits,
 * which shapes suit read-aloud, and how the delete alert behaves on a real stage. The cursor tests
 * install a manager, set bits on it and read back the name of the picture that the toolkit's
 * cursor manager shows. The alert tests place a form over a drawn root, run deferred work by hand
 * and click its buttons through injected input. Cursor, style, pop-up and read-aloud managers are
 * shared by the process, so the fixtures put them back after each test.
 */
#include "riaFramework/common/gui/cursorManager/RIACursorManager.h"
#include "riaFramework/common/gui/cursorManager/RIAPlayerCursorManager.h"
#include "riaFramework/managers/TextToSpeechManager.h"
#include "riaFramework/utils/DeleteAlert.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "gui/forms/ConfirmationForm.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "platform/xml/XMLNode.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/factories/Visitor.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::common::gui::cursorManager::RIACursorManager;
using applications::common::gui::cursorManager::RIAPlayerCursorManager;
using gui::utils::AdvancedCursorManager;
using platform::ui::ClassFactory;
using platform::ui::CursorManager;
using platform::ui::StyleManager;
using riaFramework::managers::TextToSpeechManager;

// A picture class whose instances carry the cursor's name.
std::shared_ptr<ClassFactory> picture(const std::string& name)
{
    // The lambda takes the name by value because it runs later, when a cursor is wanted, and by
    // then the caller's string is gone.
    return std::make_shared<ClassFactory>(name, [name] {
        auto shape = std::make_shared<platform::display::Shape>();
        // The name is the link between a picture and its check: shown() reads it back from the
        // cursor on display.
        shape->setName(name);
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(0, 0, 10, 20);
        shape->graphics().endFill();
        return std::static_pointer_cast<platform::display::DisplayObject>(shape);
    });
}

class CursorsTest : public testing::Test {
protected:
    // Every cursor of both tables has a picture except "spotlight".
    void SetUp() override
    {
        // The pictures reach the managers through this style selector, under the cursor's name as
        // the style key. The tests install their managers after SetUp, so the styles are there
        // first.
        auto declaration = std::make_shared<platform::ui::StyleDeclaration>(AdvancedCursorManager::STYLE_SELECTOR);
        for (const char* name : {"replace", "hResize", "hResizeDragging", "draggingReject", "draggingCopy",
                 "draggingLink", "dragging", "handCursor", "hover", "hoverAction", "ttsMode", "magnifyingMode",
                 "pencil", "fill", "eraser"})
            declaration->setStyle(name, picture(name));
        StyleManager::instance().setStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR, declaration);
    }
    void TearDown() override
    {
        // Each of these singletons outlives the fixture. A flag, style, manager or cursor left
        // here would change what the next test sees.
        TextToSpeechManager::instance().setIsTTSMode(false);
        StyleManager::instance().clearStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR);
        AdvancedCursorManager::setInstance(nullptr);
        CursorManager::instance().reset();
    }

    static std::string shown()
    {
        auto cursor = CursorManager::instance().currentCursor();
        // An empty string stands for no cursor at all, which lets the tables below expect "nothing
        // shown" in the same way as a named cursor.
        return cursor ? cursor->name() : "";
    }
};

TEST_F(CursorsTest, TheEditorsReplaceCursorGoesBeforeTheToolkitsOwn)
{
    AdvancedCursorManager::setInstance(std::make_shared<RIACursorManager>());
    auto& cursors = AdvancedCursorManager::instance();
    EXPECT_EQ(cursors.cursors().size(), 9u);
    // Modes add up rather than replace each other. With both bits set "replace" wins, and the
    // dragging bit is still there underneath, so taking REPLACE away brings "dragging" back
    // without setting it again.
    cursors.addMode(AdvancedCursorManager::DRAGGING);
    EXPECT_EQ(shown(), "dragging");
    cursors.addMode(RIACursorManager::REPLACE);
    EXPECT_EQ(shown(), "replace");
    cursors.removeMode(RIACursorManager::REPLACE);
    EXPECT_EQ(shown(), "dragging");

    // The toolkit's own manager carries the bit and shows nothing for it.
    AdvancedCursorManager::setInstance(nullptr);
    // A new reference is taken here because the earlier one belongs to the manager that was just
    // replaced.
    auto& plain = AdvancedCursorManager::instance();
    plain.addMode(RIACursorManager::REPLACE);
    EXPECT_EQ(plain.mode(), RIACursorManager::REPLACE);
    EXPECT_EQ(shown(), "");
}

TEST_F(CursorsTest, ThePlayersTableReadsItsOwnBits)
{
    AdvancedCursorManager::setInstance(std::make_shared<RIAPlayerCursorManager>());
    auto& cursors = AdvancedCursorManager::instance();
    EXPECT_EQ(cursors.cursors().size(), 9u);
    struct Case {
        int mask;
        std::string cursor;
    };
    // Rows with two bits test precedence: HOVER_ACTION with HOVER must give "hoverAction", and
    // TTS_MODE with PENCIL must give "ttsMode". In the last row SPOTLIGHT has no picture, so it
    // must not block ERASER, which then shows.
    const Case cases[] = {
        {RIAPlayerCursorManager::HOVER_ACTION | RIAPlayerCursorManager::HOVER, "hoverAction"},
        {RIAPlayerCursorManager::HOVER, "hover"},
        {AdvancedCursorManager::HOVER, ""},  // the toolkit's hover bit means nothing here
        {RIAPlayerCursorManager::DRAGGING, "dragging"},
        {RIAPlayerCursorManager::TTS_MODE | RIAPlayerCursorManager::PENCIL, "ttsMode"},
        {RIAPlayerCursorManager::PENCIL, "pencil"},
        {RIAPlayerCursorManager::FILL, "fill"},
        {RIAPlayerCursorManager::ERASER, "eraser"},
        {RIAPlayerCursorManager::MAGNIFYING_MODE, "magnifyingMode"},
        {RIAPlayerCursorManager::SPOTLIGHT, ""},  // no picture: no entry
        {RIAPlayerCursorManager::SPOTLIGHT | RIAPlayerCursorManager::ERASER, "eraser"},
    };
    for (const auto& c : cases) {
        // Clears every bit before the next row. Without it the HOVER_ACTION bit of the first row
        // would still be set in the second, which would show "hoverAction" instead of "hover".
        cursors.removeMode(~0);
        cursors.addMode(c.mask);
        EXPECT_EQ(shown(), c.cursor) << c.mask;
    }
}

TEST_F(CursorsTest, ReadAloudModeSwapsThePlayersPointerCursorsForItsOwn)
{
    AdvancedCursorManager::setInstance(std::make_shared<RIAPlayerCursorManager>());
    auto& cursors = AdvancedCursorManager::instance();
    auto& tts = TextToSpeechManager::instance();
    // Sets two pointer modes and one tool mode, so the next steps can show that read-aloud clears
    // the first two and leaves the tool alone.
    cursors.addMode(RIAPlayerCursorManager::HOVER | RIAPlayerCursorManager::DRAGGING | RIAPlayerCursorManager::PENCIL);

    tts.activatesTTS();
    EXPECT_TRUE(tts.isTTSMode());
    // Traced from the start: HOVER, DRAGGING and PENCIL are set; activation takes out the first
    // two and adds TTS_MODE, and TTS_MODE outranks PENCIL for the picture.
    EXPECT_EQ(cursors.mode(), RIAPlayerCursorManager::TTS_MODE | RIAPlayerCursorManager::PENCIL);
    EXPECT_EQ(shown(), "ttsMode");

    tts.toggleTTS();
    EXPECT_FALSE(tts.isTTSMode());
    // Leaving the mode removes its own bit only. HOVER and DRAGGING do not come back, so PENCIL is
    // what remains.
    EXPECT_EQ(cursors.mode(), RIAPlayerCursorManager::PENCIL);
    // One toggle on and one off must end where they began, with no bit lost or added on the way.
    tts.toggleTTS();
    tts.toggleTTS();
    EXPECT_FALSE(tts.isTTSMode());
    EXPECT_EQ(cursors.mode(), RIAPlayerCursorManager::PENCIL);

    // The setter and the toggle are not the same: this one changes what isTTSMode answers but
    // leaves the mode bits as they were. TearDown can therefore use it without touching the
    // cursors.
    tts.setIsTTSMode(true);
    EXPECT_EQ(cursors.mode(), RIAPlayerCursorManager::PENCIL) << "the flag alone moves no cursor";
    EXPECT_EQ(shown(), "pencil");
}

TEST(TextToSpeech, AShapeThatMovesBetweenSlidesOrStartsReadAloudIsNotCompatible)
{
    using riaFramework::interaction::Action;
    using Registry = riaFramework::interaction::ActionRegistry;
    struct Case {
        int32_t trigger;
        int32_t actionType;
        bool compatible;
    };
    // The action decides, not the trigger: a mouse click is fine with ACTION_OPEN_URL and refused
    // with ACTION_NEXT_SLIDE, and the latter is refused again under TRIGGER_SHOW.
    const Case cases[] = {
        {Registry::TRIGGER_MOUSE_CLICK, Registry::ACTION_OPEN_URL, true},
        {Registry::TRIGGER_MOUSE_CLICK, Registry::ACTION_NEXT_SLIDE, false},
        {Registry::TRIGGER_SHOW, Registry::ACTION_NEXT_SLIDE, false},
        {Registry::TRIGGER_MOUSE_OVER, Registry::ACTION_GO_TO_SLIDE, false},
        {Registry::TRIGGER_MOUSE_CLICK, Registry::ACTION_ACTIVATE_TTS, false},
        {Registry::TRIGGER_ENTER, Registry::ACTION_LAST_SLIDE, false},
    };
    auto& visitor = *riaFramework::factories::Visitor::instance();
    auto bare = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
    bare->accept(visitor);
    // A shape with no actions at all counts as compatible.
    EXPECT_TRUE(TextToSpeechManager::instance().isCompatibleWithTTS(visitor.view()));
    for (const auto& c : cases) {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
        shape->setActions({std::make_shared<Action>(c.trigger, c.actionType)});
        shape->accept(visitor);
        // The visitor still holds the view of the shape visited just above, so the check has to
        // stay between this accept and the one of the next round.
        EXPECT_EQ(TextToSpeechManager::instance().isCompatibleWithTTS(visitor.view()), c.compatible) << c.actionType;
    }
}

class DeleteAlertTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a form is not measured
        // without fonts.
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        using foundation::kernel::captions::CaptionManager;
        // Removes caption sources that other tests may have set, so the form does not depend on
        // what ran before.
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
        root->graphics().beginFill(0xFFFFFF);
        // Gives the root a drawn area of 800 by 600, whose middle, 400 and 300, is where the form
        // is later expected.
        root->graphics().drawRect(0, 0, 800, 600);
        root->graphics().endFill();
        stage->addChild(root);
        platform::ui::PopUpManager::instance().setApplicationRoot(root);
    }
    void TearDown() override
    {
        platform::ui::FocusManager::setPendingFocus(nullptr);
        platform::ui::PopUpManager::instance().reset();
    }

    void click(const platform::ui::UIComponent& component)
    {
        // Aims at the middle of the component in its own coordinates, then converts to global
        // ones, which the injector uses.
        auto p = component.localToGlobal({component.width() / 2, component.height() / 2});
        input.click(p.x, p.y);
    }
    const gui::forms::ConfirmationForm& form() const { return *riaFramework::utils::DeleteAlert::instance().form(); }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    // Built from stage, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    test::InputInjector input{stage};
};

TEST_F(DeleteAlertTest, OneReusedFormCentredAndNotModalAnswersWithTheLastAlertsCallbacks)
{
    auto& alert = riaFramework::utils::DeleteAlert::instance();
    auto& popUps = platform::ui::PopUpManager::instance();
    std::vector<std::string> calls;
    alert.show("Delete the slide?", "Delete", [&] { calls.push_back("first ok"); });
    // Kept only to compare addresses later, as proof that the second alert reuses the form.
    const auto* shownForm = alert.form().get();
    // The second alert comes while the first is still open. It must take over title, message and
    // callbacks without a second pop-up, and "first ok" must never be called.
    alert.show("Close the shape?", "Enclosed shape", [&] { calls.push_back("second ok"); },
        [&] { calls.push_back("second cancel"); });
    // Work put off by show has to run before the form's place is read or its buttons are clicked.
    clock.runDeferred();
    EXPECT_EQ(alert.form().get(), shownForm);
    EXPECT_EQ(popUps.popUpCount(), 1);
    EXPECT_FALSE(popUps.isModal(alert.form().get()));
    EXPECT_EQ(form().title(), "Enclosed shape");
    EXPECT_EQ(form().message(), "Close the shape?");
    // Checks the form's middle rather than its corner, so the test does not depend on the form's
    // size. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(form().x() + form().width() / 2, 400, 1);
    EXPECT_NEAR(form().y() + form().height() / 2, 300, 1);

    click(*form().cancelButton());
    EXPECT_EQ(calls, std::vector<std::string>{"second cancel"});
    EXPECT_EQ(popUps.popUpCount(), 0);

    // This alert gives no Cancel callback, and the one from the alert before must not linger: a
    // leftover would add another "second cancel" to the list.
    alert.show("Delete the slide?", "Delete", [&] { calls.push_back("third ok"); });
    clock.runDeferred();
    click(*form().cancelButton());  // no Cancel action: only closes
    EXPECT_EQ(popUps.popUpCount(), 0);
    alert.show("Delete the slide?", "Delete", [&] { calls.push_back("third ok"); });
    clock.runDeferred();
    click(*form().okButton());
    // Three more steps have added just one entry: the cancelled alert stayed silent, and OK ran
    // its callback once.
    EXPECT_EQ(calls, (std::vector<std::string>{"second cancel", "third ok"}));
    EXPECT_EQ(popUps.popUpCount(), 0);
    // Closing takes the form off the stage but does not destroy it, which is why it can still be
    // asked here.
    EXPECT_EQ(alert.form()->stage(), nullptr);
}

}  // namespace
