/*
 * Turns the text of a drawing document into entries and makes media models for the assets in them.
 * deserialize finds the version, from the root's start tag where it can, and hands the whole text
 * to one of three parsers. The entries can then go to getModelsToLoad or getShapesToLoad, which
 * share one recursive walk, getAssetsToLoad. Where the walk meets an unknown logical name it calls
 * createNewModel, which asks createMediaUrl for an address if the shape brings none. Models are
 * looked up in ObjectFactory, so a later walk finds those made by an earlier one.
 */
#include "riaFramework/serialization/Deserializer.h"

#include "foundation/utils/StringTools.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/DirectURL.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/RiaFrameworkParser10.h"
#include "riaFramework/serialization/RiaFrameworkParser20.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"
#include "riaFramework/serialization/SVGNames.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/utils/CommonServlets.h"

namespace riaFramework::serialization {

using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ContentModelLoader;
using kernel::dataModel::ObjectFactory;
using services::rpc::enums::ContentTypeConstants;
namespace core = platform::core;

namespace {

// The servlet location and a path below it, joined by exactly one slash.
std::string servletPath(const std::string& path)
{
    std::string location = services::rpc::utils::CommonServlets::servletLocation();
    // Trailing slashes are all dropped before one is added, so "/a//" with "content" gives
    // "/a/content"; an empty location gives "/content".
    while (!location.empty() && location.back() == '/')
        location.pop_back();
    return location + "/" + path;
}

// The root element's start tag closed on itself, so that its attributes can be read without parsing the
// whole document; none when the text does not begin plainly with it.
std::optional<std::string> rootStartTag(const std::string& text)
{
    std::size_t position = 0;
    while (true) {
        position = text.find('<', position);
        if (position == std::string::npos || position + 1 >= text.size())
            return std::nullopt;
        // Processing instructions and comments are stepped over. A document type declaration gives
        // none, since entities it defines would be unknown to the start tag alone; documentVersion
        // then parses the whole text.
        if (text[position + 1] == '?') {
            position = text.find("?>", position);
        } else if (text.compare(position, 4, "<!--") == 0) {
            position = text.find("-->", position);
        } else if (text[position + 1] == '!') {
            return std::nullopt;
        } else {
            break;
        }
        if (position == std::string::npos)
            return std::nullopt;
    }
    char quote = 0;
    for (std::size_t end = position; end < text.size(); ++end) {
        const char c = text[end];
        // Quotes are tracked because a closing angle bracket may stand unescaped inside an
        // attribute value and must not end the tag.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            std::string tag = text.substr(position, end - position);
            if (tag.empty() || tag.back() != '/')
                tag += '/';
            return tag + '>';
        }
    }
    return std::nullopt;
}

// The root's version attribute, read from its start tag alone where that can be done; `parsedWhole` tells
// whether the whole text had to be parsed (and was well-formed).
std::string documentVersion(const std::string& text, bool& parsedWhole)
{
    if (const auto tag = rootStartTag(text)) {
        // A start tag that fails to parse is no verdict on the document: the whole text is tried
        // next, and only its failure raises the error.
        if (auto parsed = platform::xml::XMLDocument::parse(*tag)) {
            parsedWhole = false;
            return parsed.document().root().attribute(SVGNamespaces::NS_TOVRAND, "version").value();
        }
    }
    auto parsed = platform::xml::XMLDocument::parse(text);
    if (!parsed)
        throw DocumentReadError("The drawing document is not well-formed: " + parsed.error());
    parsedWhole = true;
    return parsed.document().root().attribute(SVGNamespaces::NS_TOVRAND, "version").value();
}

DocumentEntries entriesOf(const std::vector<data::IShapePtr>& shapes)
{
    DocumentEntries entries;
    entries.reserve(shapes.size());
    for (const auto& shape : shapes)
        entries.push_back({shape, nullptr});
    return entries;
}

}  // namespace

Deserializer::Deserializer()
    : m_parser10(std::make_unique<RiaFrameworkParser10>()),
      m_parser20(std::make_unique<RiaFrameworkParser20>()),
      m_parser30(std::make_unique<RiaFrameworkParser30>())
{
}

// Defined here, where the parser classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete.
Deserializer::~Deserializer() = default;

std::optional<DocumentEntries> Deserializer::deserialize(const std::string& text)
{
    // Each reader parses the text itself and raises DocumentReadError when it is not well-formed; the
    // version alone comes from the root's start tag.
    bool checked = false;
    std::string version = documentVersion(text, checked);
    if (version == SVGNames::BRANCHET_VERSION)
        version = SVGNames::VERSION;
    try {
        // A missing version is read as "1.0".
        if (version.empty() || version == "1.0")
            return m_parser10->loadShapes(text);
        if (version == "2.0")
            return m_parser20->loadShapes(text);
        if (version == SVGNames::VERSION)
            return m_parser30->loadShapes(text);
    } catch (const platform::Error& error) {
        // Platform errors from the parsers leave as DocumentReadError with their message kept, so
        // callers can treat them as a failed read.
        throw DocumentReadError(std::string("The drawing document cannot be read: ") + error.what());
    }
    // With an unknown version, perhaps only the start tag has been parsed so far. The rest is
    // checked here, so that broken text raises an error and an empty result is kept for
    // well-formed documents of another version.
    if (!checked) {
        if (auto parsed = platform::xml::XMLDocument::parse(text); !parsed)
            throw DocumentReadError("The drawing document is not well-formed: " + parsed.error());
    }
    return std::nullopt;
}

