#include "applications/cms/managers/StandaloneProjectManager.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/factories/FileFactory.h"
#include "applications/cms/managers/ContentItemLoaderRegistry.h"

#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ObservableList.h"
#include "platform/remoting/AsyncToken.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/models/ContentItem.h"

#include <algorithm>

namespace applications::cms::managers {

using events::FileEvent;
using foundation::utils::logging::CustomLogger;
using models::CMSFile;
using models::Project;
using platform::core::Event;
using platform::core::Variant;
using services::rpc::enums::ContentTypeConstants;
using CSE = services::rpc::events::CollaborationSpaceEvent;

StandaloneProjectManager::StandaloneProjectManager(
    std::shared_ptr<IFileManager> fileManager, services::rpc::RPCConnection& rpc)
    : CinefoldProjectManager(std::move(fileManager), rpc)
{
    rpc.addEventListener(CSE::COLLABORATION_SPACE_INFO_FETCHED, this, &StandaloneProjectManager::onProjectInfoFetched);
}

StandaloneProjectManager::~StandaloneProjectManager()
{
    rpcConnection().removeEventListener(
        CSE::COLLABORATION_SPACE_INFO_FETCHED, this, &StandaloneProjectManager::onProjectInfoFetched);
}

void StandaloneProjectManager::refreshProject(const ProjectPtr& project)
{
    if (project)
        fetchCollaborationSpaceTimelines(project);
}

void StandaloneProjectManager::fetchCollaborationSpaceTimelines(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Fetching productions of " + project->toString());
    auto call = listingCall(project, ContentTypeConstants::CINEFOLD);
    fileCall(rpcConnection().getCollaborationSpaceProductions(project->collaborationSpaceId(), timelinesBlazeProperties()),
        std::move(call));
}

void StandaloneProjectManager::fetchCollaborationSpaceExports(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Fetching exports of " + project->toString());
    auto call = listingCall(project, ContentTypeConstants::VIDEO_MP4);
    fileCall(rpcConnection().getCollaborationSpaceExports(project->collaborationSpaceId(), exportsBlazeProperties()),
        std::move(call));
}

void StandaloneProjectManager::fetchCollaborationSpaceUsers(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Fetching members of " + project->toString());
    auto call = listingCall(project, ContentTypeConstants::USER);
    fileCall(rpcConnection().getCollaborationSpaceUsers(project->collaborationSpaceId()), std::move(call));
}

void StandaloneProjectManager::fetchCollaborationSpaceMediaItemsByTypes(
    const ProjectPtr& project, const std::vector<std::string>& types, const FolderPtr& folder)
{
    if (!project) {
        CustomLogger::getInstance(this).warn(NO_PROJECT);
        return;
    }
    CustomLogger::getInstance(this).debug("Fetching shared media of " + project->toString());
    auto call = listingCall(project, ContentTypeConstants::MEDIA, folder);
    fileCall(rpcConnection().getCollaborationSpaceSharedMediafiles(
                 project->collaborationSpaceId(), types, ContentItemLoaderRegistry::propertiesFor(types)),
        std::move(call));
}

void StandaloneProjectManager::onMediaItemShared(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    Variant detail = Variant::object({{"project", CMSFile::toVariant(call->project)}});
    if (call->itemIds) {
        Variant ids = Variant::array();
        for (double id : *call->itemIds)
            ids.push(id);
        detail.set("itemIds", ids);
    } else {
        detail.set("file", CMSFile::toVariant(call->file));
    }
    auto shared = foundation::utils::BasicEvent::make(event.type());
    shared->setDetail(std::move(detail));
    dispatchEvent(shared);
    unblock(call->hold);
}

void StandaloneProjectManager::onCollaborationSpaceItemsLoaded(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    auto* answer = dynamic_cast<services::rpc::events::ChildrenOfContentItemLoadedEvent*>(&event);
    Records records = answer ? answer->children() : Records{};
    std::reverse(records.begin(), records.end());
    handleItemsLoaded(*call, records);
}

void StandaloneProjectManager::onCollaborationSpaceCreated(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    double id = static_cast<CSE&>(event).id();
    auto item = services::rpc::models::ContentItem::create(
        Variant::object({{"collspaceId", id}, {"collspaceName", call->name}}));
    auto project = std::dynamic_pointer_cast<Project>(factories::FileFactory::createFile(item));
    if (call->folder) {
        // A new list, so that the folder rebuilds its combined list; the project gets no parent link.
        std::vector<Variant> files{CMSFile::toVariant(project)};
        if (const auto& old = call->folder->files())
            for (const auto& file : old->toArray())
                files.push_back(file);
        call->folder->setFiles(std::make_shared<platform::core::ObservableList>(std::move(files)));
    }
    // The creation hold stays up until the project's record has come.
    auto fetch = std::make_shared<Call>();
    fetch->project = project;
    fetch->hold = call->hold;
    fileCall(rpcConnection().getLumacutProjectInfoObjectData(id), std::move(fetch));
}

void StandaloneProjectManager::onProjectInfoFetched(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->project)
        return;
    const auto& token = static_cast<CSE&>(event).tokent();
    if (call->project->data() && token)
        services::rpc::models::ContentItem::update(*call->project->data(), token->result());
    dispatchEvent(std::make_shared<FileEvent>(FileEvent::PROJECT_CREATED, call->project));
    unblock(call->hold);
}

}  // namespace applications::cms::managers
