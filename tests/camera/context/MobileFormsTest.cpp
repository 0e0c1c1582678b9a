/*
 * Puts confirmation, notification and plain mobile forms on a 1280 by 720 stage and checks their
 * layout, key handling, labels and countdown. Tests fetch the two shared forms through the
 * factory, add them with show(), then feed in clicks, keys or clock time and look at the callbacks
 * and at what is on the screen. The stage, popups, input and clock come from the fixture, so a
 * countdown moves on when a test advances the clock.
 */
#include "camera/context/FormsFixture.h"

#include "platform/display/Keyboard.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/forms/MobileForm.h"

#include <cmath>

namespace contexttest {
namespace {

using platform::core::Variant;
using projects::cinefoldMobile::forms::ConfirmationForm;
using projects::cinefoldMobile::forms::MobileForm;
using projects::cinefoldMobile::forms::NotificationForm;
using projects::cinefoldMobile::utils::LumacutCameraSettings;

class MobileFormsTest : public FormsFixture {
protected:
    std::shared_ptr<ConfirmationForm> confirmation()
    {
        // The call makes the form available; the form itself is then read from the factory's
        // field.
        root->factory->confirmationForm();
        return root->factory->confirmation;
    }
    std::shared_ptr<NotificationForm> notification()
    {
        root->factory->notificationForm();
        return root->factory->notification;
    }
    void show(const std::shared_ptr<platform::display::DisplayObject>& form)
    {
        root->factory->popups->addPopup(form);
        // Deferred work runs here, so callers can check text and position at once without
        // advancing the clock.
        clock.runDeferred();
    }
    // Goes through notification() again on each call, so it relies on the factory handing back the
    // same form that is on the screen.
    const std::string& okLabel() { return notification()->okButton()->label(); }
};

TEST_F(MobileFormsTest, ConfirmationShowsWaitingUntilToldAndBothButtonsClose)
{
    auto form = confirmation();
    show(form);
    ASSERT_TRUE(form->messageText());
    EXPECT_EQ(form->messageText()->text(), "Waiting...");
    form->setMessage("Sure?");
    EXPECT_EQ(form->messageText()->text(), "Sure?");

    click(*form->okButton());
    EXPECT_FALSE(shown(*form));
    // The OK click took the form down, so it has to go up again before Cancel can be tried.
    show(form);
    click(*form->cancelButton());
    EXPECT_FALSE(shown(*form));
}

// Enter means OK when OK or nothing has the focus, and Cancel when Cancel has it. Escape calls
// neither, even on Cancel. Neither callback takes the form down, so it goes on hearing keys
// through the whole table.
TEST_F(MobileFormsTest, EnterCancelsOnlyWhileCancelHasTheFocus)
{
    auto form = confirmation();
    std::vector<std::string> calls;
    // Whichever callback runs is handed this value, which is why the address appears in both kinds
    // of expected text.
    form->setValue(Variant("ann@example.org"));
    form->setOk([&](const Variant& v) { calls.push_back("ok " + v.asString()); });
    form->setCancel([&](const Variant& v) { calls.push_back("cancel " + v.asString()); });
    show(form);

    struct Case {
        std::shared_ptr<platform::display::InteractiveObject> focus;
        uint32_t key;
        // Null means that the key must call nothing.
        const char* expected;
    };
    const std::vector<Case> cases = {
        {form->cancelButton(), platform::display::Keyboard::ENTER, "cancel ann@example.org"},
        {form->okButton(), platform::display::Keyboard::ENTER, "ok ann@example.org"},
        {nullptr, platform::display::Keyboard::ENTER, "ok ann@example.org"},
        {form->cancelButton(), platform::runtime::KeyboardEvent::ESCAPE, nullptr},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison also proves that one key press makes exactly
        // one call.
        calls.clear();
        stage->setFocus(c.focus);
        input.keyDown(c.key);
        if (c.expected)
            EXPECT_EQ(calls, std::vector<std::string>{c.expected});
        else
            EXPECT_TRUE(calls.empty());
    }

    // Off the screen the form no longer hears the keys.
    root->factory->popups->removePopup(form);
    calls.clear();
    input.keyDown(platform::display::Keyboard::ENTER);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MobileFormsTest, ConfirmationsAreCentredAndOtherFormsArePanelsAtTheRightEdge)
{
    for (double formWidth : {600.0, 850.0}) {
        // Set before either form is shown, since both take their width from it.
        LumacutCameraSettings::FORM_WIDTH = formWidth;
        auto form = notification();
        show(form);
        EXPECT_EQ(form->width(), formWidth);
        EXPECT_NEAR(form->height(), form->measuredHeight(), 0.5);
        EXPECT_LT(form->height(), 720);
        // Centred across 1280: width 600 gives x = 340, width 850 gives x = 215, within a pixel.
        EXPECT_NEAR(form->x(), (1280 - formWidth) / 2, 1);
        EXPECT_NEAR(form->y(), (720 - form->height()) / 2, 1);
        root->factory->popups->removePopup(form);

        auto panel = std::make_shared<MobileForm>();
        show(panel);
        EXPECT_EQ(panel->width(), formWidth);
        EXPECT_EQ(panel->height(), 720);
        // Flush with the right edge: 1280 - 600 = 680, or 1280 - 850 = 430, over the full 720 of
        // height.
        EXPECT_EQ(panel->x(), 1280 - formWidth);
        EXPECT_EQ(panel->y(), 0);
        // A mobile form's Cancel takes it down by itself.
        click(*panel->cancelButton());
        EXPECT_FALSE(shown(*panel));
    }
}

TEST_F(MobileFormsTest, LabelsWrapAndStretchButAreNotEditable)
{
    auto form = std::make_shared<MobileForm>();
    // Set on the form before the label is made, because createLabel() passes the form's font size
    // on to the label.
    form->setStyle("fontSize", 31.0);
    auto label = form->createLabel("Several words that wrap");
    EXPECT_EQ(label->text(), "Several words that wrap");
    EXPECT_FALSE(label->editable());
    EXPECT_FALSE(label->selectable());
    EXPECT_TRUE(label->multiline());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->percentWidth(), 100);
    EXPECT_EQ(label->getStyle("fontSize").toNumber(), 31);
    // The label comes back without a parent; placing it is left to the caller.
    EXPECT_EQ(label->parent(), nullptr);
    EXPECT_EQ(form->createLabel()->text(), "");
}

TEST_F(MobileFormsTest, NotificationCountsDownFiveSecondsThenConfirms)
{
    auto form = notification();
    int oks = 0;
    form->setOk([&](const Variant&) {
        ++oks;
        // The countdown only calls this handler, so the handler itself takes the form down.
        root->factory->popups->removePopup(form);
    });
    show(form);
    // Cancel counts as hidden if its own flag, its place on the screen or its parent's flag says
    // so.
    EXPECT_FALSE(form->cancelButton()->visible() && shown(*form->cancelButton()) && form->cancelButton()->parent()->visible());
    EXPECT_TRUE(form->okButton()->enabled());
    EXPECT_EQ(okLabel(), "*OK* (5)");
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        clock.advance(1000);
        labels.push_back(okLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"*OK* (4)", "*OK* (3)", "*OK* (2)", "*OK* (1)"}));
    // After four seconds the label reads 1 and OK has not run; the fifth second calls it and drops
    // the number from the label.
    EXPECT_EQ(oks, 0);
    clock.advance(1000);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(shown(*form));
    EXPECT_EQ(okLabel(), "*OK*");

    // A second showing starts again from 5.
    show(form);
    EXPECT_EQ(okLabel(), "*OK* (5)");
    // One jump of five seconds confirms once, taking the count from 1 to 2.
    clock.advance(5000);
    EXPECT_EQ(oks, 2);
}

