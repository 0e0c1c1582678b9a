/*
 * Sends two kinds of call over the RPC connection and brings each answer back to the object that
 * asked for it. That object is cached with the call as a token, and the handlers fetch it again by
 * the event. A share answer goes out as an event of this manager, while loaded object data is
 * announced on the share token itself.
 */
#include "projects/cinefoldMobile/managers/ShareFileManager.h"

#include "applications/cms/CMSApplication.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "projects/cinefoldMobile/events/ShareEvent.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/events/ContentItemObjectDataEvent.h"
#include "services/rpc/models/ContentItem.h"

namespace projects::cinefoldMobile::managers {

using events::ShareEvent;
using platform::core::Variant;
using services::rpc::events::CollaborationSpaceEvent;
using services::rpc::events::ContentItemObjectDataEvent;

ShareFileManager::ShareFileManager(services::rpc::RPCConnection& connection) : CMSRPCManager(connection)
{
    connection.addEventListener(CollaborationSpaceEvent::COLLABORATION_SPACE_MEDIA_ITEM_SHARED, this, &ShareFileManager::onShared);
    connection.addEventListener(ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED, this, &ShareFileManager::onObjectDataLoaded);
}

ShareFileManager::~ShareFileManager()
{
    // The listeners are bound to this object, so they must leave the connection before it is
    // destroyed.
    rpcConnection().removeEventListener(
        CollaborationSpaceEvent::COLLABORATION_SPACE_MEDIA_ITEM_SHARED, this, &ShareFileManager::onShared);
    rpcConnection().removeEventListener(
        ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED, this, &ShareFileManager::onObjectDataLoaded);
}

void ShareFileManager::shareFile(const std::shared_ptr<uploader::ShareFileReferenceTicket>& entry)
{
    cacheToken(rpcConnection().shareItem(entry->shareId(), entry->contentItemId()), Variant::native(entry));
}

void ShareFileManager::getFullContentItemObjectData(double contentItemId, const models::ShareTokenPtr& token)
{
    cacheToken(rpcConnection().getContentItemObjectData(contentItemId, std::nullopt), Variant::native(token));
}

void ShareFileManager::onShared(platform::core::Event& event)
{
    auto entry = uncacheEventToken(event).asNative<uploader::ShareFileReferenceTicket>();
    // No ticket means that the event does not answer a share call of this manager; it is passed
    // over silently.
    if (!entry)
        return;
    dispatchEvent(std::make_shared<ShareEvent>(ShareEvent::FILE_SHARED, entry));
}

void ShareFileManager::onObjectDataLoaded(platform::core::Event& event)
{
    auto token = uncacheEventToken(event).asNative<models::ShareToken>();
    auto* loaded = dynamic_cast<ContentItemObjectDataEvent*>(&event);
    // As with shares, an answer without a ShareToken behind it belongs to another caller.
    if (!token || !loaded)
        return;
    auto item = services::rpc::models::ContentItem::create(loaded->data());
    auto context = applications::cms::CMSApplication::context();
    std::shared_ptr<kernel::contentModels::AbstractMediaModel> model;
    // Without a context or content factory no model is made. LOADED still goes out then, and the
    // token keeps the logical name it had.
    if (context && context->contentFactory())
        model = context->contentFactory()->createModelFromContentItem(item);
    auto ready = std::make_shared<services::rpc::events::ContentItemEvent>(services::rpc::events::ContentItemEvent::LOADED, item);
    ready->setDetail(Variant::native(token));
    // The name is set before the dispatch so that LOADED listeners can use it;
    // SaveManager::saveShare looks the media model up by it.
    if (model)
        token->logicalName = model->logicalName();
    token->dispatchEvent(ready);
}

void ShareFileManager::onCallFailed(const Variant& value)
{
    // The value is whatever was cached with the failed call: a ticket for shareFile, a ShareToken
    // for getFullContentItemObjectData. The conversion to the other type gives null, so listeners
    // can tell from the filled field which call failed.
    auto failed = std::make_shared<ShareEvent>(ShareEvent::SHARE_FAILED, value.asNative<uploader::ShareFileReferenceTicket>());
    failed->token = value.asNative<models::ShareToken>();
    dispatchEvent(failed);
}

}  // namespace projects::cinefoldMobile::managers
