#pragma once

#include "kernel/integration/IStructureExporter.h"
#include "kernel/integration/IStructureSerializer.h"

#include <memory>
#include <optional>
#include <string>

namespace services::rpc::models {
class FlexApplicationContext;
}

namespace kernel::integration {

// The state every structure exporter shares; it exports nothing itself.
class StructureExporter : public IStructureExporter {
    PLATFORM_CLASS_NAME("kernel.integration::StructureExporter", IStructureExporter)
public:
    StructureExporter() = default;

    // Keeps the five values and takes the application context from the connection.
    void init(services::rpc::RPCConnection& connection, bool saveNewRevision, double targetId, double clipartId,
        const std::string& clipartPropertyName) override;
    void export_(const std::shared_ptr<dataModel::IStructureRoot>& root) override;

    void setScreenshot(std::optional<Bytes> screenshot) override { m_screenshot = std::move(screenshot); }
    bool hasClipartAsItemProperty() const override { return m_hasClipartAsItemProperty; }
    void setHasClipartAsItemProperty(bool value) override { m_hasClipartAsItemProperty = value; }
    void setUpdateIndexOnStore(bool value) override { m_updateIndexOnStore = value; }

protected:
    services::rpc::RPCConnection* m_rpcConnection = nullptr;
    std::shared_ptr<services::rpc::models::FlexApplicationContext> m_applicationContext;
    double m_targetId = -1;
    bool m_saveNewRevision = false;
    double m_clipartId = -1;
    std::string m_clipartPropertyName;
    bool m_hasClipartAsItemProperty = false;
    std::shared_ptr<IStructureSerializer> m_serializer;
    std::optional<Bytes> m_screenshot;
    bool m_updateIndexOnStore = false;
};

}  // namespace kernel::integration
