#pragma once

#include "kernel/dataModel/IContentRevision.h"
#include "kernel/dataModel/Node.h"
#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::xml {
class XMLDocument;
}

namespace kernel::contentModels {
class ItemPropertyModel;
}

namespace kernel::dataModel {

// A node that mirrors one revision of a content item on the server.
class AbstractModel : public Node, public virtual IContentRevision {
    PLATFORM_CLASS_NAME("kernel.dataModel::AbstractModel", Node)
public:
    static inline const std::string TYPE_NAME = "kernel.dataModel::AbstractModel";
    static inline const std::string DATA_MODEL_CHANGED = "dataModelChanged";

    using ItemProperties = std::map<std::string, std::shared_ptr<contentModels::ItemPropertyModel>>;
    using Variant = platform::core::Variant;

    // A plain model with this model's object type, logical name, title and description only.
    std::shared_ptr<AbstractModel> clone() const;
    // The clone with deep clones of every resolving child.
    std::shared_ptr<AbstractModel> deepClone() const;

    void addChildModel(Node& child) override { addChild(child); }

    // The stored data; without it, the text content when there is one.
    Variant data() const;
    // Stores the value, clears proxy, takes a text or a document's XML text as text content and
    // announces "dataModelChanged". Typed models read their content XML here; a text that is not
    // well-formed XML then throws platform::Error before the model changes.
    virtual void setData(const Variant& value);

    std::string textContent() const override;
    // Stores the text, clears proxy and sets data to the same text.
    void setTextContent(const std::string& text) override;
    std::optional<Bytes> fileBytes() const override;
    void setFileBytes(std::optional<Bytes> bytes) override { m_fileBytes = std::move(bytes); }

    double contentItemId() const override { return m_contentItemId; }
    void setContentItemId(double id) override { m_contentItemId = id; }
    double contentRevisionId() const override { return m_contentRevisionId; }
    void setContentRevisionId(double id) override { m_contentRevisionId = id; }
    double parentFolderId() const override { return m_parentFolderId; }
    void setParentFolderId(double id) override { m_parentFolderId = id; }
    const std::string& title() const override { return Node::title(); }
    void setTitle(const std::string& title) override { Node::setTitle(title); }
    const std::string& description() const override { return Node::description(); }
    void setDescription(const std::string& description) override { Node::setDescription(description); }
    const std::string& contentType() const override { return m_contentType; }
    void setContentType(const std::string& type) override { m_contentType = type; }
    std::string extension() const override { return m_extension; }
    void setExtension(const std::string& extension) override { m_extension = extension; }
    const std::vector<std::string>& children() const override { return Node::children(); }
    void setChildren(std::vector<std::string> uids) override { Node::setChildren(std::move(uids)); }
    // Empty means none.
    const std::string& thumbnailURL() const override { return m_thumbnailURL; }
    void setThumbnailURL(const std::string& url) override { m_thumbnailURL = url; }
    const std::string& mediaURL() const override { return m_mediaURL; }
    void setMediaURL(const std::string& url) override { m_mediaURL = url; }
    bool hasChanged() const override { return m_hasChanged; }
    void setHasChanged(bool changed) override { m_hasChanged = changed; }
    double size() const override { return m_size; }
    void setSize(double size) override { m_size = size; }
    double creatorUserId() const override { return m_creatorUserId; }
    void setCreatorUserId(double id) override { m_creatorUserId = id; }
    const std::string& creatorUserName() const override { return m_creatorUserName; }
    void setCreatorUserName(const std::string& name) override { m_creatorUserName = name; }

    // An element kept with the model; `document` keeps it valid.
    const platform::xml::XMLNode& xmlNode() const { return m_xmlNode; }
    void setXmlNode(platform::xml::XMLNode element, std::shared_ptr<platform::xml::XMLDocument> document);
    bool finished() const { return m_finished; }
    void setFinished(bool value) { m_finished = value; }

    const std::optional<ItemProperties>& itemProperties() const { return m_itemProperties; }
    void setItemProperties(std::optional<ItemProperties> properties) { m_itemProperties = std::move(properties); }
    bool hasItemProperty(const std::string& name) const;

    // Assigns every key of the bag that names a property of the model through its setter; other keys
    // are passed over. Values of the wrong kind are converted as the runtime converts them.
    void setProperties(const Variant& bag);
    void setProps(const Variant& bag) { setProperties(bag); }

protected:
    AbstractModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

    void initialize() override;
    // Runs once during construction, after registration and before the content type is stored.
    virtual void init() {}
    // Assigns one named property; false when the model has no such property.
    virtual bool setProperty(const std::string& name, const Variant& value);

private:
    double m_contentItemId = -1;
    double m_contentRevisionId = -1;
    double m_parentFolderId = std::numeric_limits<double>::quiet_NaN();
    std::string m_contentType;
    std::string m_initialContentType;
    double m_size = -1;
    Variant m_data;
    std::string m_textContent;
    std::optional<Bytes> m_fileBytes;
    std::string m_extension = "xml";
    std::string m_mediaURL;
    std::string m_thumbnailURL;
    double m_creatorUserId = std::numeric_limits<double>::quiet_NaN();
    std::string m_creatorUserName;
    bool m_hasChanged = false;
    platform::xml::XMLNode m_xmlNode;
    std::shared_ptr<platform::xml::XMLDocument> m_xmlNodeDocument;
    bool m_finished = false;
    std::optional<ItemProperties> m_itemProperties;
};

}  // namespace kernel::dataModel
