#include "kernel/integration/StructureExporter.h"

#include "services/rpc/RPCConnection.h"

namespace kernel::integration {

void StructureExporter::init(services::rpc::RPCConnection& connection, bool saveNewRevision, double targetId,
    double clipartId, const std::string& clipartPropertyName)
{
    m_rpcConnection = &connection;
    m_applicationContext = connection.applicationContext();
    m_saveNewRevision = saveNewRevision;
    m_targetId = targetId;
    m_clipartId = clipartId;
    m_clipartPropertyName = clipartPropertyName;
}

void StructureExporter::export_(const std::shared_ptr<dataModel::IStructureRoot>&) {}

}  // namespace kernel::integration
