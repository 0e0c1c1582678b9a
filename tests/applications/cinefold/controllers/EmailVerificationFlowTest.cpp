/*
 * Drives the e-mail verification flow through commands and watches the forms, page requests,
 * remote calls and usage events that result. Sending first fetches a token with GET /editProfile,
 * then posts the request with it, and on success polls the application context until the address
 * counts as verified. A user whose address is already verified skips those pages and has the mail
 * consent saved through a user edit instead. The route handlers and the test body share the
 * recorded pages and the prepared reply, so both sides take the mutex.
 */
#include "applications/cinefold/controllers/SocialConnectionFixture.h"

#include "applications/cinefold/controllers/VerificationToken.h"
#include "applications/cinefold/dialogs/VerificationEmailForm.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/contacts/AddOrEditUserConstants.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using applications::cinefold::controllers::SocialConnectionManager;
using applications::cinefold::controllers::VerificationToken;
using applications::cms::commands::Commands;
using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;

class EmailVerificationFlowTest : public socialtest::SocialConnectionFixture<SocialConnectionManager> {
protected:
    void SetUp() override
    {
        SocialConnectionFixture::SetUp();
        // Supplies the token "xs-42" that the following POST has to carry back. The whole target
        // is recorded, query included, so its parameters can be checked.
        server().handle("GET", "/editProfile", [this](const test::Request& request) {
            std::lock_guard lock(m_mutex);
            m_pages.push_back("GET " + request.target);
            return test::Response::text(200, "<editProfile><xsrfToken>xs-42</xsrfToken></editProfile>", "text/xml");
        });
        server().handle("POST", "/editProfile", [this](const test::Request& request) {
            std::lock_guard lock(m_mutex);
            m_pages.push_back("POST " + request.body);
            // The reply is read when the request arrives, so answerPost() can change it between
            // two sends in one test.
            return test::Response::text(m_postStatus, m_postReply, "text/xml");
        });
    }
    void TearDown() override
    {
        // Both handlers capture the fixture, so the routes go before the rest is torn down.
        server().removeRoute("GET", "/editProfile");
        server().removeRoute("POST", "/editProfile");
        SocialConnectionFixture::TearDown();
    }

