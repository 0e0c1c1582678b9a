/*
 * Steers the application's work between sign-in and sign-out: projects, uploads, invitations, user
 * search and screen changes. build, run by create, makes the context and the managers and
 * registers the command handlers; init then ties them to the connection's application context, the
 * upload manager, the two root folders and the stage. Server work is handed to a manager or
 * loader, and its outcome comes back as an event, often to a listener added just before the
 * request and removed in its handler. Questions to the user go through popup forms, and results
 * reach the screens through the shared context.
 */
#include "camera/controllers/CMSController.h"

#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cinefold/controllers/SocialConnectionManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/contacts/UserAccountManager.h"
#include "applications/cms/contacts/UserSearchEvent.h"
#include "applications/cms/events/FileEvent.h"
#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/managers/StandaloneFileManager.h"
#include "applications/cms/managers/StandaloneProjectManager.h"
#include "applications/cms/session/SessionManager.h"
#include "applications/mobile/IMobileApplication.h"
#include "applications/mobile/managers/MobileContactsManager.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/events/ProjectEvent.h"
#include "camera/factories/CameraViewFactory.h"
#include "camera/managers/CameraUploadManager.h"
#include "camera/managers/ChangeViewManager.h"
#include "camera/managers/ExportManager.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/throttle/IThrottleHandler.h"
#include "foundation/kernel/throttle/IThrottleManager.h"
#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetObject.h"
#include "platform/core/EventTypes.h"
#include "platform/core/Text.h"
#include "platform/core/ObservableList.h"
#include "platform/display/Stage.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Services.h"
#include "platform/store/ISecureStore.h"
#include "projects/cinefoldMobile/controllers/AbstractCommandablePopupController.h"
#include "projects/cinefoldMobile/controllers/MobileSocialConnectionManager.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/managers/SaveManager.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"

#include <algorithm>
#include <cmath>

namespace camera::controllers {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using application::fileUploader::events::FileUploadEvent;
using applications::cms::events::FileEvent;
using applications::cms::models::Folder;
using applications::cms::models::Project;
using foundation::applications::cms::commands::CommandFactory;
using foundation::kernel::captions::CaptionManager;
using platform::core::Event;
using platform::core::EventTypes;
using platform::core::Variant;
using projects::cinefoldMobile::utils::Commands;

namespace {

// Slows the export manager's status polling while the application is paused.
class ExportThrottle : public foundation::kernel::throttle::IThrottleHandler {
public:
    explicit ExportThrottle(std::weak_ptr<managers::ExportManager> manager) : m_manager(std::move(manager)) {}
    void handleThrottle(const std::string& state) override
    {
        if (auto manager = m_manager.lock())
            manager->handleThrottle(state);
    }

private:
    // Weak, so whoever holds this handler does not keep the export manager alive; once the manager
    // is gone, a throttle call does nothing.
    std::weak_ptr<managers::ExportManager> m_manager;
};

foundation::utils::logging::CustomLogger& log(const CMSController* caller)
{
    return foundation::utils::logging::CustomLogger::getInstance(caller);
}

}  // namespace

// Controllers are to be made here: the constructor stores just the connection, and the managers
// exist only after build.
std::shared_ptr<CMSController> CMSController::create(services::rpc::RPCConnection& connection)
{
    auto controller = std::make_shared<CMSController>(connection);
    controller->build();
    return controller;
}

// The connection is kept by reference and has to outlive the controller, whose destructor still
// removes a listener from it.
CMSController::CMSController(services::rpc::RPCConnection& connection) : m_connection(connection) {}

// Withdraws the listeners registered with this, because sources such as the connection and the
// stage can outlive the controller. The null checks cover a controller that was not built, not
// initialised, or did not sign out.
CMSController::~CMSController()
{
    if (m_context) {
        m_context->removeEventListener(events::ProjectEvent::ADD_MEDIA, this, &CMSController::onProjectAddMedia);
        m_context->removeEventListener(events::ProjectEvent::INVITE_FRIEND, this, &CMSController::onProjectInviteFriend);
    }
    if (m_listenedUploadManager) {
        m_listenedUploadManager->removeEventListener(FileUploadEvent::FILE_SELECTED, this, &CMSController::onFileSelected);
        m_listenedUploadManager->removeEventListener(FileUploadEvent::UPLOAD_START, this, &CMSController::onUploadStart);
        m_listenedUploadManager->removeEventListener(FileUploadEvent::FILE_UPLOAD_DONE, this, &CMSController::onFileUploadDone);
    }
    if (m_fileManager) {
        m_fileManager->removeEventListener(FileEvent::FOLDER_CREATED, this, &CMSController::onFolderCreated);
        m_fileManager->removeEventListener(FileEvent::FOLDER_REFRESHED, this, &CMSController::onFolderRefreshed);
    }
    if (m_projectManager)
        m_projectManager->removeEventListener(FileEvent::PROJECT_CREATED, this, &CMSController::onProjectCreated);
    if (m_contactsManager)
        m_contactsManager->removeEventListener(applications::cms::contacts::UserSearchEvent::USERS, this, &CMSController::onUsers);
    // The stage is held weakly; if it has already gone, there is nothing to withdraw from.
    if (auto stage = m_listenedStage.lock())
        stage->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &CMSController::onKeyDown);
    m_connection.removeEventListener(
        services::rpc::events::CollaborationSpaceEvent::INVITATION_EMAIL_SENT, this, &CMSController::onInvitationSent);
    if (m_logout) {
        m_logout->removeEventListener(EventTypes::COMPLETE, this, &CMSController::onLogoutComplete);
        m_logout->removeEventListener(EventTypes::IO_FAILURE, this, &CMSController::onLogoutFailed);
        m_logout->removeEventListener(EventTypes::SECURITY_FAILURE, this, &CMSController::onLogoutFailed);
    }
}

