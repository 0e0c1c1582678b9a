/*
 * Checks the panel that asks a user to confirm an email address, to accept mailings, or both.
 * Setting the user picks four texts from the user's two flags; once the panel is laid out, its
 * labels show them, and a click on the send line runs a command of the workspace. The text checks
 * work on a bare panel, while the label, click and drawing checks need one on the stage after a
 * layout pass.
 */
#include "applications/cinefold/dialogs/EmailVerification.h"
#include "applications/cinefold/dialogs/VerificationEmailForm.h"
#include "applications/cms/ICMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/support/TestCMSRoot.h"

#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/runtime/Services.h"
#include "platform/ui/Label.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using applications::cinefold::dialogs::EmailVerification;
using foundation::kernel::captions::CaptionManager;
using services::rpc::models::User;

using cmstest::Workspace;

std::shared_ptr<User> userWith(bool emailVerified, bool acceptsSpam)
{
    auto user = std::make_shared<User>();
    user->setEmailVerified(emailVerified);
    user->setAcceptsSpam(acceptsSpam);
    return user;
}

// Puts a root with a workspace on a stage. The root is registered as the application while the
// members are built, so it is already in place when SetUp runs.
class EmailVerificationTest : public testing::Test {
protected:
    void SetUp() override
    {
        workspace->initialize();
        root->setContext(workspace);
        stage->addChild(root->display);
    }
    // The panel on the stage, laid out at 300 px wide.
    std::shared_ptr<EmailVerification> shownPanel(const std::shared_ptr<User>& user)
    {
        // User and width are set before initialize, and the deferred work runs before the
        // validation. The labels then have their final size when a test reads or clicks them.
        auto panel = std::make_shared<EmailVerification>();
        panel->setUser(user);
        panel->setWidth(300);
        root->display->addChild(panel);
        panel->initialize();
        clock.runDeferred();
        panel->validateNow();
        return panel;
    }

    // Declared first, so it is built before the display objects and destroyed after them.
    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> installed{root};
    std::shared_ptr<Workspace> workspace = std::make_shared<Workspace>();
    // Initialised from stage, so it has to stay below it.
    test::InputInjector input{stage};
};

// The two flags give four cases. Three have captions of their own; the fourth, a user with nothing
// missing, gets four empty texts.
TEST_F(EmailVerificationTest, TheTextsSayWhatIsMissing)
{
    struct Case {
        bool verified, accepts;
        std::vector<std::string> keys;  // header, text, link hint, send line
    };
    const Case cases[] = {
        {false, false,
            {"EmailAndSpamVerificationHeader", "EmailAndSpamVerificationText", "EmailAndSpamVerificationLinkHint",
                "SendVerificationEmailAndAcceptSpam"}},
        {false, true,
            {"EmailVerificationHeader", "EmailVerificationText", "EmailVerificationLinkHint", "SendVerificationEmail"}},
        {true, false, {"SpamVerificationHeader", "SpamVerificationText", "SpamVerificationLinkHint", "AcceptSpam"}},
    };
    for (const auto& c : cases) {
        // Names the case by its send line key, such as "AcceptSpam", when a check in the loop
        // fails.
        SCOPED_TRACE(c.keys.back());
        // The panel is never laid out here: the texts can be read before there are labels.
        EmailVerification panel;
        panel.setUser(userWith(c.verified, c.accepts));
        EXPECT_EQ(panel.headerText(), CaptionManager::getCaption(c.keys[0]));
        EXPECT_EQ(panel.text(), CaptionManager::getCaption(c.keys[1]));
        EXPECT_EQ(panel.linkHint(), CaptionManager::getCaption(c.keys[2]));
        EXPECT_EQ(panel.sendText(), CaptionManager::getCaption(c.keys[3]));
    }
    EmailVerification both;
    // A user with both things missing is set first, so the empty texts below prove that old texts
    // are cleared, not merely that they were never filled.
    both.setUser(userWith(false, false));
    both.setUser(userWith(true, true));
    for (const auto& text : {both.headerText(), both.text(), both.linkHint(), both.sendText()})
        EXPECT_EQ(text, "");

    // The texts follow the user only when it is set.
    auto user = userWith(false, false);
    // The flag changes after setUser, and the panel keeps the text it chose for the earlier state.
    // A caller that changes a user has to set it again to refresh the panel.
    EmailVerification panel;
    panel.setUser(user);
    user->setEmailVerified(true);
    EXPECT_EQ(panel.sendText(), CaptionManager::getCaption("SendVerificationEmailAndAcceptSpam"));
}

