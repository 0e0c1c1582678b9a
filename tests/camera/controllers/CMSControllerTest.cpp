/*
 * Drives the mobile app's controller against a scripted server and checks the app context, the
 * screen stack, the forms and the calls sent. A test sets the server's answers, calls signIn()
 * with the projects to report, then executes a command or dispatches an event. Server work
 * finishes later, so runUntil() waits for an expected effect, while settle() allows time for one
 * that must not come. App events gather in seen, and callsOf() gives back the recorded calls of
 * one method, counted over the whole test.
 */
#include "camera/controllers/ControllerFixture.h"

#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cms/contacts/UserSearchToken.h"
#include "applications/cms/session/SessionManager.h"
#include "applications/cms/session/SessionTestSupport.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"
#include "camera/events/ProjectEvent.h"
#include "platform/core/Text.h"
#include "platform/runtime/Services.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/models/ShareToken.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"
#include "services/rpc/models/User.h"

namespace controllertest {
namespace {

using application::fileUploader::events::FileUploadEvent;

class CMSControllerTest : public ControllerFixture {
protected:
    // The message of the notification form while it is on the screen; empty otherwise.
    std::string noticeShown() const
    {
        auto form = std::dynamic_pointer_cast<projects::cinefoldMobile::forms::NotificationForm>(
            mobileRoot->forms->notification);
        return form && form->stage() ? form->message() : std::string();
    }
};

// Captions of the test, put back when it ends.
struct ScopedCaptions {
    // The caption manager's settings are global, so they are set here and cleared again in the
    // destructor. Keep the object alive for as long as the test needs its texts.
    explicit ScopedCaptions(std::map<std::string, std::string> texts)
    {
        // The member is already built by its own initializer when this body runs.
        captions->texts = std::move(texts);
        foundation::kernel::captions::CaptionManager::setResourceManager(captions);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({"captions"});
    }
    ~ScopedCaptions()
    {
        // Clears the manager and the bundle names rather than restoring earlier values.
        foundation::kernel::captions::CaptionManager::setResourceManager(nullptr);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({});
    }
    std::shared_ptr<sessiontest::TestCaptions> captions = std::make_shared<sessiontest::TestCaptions>();
};

TEST_F(CMSControllerTest, SignInPreparesTheWorkspaceFromTheGivenFolders)
{
    signIn(Variant::list({projectMap(56, "holiday")}));
    // Both folders came with the sign-in, so none is looked up: 71 holds the media and takes the
    // uploads, 72 is searched for projects.
    EXPECT_TRUE(callsOf("getOrCreateNamedFolder").empty());
    ASSERT_EQ(callsOf("getCollaborationSpacesFromFolderRecursively").size(), 1u);
    EXPECT_EQ(callsOf("getCollaborationSpacesFromFolderRecursively")[0].arguments.at(0).toNumber(), 72);
    ASSERT_TRUE(appContext->mediaRoot() && appContext->projectsRoot());
    EXPECT_EQ(appContext->mediaRoot()->data()->contentItemId(), 71);
    EXPECT_EQ(controller->uploadController()->folderId(), 71);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::HOME);
    EXPECT_EQ(application::fileUploader::FileUploadManager::UPLOAD_MODE, "s3");
    // The loading indicator is counted by name; zero means that each showing was matched by a
    // removal.
    EXPECT_EQ(applications::cms::loading::LoadingFactory::instance()->loading()->countOf("Loading"), 0);
    // The only project becomes current.
    ASSERT_TRUE(appContext->currentProject());
    EXPECT_EQ(appContext->currentProject()->collaborationSpaceId(), 56);
    EXPECT_TRUE(controller->exportManager());
    // The cast checks that the mobile kind of upload manager was put in place, as sharing is asked
    // of that type.
    auto mobile = std::dynamic_pointer_cast<projects::cinefoldMobile::uploader::MobileFileUploadManager>(
        controller->uploadController()->uploadManager());
    ASSERT_TRUE(mobile);
    EXPECT_TRUE(mobile->shareEnabled());
    // The mode is static and sign-in changed it to "s3", so it is set back for tests that follow
    // in the same process.
    application::fileUploader::FileUploadManager::UPLOAD_MODE = "local";
}

TEST_F(CMSControllerTest, WithSeveralProjectsNoneIsCurrent)
{
    signIn(Variant::list({projectMap(56, "holiday"), projectMap(57, "work")}));
    // The names come out in the opposite order to the one in which the server listed them: 56 then
    // 57 went in, 57 is first here.
    EXPECT_EQ(projectNames(), (std::vector<std::string>{"work", "holiday"}));
    EXPECT_EQ(appContext->currentProject(), nullptr);
}

TEST_F(CMSControllerTest, MissingFoldersAreFoundOrMadeOnTheServer)
{
    // Queued answers are used up in call order: the media folder is asked for first and gets 81,
    // the projects folder second and gets 82. Swapping the two lookups would swap the ids.
    endpoint().enqueue("getOrCreateNamedFolder", AmfAnswer::result(Variant(81.0)));
    endpoint().enqueue("getOrCreateNamedFolder", AmfAnswer::result(Variant(82.0)));
    // The two empty values are the folder ids that sign-in would otherwise supply.
    signIn(Variant::list({}), Variant(), Variant());
    auto calls = callsOf("getOrCreateNamedFolder");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].arguments.toDebugString().find("media"), std::string::npos);
    EXPECT_NE(calls[1].arguments.toDebugString().find("projects"), std::string::npos);
    EXPECT_EQ(appContext->mediaRoot()->data()->contentItemId(), 81);
    EXPECT_EQ(controller->uploadController()->folderId(), 81);
    EXPECT_EQ(appContext->projectsRoot()->data()->contentItemId(), 82);
    EXPECT_EQ(appContext->currentProject(), nullptr);
}

