#pragma once

#include "foundation/utils/ArrayList.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace services::rpc {
class RPCConnection;
}

namespace kernel::dataModel {
class IStructureRoot;
}

namespace kernel::integration {

class IStructureDeserializer;

// Turns an outside structure into a tree of registered models; announces "importDone" or
// "importFailed".
class IStructureImporter : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.integration::IStructureImporter", platform::core::EventDispatcher)
public:
    using UIdList = foundation::utils::ArrayList<std::string>;

    virtual void init(std::shared_ptr<services::rpc::RPCConnection> connection) = 0;
    virtual void load(double contentItemId) = 0;
    virtual void loadFromUrl(const std::string& url) = 0;
    // The root of the last import whose manifest was read, or null.
    virtual std::shared_ptr<dataModel::IStructureRoot> getModel() const = 0;
    virtual std::shared_ptr<IStructureDeserializer> getDeserializer() const = 0;
    // The uid lists of the last read with their cursors; null when the importer keeps none.
    virtual UIdList* items() = 0;
    virtual UIdList* resources() = 0;
};

}  // namespace kernel::integration
