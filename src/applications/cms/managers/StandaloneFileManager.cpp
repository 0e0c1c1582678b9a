#include "applications/cms/managers/StandaloneFileManager.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/factories/FileFactory.h"
#include "applications/cms/managers/ContentItemLoaderRegistry.h"
#include "applications/cms/models/DashboardState.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"

#include <algorithm>
#include <cmath>

namespace applications::cms::managers {

using events::FileEvent;
using foundation::utils::logging::CustomLogger;
using models::Folder;
using platform::core::Event;
using platform::core::Variant;

namespace {

double idOf(const std::shared_ptr<models::CMSFile>& file)
{
    return file && file->data() ? file->data()->contentItemId() : NAN;
}

}  // namespace

StandaloneFileManager::StandaloneFileManager(services::rpc::RPCConnection& rpcConnection)
    : StandaloneFileManager(rpcConnection, &models::DashboardState::getInstance())
{
}

StandaloneFileManager::StandaloneFileManager(
    services::rpc::RPCConnection& rpcConnection, models::DashboardState* dashboardState)
    : FileManager(rpcConnection, dashboardState)
{
}

void StandaloneFileManager::fileListing(const Token& token, const FolderPtr& folder)
{
    auto call = makeCall(Call::Kind::LISTING);
    call->folder = folder;
    fileCall(token, std::move(call));
}

void StandaloneFileManager::refreshRecursively(const FolderPtr& folder, bool flag)
{
    if (!folder)
        return;
    CustomLogger::getInstance(this).debug("Refreshing folder recursivly: " + folder->toString());
    folder->setRefreshing(true);
    fileListing(rpcConnection().getChildrenOfContentItemRecursively(idOf(folder), flag), folder);
}

void StandaloneFileManager::refreshCollaborationSpacesFromFolderRecursively(const FolderPtr& folder)
{
    if (!folder)
        return;
    CustomLogger::getInstance(this).debug("Refreshing collaboration space recursivly: " + folder->toString());
    folder->setRefreshing(true);
    fileListing(rpcConnection().getCollaborationSpacesFromFolderRecursively(idOf(folder)), folder);
}

void StandaloneFileManager::refreshByMultipleTypesRecursively(
    const FolderPtr& folder, const FolderPtr& source, const std::vector<std::string>& contentTypes)
{
    if (!folder)
        return;
    CustomLogger::getInstance(this).debug("Refreshing folder recursivly: " + folder->toString());
    folder->setRefreshing(true);
    fileListing(rpcConnection().getFolderChildrenRecursivelyByContentTypes(
                    idOf(source), contentTypes, ContentItemLoaderRegistry::propertiesFor(contentTypes)),
        folder);
}

void StandaloneFileManager::onFolderRefreshed(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->folder)
        return;
    const auto& folder = call->folder;
    auto* answer = dynamic_cast<services::rpc::events::ChildrenOfContentItemLoadedEvent*>(&event);
    Variant::Array listing = answer ? answer->children() : Variant::Array{};
    std::reverse(listing.begin(), listing.end());

    auto ctx = context();
    const auto& mediaRoot = ctx ? ctx->mediaRoot() : nullptr;
    if (mediaRoot && (folder == mediaRoot || folder->parent() == mediaRoot)) {
        CustomLogger::getInstance(this).debug(
            "Folder refreshed: " + std::to_string(listing.size()) + " children - " + folder->toString());
        // The media root keeps its own lists; its listing travels in a folder of its own.
        auto target = folder == mediaRoot ? std::make_shared<Folder>() : folder;
        factories::FileFactory::updateFolder(target, contentItems(listing));
        folder->setDirty(true);
        dispatchEvent(std::make_shared<FileEvent>(FileEvent::FOLDER_REFRESHED, folder, models::CMSFile::toVariant(target)));
        folder->setRefreshing(false);
        return;
    }
    mergeListing(folder, listing, false);
}

}  // namespace applications::cms::managers