// Creation takes two calls: the first returns only the new id, the second fetches the project's
// data, which is then added to the projects folder.
TEST_F(CMSControllerTest, NewProjectIsCreatedAtTheServerAndAnnouncedWithTheUserAsOwner)
{
    signIn(Variant::list({}));
    endpoint().answer("createNewCollaborationSpace", AmfAnswer::result(Variant(88.0)));
    // This answer names no owner, so the owner checked below is filled in on the client.
    endpoint().answer("getLumacutProjectInfoObjectData",
        AmfAnswer::result(map({{"collspaceId", 88.0}, {"collspaceName", "trip"}, {"collspaceDescription", ""}})));
    execute(Commands::NEW_PROJECT, Variant::object({{"name", "trip"}}));
    runUntil([&] { return !seen.empty(); });
    // Only this one event is there, so seen holds nothing left over from the sign-in.
    EXPECT_EQ(seen, std::vector<std::string>{"projectCreated"});
    auto created = callsOf("createNewCollaborationSpace");
    ASSERT_EQ(created.size(), 1u);
    const auto sent = created[0].arguments.toDebugString();
    EXPECT_NE(sent.find("trip"), std::string::npos) << sent;
    // 72 is the folder from which sign-in lists the projects; the new one has to be made in it to
    // turn up there later.
    EXPECT_NE(sent.find("72"), std::string::npos) << sent;
    ASSERT_EQ(projectNames(), std::vector<std::string>{"trip"});
    auto project = std::dynamic_pointer_cast<applications::cms::models::Project>(appContext->projectsRoot()->fileNodes()[0]);
    ASSERT_TRUE(project && project->data()->owner());
    // Compares pointers: the owner is the very object of the signed-in user, not another user with
    // the same id.
    EXPECT_EQ(project->data()->owner(), appContext->users()->currentUser());
    EXPECT_EQ(project->data()->owner()->id(), 5);
    // Created with no project current, it does not become current by itself.
    EXPECT_EQ(appContext->currentProject(), nullptr);
}