void CMSController::build()
{
    using namespace applications::cms;
    auto loading = std::make_shared<loading::Loading>();
    loading->setLoadingTitle(CaptionManager::getCaption(LOADING));
    loading::LoadingFactory::instance()->setLoading(loading);

    m_context = std::make_shared<camera::models::CMSContext>();
    m_context->initialize();
    auto fileManager = std::make_shared<applications::cms::managers::StandaloneFileManager>(m_connection);
    m_fileManager = fileManager;
    // The project manager works through the file manager, so that one is made first.
    m_projectManager = std::make_shared<applications::cms::managers::StandaloneProjectManager>(m_fileManager, m_connection);

    m_uploadController = std::make_shared<projects::cinefoldMobile::controllers::CameraUploadController>();
    m_uploadController->setUpdatesViews(false);

    m_contactsManager = std::make_shared<applications::mobile::managers::MobileContactsManager>(m_connection);
    // The change-view manager and the upload bridge both take the context and the upload
    // controller, so those two have to exist by now.
    m_changeViewManager = projects::cinefoldMobile::managers::ChangeViewManager::create<managers::ChangeViewManager>(
        m_context, std::make_shared<factories::CameraViewFactory>(), m_uploadController);
    m_uploadBridge = createUploadBridge();
    // The publish chain makes its one-clip save at its first save.
    projects::cinefoldMobile::managers::SaveManagers::factory() = [] {
        return std::make_shared<projects::cinefoldMobile::managers::SaveManager>();
    };
    m_socialConnectionManager = std::make_shared<projects::cinefoldMobile::controllers::MobileSocialConnectionManager>(
        m_context, &m_connection, m_projectManager, std::make_shared<contacts::UserAccountManager>(m_connection));

    // commands() returns a fresh vector, so its entries can be moved into the context's command
    // manager.
    for (auto& command : commands())
        m_context->commandManager()->registerCommand(std::move(command));

    m_context->addEventListener(events::ProjectEvent::ADD_MEDIA, this, &CMSController::onProjectAddMedia);
    m_context->addEventListener(events::ProjectEvent::INVITE_FRIEND, this, &CMSController::onProjectInviteFriend);
}

std::shared_ptr<projects::cinefoldMobile::controllers::AbstractCommandablePopupController> CMSController::createUploadBridge()
{
    return projects::cinefoldMobile::managers::UploadManager::create<managers::CameraUploadManager>(
        m_context, m_uploadController);
}