Deserializer::Models Deserializer::getModelsToLoad(const DocumentEntries& entries, bool onlyNew)
{
    Models models;
    DocumentEntries found;
    getAssetsToLoad(entries, true, false, onlyNew, models, found);
    return models;
}

DocumentEntries Deserializer::getShapesToLoad(const DocumentEntries& entries)
{
    Models models;
    DocumentEntries found;
    // Models mode is off, so the local list stays empty, but missing models are still created
    // along the way.
    getAssetsToLoad(entries, false, true, true, models, found);
    return found;
}

void Deserializer::getAssetsToLoad(const DocumentEntries& entries, bool modelsMode, bool entriesMode, bool onlyNew,
    Models& models, DocumentEntries& found)
{
    for (const DocumentEntry& entry : entries) {
        if (entry.empty())
            continue;
        std::optional<LoadInfo> info;
        if (auto audio = std::dynamic_pointer_cast<data::ShapeAudio>(entry.shape)) {
            // A sound gets its model but enters neither list; createNewModel already marks it
            // parsed.
            LoadInfo sound(audio->logicalName());
            createNewModel(sound, entry);
            continue;
        }
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(entry.shape)) {
            getAssetsToLoad(entriesOf(group->groupedShapes()), modelsMode, entriesMode, onlyNew, models, found);
            continue;
        }
        if (auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(entry.shape)) {
            if (canvas->shapes())
                getAssetsToLoad(entriesOf(*canvas->shapes()), modelsMode, entriesMode, onlyNew, models, found);
            continue;
        }
        if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(entry.shape)) {
            info.emplace(asset->logicalName(), asset->source());
        } else if (!entry.shape && entry.properties) {
            // The canvas record may name content of its own. Having no shape, it takes
            // createNewModel's image branch, yet its address is built as for content that is not a
            // picture.
            const std::string& name = entry.properties->get("logicalName");
            if (!name.empty()) {
                auto model = ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(name);
                info.emplace(name, model ? std::optional<std::string>(model->mediaURL()) : std::nullopt);
            }
        }
        if (!info || info->logicalName.empty())
            continue;

        auto model = ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(info->logicalName);
        bool needsLoad = false;
        // Take a picture placed twice: the first pass creates the model and lists it, the second
        // finds it parsed and, with onlyNew, leaves it out. Without onlyNew it is listed twice.
        if (!model) {
            model = createNewModel(*info, entry);
            needsLoad = true;
        } else if (!model->contentParsed()) {
            needsLoad = true;
        }
        // Creation can yield nothing, and the entry is then left out of both lists.
        if (!model)
            continue;
        if (modelsMode && (!onlyNew || needsLoad))
            models.push_back(model);
        if (entriesMode)
            found.push_back(entry);
    }
}

std::shared_ptr<AbstractMediaModel> Deserializer::createNewModel(LoadInfo& info, const DocumentEntry& entry)
{
    // Filled in before the registry check, so the caller's LoadInfo holds an address even when no
    // model is returned.
    if (!info.src || info.src->empty())
        info.src = createMediaUrl(info.logicalName, std::dynamic_pointer_cast<data::ShapeImage>(entry.shape) != nullptr);
    const std::string xmlUrl = servletPath("content/xml?logicalName=" + core::encodeURIComponent(info.logicalName));
    // A registered model is neither replaced nor handed back. The walk relies on this for sounds,
    // whose names it does not look up first.
    if (ObjectFactory::getObjectByLogicalName(info.logicalName))
        return nullptr;

    std::shared_ptr<AbstractMediaModel> model;
    if (std::dynamic_pointer_cast<data::ShapeVideo>(entry.shape)) {
        // A video receives neither a media address nor the parsed mark here, so later walks can
        // list it again until it is marked elsewhere.
        model = ContentModelLoader::createMediaModel(ContentTypeConstants::VIDEO, info.logicalName, "", xmlUrl);
    } else if (std::dynamic_pointer_cast<data::ShapeAudio>(entry.shape)) {
        model = ContentModelLoader::createMediaModel(ContentTypeConstants::SOUND, info.logicalName, "", xmlUrl);
        if (model) {
            model->setMediaURL(*info.src);
            model->setProxy(false);
            model->setContentParsed(true);
        }
    } else {
        model = ContentModelLoader::createMediaModel(ContentTypeConstants::IMAGE, info.logicalName, "", xmlUrl);
        if (model) {
            model->setMediaURL(kernel::meta::DirectURL::getResourceURL(info.logicalName, *info.src));
            model->setProxy(false);
            model->setContentParsed(true);
        }
    }
    if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(entry.shape); model && asset) {
        // Ids of 0 or below count as unset and leave the model's own id alone.
        if (asset->contentItemId() > 0)
            model->setContentItemId(asset->contentItemId());
    }
    return model;
}

std::string Deserializer::createMediaUrl(const std::string& logicalName, bool isImage)
{
    const double id = foundation::utils::StringTools::getContentItemIdFromLogicalName(logicalName);
    // An id of 42 gives "file/ci/42/img" for a picture and
    // "content?contentItemId=42&getBinaryContent=1" otherwise. Zero, a negative id or NaN fails
    // the test, and the logical name is used instead.
    if (id > 0) {
        const std::string idText = core::encodeURIComponent(core::numberToString(id));
        if (isImage)
            return servletPath("file/ci/" + idText + "/img");
        return servletPath("content?contentItemId=" + idText + "&getBinaryContent=1");
    }
    // Encoding keeps an ampersand in the name from splitting the query.
    return servletPath("content?logicalName=" + core::encodeURIComponent(logicalName) + "&getBinaryContent=1");
}

}  // namespace riaFramework::serialization