// The command only puts up the question; the server call waits for OK. Cancel drops the
// invitation, so the command has to be executed again before OK can be tried.
TEST_F(CMSControllerTest, InvitationAsksFirstAndSendsOnlyOnOk)
{
    signIn(Variant::list({projectMap(56, "holiday")}));
    endpoint().answer("sendCollaborationSpaceInvitation", AmfAnswer::result(nullptr));
    execute(Commands::INVITE, "bo@example.org");
    ASSERT_TRUE(confirmationShown());
    auto form = mobileRoot->forms->confirmation;
    EXPECT_EQ(form->messageText()->text(),
        "You're about to send an email invitation to bo@example.org. Are you sure you want to proceed?");
    EXPECT_TRUE(callsOf("sendCollaborationSpaceInvitation").empty());

    click(*form->cancelButton());
    EXPECT_FALSE(confirmationShown());
    // A call sent by mistake would reach the server a little later, so an immediate check alone
    // could miss it.
    settle(100);
    EXPECT_TRUE(callsOf("sendCollaborationSpaceInvitation").empty());

    execute(Commands::INVITE, "bo@example.org");
    click(*form->okButton());
    EXPECT_FALSE(confirmationShown());
    runUntil([&] { return callsOf("sendCollaborationSpaceInvitation").size() == 1; });
    const auto& arguments = callsOf("sendCollaborationSpaceInvitation")[0].arguments.asArray();
    // The four arguments are the current project's id, the addresses, the ids of existing users
    // and the page address. An invitation by address leaves the third list empty.
    ASSERT_EQ(arguments.size(), 4u);
    EXPECT_EQ(arguments[0].toNumber(), 56);
    EXPECT_EQ(arguments[1].asArray().size(), 1u);
    EXPECT_EQ(arguments[1].asArray()[0].toString(), "bo@example.org");
    EXPECT_TRUE(arguments[2].asArray().empty());
    // The whole address is encoded as one component, so its colons and slashes are escaped too.
    EXPECT_EQ(arguments[3].toString(),
        platform::core::encodeURIComponent(server().url("") + "/static/cinefold/html/userready.html"));
}

// Once the server took an invitation, a notice says so, naming whom it went to; a refused one says nothing.
TEST_F(CMSControllerTest, SentInvitationIsConfirmedByANotice)
{
    // Supplies the notice's wording; {0} is replaced by the address or by the user's full name.
    ScopedCaptions captions(std::map<std::string, std::string>{{"InvitationSent", "Invitation sent to {0}"}});
    // Put in place before the command, because noticeShown() reads its message from this field.
    mobileRoot->forms->notification = std::make_shared<projects::cinefoldMobile::forms::NotificationForm>();
    signIn(Variant::list({projectMap(56, "holiday")}));
    endpoint().answer("sendCollaborationSpaceInvitation", AmfAnswer::result(nullptr));
    execute(Commands::INVITE, "ann@example.org");
    click(*mobileRoot->forms->confirmation->okButton());
    runUntil([&] { return !noticeShown().empty(); });
    EXPECT_EQ(noticeShown(), "Invitation sent to ann@example.org");
    auto* notice = dynamic_cast<projects::cinefoldMobile::forms::NotificationForm*>(mobileRoot->forms->notification.get());
    // Calls the OK handler directly instead of clicking. The notice has to be gone before the next
    // invitation, or the wait for the second notice would end at once on the first one's text.
    notice->ok()(Variant());
    clock.runDeferred();
    EXPECT_EQ(noticeShown(), "");

    auto user = std::make_shared<services::rpc::models::User>();
    user->setId(17);
    user->setFirstName("Di");
    user->setLastName("Ng");
    execute(Commands::INVITE_EXISTING_USER, Variant::native(user));
    click(*mobileRoot->forms->confirmation->okButton());
    runUntil([&] { return !noticeShown().empty(); });
    EXPECT_EQ(noticeShown(), "Invitation sent to Di Ng");
    notice->ok()(Variant());
    clock.runDeferred();

    // Replaces the accepting answer, so the third invitation is refused.
    endpoint().answer("sendCollaborationSpaceInvitation", AmfAnswer::fault("Server.Error", "refused"));
    execute(Commands::INVITE, "bo@example.org");
    click(*mobileRoot->forms->confirmation->okButton());
    // Recorded calls add up over the test: two accepted ones and the refused one make three.
    runUntil([&] { return callsOf("sendCollaborationSpaceInvitation").size() == 3; });
    // The call is recorded before its refusal has been dealt with, so time is given for a wrong
    // notice to appear.
    settle(200);
    EXPECT_EQ(noticeShown(), "");
}