TEST_F(EmailVerificationTest, LabelsShowTheCurrentTextsAndTheSendLineRunsTheCommand)
{
    int sent = 0;
    // The panel finds the command by name through the workspace's command manager, so a counting
    // one registered under that name sees the click. It must receive no argument.
    workspace->commandManager()->registerCommand(foundation::applications::cms::commands::CommandFactory::create(
        "sendVerificationEmail", std::shared_ptr<void>(), [&](const auto& argument) {
            EXPECT_FALSE(argument.has_value());
            ++sent;
        }));
    // The address is verified and only the consent is missing, which selects the "Spam" captions
    // and the "AcceptSpam" line.
    auto panel = shownPanel(userWith(true, false));
    ASSERT_NE(panel->sendLabel(), nullptr);
    EXPECT_EQ(panel->headerLabel()->text(), CaptionManager::getCaption("SpamVerificationHeader"));
    EXPECT_EQ(panel->sendLabel()->text(), CaptionManager::getCaption("AcceptSpam"));
    EXPECT_TRUE(panel->sendLabel()->useHandCursor());
    EXPECT_EQ(panel->sendLabel()->styleName(), "emailVerification");
    EXPECT_TRUE(panel->textLabel()->wordWrap());
    // Changing the text after layout must reach the existing label, not just the stored value.
    panel->setSendText("Click here");
    EXPECT_EQ(panel->sendLabel()->text(), "Click here");

    // A point 4 px from the label's left edge at half its height hits even a short text. It is
    // converted because the click is given in stage coordinates.
    const auto at = panel->sendLabel()->localToGlobal({4, panel->sendLabel()->height() / 2});
    input.click(at.x, at.y);
    EXPECT_EQ(sent, 1);
}

TEST_F(EmailVerificationTest, ThePanelIsAFramedBoxWithAGlowUnderItsContent)
{
    auto panel = shownPanel(userWith(false, false));
    ASSERT_NE(panel->backgroundComponent(), nullptr);
    // Children are drawn in index order, so the background at 0 lies beneath the content at 1.
    EXPECT_EQ(panel->getElementIndex(panel->backgroundComponent().get()), 0);
    EXPECT_EQ(panel->getElementIndex(panel->layoutComponent().get()), 1);
    auto filters = panel->filters();
    ASSERT_EQ(filters.size(), 1u);
    auto glow = std::dynamic_pointer_cast<platform::display::filters::GlowFilter>(filters[0]);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color(), 0x333333u);
    EXPECT_DOUBLE_EQ(glow->alpha(), 0.7);
    EXPECT_EQ(glow->blurX(), 4);
    EXPECT_EQ(glow->strength(), 1);

    // Drawn: the outline at the edge, the near-white fill inside, the content above it.
    panel->setFilters({});
    const int w = static_cast<int>(panel->width());
    const int h = static_cast<int>(panel->height());
    // Guards the samples below: the panel must be tall enough for a point 3 px above its bottom
    // edge to lie inside it.
    ASSERT_GT(h, 40);
    // The image is 2 px larger than the panel both ways and starts black, so a pixel the panel
    // misses cannot pass for its fill.
    auto image = platform::display::BitmapData::create(w + 2, h + 2, false, 0x000000);
    image->draw(*panel);
    EXPECT_EQ(image->getPixel(w - 3, h - 3), 0xFEFEFEu);
    // The one-pixel outline straddles the edge: its grey is blended with the fill there.
    const uint32_t edge = image->getPixel(w / 2, 0);
    // Equal blue and red parts mean the edge has no tint in those two channels.
    EXPECT_EQ(edge & 0xFF, (edge >> 16) & 0xFF);
    // The blend must be darker than the fill but not below 0x99. An even mix of 0x99 and 0xFE, for
    // example, gives about 0xCB.
    EXPECT_GE(edge & 0xFF, 0x99u);
    EXPECT_LT(edge & 0xFF, 0xFEu);
}

// The form passes its user on to the panel inside it. The first check compares pointers, so the
// panel must hold the same user object and not a copy.
TEST_F(EmailVerificationTest, TheFormHoldsThePanelForItsUser)
{
    applications::cinefold::dialogs::VerificationEmailForm form;
    auto user = userWith(false, true);
    form.setUser(user);
    EXPECT_EQ(form.emailVerifiaction()->user(), user);
    EXPECT_EQ(form.emailVerifiaction()->sendText(), CaptionManager::getCaption("SendVerificationEmail"));
}

}  // namespace
