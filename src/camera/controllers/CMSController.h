#pragma once

#include "applications/cms/contacts/UserSearchToken.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "applications/cms/managers/IFileManager.h"
#include "applications/cms/managers/IProjectManager.h"
#include "applications/cms/IExportManager.h"
#include "camera/models/CMSContext.h"
#include "foundation/applications/cms/commands/ICommand.h"

#include <memory>
#include <vector>

namespace application::fileUploader {
class FileUploadManager;
}
namespace applications::cinefold::controllers {
class SocialConnectionManager;
}
namespace foundation::kernel::throttle {
class IThrottleHandler;
}
namespace platform::net {
class URLLoader;
}
namespace projects::cinefoldMobile::controllers {
class AbstractCommandablePopupController;
class CameraUploadController;
}
namespace services::rpc {
class RPCConnection;
}
namespace applications::mobile::managers {
class MobileContactsManager;
}

namespace camera::managers {
class ChangeViewManager;
}

namespace camera::controllers {

// The application controller: it owns the application's context and the managers that work on it,
// registers the application's commands, prepares the signed-in user's workspace after each sign-in, and
// runs invitations, sign-out, exit and the back key. Made with create().
class CMSController : public applications::cms::controllers::CMSPopupController {
    PLATFORM_CLASS_NAME("camera.controllers::CMSController", applications::cms::controllers::CMSPopupController)
public:
    using CommandPtr = std::shared_ptr<foundation::applications::cms::commands::ICommand>;

    static inline const std::string INVITATION_PAGE = "/static/cinefold/html/userready.html";
    static inline const std::string LOGOUT_PAGE = "/login?action=logout";
    static inline const std::string LOADING = "Loading";
    static inline const std::string MEDIA_FOLDER = "media";
    static inline const std::string PROJECTS_FOLDER = "projects";

    // Builds the context and every manager, then registers the commands.
    static std::shared_ptr<CMSController> create(services::rpc::RPCConnection& connection);

    explicit CMSController(services::rpc::RPCConnection& connection);
    ~CMSController() override;

    // Prepares the workspace of the user who has just signed in.
    void init();

    const camera::models::CMSContextPtr& context() const { return m_context; }
    const std::shared_ptr<projects::cinefoldMobile::controllers::CameraUploadController>& uploadController() const
    {
        return m_uploadController;
    }
    // The ten commands, made anew.
    std::vector<CommandPtr> commands();

    const std::shared_ptr<managers::ChangeViewManager>& changeViewManager() const { return m_changeViewManager; }
    const std::shared_ptr<projects::cinefoldMobile::controllers::AbstractCommandablePopupController>& uploadBridge() const
    {
        return m_uploadBridge;
    }
    const std::shared_ptr<applications::cms::managers::IFileManager>& fileManager() const { return m_fileManager; }
    const std::shared_ptr<applications::cms::managers::IProjectManager>& projectManager() const { return m_projectManager; }
    const std::shared_ptr<applications::cms::IExportManager>& exportManager() const { return m_exportManager; }
    const std::shared_ptr<applications::cinefold::controllers::SocialConnectionManager>& socialConnectionManager() const
    {
        return m_socialConnectionManager;
    }

protected:
    // The device upload and share bridge: it takes the extension's upload and share reports and
    // registers its own commands in the context.
    virtual std::shared_ptr<projects::cinefoldMobile::controllers::AbstractCommandablePopupController>
    createUploadBridge();

private:
    void build();

    void handleChooseMedia();
    void handlePhotoCamera();
    void handleVideoCamera();
    void handleSignOut();
    void handleExit();
    void handleNewProject(const platform::core::Variant& record);
    void handleFetchLocalContacts();
    void handleInvite(const platform::core::Variant& address);
    void handleInviteExistingUser(const platform::core::Variant& user);
    void handleSearchUsers(const platform::core::Variant& token);

    void prepareFolder(const std::string& name, double folderId);
    void folderCreated(const std::shared_ptr<applications::cms::models::Folder>& folder);
    void refreshProjects();
    void sendInvitation(const platform::core::Variant& value);
    // The server took the invitation: a notice names whom it went to.
    void onInvitationSent(platform::core::Event& event);
    // The confirmation of a running upload batch before the action, or the action at once.
    void confirmWhileUploading(const std::string& actionCaption, std::function<void()> action);
    void signOut();
    void exitApplication();
    bool uploading() const;

    void onFolderCreated(platform::core::Event& event);
    void onFolderRefreshed(platform::core::Event& event);
    void onProjectCreated(platform::core::Event& event);
    void onUsers(platform::core::Event& event);
    void onProjectAddMedia(platform::core::Event& event);
    void onProjectInviteFriend(platform::core::Event& event);
    void onFileSelected(platform::core::Event& event);
    void onUploadStart(platform::core::Event& event);
    void onFileUploadDone(platform::core::Event& event);
    void onLogoutComplete(platform::core::Event& event);
    void onLogoutFailed(platform::core::Event& event);
    void onKeyDown(platform::core::Event& event);

    services::rpc::RPCConnection& m_connection;
    camera::models::CMSContextPtr m_context;
    std::shared_ptr<applications::cms::managers::IFileManager> m_fileManager;
    std::shared_ptr<applications::cms::managers::IProjectManager> m_projectManager;
    std::shared_ptr<projects::cinefoldMobile::controllers::CameraUploadController> m_uploadController;
    std::shared_ptr<applications::mobile::managers::MobileContactsManager> m_contactsManager;
    std::shared_ptr<managers::ChangeViewManager> m_changeViewManager;
    std::shared_ptr<projects::cinefoldMobile::controllers::AbstractCommandablePopupController> m_uploadBridge;
    std::shared_ptr<applications::cinefold::controllers::SocialConnectionManager> m_socialConnectionManager;
    std::shared_ptr<applications::cms::IExportManager> m_exportManager;
    std::shared_ptr<foundation::kernel::throttle::IThrottleHandler> m_exportThrottle;
    std::shared_ptr<applications::cms::contacts::UserSearchToken> m_userSearchToken;
    // Whom the invitation being confirmed goes to, and whom the one on its way went to.
    std::string m_invitee;
    std::string m_invitationSentTo;
    std::shared_ptr<application::fileUploader::FileUploadManager> m_listenedUploadManager;
    std::weak_ptr<platform::display::DisplayObject> m_listenedStage;
    std::unique_ptr<platform::net::URLLoader> m_logout;
};

}  // namespace camera::controllers