// The question shows the first and last name, while the server is sent only the id.
TEST_F(CMSControllerTest, ExistingUserIsInvitedByIdUnderTheirName)
{
    signIn(Variant::list({projectMap(56, "holiday")}));
    endpoint().answer("sendCollaborationSpaceInvitation", AmfAnswer::result(nullptr));
    auto user = std::make_shared<services::rpc::models::User>();
    user->setId(17);
    user->setFirstName("Di");
    user->setLastName("Ng");
    execute(Commands::INVITE_EXISTING_USER, Variant::native(user));
    ASSERT_TRUE(confirmationShown());
    EXPECT_EQ(mobileRoot->forms->confirmation->messageText()->text(),
        "You're about to send an email invitation to Di Ng. Are you sure you want to proceed?");
    click(*mobileRoot->forms->confirmation->okButton());
    runUntil([&] { return callsOf("sendCollaborationSpaceInvitation").size() == 1; });
    const auto& arguments = callsOf("sendCollaborationSpaceInvitation")[0].arguments.asArray();
    // The reverse of an invitation by address: the address list is empty and the id list holds 17.
    EXPECT_TRUE(arguments[1].asArray().empty());
    ASSERT_EQ(arguments[2].asArray().size(), 1u);
    EXPECT_EQ(arguments[2].asArray()[0].toNumber(), 17);
}

TEST_F(CMSControllerTest, UserSearchFillsTheTokensList)
{
    signIn(Variant::list({}));
    endpoint().answer("performUserSearchGetObjects",
        AmfAnswer::result(Variant::array({map({{"userId", 8.0}, {"firstName", "Di"}, {"lastName", "Ng"}, {"userName", "di"}}),
            map({{"userId", 9.0}, {"firstName", "Ed"}, {"lastName", "Oz"}, {"userName", "ed"}})})));
    auto token = std::make_shared<applications::cms::contacts::UserSearchToken>();
    token->setTerm("d");
    // Results must replace what the list held. Appending them would give three items with "stale"
    // first, where two are expected with user 8 first.
    token->users()->addItem(Variant("stale"));
    execute(Commands::SEARCH_USERS, Variant::native(token));
    runUntil([&] { return token->users()->length() == 2; });
    EXPECT_EQ(callsOf("performUserSearchGetObjects")[0].arguments.asArray().at(0).toString(), "d");
    auto first = token->users()->getItemAt(0).asNative<services::rpc::models::User>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 8);
}

TEST_F(CMSControllerTest, DeviceContactsLandInTheContext)
{
    auto contacts = scripted->context(applications::contacts::Contacts::PACKAGE);
    contacts->answer("query", Variant::array({Variant::native(std::make_shared<applications::contacts::Contact>(
        "7", "Ada", "ada@example.com", "3"))}));
    // Null until the first refresh, which tells contacts never loaded from an empty list.
    EXPECT_EQ(appContext->localContacts(), nullptr);
    execute(Commands::REFRESH_LOCAL_CONTACTS);
    // The scripted query answers within the command, so no waiting is needed.
    ASSERT_TRUE(appContext->localContacts());
    ASSERT_EQ(appContext->localContacts()->size(), 1u);
    EXPECT_EQ(appContext->localContacts()->at(0)->email, "ada@example.com");
}

