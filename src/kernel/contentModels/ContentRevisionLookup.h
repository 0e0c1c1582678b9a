#pragma once

#include "platform/core/ClassName.h"
#include "services/rpc/IContentRevisionLookup.h"

#include <memory>
#include <optional>
#include <string>

namespace kernel::contentModels {

// The object registry and the thumbnail cache as the remote operations read them.
class ContentRevisionLookup : public services::rpc::IContentRevisionLookup {
    PLATFORM_CLASS_NAME("kernel.contentModels::ContentRevisionLookup")
public:
    // Installs a lookup for the remote operations (RPCConnectionOperations::setContentRevisionLookup).
    static void install();

    std::shared_ptr<dataModel::IContentRevision> getContentRevision(const std::string& uid) const override;
    // The cached thumbnail of a media model's logical name, as PNG.
    std::optional<Thumbnail> thumbnailOf(const dataModel::IContentRevision& revision) const override;
};

}  // namespace kernel::contentModels
