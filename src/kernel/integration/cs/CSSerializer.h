#pragma once

#include "kernel/integration/IStructureSerializer.h"
#include "platform/core/ClassName.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <set>
#include <string>

namespace platform::xml {
class XMLDocument;
}
namespace kernel::dataModel {
class IContentRevision;
class IStructureNode;
}  // namespace kernel::dataModel

namespace kernel::integration::cs {

// Writes a structure as a content-structure document: a "content" root holding the root's
// structureElement, whose children embed the content XML of their targets.
class CSSerializer : public IStructureSerializer {
    PLATFORM_CLASS_NAME("kernel.integration.cs::CSSerializer")
public:
    CSSerializer() = default;
    ~CSSerializer() override;

    // The document text, without an XML declaration.
    std::string serialize(const dataModel::IStructureRoot& root) override;

protected:
    // Receives the empty metadata element of the root; it is written only when this adds children.
    virtual void addMetadata(platform::xml::XMLNode& metadata);

    std::shared_ptr<platform::xml::XMLDocument> m_returnXML;

private:
    platform::xml::XMLNode element(const std::string& name, const std::string& text);
    void appendChildren(platform::xml::XMLNode& parent, const dataModel::IContentRevision& owner);
    platform::xml::XMLNode nodeElement(const dataModel::IStructureNode& node);
    platform::xml::XMLNode resourceElement(const std::string& targetUid);

    std::set<std::string> m_written;  // uids of the nodes written so far
};

}  // namespace kernel::integration::cs
