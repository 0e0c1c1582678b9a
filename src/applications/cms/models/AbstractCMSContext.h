#pragma once

#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/IItemMenu.h"
#include "applications/cms/models/Users.h"

#include "foundation/applications/cms/commands/ICommandManager.h"
#include "kernel/contentModels/IContentModelFactory.h"
#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cms::models {

class DashboardState;

// The signed-in user's workspace: application context, user, command registry, content model factory,
// root folders, current file and folder, screens and the editor-state stack. Also the workspace's
// event hub. Call initialize() once after construction: it runs the creation hooks of the subclass.
class AbstractCMSContext : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.models::AbstractCMSContext", platform::core::EventDispatcher)
public:
    using FlexApplicationContext = services::rpc::models::FlexApplicationContext;
    using ICommandManager = foundation::applications::cms::commands::ICommandManager;
    using IContentModelFactory = kernel::contentModels::IContentModelFactory;
    using ListPtr = std::shared_ptr<platform::core::ObservableList>;
    using FolderPtr = std::shared_ptr<Folder>;

    static inline const std::string FILE_CHANGED = "fileChanged";
    static inline const std::string FOLDER_CHANGED = "folderChanged";
    static inline const std::string IDLE = "idle";
    static inline const std::string MEDIA = "media";
    static inline const std::string PRODUCTIONS = "productions";
    static inline const std::string PROJECTS = "projects";
    static inline const std::string SHARED_MEDIA = "sharedMedia";
    static inline const std::string SHARED_PRODUCTIONS = "sharedProductions";

    AbstractCMSContext();
    ~AbstractCMSContext() override;

    // Views, command registry and content model factory from the hooks; runs once.
    void initialize();

    // A new context replaces root, copies the user into the current user and takes the resume key.
    virtual void setApplicationContext(std::shared_ptr<FlexApplicationContext> value);
    const std::shared_ptr<FlexApplicationContext>& applicationContext() const { return m_applicationContext; }

    // "/a/b" for the folders above the current file; empty without a file or parent.
    std::string calculateCurrentPath() const;

    const std::shared_ptr<ICommandManager>& commandManager() const { return m_commandManager; }
    const std::shared_ptr<IContentModelFactory>& contentFactory() const { return m_contentFactory; }

    const std::shared_ptr<CMSFile>& currentFile() const { return m_currentFile; }
    void setCurrentFile(std::shared_ptr<CMSFile> value);
    const FolderPtr& currentFolder() const { return m_currentFolder; }
    void setCurrentFolder(FolderPtr value);
    const std::string& currentTag() const { return m_currentTag; }
    void setCurrentTag(std::string value) { m_currentTag.set(std::move(value)); }
    const platform::core::Variant& currentView() const { return m_currentView; }
    void setCurrentView(platform::core::Variant value) { m_currentView = std::move(value); }

    const std::shared_ptr<DashboardState>& dashboardState() const { return m_dashboardState; }
    void setDashboardState(std::shared_ptr<DashboardState> value) { m_dashboardState = std::move(value); }

    const std::shared_ptr<CMSFile>& draggedItem() const { return m_draggedItem; }
    void setDraggedItem(std::shared_ptr<CMSFile> value) { m_draggedItem.set(std::move(value)); }
    const ListPtr& draggedItems() const { return m_draggedItems; }
    void setDraggedItems(ListPtr value) { m_draggedItems.set(std::move(value)); }
    const std::string& editorURL() const { return m_editorURL; }
    void setEditorURL(std::string value) { m_editorURL.set(std::move(value)); }
    const ListPtr& filesWithTag() const { return m_filesWithTag; }
    void setFilesWithTag(ListPtr value) { m_filesWithTag = std::move(value); }
    const std::string& host() const { return m_host; }
    void setHost(std::string value) { m_host.set(std::move(value)); }
    const std::string& playerURL() const { return m_playerURL; }
    void setPlayerURL(std::string value) { m_playerURL.set(std::move(value)); }
    const std::string& resumeSessionKey() const { return m_resumeSessionKey; }
    void setResumeSessionKey(std::string value) { m_resumeSessionKey = std::move(value); }

    // Made by createItemMenu at the first read that finds none.
    std::shared_ptr<IItemMenu> itemMenu();

    // Named roots: a new folder is renamed to its caption before it is stored.
    const FolderPtr& mediaRoot() const { return m_mediaRoot; }
    void setMediaRoot(FolderPtr value);
    const FolderPtr& productionsRoot() const { return m_productionsRoot; }
    void setProductionsRoot(FolderPtr value);
    const FolderPtr& projectsRoot() const { return m_projectsRoot; }
    void setProjectsRoot(FolderPtr value);
    const FolderPtr& sharedMediaRoot() const { return m_sharedMediaRoot; }
    void setSharedMediaRoot(FolderPtr value);
    // Also marks the folder shared.
    const FolderPtr& sharedProductionsRoot() const { return m_sharedProductionsRoot; }
    void setSharedProductionsRoot(FolderPtr value);
    const FolderPtr& sharedRoot() const { return m_sharedRoot; }
    void setSharedRoot(FolderPtr value) { m_sharedRoot.set(std::move(value)); }
    const FolderPtr& root() const { return m_root; }

    // The editor-state stack: each state at most once, newest last; "idle" when empty.
    const std::string& state() const;
    void pushState(const std::string& state);
    void popState(const std::string& state);
    // Index from the oldest entry, -1 when absent.
    int getStateOrder(const std::string& state) const;
    const std::vector<std::string>& stateStack() const { return m_states; }

    virtual void reset() {}

    const std::shared_ptr<Users>& users() const { return m_users; }
    void setUsers(std::shared_ptr<Users> value) { m_users.set(std::move(value)); }
    const ListPtr& views() const { return m_views; }
    void setViews(ListPtr value) { m_views.set(std::move(value)); }

