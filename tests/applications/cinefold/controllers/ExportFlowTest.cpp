/*
 * Follows an export from the command to the forms, remote calls and usage events it causes, with
 * an ExportManager attached to the fixture's workspace. On the way the export may ask for e-mail
 * verification, be refused for lack of content, or wait in the export form before the enqueue call
 * goes out. The answer then leads to a job with a notice or survey, or to a failure window or
 * notice. Button presses travel through the stage as pointer clicks, so a disabled or hidden
 * button behaves as it would for a user. Configuration, trackers and focus are static state, which
 * is set up and cleared around the tests.
 */
#include "applications/cinefold/controllers/ExportFixture.h"

#include "applications/cinefold/controllers/ExportForm.h"
#include "applications/cinefold/controllers/ExportManager.h"
#include "applications/cinefold/controllers/SocialConnectionManager.h"
#include "applications/cinefold/dialogs/VerificationEmailForm.h"
#include "applications/cinefold/controllers/VerificationToken.h"
#include "applications/cms/forms/IExportFormProvider.h"
#include "applications/cms/forms/INotificationForm.h"
#include "applications/cms/forms/ISurveyFormFactory.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "gui/forms/ConfirmationForm.h"
#include "gui/forms/IAutoCloseForm.h"
#include "platform/codecs/JSON.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/runtime/Timer.h"
#include "support/display/InputInjector.h"

#include <gtest/gtest.h>

namespace {

using applications::cinefold::controllers::ExportForm;
using applications::cinefold::controllers::ExportManager;
using applications::cinefold::controllers::ExportToken;
using applications::cinefold::controllers::VerificationToken;
using platform::core::Variant;
namespace logging = foundation::applications::cms::logging;

std::string cap(const std::string& key)
{
    return foundation::kernel::captions::CaptionManager::getCaption(key);
}

// A confirmation form offered as the notification form, with the count-down setting of the application's.
class NoticeForm : public gui::forms::ConfirmationForm,
                   public virtual applications::cms::forms::INotificationForm,
                   public gui::forms::IAutoCloseForm {
public:
    // Stores the seconds so that a test can read them; this override starts no count-down.
    void setAutoCloseTimeout(double seconds) override { timeout = seconds; }
    bool useAutoClose() const override { return true; }
    // Ignored, so useAutoClose() stays true whatever the caller asks for.
    void setUseAutoClose(bool) override {}
    double timeout = 0;
};

// The host's survey desk: nothing in the system offers surveys.
class SurveyDesk : public applications::cms::forms::ISurveyManager {
public:
    // The result tells the caller whether a survey was shown. The name is recorded in both cases,
    // so a test can tell "asked but not shown" from "not asked".
    bool survey(const std::string& name) override
    {
        asked.push_back(name);
        return shows;
    }
    bool shows = false;
    std::vector<std::string> asked;
};

// A host form factory with the notice, the confirmation form, the export form and, when given, surveys.
class FlowFormFactory : public applications::cms::forms::ICMSFormFactory,
                        public applications::cms::forms::ISurveyFormFactory,
                        public applications::cms::forms::IExportFormProvider {
public:
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override { return notice; }
    std::shared_ptr<gui::forms::IConfirmationForm> confirmationForm() override { return confirmation; }
    std::shared_ptr<applications::cms::forms::IExportForm> exportForm() override
    {
        // Built on first use and then kept, so later exports reuse the form. A test that resets
        // the pointer gets a new form, built under the configuration installed at that moment.
        if (!form)
            form = std::make_shared<ExportForm>();
        return form;
    }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }
    std::shared_ptr<applications::cms::forms::ISurveyManager> surveyManager() override { return surveys; }