    // Returns a copy, so callers can index it without holding the lock.
    std::vector<std::string> pages()
    {
        std::lock_guard lock(m_mutex);
        return m_pages;
    }
    // Leaving out the status sets it back to 200, even after an earlier call gave an error status.
    void answerPost(std::string reply, int status = 200)
    {
        std::lock_guard lock(m_mutex);
        m_postReply = std::move(reply);
        m_postStatus = status;
    }
    // Both conditions are needed: the notification form is one object used for different messages,
    // so the title tells which one is up.
    bool notified(const std::string& titleKey) const
    {
        return manager->currentForm() == factory->notification && factory->notification->title() == CaptionManager::getCaption(titleKey);
    }
    // "verifyEmail" with a token whose callback counts its runs.
    std::shared_ptr<VerificationToken> verify(int& runs)
    {
        // The callback holds a reference to the caller's counter, which must therefore outlive the
        // token.
        auto token = std::make_shared<VerificationToken>("Export", "before export", [&runs] { ++runs; });
        execute(Commands::VERIFY_EMAIL, Variant::native(token));
        return token;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_pages;
    std::string m_postReply = "<r><success>true</success></r>";
    int m_postStatus = 200;
};

TEST_F(EmailVerificationFlowTest, AVerifiedUserWhoAcceptsMarketingMailGoesStraightOn)
{
    user()->setEmailVerified(true);
    user()->setAcceptsSpam(true);
    int runs = 0;
    verify(runs);
    // Checked without waiting: with nothing left to verify, the callback runs before the command
    // returns.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(manager->currentForm(), nullptr);
}

TEST_F(EmailVerificationFlowTest, AMissingConsentShowsTheFormThatOnlyCancels)
{
    user()->setEmailVerified(true);
    int runs = 0;
    auto token = verify(runs);
    EXPECT_EQ(runs, 0);
    auto form = std::dynamic_pointer_cast<applications::cinefold::dialogs::VerificationEmailForm>(manager->currentForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->title(), "Export");
    // The form carries the token as its value, and the cancel handler below is given that value.
    EXPECT_EQ(form->value().asNative<VerificationToken>(), token);
    // The address is already verified, so the send button asks for the missing consent.
    EXPECT_EQ(form->emailVerifiaction()->sendText(), CaptionManager::getCaption("AcceptSpam"));
    form->initialize();
    ASSERT_NE(form->okButton(), nullptr);
    EXPECT_FALSE(form->okButton()->visible());
    EXPECT_FALSE(form->okButton()->enabled());
    EXPECT_EQ(factory->popups->lastModal, true);

    form->cancel()(form->value());
    EXPECT_EQ(manager->currentForm(), nullptr);
    // Cancelling closes the form without running the callback, so the action that asked for
    // verification does not go on.
    EXPECT_EQ(runs, 0);
}

TEST_F(EmailVerificationFlowTest, SendingAsksTheServerThenPollsUntilTheAddressIsVerified)
{
    user()->setAcceptsSpam(true);
    // The verified flag travels as the text "true" or "false", not as a boolean.
    auto contextReply = [](bool verified) {
        return test::AmfAnswer::result(Variant::object(
            {{"userId", 5.0}, {"userName", "ann"}, {"userEmailVerified", verified ? "true" : "false"}}));
    };
    // Answers are used in order: the first poll finds the address unverified and must go on, the
    // second finds it verified and must stop.
    endpoint().enqueue("getApplicationContext", contextReply(false));
    endpoint().enqueue("getApplicationContext", contextReply(true));

    execute(Commands::SEND_VERIFICATION_EMAIL);
    runUntil([&] { return notified("VerificationSent"); });
    EXPECT_EQ(factory->notification->message(), CaptionManager::getCaption("VerificationSentMessage"));
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[0], "GET /editProfile?method=mustVerifyEmail&action=getXML");
    EXPECT_EQ(pages()[1],
        "POST action=getXML&resp=simple&method=requestEmailVerification&xsrftoken=xs-42&email=ann%40example.com");
    ASSERT_EQ(usage->events.size(), 1u);
    EXPECT_EQ(usage->events[0].category, "User action");
    EXPECT_EQ(usage->events[0].action, "Verify email");
    EXPECT_EQ(usage->events[0].label, "success");
    EXPECT_EQ(usage->events[0].value, 1);
    // This user already accepts mail, so no consent has to be saved.
    EXPECT_TRUE(callsOf("editOrCreateUser").empty());

    // The application context is read every 10000 ms until it reports the address verified.
    clock.advance(9999);
    // At 9999 ms the poll is one millisecond short of due. Settling gives a call sent too early
    // time to arrive before the check.
    settle(100);
    EXPECT_TRUE(callsOf("getApplicationContext").empty());
    clock.advance(1);
    // Waits for the answer as well as the call; otherwise the check below could pass before the
    // reply had been handled.
    runUntil([&] { return callsOf("getApplicationContext").size() == 1 && connection().unfinishedCalls().empty(); });
    EXPECT_FALSE(user()->emailVerified());
    clock.advance(10000);
    runUntil([&] { return user()->emailVerified(); });
    EXPECT_TRUE(notified("EmailVerifiedAndSpamAcceptedTitle"));
    EXPECT_EQ(factory->notification->message(), CaptionManager::getCaption("EmailVerifiedAndSpamAccepted"));
    EXPECT_FALSE(log->containing("Updating application context").empty());
    EXPECT_FALSE(log->containing("Context updated. Email verified? true").empty());
    // A further full interval brings no third call, which shows that the poll has ended.
    clock.advance(10000);
    settle(100);
    EXPECT_EQ(callsOf("getApplicationContext").size(), 2u);
}

