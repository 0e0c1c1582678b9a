#pragma once

#include "foundation/utils/ArrayList.h"
#include "kernel/dataModel/AbstractModel.h"
#include "kernel/integration/IStructureDeserializer.h"
#include "platform/core/ClassName.h"
#include "platform/xml/XMLNode.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kernel::contentModels {
class AbstractMediaModel;
class ContentModelFactory;
}  // namespace kernel::contentModels

namespace kernel::integration::ims {

// Reads a content-package manifest (IMS Content Packaging 1.1 with IMS Metadata 1.2 and attributes in
// the system's namespace) into a structure root, one item model per manifest item and one media model
// per resource reference. One reader reads one manifest.
class IMSDeserializer : public IStructureDeserializer {
    PLATFORM_CLASS_NAME("kernel.integration.ims::IMSDeserializer")
public:
    using UIdList = foundation::utils::ArrayList<std::string>;

    // When on, localised item titles are not used.
    static inline bool COMIQO_MOBILE_MODE = false;
    // File hrefs on this domain are never file resources.
    static inline std::string CDN_DOMAIN = "cloudfront.net";

    IMSDeserializer();
    ~IMSDeserializer() override;

    std::shared_ptr<dataModel::IStructureRoot> deserialize(
        const std::shared_ptr<platform::xml::XMLDocument>& document) override;

    UIdList& resources() { return m_resources; }
    UIdList& items() { return m_items; }
    const std::optional<std::string>& exportSize() const { return m_exportSize; }
    const std::shared_ptr<dataModel::IStructureRoot>& root() const { return m_root; }

    // A minimal structure: a root with one item that stands for one empty resource.
    void createEmpty();

protected:
    // Called for each item whose resource has been resolved; `metadata` may be null.
    virtual void setItemTitle(double contentItemId, const platform::xml::XMLNode& metadata);
    virtual void addFileResources(const platform::xml::XMLNode& resource, contentModels::AbstractMediaModel& model);

private:
    void readItems(const std::vector<platform::xml::XMLNode>& elements, dataModel::AbstractModel& parent);
    std::shared_ptr<contentModels::AbstractMediaModel> resolveResource(const std::string& identifier);
    std::optional<dataModel::AbstractModel::ItemProperties> readItemProperties(const platform::xml::XMLNode& metadata);

    std::shared_ptr<platform::xml::XMLDocument> m_document;  // keeps the resource elements valid
    std::string m_namespace;
    std::shared_ptr<dataModel::IStructureRoot> m_root;
    std::map<std::string, platform::xml::XMLNode> m_resourceMap;
    UIdList m_resources;
    UIdList m_items;
    std::optional<std::string> m_exportSize;
    std::unique_ptr<contentModels::ContentModelFactory> m_factory;
};

}  // namespace kernel::integration::ims
