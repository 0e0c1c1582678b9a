#include "kernel/contentModels/ContentRevisionLookup.h"

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "services/rpc/RPCConnectionOperations.h"

namespace kernel::contentModels {

void ContentRevisionLookup::install()
{
    services::rpc::RPCConnectionOperations::setContentRevisionLookup(std::make_shared<ContentRevisionLookup>());
}

std::shared_ptr<dataModel::IContentRevision> ContentRevisionLookup::getContentRevision(const std::string& uid) const
{
    return dataModel::ObjectFactory::getObjectAs<dataModel::IContentRevision>(uid);
}

std::optional<ContentRevisionLookup::Thumbnail> ContentRevisionLookup::thumbnailOf(
    const dataModel::IContentRevision& revision) const
{
    if (!dynamic_cast<const AbstractMediaModel*>(&revision))
        return std::nullopt;
    auto bitmap = ThumbnailManager::instance().getThumbByLogicalName(revision.logicalName());
    if (!bitmap || !bitmap->valid())
        return std::nullopt;
    Thumbnail thumbnail;
    thumbnail.png = bitmap->encodePNG();
    if (thumbnail.png.empty())
        return std::nullopt;
    thumbnail.width = bitmap->width();
    thumbnail.height = bitmap->height();
    return thumbnail;
}

}  // namespace kernel::contentModels