// Ties each command name to its handler. A command added here is registered by build with no
// further step; those whose handlers take a Variant, such as INVITE, bring their argument along.
std::vector<CMSController::CommandPtr> CMSController::commands()
{
    return {
        CommandFactory::create(Commands::CHOOSE_MEDIA, this, &CMSController::handleChooseMedia),
        CommandFactory::create(Commands::PHOTO_CAMERA, this, &CMSController::handlePhotoCamera),
        CommandFactory::create(Commands::VIDEO_CAMERA, this, &CMSController::handleVideoCamera),
        CommandFactory::create(Commands::SIGN_OUT, this, &CMSController::handleSignOut),
        CommandFactory::create(Commands::EXIT, this, &CMSController::handleExit),
        CommandFactory::create(Commands::NEW_PROJECT, this, &CMSController::handleNewProject),
        CommandFactory::create(Commands::REFRESH_LOCAL_CONTACTS, this, &CMSController::handleFetchLocalContacts),
        CommandFactory::create(Commands::INVITE, this, &CMSController::handleInvite),
        CommandFactory::create(Commands::INVITE_EXISTING_USER, this, &CMSController::handleInviteExistingUser),
        CommandFactory::create(Commands::SEARCH_USERS, this, &CMSController::handleSearchUsers),
    };
}

// Can run more than once for one controller. The upload and key listeners are moved only when the
// manager or the stage has changed, and the export manager is made once, while the application
// context and the two folders are taken up afresh each time.
void CMSController::init()
{
    m_changeViewManager->handleChangeView(LumacutCameraConstants::HOME);

    m_uploadController->init();
    // Asked for after the upload controller's own init, and compared with the manager already
    // listened to, so that a repeated init with the same manager does not register the handlers
    // again.
    auto manager = m_uploadController->uploadManager();
    if (manager && manager != m_listenedUploadManager) {
        if (m_listenedUploadManager) {
            m_listenedUploadManager->removeEventListener(FileUploadEvent::FILE_SELECTED, this, &CMSController::onFileSelected);
            m_listenedUploadManager->removeEventListener(FileUploadEvent::UPLOAD_START, this, &CMSController::onUploadStart);
            m_listenedUploadManager->removeEventListener(FileUploadEvent::FILE_UPLOAD_DONE, this, &CMSController::onFileUploadDone);
        }
        manager->addEventListener(FileUploadEvent::FILE_SELECTED, this, &CMSController::onFileSelected);
        manager->addEventListener(FileUploadEvent::UPLOAD_START, this, &CMSController::onUploadStart);
        manager->addEventListener(FileUploadEvent::FILE_UPLOAD_DONE, this, &CMSController::onFileUploadDone);
        m_listenedUploadManager = manager;
    }
    // The cast gives null for another kind of manager or for none, and sharing is then left as it
    // is.
    if (auto mobile = std::dynamic_pointer_cast<projects::cinefoldMobile::uploader::MobileFileUploadManager>(manager))
        mobile->setShareEnabled(true);

    if (!m_exportManager) {
        auto exporter = std::make_shared<managers::ExportManager>(m_context, &m_connection, m_projectManager);
        m_exportManager = exporter;
        m_exportThrottle = std::make_shared<ExportThrottle>(exporter);
        // Where no throttle manager is installed, the export manager simply is not registered for
        // throttling.
        if (const auto& throttle = foundation::kernel::throttle::ThrottleManagerRegistry::instance())
            throttle->registerThrottleHandlingObject(m_exportThrottle);
    }

    // May be null. The context is then given null, the upload mode keeps its earlier value, and
    // both folder ids become NaN, so the folders are requested by name.
    auto applicationContext = m_connection.applicationContext();
    m_context->setApplicationContext(applicationContext);
    if (applicationContext)
        application::fileUploader::FileUploadManager::UPLOAD_MODE = applicationContext->fileUploadMode();

    // NaN stands for a folder whose id is not known and sends prepareFolder down its creating
    // path.
    const double nan = std::nan("");
    prepareFolder(MEDIA_FOLDER, applicationContext ? applicationContext->userMediaFolderId() : nan);
    prepareFolder(PROJECTS_FOLDER, applicationContext ? applicationContext->userProjectsFolderId() : nan);

    auto root = applications::cms::CMSApplication::root();
    auto display = root ? root->rootDisplay() : nullptr;
    // Without a root, a display or a stage, the back key is not listened for; the rest of init has
    // been done by then.
    if (auto* stage = display ? display->stage() : nullptr) {
        auto listened = m_listenedStage.lock();
        if (listened.get() != stage) {
            if (listened)
                listened->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &CMSController::onKeyDown);
            // After the default priority, so that an open header menu takes the back key first.
            stage->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &CMSController::onKeyDown, false, -1);
            // Kept as a weak reference, which lets the next init and the destructor find the stage
            // without holding it alive.
            m_listenedStage = stage->shared_from_this();
        }
    }
}