TEST_F(CMSControllerTest, SignOutRequestsTheLogoutPageThenClearsTheWorkspace)
{
    // Atomic, so the request handler can count from a thread other than the test's.
    std::atomic<int> logouts{0};
    server().handle("GET", "/login", [&](const test::Request& request) {
        // Counts only requests that carry the logout action; others to the same page get a plain
        // answer.
        if (request.queryValue("action") == std::optional<std::string>("logout"))
            ++logouts;
        return test::Response();
    });
    // A remembered sign-in is forgotten: the next start shows the form instead of signing in.
    using applications::cms::session::SessionManager;
    auto store = std::make_shared<platform::store::MemorySecureStore>();
    // In place before signing in, so the session works with this store throughout.
    platform::runtime::Services::Scoped<platform::store::ISecureStore> scopedStore{store};
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY, "demo");
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY, "digest");
    signIn(Variant::list({projectMap(56, "holiday")}));
    // Moves off the home screen, so that finding it there afterwards proves sign-out switched it.
    stack->setSelectedIndex(LumacutCameraConstants::UPLOAD);
    // A row the session left in the upload list.
    const auto& uploads = controller->uploadController()->uploadManager()->fileRefTickets();
    uploads->items.push_back(std::make_shared<application::fileUploader::FileReferenceTicket>(
        std::make_shared<application::fileUploader::FileInfo>("clip.mp4", 1000)));
    // Counting starts after the row was added, so what is counted comes from the sign-out.
    int refreshes = 0;
    auto onRefresh = platform::core::Listener::of([&](Event&) { ++refreshes; });
    uploads->addEventListener(application::fileUploader::FileReferenceTicketList::REFRESH, onRefresh);
    execute(Commands::SIGN_OUT);
    EXPECT_FALSE(confirmationShown()) << "nothing uploads, so nothing is asked";
    // The event arrives last, so once it is seen the rest of the clearing can be checked without
    // further waiting.
    runUntil([&] { return std::count(seen.begin(), seen.end(), "signOut") > 0; });
    EXPECT_EQ(logouts.load(), 1);
    EXPECT_EQ(connection().applicationContext(), nullptr);
    EXPECT_TRUE(connection().unfinishedCalls().empty());
    EXPECT_TRUE(projectNames().empty());
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::HOME);
    EXPECT_EQ(appContext->currentProject(), nullptr);
    // The order matters to listeners: the folder is emptied and the project dropped before signOut
    // is announced, so whoever hears it finds the workspace already cleared.
    EXPECT_EQ(seen, (std::vector<std::string>{"folderRefreshed(none)", "projectChanged", "signOut"}));
    EXPECT_FALSE(store->hasItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY));
    EXPECT_FALSE(store->hasItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY));
    // The next sign-in starts from an empty upload list, and the list's views are told.
    EXPECT_TRUE(uploads->items.empty());
    EXPECT_GE(refreshes, 1);
    // The listener writes to a local counter, so it must be off the list before that counter goes
    // out of scope.
    uploads->removeEventListener(application::fileUploader::FileReferenceTicketList::REFRESH, onRefresh);
}

// The workspace is cleared only after the logout page has answered well. With status 500 nothing
// is announced, and the connection, the projects and the remembered name all stay.
TEST_F(CMSControllerTest, FailedSignOutLeavesTheUserSignedIn)
{
    std::atomic<int> logouts{0};
    server().handle("GET", "/login", [&](const test::Request&) {
        ++logouts;
        test::Response response;
        response.status = 500;
        return response;
    });
    using applications::cms::session::SessionManager;
    auto store = std::make_shared<platform::store::MemorySecureStore>();
    platform::runtime::Services::Scoped<platform::store::ISecureStore> scopedStore{store};
    store->setItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY, "demo");
    signIn(Variant::list({projectMap(56, "holiday")}));
    execute(Commands::SIGN_OUT);
    runUntil([&] { return logouts.load() == 1; });
    // The count goes up before the response is sent, so the client still needs time to handle the
    // failure.
    settle(200);
    EXPECT_TRUE(seen.empty());
    EXPECT_NE(connection().applicationContext(), nullptr);
    EXPECT_EQ(projectNames(), std::vector<std::string>{"holiday"});
    EXPECT_FALSE(confirmationShown());
    EXPECT_EQ(store->getItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY), "demo");
}

