/*
 * Declares the project operations as requests that return nothing: the outcome arrives later, as a
 * change to the Project passed in, as an event on this dispatcher or, for publishing, through a
 * callback. A caller therefore listens first and then calls, and must not read the new state right
 * after the call.
 */
#pragma once

#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/models/connections/Connection.h"

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Variant.h"
#include "services/rpc/models/User.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace applications::cms::managers {

// The workspace's client for projects: creation, renaming, listings into the Project model, sharing,
// members, public access, the user's connections to outside services and export jobs.
class IProjectManager : public platform::core::IEventDispatcher {
public:
    using ProjectPtr = std::shared_ptr<models::Project>;
    using FilePtr = std::shared_ptr<models::CMSFile>;
    using FolderPtr = std::shared_ptr<models::Folder>;
    using UserPtr = std::shared_ptr<services::rpc::models::User>;
    using ConnectionPtr = std::shared_ptr<models::connections::Connection>;
    using PublishCallback = std::function<void(bool flag, const ProjectPtr& project, const FilePtr& file)>;

    virtual void addUserToCollaborationSpace(const ProjectPtr& project, double userId) = 0;
    virtual void createProject(const FolderPtr& folder, const std::string& name, const std::string& description) = 0;
    // The four listings are separate requests with separate answers, so a caller that starts
    // several cannot count on the order in which they finish.
    virtual void fetchCollaborationSpaceMediaItems(const ProjectPtr& project) = 0;
    virtual void fetchCollaborationSpaceTimelines(const ProjectPtr& project) = 0;
    virtual void fetchCollaborationSpaceUsers(const ProjectPtr& project) = 0;
    virtual void fetchCollaborationSpaceExports(const ProjectPtr& project) = 0;
    // The callback gets the flag of the answer, or false if the request fails. `file` must not be
    // null.
    virtual void publishItem(const ProjectPtr& project, const FilePtr& file, PublishCallback callback) = 0;
    virtual void refreshProject(const ProjectPtr& project) = 0;
    // Once removed, the connection is read again into the same object.
    virtual void removeSocialConnection(const UserPtr& user, const ConnectionPtr& connection) = 0;
    virtual void removeUserFromCollaborationSpace(const ProjectPtr& project, double userId) = 0;
    // The project keeps its old name until the server has answered.
    virtual void renameProject(const ProjectPtr& project, const std::string& name) = 0;
    virtual void shareItem(const ProjectPtr& project, const FilePtr& file) = 0;
    virtual void shareMediaItemsWithCollaborationSpace(const ProjectPtr& project, const std::vector<double>& itemIds) = 0;
    // With `block` false no loading hold is put up for the request.
    virtual void updateSocialConnection(const UserPtr& user, const ConnectionPtr& connection, bool block = true) = 0;
    // Enqueues a movie export job ("export" is a reserved word here); `request` maps texts to values.
    virtual void export_(const platform::core::Variant& request) = 0;
};

}  // namespace applications::cms::managers