// Two ways lead to folderCreated. With a known id, a Folder is built here, put under the context's
// root and passed on at once. With NaN, the file manager is asked to create the folder, and
// folderCreated follows from its FOLDER_CREATED event. Without a root in the context neither
// happens.
void CMSController::prepareFolder(const std::string& name, double folderId)
{
    if (!m_context->root())
        return;
    if (!std::isnan(folderId)) {
        auto item = std::make_shared<Folder::ContentItem>();
        item->setContentItemId(folderId);
        auto folder = std::make_shared<Folder>(item);
        // folderCreated tells the two folders apart by name, so the name has to be set before that
        // call.
        folder->setName(name);
        m_context->root()->addFile(folder);
        folderCreated(folder);
        return;
    }
    // onFolderCreated leaves this listener in place, so that when both folders are requested, the
    // second answer is heard too.
    m_fileManager->addEventListener(FileEvent::FOLDER_CREATED, this, &CMSController::onFolderCreated);
    m_fileManager->createFolder(m_context->root(), name);
}

void CMSController::onFolderCreated(Event& event)
{
    // A created file that is not a Folder turns into null in the cast, and folderCreated ignores
    // it.
    if (auto* created = dynamic_cast<FileEvent*>(&event))
        folderCreated(std::dynamic_pointer_cast<Folder>(created->file()));
}

// Assigns a folder its role by name: the media folder becomes the target of uploads, and the
// projects folder is refreshed at once to load its projects. Folders with other names are left
// alone.
void CMSController::folderCreated(const std::shared_ptr<Folder>& folder)
{
    if (!folder)
        return;
    const std::string name = folder->name();
    if (name == MEDIA_FOLDER) {
        m_context->setMediaRoot(folder);
        // A folder without data has no id to upload into, so the upload controller keeps the one
        // it had.
        if (folder->data())
            m_uploadController->setFolderId(folder->data()->contentItemId());
    } else if (name == PROJECTS_FOLDER) {
        m_context->setProjectsRoot(folder);
        refreshProjects();
    }
}

void CMSController::refreshProjects()
{
    if (const auto& loading = applications::cms::loading::LoadingFactory::instance()->loading())
        loading->unblock(LOADING);
    m_fileManager->addEventListener(FileEvent::FOLDER_REFRESHED, this, &CMSController::onFolderRefreshed);
    // The recursive refresh belongs to the standalone type. build stores exactly that type, so the
    // cast succeeds for a built controller.
    if (auto standalone = std::dynamic_pointer_cast<applications::cms::managers::StandaloneFileManager>(m_fileManager))
        standalone->refreshCollaborationSpacesFromFolderRecursively(m_context->projectsRoot());
}

void CMSController::onFolderRefreshed(Event& event)
{
    // Removed before the event is passed on: a listener that starts another refresh registers this
    // handler again, and a removal after that would take the new registration away.
    m_fileManager->removeEventListener(FileEvent::FOLDER_REFRESHED, this, &CMSController::onFolderRefreshed);
    // A copy is sent on, because the original belongs to the file manager's own dispatch.
    m_context->dispatchEvent(event.clone());
    const auto& projects = m_context->projectsRoot();
    if (!projects)
        return;
    const auto nodes = projects->fileNodes();
    // A single project is opened without asking. With no node, with two or more, or with one node
    // that is not a Project, the current project stays as it was.
    if (nodes.size() == 1)
        if (auto only = std::dynamic_pointer_cast<Project>(nodes.front()))
            m_context->setCurrentProject(only);
}

// The three media commands just forward to the upload controller. The upload screen is brought up
// later, by the upload manager's FILE_SELECTED event.
void CMSController::handleChooseMedia()
{
    m_uploadController->handleChooseMedia();
}

void CMSController::handlePhotoCamera()
{
    m_uploadController->handlePhotoCamera();
}

