#pragma once

#include "applications/cms/managers/CMSRPCManager.h"
#include "applications/cms/managers/IFileManager.h"

#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace applications::cms::models {
class DashboardState;
}

namespace applications::cms::managers {

// Carries out the operations on the content tree on the server, one call (or a chain of two) each.
// Every answer finds its call through the token registry, is merged into the tree and announced as a
// FileEvent. While a call is out the manager holds the loading blocker under a text of its own; a call
// that fails for good releases its hold and leaves a listed folder's refreshing flag clear again.
// Listing answers also continue the restore of the dashboard state's last location.
class FileManager : public CMSRPCManager, public IFileManager {
    PLATFORM_CLASS_NAME("applications.cms.managers::FileManager", CMSRPCManager)
public:
    static const std::string& COPYING_ITEM_MESSAGE();
    static const std::string& CREATING_FOLDER_MESSAGE();
    static const std::string& DELETING_ITEM_MESSAGE();
    static const std::string& DELETING_ITEMS_MESSAGE();
    static const std::string& DELETING_PROJECT_MESSAGE();
    static const std::string& FETCHING_CHILDREN_MESSAGE();
    static const std::string& FETCHING_SHARED_ROOT();
    static const std::string& GETTING_LAST_USED_ITEMS();
    static const std::string& MOVING_ITEM_MESSAGE();
    static const std::string& RENAMING_ITEM_MESSAGE();

    static inline const std::string LOADING_MESSAGES_BUNDLE = "LoadingMessages";
    static inline const std::string SHARED_FOLDER_PROPERTY = "shared_folder";

    FileManager(services::rpc::RPCConnection& rpcConnection, models::DashboardState* dashboardState);
    ~FileManager() override;

    models::DashboardState* dashboardState() const { return m_dashboardState; }
    void setDashboardState(models::DashboardState* value) { m_dashboardState = value; }

    void copyFile(const FilePtr& file, const FolderPtr& destination) override;
    void createFolder(const FolderPtr& parent, const std::string& name) override;
    void deleteFile(const FilePtr& file) override;
    void deleteFiles(const Ids& ids, const std::optional<models::FileList>& files = std::nullopt) override;
    void deleteProject(const ProjectPtr& project) override;
    void deleteFolderByName(const FolderPtr& parent, const std::string& name) override;
    void fetchSharedRoot(double itemId) override;
    void fetchOriginalFileURL(const FilePtr& file) override;
    void getContentItemXML(const FilePtr& file) override;
    void listChildrenOfContentItem(const FilePtr& file) override;
    void moveFile(const FilePtr& file, const FolderPtr& destination) override;
    void moveFolderByName(const FolderPtr& parent, const std::string& name, const FolderPtr& destination) override;
    void copyFolderByName(const FolderPtr& parent, const std::string& name, const FolderPtr& destination,
        const std::optional<std::string>& newName = std::nullopt) override;
    void refresh(const FolderPtr& folder, const platform::core::Variant& list = {}, bool reset = false) override;
    void renameFile(const FilePtr& file, const std::string& newName) override;

    void getLastSharedItems();
    void getLastUsedItems(const std::vector<std::string>& contentTypes, int32_t count = 5);
    void getLatestComments();

    // The event source of both bases is the manager's own dispatcher.
    PLATFORM_FORWARD_EVENT_DISPATCHER(CMSRPCManager)

protected:
    // What a call keeps under its token until its answer.
    struct Call {
        enum class Kind {
            LISTING, CREATE_FOLDER, DELETE, DELETE_MULTIPLE, MOVE, COPY, RENAME, SHARED_ROOT, ORIGINAL_URL,
            CONTENT_XML, LIST_CHILDREN
        };
        Kind kind = Kind::LISTING;
        std::string hold;  // the blocker text held until the answer; empty for none
        FilePtr file;
        FolderPtr folder;  // the listed or the found folder
        FolderPtr destination;
        FolderPtr parentAtCall;
        std::optional<models::FileList> files;
        bool reset = false;
        // The second step of a by-name operation, given the found folder.
        std::function<void(const FolderPtr&)> continuation;
    };
    using CallPtr = std::shared_ptr<Call>;

    static CallPtr makeCall(
        Call::Kind kind, std::string hold = {}, FilePtr file = nullptr, FolderPtr destination = nullptr);
    void fileCall(const Token& token, CallPtr call);
    // The call filed under the event's token by this manager; null for another's call.
    CallPtr takeCall(platform::core::Event& event);

    // The answer to a listing ("childrenOfContentItem").
    virtual void onFolderRefreshed(platform::core::Event& event);
    // Merges a listing into the folder and announces it (the base handling of a listing answer).
    void mergeListing(const FolderPtr& folder, const platform::core::Variant::Array& listing, bool reset);
    static std::vector<std::shared_ptr<services::rpc::models::ContentItem>> contentItems(
        const platform::core::Variant::Array& listing);

    using CMSRPCManager::onCallFailed;
    // Releases the hold and announces "callFailed" with the fault, so that whatever waits ends.
    void onCallFailed(const platform::core::Variant& value, const platform::remoting::FaultEvent& fault) override;

private:
    void walkStep(const FolderPtr& folder, std::size_t index);
    void reportDeleted(const FilePtr& item, bool deleted, bool removeListener);

    using Answer = std::pair<std::string, void (FileManager::*)(platform::core::Event&)>;
    static const std::vector<Answer>& answers();

    void onFolderCreated(platform::core::Event& event);
    void onDeleted(platform::core::Event& event);
    void onDeletedMultiple(platform::core::Event& event);
    void onUpdated(platform::core::Event& event);
    void onMoved(platform::core::Event& event);
    void onCopied(platform::core::Event& event);
    void onLastUsedItems(platform::core::Event& event);
    void onLastSharedItems(platform::core::Event& event);
    void onContentXMLLoaded(platform::core::Event& event);
    void onListChildren(platform::core::Event& event);
    void onItemPropertyLoaded(platform::core::Event& event);
    void onNewComments(platform::core::Event& event);

    models::DashboardState* m_dashboardState;
};

}  // namespace applications::cms::managers
