#include "kernel/integration/ims/IMSDeserializer.h"

#include "foundation/application/ApplicationParameters.h"
#include "foundation/utils/NamespaceConstants.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ContentModelFactory.h"
#include "kernel/contentModels/ContentXML.h"
#include "kernel/contentModels/ItemPropertyModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/DirectURL.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLAttribute.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/enums/ContentTypeConstants.h"

namespace kernel::integration::ims {

using contentModels::AbstractManifestResourceModel;
using contentModels::AbstractMediaModel;
using contentModels::ClipArtModel;
using contentModels::ItemPropertyModel;
using contentModels::ManifestPageModel;
using dataModel::ObjectFactory;
using foundation::application::ApplicationParameters;
using foundation::utils::NamespaceConstants;
using foundation::utils::logging::CustomLogger;
using platform::xml::XMLAttribute;
using platform::xml::XMLNode;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

XMLAttribute tovrand(const XMLNode& element, const char* name)
{
    return element.attribute(NamespaceConstants::TOVRAND, name);
}

XMLNode firstMetadata(const XMLNode& element, const char* name)
{
    return element ? element.firstDescendant(NamespaceConstants::IMS_MANIFEST_METADATA, name) : XMLNode();
}

// The string value of the element's first child: the first language string, or the element's own text.
std::optional<std::string> firstChildText(const XMLNode& element)
{
    XMLNode child = contentModels::ContentXML::firstContentChild(element);
    if (!child)
        return std::nullopt;
    return child.stringValue();
}

// The leading digits of the text; NaN without digits.
double wholeNumber(const std::string& text)
{
    return platform::core::parseLeadingInt(text, 10);
}

std::string parameter(const char* name)
{
    return ApplicationParameters::getInstance().getOr(name, "");
}

}  // namespace

IMSDeserializer::IMSDeserializer() = default;
IMSDeserializer::~IMSDeserializer() = default;

std::shared_ptr<dataModel::IStructureRoot> IMSDeserializer::deserialize(
    const std::shared_ptr<platform::xml::XMLDocument>& document)
{
    const XMLNode manifest = document ? document->root() : XMLNode();
    if (!manifest) {
        CustomLogger::getInstance(this).error("xml is empty.");
        return nullptr;
    }
    m_document = document;
    m_namespace = manifest.namespaceURI();
    m_factory = std::make_unique<contentModels::ContentModelFactory>();

    const std::string contentType = tovrand(manifest, "contentType").value();
    std::shared_ptr<AbstractManifestResourceModel> root;
    if (contains(contentType, services::rpc::enums::ContentTypeConstants::CLIPART))
        root = ObjectFactory::create<ClipArtModel>("clipart");
    else
        root = ObjectFactory::create<AbstractManifestResourceModel>("organization");
    root->setContentType(contentType);
    m_root = root;

    const XMLNode metadata = manifest.firstElement(m_namespace, "metadata");
    if (auto title = firstChildText(firstMetadata(metadata, "title")))
        root->setTitle(*title);
    if (auto description = firstChildText(firstMetadata(metadata, "description")))
        root->setDescription(*description);
    if (auto identifier = firstMetadata(metadata, "identifier"))
        root->setLogicalName(identifier.stringValue());

    if (auto a = tovrand(manifest, "contentRevisionId"))
        root->setContentRevisionId(wholeNumber(a.value()));
    if (auto a = tovrand(manifest, "contentItemId"))
        root->setContentItemId(wholeNumber(a.value()));
    if (auto a = tovrand(manifest, "creatorUserName"))
        root->setCreatorUserName(platform::core::unescape(a.value()));
    if (auto a = tovrand(manifest, "creatorUserId"))
        root->setCreatorUserId(wholeNumber(a.value()));
    if (auto a = tovrand(manifest, "exportSize"))
        m_exportSize = a.value();

    if (auto resources = manifest.firstElement(m_namespace, "resources"))
        for (const auto& resource : resources.elements())
            m_resourceMap[resource.attribute("identifier").value()] = resource;

    const XMLNode organizations = manifest.firstElement(m_namespace, "organizations");
    const XMLNode organization = organizations ? organizations.firstElement(m_namespace, "organization") : XMLNode();
    if (!organizations) {
        CustomLogger::getInstance(this).fatal("{INVALID_MANIFEST_XML} The manifest has no organizations element");
    } else if (!organization) {
        CustomLogger::getInstance(this).fatal("{INVALID_MANIFEST_XML} The organizations element has no organization");
    } else {
        root->setItemProperties(readItemProperties(organization.firstElement(m_namespace, "metadata")));
        readItems(organization.elements(m_namespace, "item"), *root);
    }

    if (auto clipArt = std::dynamic_pointer_cast<ClipArtModel>(root))
        clipArt->updateLibraryContent();
    return m_root;
}