void CMSController::handleVideoCamera()
{
    m_uploadController->handleVideoCamera();
}

// Takes a record with a "name" field or a bare string: an object whose name is "Trip" and the
// string "Trip" both ask for a project called Trip. An empty name, another type or a missing
// projects folder ends in a log line and no request.
void CMSController::handleNewProject(const Variant& record)
{
    std::string name;
    if (record.isObject() && record.asObject().has("name"))
        name = record.asObject().get("name").toString();
    else if (record.isString())
        name = record.asString();
    if (name.empty() || !m_context->projectsRoot()) {
        log(this).debug("No project made: a name and the projects folder are needed");
        return;
    }
    // Registered before the request, so that an answer given during the call is not missed;
    // onProjectCreated takes it away again.
    m_projectManager->addEventListener(FileEvent::PROJECT_CREATED, this, &CMSController::onProjectCreated);
    m_projectManager->createProject(m_context->projectsRoot(), name, "");
}

void CMSController::onProjectCreated(Event& event)
{
    m_projectManager->removeEventListener(FileEvent::PROJECT_CREATED, this, &CMSController::onProjectCreated);
    auto* created = dynamic_cast<FileEvent*>(&event);
    auto project = created ? std::dynamic_pointer_cast<Project>(created->file()) : nullptr;
    // The owner is filled in before the event is passed on, so that listeners on the context see
    // the project complete. Without project data or a user list it is left out, and the event
    // still goes on.
    if (project && project->data() && m_context->users())
        project->data()->setOwner(m_context->users()->currentUser());
    m_context->dispatchEvent(event.clone());
}

void CMSController::handleFetchLocalContacts()
{
    // Local contacts arrive as a return value, so unlike the user search this needs no listener.
    m_context->setLocalContacts(m_contactsManager->getLocalContacts());
}

// Asks before inviting by address. The address is stored twice: as the form's value, for the
// sending, and in m_invitee, for the wording of the later notice. An empty address or a value that
// is not a string is dropped without a message.
void CMSController::handleInvite(const Variant& address)
{
    if (!address.isString() || address.asString().empty())
        return;
    auto form = formFactory() ? formFactory()->confirmationForm() : nullptr;
    if (!form)
        return;
    form->setMessage("You're about to send an email invitation to " + address.asString() +
        ". Are you sure you want to proceed?");
    form->setValue(address);
    m_invitee = address.asString();
    popup(form, [this](const Variant& value) { sendInvitation(value); });
}

void CMSController::handleInviteExistingUser(const Variant& user)
{
    // A value that does not hold a User gives null, and no form is shown.
    auto record = user.asNative<services::rpc::models::User>();
    auto form = formFactory() ? formFactory()->confirmationForm() : nullptr;
    if (!record || !form)
        return;
    form->setMessage("You're about to send an email invitation to " + record->name() +
        ". Are you sure you want to proceed?");
    // The value is the numeric id, which sendInvitation takes as the sign of an existing user; the
    // name serves for the texts.
    form->setValue(record->id());
    m_invitee = record->name();
    popup(form, [this](const Variant& value) { sendInvitation(value); });
}

// Runs once the user has confirmed. The form is closed first, so it goes away even when no project
// is current and nothing is sent.
void CMSController::sendInvitation(const Variant& value)
{
    handleCancelAnyForm();
    auto project = m_context->currentProject();
    if (!project) {
        log(this).debug("No invitation sent: no project is current");
        return;
    }
    std::vector<std::string> emails;
    std::vector<double> userIds;
    // The type decides: a string is an email address, a number a user id. The value 42 gives an
    // empty emails list and userIds with 42; a value of another type leaves both empty.
    if (value.isString())
        emails.push_back(value.asString());
    else if (value.isNumber())
        userIds.push_back(value.asNumber());
    // Copied at the moment of sending, because m_invitee changes as soon as another invitation
    // form opens, perhaps before this answer has come. The notice would then name the wrong
    // person.
    m_invitationSentTo = m_invitee;
    m_connection.addEventListener(
        services::rpc::events::CollaborationSpaceEvent::INVITATION_EMAIL_SENT, this, &CMSController::onInvitationSent);
    m_contactsManager->sendInvitationUrl(project, emails, userIds, kernel::assets::AssetObject::hostName + INVITATION_PAGE);
}

