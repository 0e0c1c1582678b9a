#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services::rpc {
class RPCConnection;
}
namespace kernel::dataModel {
class IStructureRoot;
}

namespace kernel::integration {

// Stores a structure of models on the server; the result is a StructureExportEvent on the exporter.
class IStructureExporter : public platform::core::EventDispatcher {
public:
    using Bytes = std::vector<uint8_t>;

    virtual void init(services::rpc::RPCConnection& connection, bool saveNewRevision, double targetId,
        double clipartId, const std::string& clipartPropertyName) = 0;
    // "export" is a keyword in C++.
    virtual void export_(const std::shared_ptr<dataModel::IStructureRoot>& root) = 0;

    virtual void setScreenshot(std::optional<Bytes> screenshot) = 0;
    virtual bool hasClipartAsItemProperty() const = 0;
    virtual void setHasClipartAsItemProperty(bool value) = 0;
    virtual void setUpdateIndexOnStore(bool value) = 0;
};

}  // namespace kernel::integration
