#include "kernel/integration/cs/CSExporter.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/dataModel/IStructureNode.h"
#include "kernel/dataModel/IStructureRoot.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureExportEvent.h"
#include "kernel/integration/cs/CSSerializer.h"
#include "platform/core/Text.h"
#include "platform/remoting/FaultEvent.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/ContentItemStoredEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <limits>

#include <set>

namespace kernel::integration::cs {

using dataModel::IContentRevision;
using dataModel::IStructureNode;
using dataModel::ObjectFactory;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;
using services::rpc::RPCConnection;
using services::rpc::events::ContentItemStoredEvent;

CSExporter::~CSExporter()
{
    stopWaiting();
}

void CSExporter::export_(const std::shared_ptr<dataModel::IStructureRoot>& root)
{
    if (!root)
        return;
    m_orgModel = root;
    prepareStructureForSave(*root);
    m_serializer = serializer();
    prepareResources();
    if (root->contentItemId() == -1)
        m_hasClipartAsItemProperty = false;
    std::string document = m_serializer->serialize(*root);
    store(*root, document);
}

void CSExporter::prepareStructureForSave(dataModel::IStructureRoot& root)
{
    const auto& children = root.children();
    std::set<std::string> seen{root.uid()};
    for (auto uid = children.rbegin(); uid != children.rend(); ++uid)
        resetForSave(*uid, seen);
}

void CSExporter::resetForSave(const std::string& uid, std::set<std::string>& seen)
{
    // A node met again (a child list that leads back up) is not walked twice.
    if (!seen.insert(uid).second)
        return;
    auto node = ObjectFactory::getObjectAs<IContentRevision>(uid);
    if (!node)
        return;
    auto reset = [](IContentRevision& model) {
        model.setContentItemId(-1);
        model.setContentRevisionId(-1);
        model.setCreatorUserId(-1);
        model.setCreatorUserName("");
        model.setHasChanged(true);
        if (model.logicalName().empty())
            model.setLogicalName("generated_" + model.uid());
    };
    reset(*node);
    if (auto structureNode = std::dynamic_pointer_cast<IStructureNode>(node))
        if (!structureNode->targetObjectUId().empty())
            if (auto target = ObjectFactory::getObjectAs<IContentRevision>(structureNode->targetObjectUId()))
                reset(*target);
    // A copy: renaming does not touch the list, but a subclass's hooks might.
    const std::vector<std::string> children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        resetForSave(*child, seen);
}

std::shared_ptr<IStructureSerializer> CSExporter::serializer()
{
    return std::make_shared<CSSerializer>();
}

void CSExporter::store(dataModel::IStructureRoot& root, const std::string& document)
{
    auto& connection = m_rpcConnection ? *m_rpcConnection : RPCConnection::getInstance();
    if (root.contentItemId() == -1)
        m_hasClipartAsItemProperty = false;
    const double folderId =
        m_applicationContext ? m_applicationContext->targetFolderId() : std::numeric_limits<double>::quiet_NaN();

    std::shared_ptr<platform::remoting::AsyncToken> token;
    if (!m_hasClipartAsItemProperty && m_clipartId > 0) {
        CustomLogger::getInstance(this).debug("Storing and setting itemproperty");
        Variant properties = Variant::object({{m_clipartPropertyName, platform::core::numberToString(m_clipartId)}});
        token = connection.storeNewContentRevisionWithItemProperties(root.contentItemId(), root.title(),
            root.description(), root.contentType(), "xml", folderId, document, std::nullopt, m_screenshot,
            thumbWidth(), thumbHeight(), thumbType(), properties);
        m_hasClipartAsItemProperty = true;
    } else {
        CustomLogger::getInstance(this).debug("Storing only");
        token = connection.storeBytesOrStringAsNewContentRevision(root.contentItemId(), root.title(),
            root.description(), root.contentType(), "xml", folderId, document, std::nullopt, m_screenshot,
            thumbWidth(), thumbHeight(), thumbType(), m_updateIndexOnStore);
    }
    m_listenedConnection = &connection;
    waitForStore(token);
}

void CSExporter::waitForStore(const std::shared_ptr<platform::remoting::AsyncToken>& token)
{
    m_storeToken = token;
    auto& connection = m_listenedConnection ? *m_listenedConnection : RPCConnection::getInstance();
    m_listenedConnection = &connection;
    connection.addEventListener(ContentItemStoredEvent::CONTENT_ITEM_STORED, this, &CSExporter::onContentItemStored);
    connection.addEventListener(RPCConnection::FAULT, this, &CSExporter::onStoreFailed);
}

void CSExporter::stopWaiting()
{
    if (m_listenedConnection) {
        m_listenedConnection->removeEventListener(
            ContentItemStoredEvent::CONTENT_ITEM_STORED, this, &CSExporter::onContentItemStored);
        m_listenedConnection->removeEventListener(RPCConnection::FAULT, this, &CSExporter::onStoreFailed);
    }
    m_listenedConnection = nullptr;
    m_storeToken.reset();
}

bool CSExporter::isOwnAnswer(const platform::core::Event& event) const
{
    if (!m_storeToken)
        return false;
    if (auto* stored = dynamic_cast<const services::rpc::events::RPCEvent*>(&event))
        return stored->tokent() == m_storeToken;
    if (auto* fault = dynamic_cast<const platform::remoting::FaultEvent*>(&event))
        return fault->token() == m_storeToken;
    return false;
}

void CSExporter::onContentItemStored(platform::core::Event& event)
{
    if (!isOwnAnswer(event))
        return;
    stopWaiting();
    auto* stored = dynamic_cast<ContentItemStoredEvent*>(&event);
    auto info = stored ? stored->contentInfo() : nullptr;
    if (m_orgModel && info) {
        m_orgModel->setContentItemId(info->contentItemId());
        m_orgModel->setContentRevisionId(info->contentRevisionId());
        m_orgModel->setLogicalName(info->logicalName());
    }
    CustomLogger::getInstance(this).debug("Storing done");
    dispatchEvent(std::make_shared<StructureExportEvent>(StructureExportEvent::EXPORT_DONE));
}

void CSExporter::onStoreFailed(platform::core::Event& event)
{
    if (!isOwnAnswer(event))
        return;
    stopWaiting();
    dispatchEvent(std::make_shared<StructureExportEvent>(StructureExportEvent::EXPORT_FAILED));
}

}  // namespace kernel::integration::cs