void CMSController::onInvitationSent(Event&)
{
    // One notice per invitation: the listener goes with the first answer, and sendInvitation adds
    // it again.
    m_connection.removeEventListener(
        services::rpc::events::CollaborationSpaceEvent::INVITATION_EMAIL_SENT, this, &CMSController::onInvitationSent);
    auto form = formFactory() ? formFactory()->notificationForm() : nullptr;
    if (!form)
        return;
    form->setMessage(CaptionManager::getCaption("InvitationSent", {}, {m_invitationSentTo}));
    popup(form, [this](const Variant& value) { handleCancelAnyForm(value); });
}

// The token carries the term in and the result out: it is kept until onUsers fills its user list.
// A value that is not a search token is ignored.
void CMSController::handleSearchUsers(const Variant& token)
{
    auto search = token.asNative<applications::cms::contacts::UserSearchToken>();
    if (!search)
        return;
    m_userSearchToken = search;
    m_contactsManager->addEventListener(applications::cms::contacts::UserSearchEvent::USERS, this, &CMSController::onUsers);
    m_contactsManager->searchUsersSafe(search->term());
}

void CMSController::onUsers(Event& event)
{
    m_contactsManager->removeEventListener(applications::cms::contacts::UserSearchEvent::USERS, this, &CMSController::onUsers);
    // Taken out of the member at once, so the controller does not hold on to a finished search; an
    // event that finds no token changes nothing.
    auto token = std::exchange(m_userSearchToken, nullptr);
    auto* found = dynamic_cast<applications::cms::contacts::UserSearchEvent*>(&event);
    if (!token)
        return;
    // The token's own list is emptied and refilled instead of being replaced, so whoever holds
    // that list sees the result. An answer without users leaves it empty.
    token->users()->removeAll();
    if (found && found->users())
        for (const auto& user : found->users()->toArray())
            token->users()->addItem(user);
}

void CMSController::onProjectAddMedia(Event&)
{
    m_changeViewManager->handleChangeView(LumacutCameraConstants::ADD_MEDIA);
}

void CMSController::onProjectInviteFriend(Event&)
{
    m_changeViewManager->handleChangeView(LumacutCameraConstants::INVITE);
}

void CMSController::onFileSelected(Event&)
{
    // While a share is current, choosing a file leaves the screen as it is.
    if (!m_context->currentShare())
        m_changeViewManager->handleChangeView(LumacutCameraConstants::UPLOAD);
}

void CMSController::onUploadStart(Event&)
{
    // Marks the context as uploading until FILE_UPLOAD_DONE clears the mark.
    m_context->setIsUploading(true);
}

void CMSController::onFileUploadDone(Event&)
{
    m_context->setIsUploading(false);
}

// Asks the file upload manager itself and not the mark in the context; without a manager the
// answer is no.
bool CMSController::uploading() const
{
    auto manager = m_uploadController->fileUploadManager();
    return manager && manager->isUploading();
}

// Runs the action at once when nothing is uploading or there is no form to ask with; otherwise it
// waits for the user's confirmation. The action has to close the form itself, as signOut and
// exitApplication do with their first call.
void CMSController::confirmWhileUploading(const std::string& actionCaption, std::function<void()> action)
{
    auto form = uploading() && formFactory() ? formFactory()->confirmationForm() : nullptr;
    if (!form) {
        action();
        return;
    }
    // The action's caption becomes part of the warning sentence, hence the lower case: a caption
    // "Sign Out" goes in as "sign out".
    form->setMessage(CaptionManager::getCaption("ExitWarning", {}, {platform::core::toLowerCase(CaptionManager::getCaption(actionCaption))}));
    popup(form, [action = std::move(action)](const Variant&) { action(); });
}

void CMSController::handleSignOut()
{
    confirmWhileUploading("SignOut", [this] { signOut(); });
}

void CMSController::handleExit()
{
    confirmWhileUploading("Exit", [this] { exitApplication(); });
}