protected:
    virtual ListPtr createViews() { return nullptr; }
    virtual std::shared_ptr<ICommandManager> createCommandManager() { return nullptr; }
    virtual std::shared_ptr<IContentModelFactory> createContentModelFactory();
    virtual std::shared_ptr<IItemMenu> createItemMenu() { return nullptr; }

private:
    void setNamedRoot(platform::core::Bindable<FolderPtr>& slot, FolderPtr value, const std::string& captionKey);
    void notifyState(const std::string& oldState);
    std::string joinedStates() const;

    bool m_initialized = false;
    platform::core::Bindable<std::shared_ptr<FlexApplicationContext>> m_applicationContext{*this, "applicationContext"};
    std::shared_ptr<ICommandManager> m_commandManager;
    std::shared_ptr<IContentModelFactory> m_contentFactory;
    platform::core::Bindable<std::shared_ptr<CMSFile>> m_currentFile{*this, "currentFile"};
    platform::core::Bindable<FolderPtr> m_currentFolder{*this, "currentFolder"};
    platform::core::Bindable<std::string> m_currentTag{*this, "currentTag"};
    platform::core::Variant m_currentView;
    std::shared_ptr<DashboardState> m_dashboardState;
    platform::core::Bindable<std::shared_ptr<CMSFile>> m_draggedItem{*this, "draggedItem"};
    platform::core::Bindable<ListPtr> m_draggedItems{*this, "draggedItems"};
    platform::core::Bindable<std::string> m_editorURL{*this, "editorURL"};
    ListPtr m_filesWithTag;
    platform::core::Bindable<std::string> m_host{*this, "host"};
    std::shared_ptr<IItemMenu> m_itemMenu;
    platform::core::Bindable<FolderPtr> m_mediaRoot{*this, "mediaRoot"};
    platform::core::Bindable<std::string> m_playerURL{*this, "playerURL"};
    platform::core::Bindable<FolderPtr> m_productionsRoot{*this, "productionsRoot"};
    platform::core::Bindable<FolderPtr> m_projectsRoot{*this, "projectsRoot"};
    std::string m_resumeSessionKey;
    FolderPtr m_root;
    platform::core::Bindable<FolderPtr> m_sharedMediaRoot{*this, "sharedMediaRoot"};
    platform::core::Bindable<FolderPtr> m_sharedProductionsRoot{*this, "sharedProductionsRoot"};
    platform::core::Bindable<FolderPtr> m_sharedRoot{*this, "sharedRoot"};
    std::vector<std::string> m_states{IDLE};
    platform::core::Bindable<std::shared_ptr<Users>> m_users{*this, "users", std::make_shared<Users>()};
    platform::core::Bindable<ListPtr> m_views{*this, "views"};
};

}  // namespace applications::cms::models
