#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::dataModel {
class IContentRevision;
}

namespace services::rpc {

// What the structure and multiple-store operations read of the object registry and the thumbnail
// cache, which live in the content model kernel above this library; the kernel installs one
// (RPCConnectionOperations::setContentRevisionLookup).
class IContentRevisionLookup {
public:
    struct Thumbnail {
        std::vector<uint8_t> png;
        int32_t width = 0;
        int32_t height = 0;
    };

    virtual ~IContentRevisionLookup() = default;

    // The registered object of that uid when it is a content revision; null otherwise.
    virtual std::shared_ptr<kernel::dataModel::IContentRevision> getContentRevision(const std::string& uid) const = 0;
    // The thumbnail picture, encoded as PNG, when the revision is a media model that holds one.
    virtual std::optional<Thumbnail> thumbnailOf(const kernel::dataModel::IContentRevision& revision) const = 0;
};

}  // namespace services::rpc
