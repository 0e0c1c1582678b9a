#include "kernel/contentModels/ContentModelFactory.h"

#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/AssessmentModel.h"
#include "kernel/contentModels/BranchetModel.h"
#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ContentXML.h"
#include "kernel/contentModels/IImageModel.h"
#include "kernel/contentModels/IModelDeserializer.h"
#include "kernel/contentModels/IStreamModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/SplitScreenModel.h"
#include "kernel/contentModels/ThemeModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/ContentItemMetaConstants.h"
#include "platform/core/Text.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/models/ContentItem.h"

#include <array>
#include <vector>

namespace kernel::contentModels {

using dataModel::ObjectFactory;
using platform::core::Variant;
using meta::ContentItemMetaConstants;
using services::rpc::enums::ContentTypeConstants;
using services::rpc::models::ContentItem;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::array<std::string, 7>& questionKinds()
{
    static const std::array<std::string, 7> kinds = {"content_question_qti2_hotspot",
        "content_question_qti2_graphicgapmatch", "content_question_qti2_match",
        "content_question_qti2_xml_fill_in", "content_question_qti2_composite_editor",
        "content_question_qti2_extendedtext", "content_question_qti2_coloring"};
    return kinds;
}

// A meta value counts when the item holds one other than null.
bool present(const Variant& value)
{
    return !value.isNullOrUndefined();
}

bool readsTrue(const Variant& value)
{
    return value.toString() == "true";
}

std::vector<int32_t> intList(const Variant& value)
{
    std::vector<int32_t> out;
    if (value.isArray() || value.isList()) {
        for (std::size_t i = 0; i < value.length(); ++i)
            out.push_back(ContentXML::toInt(value.at(i).toNumber()));
    }
    return out;
}

}  // namespace

std::shared_ptr<AbstractMediaModel> ContentModelFactory::createModelForContentType(const std::string& type)
{
    if (contains(type, "content_image"))
        return ObjectFactory::create<ImageModel>();
    if (contains(type, "content_video"))
        return ObjectFactory::create<VideoModel>();
    if (contains(type, "content_sound"))
        return ObjectFactory::create<SoundModel>();
    for (const auto& kind : questionKinds())
        if (contains(type, kind))
            return ObjectFactory::create<AssessmentModel>();
    if (type == ContentTypeConstants::CLIPART)
        return ObjectFactory::create<ClipArtModel>();
    if (type == ContentTypeConstants::FLASHCARD_STRUCTURE)
        return ObjectFactory::create<AbstractManifestResourceModel>();
    if (type == ContentTypeConstants::SPLIT_SCREEN)
        return ObjectFactory::create<SplitScreenModel>();
    if (type == ContentTypeConstants::SVG)
        return ObjectFactory::create<SVGModel>();
    if (type == ContentTypeConstants::THEME)
        return ObjectFactory::create<ThemeModel>();
    if (type == ContentTypeConstants::BRANCHET)
        return ObjectFactory::create<BranchetModel>();
    return ObjectFactory::create<AbstractMediaModel>();
}

std::shared_ptr<AbstractMediaModel> ContentModelFactory::createModelFromContentItem(
    const std::shared_ptr<ContentItem>& item)
{
    auto model = createModelForContentType(item->contentType());
    updateModelFromContentItem(model, *item);
    model->setContentItem(item);
    return model;
}

std::string ContentModelFactory::mediaURLOf(const ContentItem& item)
{
    if (item.getMeta(ContentItemMetaConstants::MEDIA_IS_EXPORTED).toString() == "true")
        return assets::AssetObject::hostName + "/file/ci/" + platform::core::numberToString(item.contentItemId())
            + "/." + item.extension();
    return item.mediaURL();
}

std::shared_ptr<dataModel::AbstractModel> ContentModelFactory::updateModelFromContentItem(
    const std::shared_ptr<dataModel::AbstractModel>& model, const ContentItem& item)
{
    model->setTitle(item.title());
    model->setDescription(item.description());
    model->setContentItemId(item.contentItemId());
    model->setContentRevisionId(item.contentRevisionId());
    model->setLogicalName(item.logicalName());
    model->setContentType(item.contentType());
    model->setThumbnailURL(item.thumbnailURL());
    model->setMediaURL(mediaURLOf(item));
    model->setExtension(item.extension());
    model->setSize(item.size());

    if (auto* stream = dynamic_cast<IStreamModel*>(model.get())) {
        stream->setDuration(ContentXML::toUint(item.duration()));
        stream->setOrgWidth(item.width());
        stream->setOrgHeight(item.height());
        if (auto channels = item.getMeta(ContentItemMetaConstants::CHANNELS); present(channels))
            stream->setChannels(ContentXML::toUint(channels.toNumber()));
        if (auto loopable = item.getMeta(ContentItemMetaConstants::IS_LOOPABLE); present(loopable))
            stream->setIsLoopable(readsTrue(loopable));
        if (auto* video = dynamic_cast<VideoModel*>(model.get())) {
            // The duration is already in: the keyframe list is completed from it.
            video->setTimes(intList(item.getMeta(ContentItemMetaConstants::KEYFRAMES_TIMES)));
            video->setFilepositions(intList(item.getMeta(ContentItemMetaConstants::KEYFRAMES_POSITIONS)));
            if (auto rate = item.getMeta(ContentItemMetaConstants::FRAMERATE); present(rate))
                video->setFramerate(rate.toNumber());
            if (auto source = item.getMeta(ContentItemMetaConstants::SOURCE_FILE_ID); present(source))
                video->setSourceFileId(source.toNumber());
            if (auto exported = item.getMeta(ContentItemMetaConstants::MEDIA_IS_EXPORTED); present(exported))
                video->setMediaIsExported(readsTrue(exported));
        } else if (auto* sound = dynamic_cast<SoundModel*>(model.get())) {
            if (auto v = item.getMeta(ContentItemMetaConstants::AUTHOR); present(v))
                sound->setAuthor(v.toString());
            if (auto v = item.getMeta(ContentItemMetaConstants::ALBUM); present(v))
                sound->setAlbum(v.toString());
            if (auto v = item.getMeta(ContentItemMetaConstants::TRACK_INFO); present(v))
                sound->setTrackInfo(v.toString());
            if (auto v = item.getMeta(ContentItemMetaConstants::SAMPLING_RATE); present(v))
                sound->setSamplingRate(ContentXML::toUint(v.toNumber()));
        }
    } else if (auto* image = dynamic_cast<IImageModel*>(model.get())) {
        image->setOrgWidth(item.width());
        image->setOrgHeight(item.height());
        image->setMimeType(item.mimeType());
        if (auto transition = item.getMeta(ContentItemMetaConstants::TRANSITION); present(transition))
            image->setTransition(transition.toString());
    }

    // Becoming parsed enters stream and image media into the asset manager, so it comes after the
    // logical name and the media URL.
    if (auto* deserializer = dynamic_cast<IModelDeserializer*>(model.get()))
        deserializer->setContentParsed(defaultContentParsedValue());
    model->setProxy(false);
    return model;
}

}  // namespace kernel::contentModels
