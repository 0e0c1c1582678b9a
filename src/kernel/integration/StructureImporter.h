#pragma once

#include "kernel/integration/IStructureImporter.h"

#include <memory>

namespace kernel::integration {

// The base of importers: keeps the connection, the root of the last read and the deserializer.
class StructureImporter : public IStructureImporter {
    PLATFORM_CLASS_NAME("kernel.integration::StructureImporter", IStructureImporter)
public:
    void init(std::shared_ptr<services::rpc::RPCConnection> connection) override { m_connection = std::move(connection); }
    void load(double) override {}
    void loadFromUrl(const std::string&) override {}
    std::shared_ptr<dataModel::IStructureRoot> getModel() const override { return m_model; }
    std::shared_ptr<IStructureDeserializer> getDeserializer() const override { return m_deserializer; }
    UIdList* items() override { return nullptr; }
    UIdList* resources() override { return nullptr; }

protected:
    std::shared_ptr<services::rpc::RPCConnection> m_connection;
    std::shared_ptr<dataModel::IStructureRoot> m_model;
    std::shared_ptr<IStructureDeserializer> m_deserializer;
};

}  // namespace kernel::integration