    std::shared_ptr<NoticeForm> notice = std::make_shared<NoticeForm>();
    std::shared_ptr<gui::forms::ConfirmationForm> confirmation = std::make_shared<gui::forms::ConfirmationForm>();
    std::shared_ptr<ExportForm> form;
    std::shared_ptr<cmstest::StagePopupManager> popups = std::make_shared<cmstest::StagePopupManager>();
    // Null unless a test sets it, which means a host without surveys.
    std::shared_ptr<SurveyDesk> surveys;
};

// Where the web-analytics events of the mobile adapter go.
class AnalyticsLog : public logging::IMobileGATracker {
public:
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int32_t) override
    {
        // Joins the three texts, for example "User action|Export|homepage", and leaves the number
        // out.
        events.push_back(category + "|" + action + "|" + label);
    }
    std::vector<std::string> events;
};

struct UploadServerAt : logging::IUploadServer {
    std::string base;
    std::string uploadServer() const override { return base; }
};

class ExportFlowTest : public exporttest::ExportFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        ExportFixture::SetUp();
        root->factory = factory;
        // The tracker's events go under this address, which makes their path "/upload/events", the
        // route handled below.
        usageServer->base = server().url("/upload");
        logging::EventTracker::setUploadServer(usageServer);
        logging::EventTrackerFactory::setInstance(std::make_shared<logging::EventTracker>());
        logging::WebStatsEventTracker::setMobileGATracker(analytics);
        server().handle("POST", "/upload/events", [this](const test::Request& request) {
            std::lock_guard lock(m_mutex);
            m_usage.push_back(request.body);
            return test::Response::text(200, "ok");
        });
        // Created last, once the form factory, the trackers and the project manager it works with
        // are ready. TearDown drops it first for the same reason.
        manager = std::make_shared<ExportManager>(workspace, &connection(), projectManager);
    }
    void TearDown() override
    {
        manager.reset();
        logging::WebStatsEventTracker::setMobileGATracker(nullptr);
        logging::EventTrackerFactory::setInstance(nullptr);
        logging::EventTracker::setUploadServer(nullptr);
        // The focus manager is shared, so focus still pending for one of this test's forms is
        // dropped before the next test.
        platform::ui::FocusManager::setPendingFocus(nullptr);
        server().removeRoute("POST", "/upload/events");
        ExportFixture::TearDown();
    }

    // The duration is in milliseconds. A value of 0 makes a movie without content, and the tests
    // on the length limit pass their own value.
    std::shared_ptr<ExportToken> movie(double duration = 4000)
    {
        auto token = std::make_shared<ExportToken>("Trip", 20);
        token->duration = duration;
        return token;
    }
    // Accepts null and answers false, so it can be asked about the export form before one has been
    // built.
    bool onScreen(const gui::forms::IFormPtr& form) const
    {
        return form && platform::ui::PopUpManager::instance().isPopUp(form->formComponent().get());
    }
    // Presses a button of a form on screen, through the stage's pointer input.
    void press(const std::shared_ptr<gui::forms::Form>& form, const std::shared_ptr<platform::ui::Button>& button)
    {
        // Layout has to be up to date before the button's size and place are read.
        form->validateNow();
        ASSERT_TRUE(button);
        // The middle of the button, converted from its own coordinates to those of the stage,
        // where the click is made.
        auto p = button->localToGlobal({button->width() / 2, button->height() / 2});
        input.click(p.x, p.y);
    }
    std::vector<Variant> usage()
    {
        std::lock_guard lock(m_mutex);
        std::vector<Variant> out;
        // Bodies that do not parse are left out, so a wait on the size of this list counts
        // readable events.
        for (const auto& body : m_usage)
            if (auto parsed = platform::codecs::JSON::parse(body); parsed.ok())
                out.push_back(parsed.value());
        return out;
    }
    // Records what "verifyEmail" is given, as the connection manager would receive it.
    void listenForVerification()
    {
        // Stands in for the connection manager, so a test can look at the token and decide when
        // its callback runs.
        workspace->commandManager()->registerCommand(foundation::applications::cms::commands::CommandFactory::create(
            applications::cms::commands::Commands::VERIFY_EMAIL, this, &ExportFlowTest::onVerify));
    }
    void onVerify(const Variant& argument) { verifications.push_back(argument.asNative<VerificationToken>()); }

    std::shared_ptr<FlowFormFactory> factory = std::make_shared<FlowFormFactory>();
    std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
    std::shared_ptr<UploadServerAt> usageServer = std::make_shared<UploadServerAt>();
    std::shared_ptr<ExportManager> manager;
    std::vector<std::shared_ptr<VerificationToken>> verifications;
    test::InputInjector input{stage};
    std::vector<std::string> m_usage;
};