TEST_F(MobileFormsTest, TimeoutOnlySwitchesTheCountdownOnOrOff)
{
    auto form = notification();
    int oks = 0;
    form->setOk([&](const Variant&) { ++oks; });
    show(form);
    clock.advance(2000);
    // Zero stops a running countdown at once and removes the number, though three seconds were
    // left.
    form->setAutoCloseTimeout(0);
    EXPECT_EQ(okLabel(), "*OK*");
    clock.advance(10000);
    EXPECT_EQ(oks, 0);

    // Any length is ignored beyond being non-zero here: 30 still starts from 5, and the two
    // seconds already spent are not carried over. OK comes at 4999 + 1 ms.
    form->setAutoCloseTimeout(30);
    EXPECT_EQ(okLabel(), "*OK* (5)");
    clock.advance(4999);
    EXPECT_EQ(oks, 0);
    clock.advance(1);
    EXPECT_EQ(oks, 1);
}

TEST_F(MobileFormsTest, NotificationWithoutAutoCloseWaitsForItsButton)
{
    auto form = notification();
    int oks = 0;
    form->setOk([&](const Variant&) { ++oks; });
    // Switched off before showing, so no countdown starts; 20 seconds would cover four of them.
    form->setUseAutoClose(false);
    show(form);
    clock.advance(20000);
    EXPECT_EQ(oks, 0);
    click(*form->okButton());
    EXPECT_EQ(oks, 1);
}

// A controller's notice whose OK closes "the current form": once another form has taken its place, the
// notice's countdown must not fire and close that form.
TEST_F(MobileFormsTest, NotificationReplacedByAnotherFormStopsItsCountdown)
{
    std::shared_ptr<platform::display::DisplayObject> current;
    // Captures the variable by reference, so it closes whatever form is current when it runs, not
    // the one current when it was set.
    auto closeCurrent = [&](const Variant&) {
        if (current)
            root->factory->popups->removePopup(current);
        current.reset();
    };
    auto notice = notification();
    notice->setOk(closeCurrent);
    current = notice;
    show(notice);
    clock.advance(2000);

    root->factory->popups->removePopup(notice);
    auto question = confirmation();
    current = question;
    show(question);
    // The notice had three seconds left. Had its countdown survived removal, it would run out here
    // and take the question down.
    clock.advance(10000);
    EXPECT_TRUE(shown(*question));
    EXPECT_EQ(okLabel(), "*OK*");
}

}  // namespace
}  // namespace contexttest