void IMSDeserializer::readItems(const std::vector<XMLNode>& elements, dataModel::AbstractModel& parent)
{
    const std::string locale = parameter("LOCALE");
    for (const auto& element : elements) {
        const XMLNode metadata = element.firstElement(m_namespace, "metadata");

        std::string title;
        XMLNode localised;
        if (!COMIQO_MOBILE_MODE && metadata && !locale.empty())
            if (auto languages = metadata.firstElement(NamespaceConstants::TOVRAND, "languages"))
                localised = languages.firstElement(NamespaceConstants::IMS_MANIFEST_DEFAULT, locale);
        if (localised)
            title = localised.stringValue();
        else if (auto titleElement = element.firstElement(m_namespace, "title"))
            title = titleElement.stringValue();
        const std::string description = firstChildText(firstMetadata(metadata, "description")).value_or("");

        auto item = ObjectFactory::create<ManifestPageModel>(
            "item", element.attribute("identifier").value(), title, description);
        if (auto a = tovrand(element, "contentItemId"))
            item->setContentItemId(wholeNumber(a.value()));
        if (auto a = tovrand(element, "objectType"))
            item->setObjectType(a.value());

        const auto children = element.elements(m_namespace, "item");
        const std::string reference = element.attribute("identifierref").value();
        if (!reference.empty() && m_resourceMap.count(reference)) {
            auto resource = resolveResource(reference);
            setItemTitle(resource->contentItemId(), metadata);
            item->setResourceUId(resource->uid());
            resource->setParent(item.get());
            m_items.addItem(item->uid());
            if (dynamic_cast<AbstractManifestResourceModel*>(resource.get()))
                readItems(children, *resource);
            else
                readItems(children, *item);
        } else {
            m_items.addItem(item->uid());
            readItems(children, *item);
        }
        item->setItemProperties(readItemProperties(metadata));
        parent.addChildModel(*item);
        item->setParentFolderId(parent.contentItemId());
    }
}

std::shared_ptr<AbstractMediaModel> IMSDeserializer::resolveResource(const std::string& identifier)
{
    const XMLNode element = m_resourceMap.at(identifier);
    std::shared_ptr<AbstractMediaModel> model;
    const std::string liveUId = tovrand(element, "uid").value();
    if (!liveUId.empty())
        model = ObjectFactory::getObjectAs<AbstractMediaModel>(liveUId);
    if (!model) {
        const std::string contentType = tovrand(element, "contentType").value();
        model = m_factory->createModelForContentType(contentType);
        model->setContentType(contentType);
        if (auto name = firstMetadata(element, "identifier"))
            model->setLogicalName(name.stringValue());
        if (auto title = firstChildText(firstMetadata(element, "title")))
            model->setTitle(*title);
        if (auto description = firstChildText(firstMetadata(element, "description")))
            model->setDescription(*description);
        const std::string url = parameter("LOCAL_FOLDER") + element.attribute("href").value();
        model->setMediaURL(url);
        model->setXmlUrl(url);
        if (auto a = tovrand(element, "contentItemId"))
            model->setContentItemId(wholeNumber(a.value()));
        if (auto a = tovrand(element, "parentFolderId"))
            model->setParentFolderId(wholeNumber(a.value()));
        addFileResources(element, *model);
    }
    m_resources.addItem(model->uid());
    return model;
}

void IMSDeserializer::addFileResources(const XMLNode& resource, AbstractMediaModel& model)
{
    const auto files = resource.elements(m_namespace, "file");
    if (files.empty())
        return;
    AbstractMediaModel::FileResources fileResources;
    for (const auto& file : files) {
        const std::string href = file.attribute("href").value();
        const XMLNode identifier = firstMetadata(file, "identifier");
        const XMLAttribute type = tovrand(file, "type");
        if (!href.empty() && !contains(href, CDN_DOMAIN) && identifier) {
            std::string contentType = tovrand(file, "contentType").value();
            if (contentType.empty())
                contentType = services::rpc::enums::ContentTypeConstants::SVG;
            auto fileModel = m_factory->createModelForContentType(contentType);
            fileModel->setContentType(contentType);
            fileModel->setMediaURL(href);
            fileModel->setLogicalName(identifier.stringValue());
            if (auto title = firstChildText(firstMetadata(file, "title")))
                fileModel->setTitle(*title);
            fileResources[fileModel->logicalName()] = fileModel;
        } else if (type && contains(href, "://")) {
            const std::string key = identifier ? identifier.stringValue() : std::string();
            if (contains(type.value(), "thumb"))
                meta::DirectURL::addThumbURL(key, href);
            else
                meta::DirectURL::addResourceURL(key, href);
        }
    }
    model.setFileResources(std::move(fileResources));
}

std::optional<dataModel::AbstractModel::ItemProperties> IMSDeserializer::readItemProperties(const XMLNode& metadata)
{
    const XMLNode properties = metadata ? metadata.firstElement(NamespaceConstants::TOVRAND, "itemProperties") : XMLNode();
    if (!properties)
        return std::nullopt;
    dataModel::AbstractModel::ItemProperties result;
    for (const auto& element : properties.elements()) {
        const std::string name = tovrand(element, "propertyName").value();
        auto property = std::make_shared<ItemPropertyModel>(name);
        property->setPropertyXML(element);
        result[name] = property;
    }
    return result;
}

void IMSDeserializer::setItemTitle(double, const XMLNode&) {}

void IMSDeserializer::createEmpty()
{
    auto root = ObjectFactory::create<AbstractManifestResourceModel>("organization");
    auto item = ObjectFactory::create<ManifestPageModel>("item", "", "item 1", "");
    auto resource = ObjectFactory::create<AbstractMediaModel>("resource", "", "", "resource 1");
    m_items.addItem(item->uid());
    root->addChildModel(*item);
    m_resources.addItem(resource->uid());
    item->setResourceUId(resource->uid());
    m_root = root;
    m_items.last();
}

}  // namespace kernel::integration::ims