TEST_F(ExportFlowTest, VerificationComesFirstWhereTheInstallationAsksForIt)
{
    configure({"verify_email_before_export"})->setExportOptions({"homepage"});
    listenForVerification();
    auto token = movie();
    runExport(token);
    settle(50);
    ASSERT_EQ(verifications.size(), 1u);
    ASSERT_TRUE(verifications[0]);
    EXPECT_EQ(verifications[0]->title(), cap("ExportMovie"));
    EXPECT_EQ(verifications[0]->message(), "");
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
    // The export is held as current while the verification is pending, so the callback can go on
    // with it.
    EXPECT_EQ(manager->currentExport(), token);

    // Once nothing needs verifying, the export goes on from the content check.
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-1</exportEnqueued></r>")));
    // Run by hand, in the part of a user who has nothing left to verify.
    verifications[0]->callback()();
    waitForAnswers();
    // Without the feature that makes public the default, a configured destination is sent as
    // private.
    EXPECT_EQ(lastRequest()["exportDestination"], "homepage=private");
    EXPECT_EQ(token->id(), "job-1");

    // Without the feature no verification is asked for.
    configure()->setExportOptions({"homepage"});
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-2</exportEnqueued></r>")));
    runExport(movie());
    waitForAnswers();
    // Still the one verification from the first export, while two enqueue calls have now been
    // made.
    EXPECT_EQ(verifications.size(), 1u);
    EXPECT_EQ(callsOf("enqueueMovieExportJob").size(), 2u);
}

TEST_F(ExportFlowTest, AMovieWithoutContentIsRefusedWithANotice)
{
    configure()->setExportOptions({"homepage"});
    // A duration of 0 stops the export before any call is made.
    runExport(movie(0));
    settle(50);
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
    ASSERT_TRUE(onScreen(factory->notice));
    factory->notice->validateNow();
    EXPECT_EQ(factory->notice->title(), cap("ExportStatus"));
    EXPECT_EQ(factory->notice->messageLabel()->text(), cap("ExportNoContent"));
    EXPECT_EQ(factory->notice->error(), cap("ExportFailure"));
    // The notice is given five seconds for its count-down.
    EXPECT_EQ(factory->notice->timeout, 5);
    press(factory->notice, factory->notice->okButton());
    EXPECT_FALSE(onScreen(factory->notice));
}

