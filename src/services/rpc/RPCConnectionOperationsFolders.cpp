// Folder, listing, structure and search operations.
#include "services/rpc/IContentRevisionLookup.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCConnectionOperations.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/utils/OperationArguments.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/dataModel/IStructureNode.h"

namespace services::rpc {

using platform::core::Variant;
using utils::OperationArguments;
using Token = RPCConnectionOperations::Token;

namespace {

Variant elementMap(const std::string& subtype, const std::string& name, const std::string& description,
    int32_t orderNumber, const std::string& publishStatus, double targetId)
{
    return Variant::object({
        {"activityNodeSubtype", subtype},
        {"name", name},
        {"description", description},
        {"orderNumber", orderNumber},
        {"publishStatus", publishStatus},
        {"targetObjectId", targetId},
    });
}

// The registered content revision of that uid; null when there is none.
std::shared_ptr<kernel::dataModel::IContentRevision> registered(const std::string& uid)
{
    const auto& lookup = RPCConnectionOperations::contentRevisionLookup();
    return lookup ? lookup->getContentRevision(uid) : nullptr;
}

Variant nodeMap(const kernel::dataModel::IStructureNode& node)
{
    auto target = registered(node.targetObjectUId());
    return elementMap(enums::ContentTypeConstants::STRUCTURE_NODE, node.title(), node.description(),
        node.orderNumber(), RPCConnectionOperations::DEFAULT_PUBLISH_STATUS, target ? target->contentItemId() : -1.0);
}

}  // namespace

Token RPCConnectionOperations::getChildrenOfContentItem(double folderId, bool flag,
    const std::optional<Texts>& propertyNames)
{
    return connection().execute(OP_getChildrenOfContentItem, folderId, flag,
        OperationArguments::textsOr(propertyNames, ALL_PROPERTIES));
}

Token RPCConnectionOperations::getChildrenOfContentItemSimple(double folderId)
{
    return connection().execute(OP_getChildrenOfContentItem, folderId);
}

Token RPCConnectionOperations::getChildrenOfContentItemRecursively(double folderId, bool flag)
{
    return connection().execute(OP_getChildrenOfContentItemRecursively, folderId, flag);
}

Token RPCConnectionOperations::getChildrenByTypeOfContentItem(double folderId, const std::string& contentType)
{
    return connection().execute(OP_getChildrenByTypeOfContentItem, folderId, contentType, true);
}

Token RPCConnectionOperations::getChildrenByTypeOfContentItemRecursively(double folderId,
    const std::string& contentType)
{
    return connection().execute(OP_getChildrenByTypeOfContentItemRecursively, folderId, contentType, true);
}

Token RPCConnectionOperations::getChildrenByMultipleTypesOfContentItem(double folderId, const Texts& contentTypes,
    bool flag)
{
    return connection().execute(OP_getChildrenByMultipleTypesOfContentItem, folderId,
        OperationArguments::texts(contentTypes), flag);
}

Token RPCConnectionOperations::getChildrenByMultipleTypesOfContentItemRecursively(double folderId,
    const Texts& contentTypes, bool flag)
{
    return connection().execute(OP_getChildrenByMultipleTypesOfContentItemRecursively, folderId,
        OperationArguments::texts(contentTypes), flag);
}

Token RPCConnectionOperations::getFolderChildrenRecursivelyByContentTypes(double folderId, const Texts& contentTypes,
    const std::optional<Texts>& propertyNames)
{
    return connection().execute(OP_getFolderChildrenRecursivelyByContentTypes, folderId,
        OperationArguments::texts(contentTypes), OperationArguments::textsOrNone(propertyNames));
}

Token RPCConnectionOperations::listChildrenOfContentItem(double contentItemId)
{
    return connection().execute(OP_listChildrenOfContentItem, contentItemId);
}

Token RPCConnectionOperations::getOrCreateNamedFolder(double parentFolderId, const std::string& folderName)
{
    return connection().execute(OP_getOrCreateNamedFolder, parentFolderId, folderName);
}

Token RPCConnectionOperations::addChildElement(double structureId, const std::string& name, int32_t orderNumber,
    double targetId, const std::string& description, const std::string& subtype, const std::string& publishStatus)
{
    return connection().execute(OP_addChildElement,
        elementMap(subtype, name, description, orderNumber, publishStatus, targetId), structureId);
}

Token RPCConnectionOperations::addChildElements(const StructureNodes& nodes, double structureId)
{
    if (!contentRevisionLookup())
        foundation::utils::logging::CustomLogger::getInstance(&connection())
            .warn("No content revision lookup: element targets are sent as -1");
    Variant::Array maps;
    for (const auto& node : nodes) {
        if (node)
            maps.push_back(nodeMap(*node));
    }
    return connection().execute(OP_addChildElements, Variant::list(std::move(maps)), structureId);
}

Token RPCConnectionOperations::createOrEditStructureElements(const StructureNodes& nodes)
{
    if (!contentRevisionLookup())
        foundation::utils::logging::CustomLogger::getInstance(&connection())
            .warn("No content revision lookup: structure elements without a known parent are left out");
    Variant::Array maps;
    for (const auto& node : nodes) {
        if (!node)
            continue;
        auto parent = registered(node->parentUId());
        if (!parent)
            continue;
        Variant map = nodeMap(*node);
        map.set("contentItemId", node->contentItemId());
        map.set("parentFolderId", parent->contentItemId());
        maps.push_back(std::move(map));
    }
    return connection().execute(OP_createOrEditStructureElements, Variant::list(std::move(maps)));
}

Token RPCConnectionOperations::editStructureElement(double elementId, const std::string& name, int32_t orderNumber,
    double targetId, const std::string& description, const std::string& subtype, const std::string& publishStatus)
{
    return connection().execute(OP_editStructureElement, elementId,
        elementMap(subtype, name, description, orderNumber, publishStatus, targetId));
}

Token RPCConnectionOperations::moveStructureElement(double elementId, double number, int32_t integer)
{
    return connection().execute(OP_moveStructureElement, elementId, number, integer);
}

Token RPCConnectionOperations::getLastRevisedItemsXMLOnlyIncludingContentTypes(const Texts& contentTypes,
    int32_t count)
{
    return connection().execute(OP_getLastRevisedItemsXMLOnlyIncludingContentTypes, count,
        OperationArguments::texts(contentTypes));
}

Token RPCConnectionOperations::getLastRevisedContentItemsOnlyIncludingContentTypes(const Texts& contentTypes,
    int32_t count)
{
    return connection().execute(OP_getLastRevisedContentItemsOnlyIncludingContentTypes, count,
        OperationArguments::texts(contentTypes));
}

Token RPCConnectionOperations::getLastSharedItemsXML()
{
    return connection().execute(OP_getLastSharedItemsXML, int32_t{5});
}

Token RPCConnectionOperations::performSimpleTextSearchForObjectTypes(const std::string& searchText,
    const std::string& objectTypes, int32_t integer)
{
    return connection().execute(OP_performSimpleTextSearchForObjectTypes, searchText, objectTypes, integer);
}

Token RPCConnectionOperations::performTitleSearch(const std::string& first, const std::string& second,
    int32_t integer)
{
    return connection().execute(OP_performTitleSearch, first, second, integer);
}

}  // namespace services::rpc
