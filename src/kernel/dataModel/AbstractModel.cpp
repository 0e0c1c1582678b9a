#include "kernel/dataModel/AbstractModel.h"

#include "kernel/dataModel/ObjectFactory.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::dataModel {

namespace {

// None gives the empty text, not "null".
std::string textOf(const platform::core::Variant& value)
{
    return value.isNullOrUndefined() ? std::string() : value.toString();
}

}  // namespace

AbstractModel::AbstractModel(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description, const std::string& contentType)
    : Node(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description),
      m_initialContentType(contentType)
{
}

void AbstractModel::initialize()
{
    Node::initialize();
    init();
    m_contentType = m_initialContentType;
}

std::shared_ptr<AbstractModel> AbstractModel::clone() const
{
    return ObjectFactory::create<AbstractModel>(objectType(), logicalName(), title(), description());
}

std::shared_ptr<AbstractModel> AbstractModel::deepClone() const
{
    auto copy = clone();
    for (const auto& child : childNodes()) {
        // Unresolved children and children that are no models are not copied.
        if (auto model = std::dynamic_pointer_cast<AbstractModel>(child))
            copy->addChildModel(*model->deepClone());
    }
    return copy;
}

platform::core::Variant AbstractModel::data() const
{
    if (m_data.isNullOrUndefined() && !m_textContent.empty())
        return Variant(m_textContent);
    return m_data;
}

void AbstractModel::setData(const Variant& value)
{
    m_data = value;
    setProxy(false);
    if (value.isString())
        m_textContent = value.asString();
    else if (value.isXML())
        m_textContent = value.asXML()->toString();
    dispatchEvent(DATA_MODEL_CHANGED);
}

std::string AbstractModel::textContent() const
{
    if (!m_textContent.empty())
        return m_textContent;
    if (m_data.isString())
        return m_data.asString();
    return {};
}

void AbstractModel::setTextContent(const std::string& text)
{
    std::string previousText = std::move(m_textContent);
    const bool previousProxy = proxy();
    m_textContent = text;
    setProxy(false);
    try {
        setData(Variant(text));
    } catch (...) {
        // A typed model refused the text as content XML: leave the model as it was.
        m_textContent = std::move(previousText);
        setProxy(previousProxy);
        throw;
    }
}

std::optional<IContentRevision::Bytes> AbstractModel::fileBytes() const
{
    if (m_fileBytes)
        return m_fileBytes;
    if (m_data.isBytes())
        return m_data.asBytes();
    return std::nullopt;
}

void AbstractModel::setXmlNode(platform::xml::XMLNode element, std::shared_ptr<platform::xml::XMLDocument> document)
{
    m_xmlNode = element;
    m_xmlNodeDocument = std::move(document);
}

bool AbstractModel::hasItemProperty(const std::string& name) const
{
    if (!m_itemProperties)
        return false;
    auto it = m_itemProperties->find(name);
    return it != m_itemProperties->end() && it->second != nullptr;
}

void AbstractModel::setProperties(const Variant& bag)
{
    if (!bag.isObject())
        return;
    for (const auto& [name, value] : bag.asObject())
        setProperty(name, value);
}

bool AbstractModel::setProperty(const std::string& name, const Variant& value)
{
    if (name == "logicalName")
        setLogicalName(textOf(value));
    else if (name == "objectType")
        setObjectType(textOf(value));
    else if (name == "proxy")
        setProxy(value.toBoolean());
    else if (name == "xmlUrl")
        setXmlUrl(textOf(value));
    else if (name == "title")
        setTitle(textOf(value));
    else if (name == "description")
        setDescription(textOf(value));
    else if (name == "parentUId")
        setParentUId(textOf(value));
    else if (name == "contentItemId")
        setContentItemId(value.toNumber());
    else if (name == "contentRevisionId")
        setContentRevisionId(value.toNumber());
    else if (name == "parentFolderId")
        setParentFolderId(value.toNumber());
    else if (name == "contentType")
        setContentType(textOf(value));
    else if (name == "size")
        setSize(value.toNumber());
    else if (name == "data")
        setData(value);
    else if (name == "textContent")
        setTextContent(textOf(value));
    else if (name == "fileBytes")
        setFileBytes(value.isBytes() ? std::optional<Bytes>(value.asBytes()) : std::nullopt);
    else if (name == "extension")
        setExtension(textOf(value));
    else if (name == "mediaURL")
        setMediaURL(textOf(value));
    else if (name == "thumbnailURL")
        setThumbnailURL(textOf(value));
    else if (name == "creatorUserId")
        setCreatorUserId(value.toNumber());
    else if (name == "creatorUserName")
        setCreatorUserName(textOf(value));
    else if (name == "hasChanged")
        setHasChanged(value.toBoolean());
    else if (name == "finished")
        setFinished(value.toBoolean());
    else
        return false;
    return true;
}

}  // namespace kernel::dataModel