TEST_F(ExportFlowTest, ASingleConfiguredDestinationIsSentAtOnceUnlessCampaignExportAsksForTheForm)
{
    struct Case {
        std::vector<std::string> features;
        std::string destination;
        bool formShown;
    };
    // The first two cases differ in default privacy: "youtube=private" normally, plain "youtube"
    // when the feature makes public the default. The third has a single destination too, but
    // campaign export still asks for the form.
    const std::vector<Case> cases = {
        {{}, "youtube=private", false},
        {{"campaign_export_default_privacy_public"}, "youtube", false},
        {{"campaign_export"}, "youtube=private", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination + (c.formShown ? " with the form" : ""));
        auto configuration = configure(c.features);
        configuration->setExportOptions({"youtube"});
        configuration->setExportResolutions({"720p", "1080p"});
        // Calls add up over the cases, so each case is measured from the number before it.
        const auto before = callsOf("enqueueMovieExportJob").size();
        auto token = movie();
        // The token's own destination gives way to the configured one, which is why "homepage"
        // appears in none of the expected values.
        token->addDestination("homepage");
        endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>j</exportEnqueued></r>")));
        runExport(token);
        settle(50);
        EXPECT_EQ(token->destination(), c.destination);
        // The first of the configured resolutions is taken, here "720p" ahead of "1080p".
        EXPECT_EQ(token->quality, Variant("720p"));
        EXPECT_EQ(onScreen(factory->form), c.formShown);
        if (c.formShown) {
            // While the form is open nothing has been sent; pressing OK makes the one extra call
            // expected below.
            EXPECT_EQ(callsOf("enqueueMovieExportJob").size(), before);
            EXPECT_EQ(factory->form->token(), token);
            press(factory->form, factory->form->okButton());
            EXPECT_FALSE(onScreen(factory->form));
        }
        waitForAnswers();
        ASSERT_EQ(callsOf("enqueueMovieExportJob").size(), before + 1);
        EXPECT_EQ(lastRequest()["exportDestination"], c.destination);
        EXPECT_EQ(lastRequest()["overrideExportQuality"], "720p");
    }
}

TEST_F(ExportFlowTest, TheExportFormShowsTheJobAndSendsOnlyOnOk)
{
    // The limit is in seconds and the movie's duration in milliseconds: 10 seconds equal 10000 ms,
    // so this movie just fits and one of 10001 ms does not. With no export options configured, the
    // form opens.
    configure()->setExportMaxSecs(10);
    auto token = movie(10000);
    // The flag marks this destination as private, giving "vimeo=private". The second has no flag
    // and stays plain, and the two are joined with a comma.
    token->addDestination("vimeo", true);
    token->addDestination("homepage");
    runExport(token);
    settle(50);
    ASSERT_TRUE(onScreen(factory->form));
    auto form = factory->form;
    form->validateNow();
    EXPECT_EQ(form->nameLabel()->text(), "Trip");
    EXPECT_EQ(form->destinationLabel()->text(), "vimeo=private,homepage");
    // With several destinations the icon follows the first one.
    EXPECT_EQ(form->iconStyle(), "vimeoLargeIcon");
    EXPECT_TRUE(form->okButton()->enabled()) << "a movie exactly as long as the limit is accepted";
    EXPECT_EQ(form->type(), "info");

    press(form, form->cancelButton());
    EXPECT_FALSE(onScreen(form));
    settle(50);
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());

    // One millisecond longer is refused: OK cannot be pressed.
    auto longer = movie(10001);
    longer->addDestination("homepage");
    runExport(longer);
    settle(50);
    // The same form object as before, now holding the longer movie.
    ASSERT_TRUE(onScreen(form));
    form->validateNow();
    EXPECT_FALSE(form->okButton()->enabled());
    EXPECT_EQ(form->type(), "error");
    // The click lands on a disabled button, so nothing is sent and the form has to be cancelled.
    press(form, form->okButton());
    settle(50);
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
    press(form, form->cancelButton());

    // A form built without a limit takes the job; OK sends it as the form holds it, and the form closes.
    configure();
    // The form takes its limit when it is built, so a new configuration is not enough; the old
    // form must go too.
    factory->form.reset();
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-9</exportEnqueued></r>")));
    runExport(longer);
    settle(50);
    auto again = factory->form;
    ASSERT_TRUE(onScreen(again));
    again->validateNow();
    EXPECT_TRUE(again->okButton()->enabled());
    press(again, again->okButton());
    EXPECT_FALSE(onScreen(again));
    waitForAnswers();
    // The number given to the token in movie(), sent as text.
    EXPECT_EQ(lastRequest()["contentItemId"], "20");
    EXPECT_EQ(longer->id(), "job-9");
}