// Sends the request and clears nothing yet: the local state goes in onLogoutComplete, so a failed
// request leaves the session and the uploads as they were.
void CMSController::signOut()
{
    handleCancelAnyForm();
    // The loader is made at the first sign-out and reused, so its listeners are added one time.
    if (!m_logout) {
        m_logout = std::make_unique<platform::net::URLLoader>();
        m_logout->addEventListener(EventTypes::COMPLETE, this, &CMSController::onLogoutComplete);
        m_logout->addEventListener(EventTypes::IO_FAILURE, this, &CMSController::onLogoutFailed);
        m_logout->addEventListener(EventTypes::SECURITY_FAILURE, this, &CMSController::onLogoutFailed);
    }
    // load can throw before a request is under way. That is logged and treated like a failed
    // request.
    try {
        m_logout->load(platform::net::URLRequest(kernel::assets::AssetObject::hostName + LOGOUT_PAGE));
    } catch (const std::exception& error) {
        log(this).debug(std::string("Sign-out request not sent: ") + error.what());
    }
}

// The user stays signed in, and is not told.
void CMSController::onLogoutFailed(Event&)
{
    log(this).debug("Sign-out request failed");
}

// Ends the session locally, in an order that matters: uploads are stopped while the connection
// still has its context, then the stored sign-in, the connection's state and the project list go,
// and the screens are told last.
void CMSController::onLogoutComplete(Event&)
{
    if (auto manager = m_uploadController->fileUploadManager()) {
        manager->cancelAll();
        manager->clear();
    }
    // The rows of the session that ended go with it (clear keeps them): the next sign-in starts from an
    // empty upload list, and rows no longer pile up over the sign-ins of one run.
    if (const auto& uploads = m_uploadController->uploadManager(); uploads && uploads->fileRefTickets()
        && !uploads->fileRefTickets()->items.empty()) {
        uploads->fileRefTickets()->items.clear();
        uploads->fileRefTickets()->refresh();
    }
    // A sign-out ends the remembered sign-in too: the next start asks again.
    using applications::cms::session::SessionManager;
    // A missing or unsupported store is no failure; the warning is for a removal that was tried
    // and did not succeed.
    if (auto store = platform::runtime::Services::get<platform::store::ISecureStore>();
        store && store->isSupported() && !store->removeRecord(SessionManager::AUTH_RECORD))
        log(this).warn("Could not forget the remembered sign-in");
    m_connection.clearApplicationContext();
    m_connection.clearHistory();
    // The projects folder object stays and gets an empty list, so references to the folder remain
    // usable.
    if (const auto& projects = m_context->projectsRoot())
        projects->setFiles(std::make_shared<platform::core::ObservableList>());
    // Sent after the emptying, so listeners that read the projects folder find no projects. It
    // goes out through the context and not the file manager, so onFolderRefreshed does not run for
    // it.
    m_context->dispatchEvent(std::make_shared<FileEvent>(FileEvent::FOLDER_REFRESHED, nullptr));
    m_changeViewManager->handleChangeView(LumacutCameraConstants::HOME);
    // Comes last, so that its listeners find the session data cleared and the change to HOME
    // already requested.
    m_context->dispatchEvent(Event::make(LumacutCameraConstants::SIGN_OUT));
}

void CMSController::exitApplication()
{
    handleCancelAnyForm();
    // The cast gives null for a missing root and for one that is not a mobile application; the
    // form is then closed, but no exit is requested.
    auto* mobile = dynamic_cast<applications::mobile::IMobileApplication*>(applications::cms::CMSApplication::root().get());
    if (auto controller = mobile ? mobile->mobileController() : nullptr)
        controller->exitApplication();
}

// Takes the back key one step towards HOME: from UPLOAD to ADD_MEDIA, and from there or from
// INVITE to HOME. Two presses thus lead from UPLOAD to HOME.
void CMSController::onKeyDown(Event& event)
{
    auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&event);
    if (!key || key->keyCode() != platform::runtime::KeyboardEvent::BACK)
        return;
    switch (m_changeViewManager->selectedSlot()) {
    case LumacutCameraConstants::ADD_MEDIA:
    case LumacutCameraConstants::INVITE:
        m_changeViewManager->handleChangeView(LumacutCameraConstants::HOME);
        break;
    case LumacutCameraConstants::UPLOAD:
        m_changeViewManager->handleChangeView(LumacutCameraConstants::ADD_MEDIA);
        break;
    // HOME itself and the remaining slots have no step back here, so the key changes nothing.
    default:
        break;
    }
}

}  // namespace camera::controllers
