#include "kernel/integration/cs/CSSerializer.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/dataModel/IStructureNode.h"
#include "kernel/dataModel/IStructureRoot.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "platform/xml/XMLWriter.h"

#include <cmath>

namespace kernel::integration::cs {

using dataModel::IContentRevision;
using dataModel::IStructureNode;
using dataModel::ObjectFactory;
using platform::core::escape;
using platform::xml::XMLNode;

namespace {
// Ids in decimal; an id never set counts as none (-1).
std::string idText(double id)
{
    return platform::core::numberToString(std::isnan(id) ? -1 : id);
}
}  // namespace

CSSerializer::~CSSerializer() = default;

std::string CSSerializer::serialize(const dataModel::IStructureRoot& root)
{
    m_returnXML = std::make_shared<platform::xml::XMLDocument>();
    m_written = {root.uid()};
    XMLNode content = m_returnXML->createElement("content");
    m_returnXML->setRoot(content);

    XMLNode structure = m_returnXML->createElement("structureElement");
    structure.setAttribute("id", idText(root.contentItemId()));
    structure.setAttribute("objectType", root.contentType());
    structure.appendChild(element("title", escape(root.title())));
    structure.appendChild(element("description", escape(root.description())));
    structure.appendChild(element("creationUserId", idText(root.creatorUserId())));
    structure.appendChild(element("creationUserName", escape(root.creatorUserName())));
    structure.appendChild(element("contentItemId", idText(root.contentItemId())));
    structure.appendChild(element("logicalTitle", root.logicalName()));

    XMLNode metadata = m_returnXML->createElement("metadata");
    addMetadata(metadata);
    if (metadata.firstChild())
        structure.appendChild(metadata);
    appendChildren(structure, root);
    content.appendChild(structure);
    return platform::xml::XMLWriter::write(content);
}

void CSSerializer::addMetadata(XMLNode&) {}

XMLNode CSSerializer::element(const std::string& name, const std::string& text)
{
    XMLNode node = m_returnXML->createElement(name);
    if (!text.empty())
        node.setText(text);
    return node;
}

void CSSerializer::appendChildren(XMLNode& parent, const IContentRevision& owner)
{
    if (owner.children().empty())
        return;
    XMLNode children = m_returnXML->createElement("children");
    for (const std::string& uid : owner.children()) {
        // A node met again (a child list that leads back up) is written once.
        if (!m_written.insert(uid).second)
            continue;
        if (auto node = ObjectFactory::getObjectAs<IStructureNode>(uid))
            children.appendChild(nodeElement(*node));
    }
    parent.appendChild(children);
}

XMLNode CSSerializer::nodeElement(const IStructureNode& node)
{
    XMLNode structure = m_returnXML->createElement("structureElement");
    structure.setAttribute("id", node.uid());
    if (node.isSystemNode())
        structure.setAttribute("isSystemNode", "true");
    structure.appendChild(element("title", node.title()));
    structure.appendChild(element("description", node.description()));
    const std::string& name = node.logicalName();
    if (!name.empty() && name != "undefined")
        structure.appendChild(element("logicalTitle", name));
    if (!node.targetObjectUId().empty())
        structure.appendChild(resourceElement(node.targetObjectUId()));
    appendChildren(structure, node);
    return structure;
}

XMLNode CSSerializer::resourceElement(const std::string& targetUid)
{
    XMLNode resource = m_returnXML->createElement("resource");
    auto target = ObjectFactory::getObjectAs<IContentRevision>(targetUid);
    if (!target)
        return resource;
    resource.setAttribute("contentType", target->contentType());
    resource.setAttribute("title", target->title());
    resource.setAttribute("description", target->description());
    if (target->contentItemId() > 0)
        resource.setAttribute("contentItemId", platform::core::numberToString(target->contentItemId()));
    if (target->contentRevisionId() > 0)
        resource.setAttribute("contentRevisionId", platform::core::numberToString(target->contentRevisionId()));
    if (!target->logicalName().empty())
        resource.setAttribute("logicalName", target->logicalName());
    if (target->creatorUserId() > 0)
        resource.setAttribute("creatorUserId", platform::core::numberToString(target->creatorUserId()));
    if (!target->creatorUserName().empty())
        resource.setAttribute("creatorUserName", target->creatorUserName());

    std::string text = target->textContent();
    if (!text.empty()) {
        platform::xml::XMLParseOptions options;
        options.trimText = true;
        options.dropWhitespaceText = true;
        auto parsed = platform::xml::XMLDocument::parse(text, options);
        if (parsed.ok() && parsed.document().root())
            resource.appendChild(m_returnXML->importNode(parsed.document().root()));
        else
            foundation::utils::logging::CustomLogger::getInstance(this).warn(
                "The content XML of " + targetUid + " is not well formed and is left out: " + parsed.error());
    }
    return resource;
}

}  // namespace kernel::integration::cs