TEST_F(ExportFlowTest, EveryRequestIsReportedAsUsage)
{
    configure({"campaign_export_default_privacy_public"})->setExportOptions({"homepage"});
    struct Case {
        std::string message;
        bool hasComment;
    };
    // A message counts as a comment once it holds more than blanks: the empty one and the three
    // spaces do not, " hi " does.
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{" hi ", true}}) {
        auto token = movie();
        token->shareMessage = c.message;
        token->shareOnTwitter = true;
        endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>j</exportEnqueued></r>")));
        runExport(token);
        waitForAnswers();
    }
    // Events are posted separately from the export calls, so the test waits until all three have
    // arrived.
    runUntil([&] { return usage().size() == 3; });
    const auto events = usage();
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].get("category"), Variant("Share"));
        EXPECT_EQ(events[i].get("eventType"), Variant("Export"));
        // The public default applies here, so the target has no "=private" after it.
        EXPECT_EQ(events[i].get("targets"), Variant("homepage"));
        EXPECT_EQ(events[i].get("shareOnTwitter"), Variant(true));
        EXPECT_EQ(events[i].get("shareOnFacebook"), Variant(false));
        EXPECT_EQ(events[i].get("useTheme"), Variant(false));
        EXPECT_EQ(events[i].get("hasComment"), Variant(i == 2));
    }
    std::vector<std::string> actions;
    // A prefix test: rfind() with position 0 can match just at the start. It keeps the "User
    // action" entries and drops others.
    for (const auto& event : analytics->events)
        if (event.rfind("User action|", 0) == 0)
            actions.push_back(event);
    EXPECT_EQ(actions, std::vector<std::string>(3, "User action|Export|homepage"));
}

TEST_F(ExportFlowTest, ASurveyTakesThePlaceOfTheEnqueueNotice)
{
    configure()->setExportOptions({"homepage"});
    factory->surveys = std::make_shared<SurveyDesk>();
    // The desk now reports that it showed a survey, so the notice must stay away, while the job is
    // added and watched as usual.
    factory->surveys->shows = true;
    auto surveyed = movie();
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-2</exportEnqueued></r>")));
    runExport(surveyed);
    waitForAnswers();
    EXPECT_EQ(factory->surveys->asked, std::vector<std::string>{"export"});
    EXPECT_FALSE(onScreen(factory->notice));
    EXPECT_EQ(surveyed->id(), "job-2");
    EXPECT_EQ(jobs(), 1);
    // With a job in the list, the timer that follows its progress has to be running.
    EXPECT_TRUE(manager->exportTimer().running());

    // A survey that is not shown leaves the notice with the answer's caption.
    factory->surveys->shows = false;
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-3</exportEnqueued></r>")));
    runExport(movie());
    waitForAnswers();
    ASSERT_TRUE(onScreen(factory->notice));
    factory->notice->validateNow();
    EXPECT_EQ(factory->notice->messageLabel()->text(), cap("EnqueueMovieJob_success"));
    // Success leaves the error text empty; the failing cases fill it with the failure caption.
    EXPECT_EQ(factory->notice->error(), "");
}