TEST_F(CMSControllerTest, ExitWhileNothingUploadsLeavesAtOnce)
{
    signIn(Variant::list({}));
    execute(Commands::EXIT);
    EXPECT_FALSE(confirmationShown());
    // Exit happens within the command itself: no question, no server call to wait for.
    EXPECT_EQ(mobileRoot->mobile->exits, 1);
}

// Back leads from the upload list to adding media and from there home, and from inviting straight
// home. The home, share and themes screens stay where they are.
TEST_F(CMSControllerTest, BackKeyFollowsTheScreenShown)
{
    signIn(Variant::list({}));
    struct Case {
        int from;
        int to;
    };
    const std::vector<Case> cases = {
        {LumacutCameraConstants::UPLOAD, LumacutCameraConstants::ADD_MEDIA},
        {LumacutCameraConstants::ADD_MEDIA, LumacutCameraConstants::HOME},
        {LumacutCameraConstants::INVITE, LumacutCameraConstants::HOME},
        {LumacutCameraConstants::HOME, LumacutCameraConstants::HOME},
        {LumacutCameraConstants::SHARE, LumacutCameraConstants::SHARE},
        {LumacutCameraConstants::THEMES, LumacutCameraConstants::THEMES},
    };
    for (const auto& c : cases) {
        // Each case sets its own starting screen, so no case depends on where the one before it
        // ended.
        stack->setSelectedIndex(c.from);
        input.keyDown(platform::runtime::KeyboardEvent::BACK);
        EXPECT_EQ(stack->selectedIndex(), c.to) << "from " << c.from;
    }
}

// Signing in twice must not leave handlers attached twice. The exact counts show this: each event
// here has one effect, and a doubled handler could push a counter higher.
TEST_F(CMSControllerTest, UploadBatchAndTileActionsAfterASecondSignIn)
{
    server().handle("GET", "/login", [](const test::Request&) { return test::Response(); });
    signIn(Variant::list({}));
    execute(Commands::SIGN_OUT);
    runUntil([&] { return std::count(seen.begin(), seen.end(), "signOut") > 0; });
    signIn(Variant::list({projectMap(56, "holiday"), projectMap(57, "work")}));

    int uploadStates = 0;
    appContext->addEventListener("uploadStateChanged", [&](Event&) { ++uploadStates; });
    // Fetched after the second sign-in, so the events go through the manager now in use.
    auto manager = controller->uploadController()->uploadManager();
    manager->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::UPLOAD_START));
    EXPECT_TRUE(appContext->isUploading());
    manager->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::FILE_UPLOAD_DONE));
    EXPECT_FALSE(appContext->isUploading());
    // One change for the start of the batch and one for its end.
    EXPECT_EQ(uploadStates, 2);

    // The sign-ins may already have moved the stack, so changes are counted from here.
    const int before = stackChanges;
    appContext->dispatchEvent(std::make_shared<camera::events::ProjectEvent>(camera::events::ProjectEvent::ADD_MEDIA));
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::ADD_MEDIA);
    EXPECT_EQ(stackChanges, before + 1);
    appContext->dispatchEvent(std::make_shared<camera::events::ProjectEvent>(camera::events::ProjectEvent::INVITE_FRIEND));
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::INVITE);
    EXPECT_EQ(stackChanges, before + 2);
}

TEST_F(CMSControllerTest, PickedFileShowsTheUploadListUnlessAShareIsUnderWay)
{
    signIn(Variant::list({}));
    auto manager = controller->uploadController()->uploadManager();
    // While a share is set, a picked file belongs to it and the screen stays on themes. With the
    // share cleared, the same event switches to the upload list.
    appContext->setCurrentShare(std::make_shared<projects::cinefoldMobile::models::ShareToken>());
    stack->setSelectedIndex(LumacutCameraConstants::THEMES);
    manager->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::FILE_SELECTED));
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::THEMES);

    appContext->setCurrentShare(nullptr);
    manager->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::FILE_SELECTED));
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::UPLOAD);
}

}  // namespace
}  // namespace controllertest