TEST_F(EmailVerificationFlowTest, ARefusedRequestShowsTheServersErrorAndStartsNoPoll)
{
    struct Case {
        const char* reply;
        std::string message;
    };
    // Three ways to fail: a refusal with its own text, a success value in the wrong case, since
    // "TRUE" does not count as "true", and a reply that is not XML. The last two leave the message
    // empty.
    for (const Case& c : {Case{"<r><success>false</success><error>Too many requests</error></r>", "Too many requests"},
             Case{"<r><success>TRUE</success></r>", ""}, Case{"not xml", ""}}) {
        SCOPED_TRACE(c.reply);
        usage->events.clear();
        answerPost(c.reply);
        execute(Commands::SEND_VERIFICATION_EMAIL);
        runUntil([&] { return notified("VerificationSentError"); });
        EXPECT_EQ(factory->notification->message(), c.message);
        ASSERT_EQ(usage->events.size(), 1u);
        EXPECT_EQ(usage->events[0].value, 0);
        // Closes the form before the next round. All rounds end with the same title, so a form
        // left open would satisfy the next wait at once.
        factory->notification->ok()(Variant());
        EXPECT_EQ(manager->currentForm(), nullptr);
    }
    // Two poll intervals pass, so a poll started by mistake would have made a call.
    clock.advance(20000);
    settle(100);
    EXPECT_TRUE(callsOf("getApplicationContext").empty());
    EXPECT_EQ(manager->polls().size(), 0u);
}

TEST_F(EmailVerificationFlowTest, ARequestWithoutAnAnswerEndsWithoutAForm)
{
    // The body alone would mean success; the 503 status makes it count as no answer.
    answerPost("<r><success>true</success></r>", 503);
    execute(Commands::SEND_VERIFICATION_EMAIL);
    runUntil([&] { return pages().size() == 2; });
    // Nothing visible marks the end of this case, so the test waits a while after the POST before
    // checking that nothing happened.
    settle(200);
    EXPECT_EQ(manager->currentForm(), nullptr);
    EXPECT_TRUE(usage->events.empty());
    EXPECT_EQ(manager->polls().size(), 0u);
}

TEST_F(EmailVerificationFlowTest, AVerifiedUserOnlyRecordsTheConsentAndHearsOfItAfterTheEdit)
{
    user()->setEmailVerified(true);
    endpoint().answer("editOrCreateUser", test::AmfAnswer::result(Variant("<user/>")));
    execute(Commands::SEND_VERIFICATION_EMAIL);
    // The flag is up from the command until the edit is answered. It ties the later edit event to
    // this request.
    EXPECT_TRUE(manager->consentRequested());
    runUntil([&] { return notified("EmailVerifiedAndSpamAcceptedTitle"); });
    EXPECT_TRUE(user()->acceptsSpam());
    EXPECT_FALSE(manager->consentRequested());
    EXPECT_TRUE(pages().empty());

    auto edits = callsOf("editOrCreateUser");
    ASSERT_EQ(edits.size(), 1u);
    // The remote call takes its arguments by position: 1 is the user id, 2 and 3 the names, 5 the
    // login, 8 the address and 13 the consent.
    const auto& arguments = edits[0].arguments.asArray();
    EXPECT_EQ(arguments.at(1).toNumber(), 5);
    EXPECT_EQ(arguments.at(2).toString(), "Ann");
    EXPECT_EQ(arguments.at(3).toString(), "Lee");
    EXPECT_EQ(arguments.at(5).toString(), "ann");
    // The unchanged-password placeholder sends no password.
    EXPECT_EQ(arguments.at(6).toString(), "");
    EXPECT_EQ(arguments.at(8).toString(), "ann@example.com");
    EXPECT_TRUE(arguments.at(13).toBoolean());

    // An edit the manager did not ask for changes nothing.
    factory->notification->ok()(Variant());
    // Consent is set back to false so that a wrong reaction to the event would be visible. With no
    // request pending, the event must leave it alone.
    user()->setAcceptsSpam(false);
    userManager->dispatchEvent(applications::cms::contacts::UserAccountManager::USER_EDITED);
    EXPECT_FALSE(user()->acceptsSpam());
    EXPECT_EQ(manager->currentForm(), nullptr);
}

}  // namespace