TEST_F(ExportFlowTest, ARejectionShowsTheFailureWindowOrNotice)
{
    configure()->setExportOptions({"homepage"});
    std::vector<std::string> executed;
    using foundation::applications::cms::commands::CommandFactory;
    // The commands registered below point at this local object, so they may run only while the
    // test body is active.
    struct Recorder {
        std::vector<std::string>* log;
        void connect(const Variant& connection)
        {
            // Notes whether a connection was passed along, so the expected text tells
            // "socialConnect" with one from "socialConnect" without.
            log->push_back(connection.asNative<applications::cms::models::connections::Connection>() ? "socialConnect youtube" : "socialConnect");
        }
        void channel() { log->push_back("createYoutubeChannel"); }
    } recorder{&executed};
    workspace->commandManager()->registerCommand(CommandFactory::create("socialConnect", &recorder, &Recorder::connect));
    workspace->commandManager()->registerCommand(CommandFactory::create("createYoutubeChannel", &recorder, &Recorder::channel));

    struct Case {
        std::string reason;
        bool window;
        // The command that OK in the failure window should run; empty means that it just closes
        // the window.
        std::string okRuns;
    };
    const std::vector<Case> cases = {
        {"YTAcctLightweight", true, "createYoutubeChannel"},
        {"YTAcct", true, ""},
        {"YTAcctInvalid", true, "socialConnect youtube"},
        {"busy", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        executed.clear();
        // Switched on again for each round, because the "YTAcctInvalid" case switches it off.
        workspace->m_youtube->setActive(true);
        endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportRejected>" + c.reason + "</exportRejected></r>")));
        runExport(movie());
        waitForAnswers();
        // The caption key is built from the server's reason, for example "EnqueueMovieJob_YTAcct".
        const std::string key = "EnqueueMovieJob_" + c.reason;
        EXPECT_EQ(jobs(), 0);
        // One or the other is shown, not both: a window for the account reasons, a notice for a
        // reason such as "busy".
        EXPECT_EQ(onScreen(factory->confirmation), c.window);
        EXPECT_EQ(onScreen(factory->notice), !c.window);
        if (!c.window) {
            factory->notice->validateNow();
            // The server's own reason has no caption: the notice says the export failed.
            ASSERT_FALSE(foundation::kernel::captions::CaptionManager::hasCaption(key));
            EXPECT_EQ(factory->notice->messageLabel()->text(), cap("ExportFailure"));
            EXPECT_EQ(factory->notice->error(), cap("ExportFailure"));
            press(factory->notice, factory->notice->okButton());
            continue;
        }
        auto window = factory->confirmation;
        window->validateNow();
        EXPECT_EQ(window->title(), cap("ExportFailure"));
        EXPECT_EQ(window->messageLabel()->text(), cap(key));
        EXPECT_EQ(window->okCaption(), cap("UpdateNow"));
        EXPECT_EQ(window->cancelCaption(), cap("Cancel"));
        // An invalid account is the one reason here that makes the connection inactive; the others
        // leave it on.
        EXPECT_EQ(workspace->m_youtube->active(), c.reason != "YTAcctInvalid");
        press(window, window->okButton());
        EXPECT_FALSE(onScreen(window));
        EXPECT_EQ(executed, c.okRuns.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.okRuns});
    }
}

TEST_F(ExportFlowTest, TheConnectionManagerLetsOnlyAVerifiedUserExport)
{
    configure({"verify_email_before_export"})->setExportOptions({"homepage"});
    // Shares the workspace with the export manager, and the two meet through its command manager:
    // the export asks for "verifyEmail" and this object answers. It takes the place of the
    // recording command the first test registers.
    applications::cinefold::controllers::SocialConnectionManager verifier(workspace, &connection(), projectManager, nullptr);
    auto user = workspace->users()->currentUser();
    ASSERT_TRUE(user);

    // Not verified: the verification form, titled for the export, and nothing sent.
    user->setEmailVerified(false);
    // Consent is given, so the unverified address alone is what holds the export back.
    user->setAcceptsSpam(true);
    runExport(movie());
    settle(50);
    auto form = std::dynamic_pointer_cast<applications::cinefold::dialogs::VerificationEmailForm>(verifier.currentForm());
    ASSERT_TRUE(form);
    EXPECT_TRUE(onScreen(form));
    EXPECT_EQ(form->title(), cap("ExportMovie"));
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
    // Closes the form without going on, which gives up the first export before the second begins.
    verifier.handleCancelAnyForm();

    // Verified and accepting mail: the export goes on at once.
    user->setEmailVerified(true);
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-1</exportEnqueued></r>")));
    auto token = movie();
    runExport(token);
    waitForAnswers();
    // Exactly one call in total: the second export went out without a form, and the cancelled one
    // was not sent after all.
    EXPECT_EQ(callsOf("enqueueMovieExportJob").size(), 1u);
    EXPECT_EQ(token->id(), "job-1");
}

}  // namespace
