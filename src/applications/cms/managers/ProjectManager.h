#pragma once

#include "applications/cms/managers/CMSRPCManager.h"
#include "applications/cms/managers/IFileManager.h"
#include "applications/cms/managers/IProjectManager.h"

#include "platform/core/Variant.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace applications::cms::managers {

// Projects over remote calls. Every call holds the loading blocker under its own text until its answer
// has been handled (or until it fails for good); every answer is matched to its call by token, and
// answers to other managers' calls change nothing.
class ProjectManager : public CMSRPCManager, public IProjectManager {
    PLATFORM_CLASS_NAME("applications.cms.managers::ProjectManager", CMSRPCManager)
public:
    using Texts = std::vector<std::string>;
    using Records = platform::core::Variant::Array;

    static inline const std::string LOADING_MESSAGES_BUNDLE = "LoadingMessages";
    static inline const std::string NO_PROJECT = "No project specified";

    static const std::string& CREATING_PROJECT_MESSAGE();
    static const std::string& FETCHING_MEDIA_ITEMS();
    static const std::string& FETCHING_TIMELINES();
    static const std::string& FETCHING_USERS();
    static const std::string& FETCHING_EXPORTS();
    static const std::string& SHARING_MEDIA_ITEM();

    static Texts timelinesBlazeProperties();
    static Texts usersBlazeProperties();
    static Texts exportsBlazeProperties();

    ProjectManager(std::shared_ptr<IFileManager> fileManager, services::rpc::RPCConnection& rpc);
    ~ProjectManager() override;

    void addUserToCollaborationSpace(const ProjectPtr& project, double userId) override;
    void createProject(const FolderPtr& folder, const std::string& name, const std::string& description) override;
    void fetchCollaborationSpaceMediaItems(const ProjectPtr& project) override;
    void fetchCollaborationSpaceTimelines(const ProjectPtr& project) override;
    void fetchCollaborationSpaceUsers(const ProjectPtr& project) override;
    void fetchCollaborationSpaceExports(const ProjectPtr& project) override;
    void fetchCollaborationSpaceInfo(const ProjectPtr& project);
    void publishItem(const ProjectPtr& project, const FilePtr& file, PublishCallback callback) override;
    void refreshProject(const ProjectPtr& project) override;
    void removeSocialConnection(const UserPtr& user, const ConnectionPtr& connection) override;
    void removeUserFromCollaborationSpace(const ProjectPtr& project, double userId) override;
    void renameProject(const ProjectPtr& project, const std::string& name) override;
    void shareItem(const ProjectPtr& project, const FilePtr& file) override;
    void shareMediaItemsWithCollaborationSpace(const ProjectPtr& project, const std::vector<double>& itemIds) override;
    void updateSocialConnection(const UserPtr& user, const ConnectionPtr& connection, bool block = true) override;
    void export_(const platform::core::Variant& request) override;

    // The event source of both bases is the manager's own dispatcher.
    PLATFORM_FORWARD_EVENT_DISPATCHER(CMSRPCManager)

protected:
    // What a call keeps under its token until its answer.
    struct Call {
        std::string hold;  // the blocker text held until the answer; empty for none
        ProjectPtr project;
        std::string kind;  // the content type a listing lists
        FolderPtr folder;
        std::string name;
        FilePtr file;
        PublishCallback callback;
        double userId = NAN;
        std::optional<std::vector<double>> itemIds;
        UserPtr user;
        ConnectionPtr connection;
    };
    using CallPtr = std::shared_ptr<Call>;

    // A call about `project` that holds the blocker under `hold` until its answer.
    CallPtr heldCall(std::string hold, ProjectPtr project = nullptr);
    void fileCall(const Token& token, CallPtr call);
    CallPtr takeCall(platform::core::Event& event);
    // The blocker text of a listing kind; empty for other kinds.
    static std::string holdOf(const std::string& kind);
    CallPtr listingCall(const ProjectPtr& project, const std::string& kind, const FolderPtr& folder = nullptr);

    const std::shared_ptr<IFileManager>& fileManager() const { return m_fileManager; }
    // A fresh list at each read.
    virtual Texts collaborationSpaceMediaItemsBlazeProperties() const;

    virtual void onCollaborationSpaceCreated(platform::core::Event& event);
    virtual void onCollaborationSpaceItemsLoaded(platform::core::Event& event);
    virtual void onMediaItemShared(platform::core::Event& event);
    // A listing answer of the call: the guarded update of its kind, the release and "projectRefreshed".
    void handleItemsLoaded(const Call& call, const Records& records);
    // Merges media records into the project's media items and announces "sharedFolderFetched".
    virtual void updateProjectMediaItems(
        const ProjectPtr& project, const Records& records, const std::string& kind, const FolderPtr& folder = nullptr);
    // Keeps listed entries (with their old records), drops the others and appends the new records
    // that `filter` accepts.
    static void matchItems(const ProjectPtr& project, const std::string& kind, models::FileList& list,
        const Records& records, const std::function<bool(const services::rpc::models::ContentItem&)>& filter);
    static bool isExportedMedia(const services::rpc::models::ContentItem& item);

    using CMSRPCManager::onCallFailed;
    // Releases the hold, answers a publish callback with false and announces "callFailed" with the fault.
    void onCallFailed(const platform::core::Variant& value, const platform::remoting::FaultEvent& fault) override;

private:
    void updateByKind(const ProjectPtr& project, const std::string& kind, const Records& records,
        const FolderPtr& folder);

    void onCollaborationSpaceError(platform::core::Event& event);
    void onCollaborationSpaceUpdated(platform::core::Event& event);
    void onCollaborationSpaceInfoUpdated(platform::core::Event& event);
    void onUserAdded(platform::core::Event& event);
    void onUserRemoved(platform::core::Event& event);
    void onConnectionDataReceived(platform::core::Event& event);
    void onDisconnected(platform::core::Event& event);
    void onGranted(platform::core::Event& event);
    void onExportAnswer(platform::core::Event& event);

    std::shared_ptr<IFileManager> m_fileManager;
};

}  // namespace applications::cms::managers
