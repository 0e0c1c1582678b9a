/*
 * Writes the project as SMIL text: an element for each layer, holding its clips with their
 * envelopes and effects. serialize uses an XML document for the root's attributes only and appends
 * the rest to a single string through Write, by way of writeLayer and writeClip. For drawings and
 * imported pictures, writeClip asks updateFileResources for the model and the name to write. While
 * a write runs, m_fileResources and m_clipNames still hold what was known before it, which lets a
 * clip keep its resource name from one write to the next; they are replaced at the very end.
 */
#include "applications/cinefold/serialization/Serializer.h"

#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/serialization/InOrderSort.h"
#include "applications/cinefold/serialization/ModelsByName.h"
#include "applications/cinefold/serialization/SMILAttributeWriter.h"
#include "applications/cinefold/serialization/SMILContentTypes.h"
#include "applications/cinefold/serialization/SMILTextOut.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/filters/IRealTimeUpdatebleFilter.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/UID.h"
#include "platform/xml/XMLDocument.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/filters/IColorFilter.h"
#include "riaFramework/serialization/Serializer.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>

namespace applications::cinefold::serialization {

namespace core = platform::core;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::content::PropertyGraph;
using kernel::content::PropertyGraphPtr;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ContentModelLoader;
using kernel::contentModels::ImageModel;
using kernel::contentModels::SVGModel;
using kernel::dataModel::ObjectFactory;
using platform::xml::XMLNode;
using Constants = managers::SMILManagerConstants;
using managers::LayerManager;
using controls::comiqoImporter::ComiqoImports;

namespace {

// About the length of a clip's element with its envelope, to make room for the document at once.
constexpr std::size_t CLIP_TEXT = 640;

// "Y-M-D" of the local date, without leading zeros.
std::string dateText()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would return a shared buffer.
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 0 is written as 1.
    return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday);
}

}  // namespace

// The text of one write and the maps it builds.
struct Serializer::Write : SMILAttributeWriter {
    // This map and clipNames are filled by updateFileResources and become members at the end of
    // serialize. Until then they tell what this write has produced, as against what was known
    // before it.
    FileResources fileResources;
    std::map<std::string, std::string> clipNames;
    ModelsByName models;

    using SMILAttributeWriter::SMILAttributeWriter;

    // What a content type is written as: the element of its clips, or none for one that is not written,
    // and whether the type is written as it stands. The last answer is kept, as clips next to each other
    // mostly share their type.
    struct ClipKind {
        const std::string* element = nullptr;
        bool plainType = false;
    };
    ClipKind kindOf(const std::string& contentType)
    {
        // A kept answer counts only if it has an element. m_lastType starts out empty, so without
        // that test an empty content type would match before anything had been worked out. Types
        // that are not written are simply worked out again each time.
        if (m_lastKind.element && contentType == m_lastType)
            return m_lastKind;
        // The first match wins, in the order video, image, sound, drawing. If none matches,
        // element stays null and writeClip leaves the clip out.
        ClipKind kind;
        if (contains(contentType, CT_VIDEO))
            kind.element = &NODE_VIDEO;
        else if (contains(contentType, CT_IMAGE))
            kind.element = &NODE_IMAGE;
        else if (contains(contentType, CT_SOUND))
            kind.element = &NODE_AUDIO;
        else if (contains(contentType, CT_DRAWING))
            kind.element = &NODE_REF;
        // Settled once per type, so that writeClip can put the usual type straight into the text
        // without scanning it for each clip.
        kind.plainType = !SMILTextOut::needsEscape(contentType);
        m_lastType = contentType;
        m_lastKind = kind;
        return kind;
    }

private:
    std::string m_lastType;
    ClipKind m_lastKind;
};

std::string Serializer::serialize()
{
    // Holds the root and its attributes only. They are copied into the text below, so whatever
    // prepareSMIL adds has to be set before that loop.
    platform::xml::XMLDocument document;
    XMLNode root = document.createElement("smil", NS_SMIL);
    document.setRoot(root);
    root.declareNamespace("", NS_SMIL);
    root.declareNamespace(TOVRAND_PREFIX, NS_TOVRAND);
    const std::string prefix = TOVRAND_PREFIX + ":";
    root.setAttribute(NS_TOVRAND, prefix + "type", gui::Settings::TYPE);
    // Undone by core::unescape on reading. The escaping that XML itself needs is applied
    // separately, by appendAttributeText.
    root.setAttribute(NS_TOVRAND, prefix + "creator", core::escape(gui::Settings::CREATOR));
    prepareSMIL(root);

    // The layers' clips first, so that the whole document has its room from the start.
    const auto& layers = LayerManager::getInstance().layers();
    // Has the same indexes as layers. A null layer leaves an empty entry and is passed over again
    // when writing.
    std::vector<Clips> layerClips(layers.size());
    std::size_t clipCount = 0;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]) {
            layerClips[i] = getLayerData(*layers[i]);
            clipCount += layerClips[i].size();
        }

    std::string text = DECLARATION;
    text += "<smil";
    for (const auto& attribute : root.rawAttributes()) {
        text += ' ';
        text += attribute.name();
        text += "=\"";
        SMILTextOut::appendAttributeText(text, attribute.value());
        text += '"';
    }
    text += ">\n  <head/>\n  <body>\n    <par>";
    SMILTextOut out(text);
    // An estimate: 10 clips in 2 layers ask for 10 * 640 + 2 * 256 + 64 = 6976 characters.
    out.reserve(clipCount * CLIP_TEXT + layers.size() * 256 + 64);
    const std::size_t opened = out.size();
    Write write(out, prefix);
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i])
            writeLayer(write, *layers[i], layerClips[i]);
    // Nothing was added after the opening tag. Cutting back to opened - 1 removes its closing
    // bracket, which turns "<par>" into "<par/>".
    if (out.size() == opened) {
        out.truncate(opened - 1);
        out.literal("/>");
    } else {
        out.literal("\n    </par>");
    }
    out.literal("\n  </body>\n</smil>");
    out.finish();

    // Handed over only now, because updateFileResources looks up the earlier names and models in
    // these members during the write. They are replaced and not merged, so clips that are gone
    // drop out.
    m_fileResources = std::move(write.fileResources);
    m_clipNames = std::move(write.clipNames);
    return text;
}

// Narrows the data provider to this layer and takes what it then lists. The filter is not set
// back, so after a write it stays on the last layer. Without a manager or provider the result is
// empty and the layer is written without clips. The caller gets a list of its own, which
// writeLayer may reorder.
Serializer::Clips Serializer::getLayerData(const Layer& layer)
{
    if (!m_smilManager || !m_smilManager->dataProvider())
        return {};
    m_smilManager->setDataProviderLayerIdFilter(layer.id());
    return m_smilManager->dataProvider()->toArray();
}

// The theme id is written as 0 when there is no themes manager.
void Serializer::prepareSMIL(XMLNode& root)
{
    root.setAttribute(NS_TOVRAND, TOVRAND_PREFIX + ":themeContentItemId",
        core::numberToString(m_themesManager ? m_themesManager->currentThemeId() : 0));
}

// Writes a layer's attributes, then its clips in order of start time, sorting the caller's list in
// place. The element's name carries the overlapping setting, which readLayerHead takes from it
// again.
void Serializer::writeLayer(Write& write, const Layer& layer, Clips& clips)
{
    const bool overlapping = layer.overlapping();
    const std::string_view kind = overlapping ? "par" : "seq";
    auto& out = write.body;
    out.newLine(3);
    out.put('<');
    out.put(kind);
    // Written for layers with sound only, just as readLayerHead looks at these three for such
    // layers only.
    if (layer.hasSound()) {
        write.own<"layerVolume">(static_cast<double>(layer.volume()));
        write.own<"layerMute">(layer.mute());
        write.own<"layerSolo">(layer.solo());
    }
    write.own<"layerLock">(layer.lock());
    write.own<"layerColor">(layer.color());
    write.own<"layerTitle">(core::escape(layer.label()));
    write.own<"layerType">(layer.type());
    write.own<"altered">(layer.altered());
    if (layer.preciseType() == Constants::THEME_AUDIO_LAYER)
        write.own<"isThemeMusic">("true");

    // Clips in a seq are written without a begin, so their order in the text is all that tells
    // which comes first.
    sortInOrder(clips, [](const MediaClipPtr& a, const MediaClipPtr& b) { return a->startTime() < b->startTime(); });
    // open lies before the closing bracket of the tag and opened after it. If no clip adds any
    // text, because the list is empty or holds nothing of a written type, the text is cut back to
    // open and the element closes itself.
    const std::size_t open = out.size();
    out.put('>');
    const std::size_t opened = out.size();
    for (const auto& clip : clips)
        if (clip)
            writeClip(write, *clip, overlapping);
    if (out.size() == opened) {
        out.truncate(open);
        out.literal("/>");
        return;
    }
    out.newLine(3);
    out.literal("</");
    out.put(kind);
    out.put('>');
}

// Writes one clip with its attributes, envelope and effects. A clip of a type that kindOf does not
// know returns before anything is put out, which is what lets writeLayer tell an empty layer by
// the length of the text.
void Serializer::writeClip(Write& write, const MediaClip& clip, bool overlapping)
{
    const std::string& contentType = clip.knownContentType();
    const auto kind = write.kindOf(contentType);
    const std::string* const element = kind.element;
    if (!element)
        return;

    // A drawing, and a picture with an imported picture behind it, are written under the name of
    // their file resource.
    std::string resourceName;
    // Comparing addresses works because kindOf hands out pointers to these very constants. Videos,
    // sounds and ordinary pictures keep their own logical name.
    const bool asResource = element == &NODE_REF || (element == &NODE_IMAGE && ComiqoImports::contains(clip.logicalName()));
    if (asResource)
        resourceName = updateFileResources(write, clip);
    const std::string& writtenName = asResource ? resourceName : clip.logicalName();

    auto& out = write.body;
    out.newLine(4);
    out.put('<');
    out.put(*element);
    // The attributes every clip has, each name with the closing quote of the value before it.
    write.fixed<" @objectType=\"">();
    if (kind.plainType)
        out.put(contentType);
    else
        out.escaped(contentType);
    write.fixed<"\" @logicalName=\"">();
    out.escaped(writtenName);
    write.fixed<"\" @uid=\"">();
    out.escaped(clip.uid());
    write.fixed<"\" @volume=\"">();
    out.put(write.volumeText(clip.volume()));
    write.fixed<"\" @mute=\"">();
    // Up to here each value is closed by the text that follows it. The attributes after this one
    // may be absent, so the last quote has to be closed here.
    write.closedFlag(clip.mute());
    // A file resource may just have been made under the clip's name: that one is looked up afresh.
    std::optional<ModelsByName::Entry> fresh;
    // The optional holds the fresh entry, so that the reference stays valid to the end of the
    // method. Videos and sounds can use the kept lookups, as no file resource is made for them.
    const ModelsByName::Entry& found =
        element == &NODE_REF || element == &NODE_IMAGE
            ? fresh.emplace(ModelsByName::of(ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(clip.logicalName())))
            : write.models.find(clip.logicalName());
    const auto& model = found.model;
    if (model) {
        if (const std::string& url = model->mediaURL(); !url.empty()) {
            // Written without the host, where it names it.
            const std::string& host = ContentModelLoader::hostName();
            // Cuts out the first occurrence of the host and keeps the rest: "HOST/a.png" becomes
            // "/a.png". An empty host counts as not found, and the address is then written whole.
            const auto at = host.empty() ? std::string::npos : url.find(host);
            if (at == std::string::npos)
                write.own<"src">(url);
            else
                write.own<"src">(std::string(url).erase(at, host.size()));
        }
        if (model->contentItemId() != -1)
            write.own<"contentItemId">(model->contentItemId());
        if (!model->copyRight().empty())
            write.own<"copyright">(model->copyRight());
    }
    // Left out at 0, so a clip played from its beginning has no clipBegin.
    if (clip.inPoint() != 0)
        write.clockAttribute(" clipBegin=\"npt=", clip.inPoint());
    // Only clips in a par need a start of their own; in a seq their order stands for it.
    if (overlapping)
        write.clockAttribute(" begin=\"", clip.startTime());
    write.clockAttribute(" dur=\"", clip.totalDuration());
    if (element == &NODE_VIDEO) {
        if (const auto& video = found.video) {
            write.own<"isLoopable">(video->isLoopable());
            write.own<"realDuration">(static_cast<double>(video->duration()));
            // Left out when it is NaN, as there is then no id to write.
            if (!std::isnan(video->sourceFileId()))
                write.own<"sourceFileId">(video->sourceFileId());
        }
    }

    const std::size_t open = out.size();
    out.put('>');
    const std::size_t opened = out.size();
    // A clip that has lost the envelope it was read with since (the timeline takes it from pictures and
    // silent videos) is written with it.
    const PropertyGraph* graph = clip.propertyGraph().get();
    // Owns the envelope that was read, for as long as the raw pointer graph is used below. Without
    // this variable the pointer could dangle.
    PropertyGraphPtr asRead;
    if (!graph)
        graph = (asRead = envelopeAsRead(clip)).get();
    if (graph && graph->graphPoints()) {
        const auto& points = *graph->graphPoints();
        // An envelope without points adds nothing, not even an empty element, so the clip can
        // still close itself.
        if (!points.empty()) {
            write.fixed<"\n          <@GraphPoints>">();
            for (const auto& point : points) {
                write.fixed<"\n            <@GraphPoint @time=\"">();
                out.number(point->x);
                write.fixed<"\" @value=\"">();
                out.number(point->y);
                out.literal("\"/>");
            }
            write.fixed<"\n          </@GraphPoints>">();
        }
    }
    const auto& filters = clip.filters();
    // Only videos and pictures have their filters written; those on other clips are passed over.
    if ((element == &NODE_VIDEO || element == &NODE_IMAGE) && !filters.empty()) {
        write.fixed<"\n          <@effects>">();
        for (const auto& filter : filters) {
            if (!filter)
                continue;
            write.fixed<"\n            <@effect">();
            write.own<"id">(filter->id());
            write.own<"position">(filter->position());
            write.own<"duration">(filter->duration());
            write.own<"startValue">(filter->startValue());
            write.own<"endValue">(filter->endValue());
            write.own<"easingFunction">(filter->easingFunction());
            // This cast and the next are independent of each other: a filter that is of both kinds
            // gets both sets of attributes, one of neither gets just the common ones.
            if (auto color = std::dynamic_pointer_cast<riaFramework::filters::IColorFilter>(filter)) {
                write.own<"brightness">(color->brightness());
                write.own<"contrast">(color->contrast());
                write.own<"saturation">(color->saturation());
                write.own<"hue">(color->hue());
            }
            if (auto live = std::dynamic_pointer_cast<kernel::filters::IRealTimeUpdatebleFilter>(filter)) {
                const auto focal = live->focalPoint();
                write.own<"focalPointX">(focal.x);
                write.own<"focalPointY">(focal.y);
                write.own<"zoomDirection">(live->zoomDirection());
            }
            out.literal("/>");
        }
        write.fixed<"\n          </@effects>">();
    }
    // With neither envelope nor effects there is no content, so the closing bracket is taken back
    // and the element closes itself, as in writeLayer.
    if (out.size() == opened) {
        out.truncate(open);
        out.literal("/>");
        return;
    }
    out.newLine(4);
    out.literal("</");
    out.put(*element);
    out.put('>');
}

// Finds or makes the model of the clip's file resource, fills it, records it in the maps of this
// write and returns the name the clip is written under. The model known from before goes first and
// a new one is made only when there is none. A drawing noted as missing returns early with its old
// name and records nothing.
std::string Serializer::updateFileResources(Write& write, const MediaClip& clip)
{
    // A drawing that was missing when the project was read stays named as it was.
    if (const std::string* name = missingDrawing(clip))
        return *name;
    const std::string contentType = clip.contentType();
    std::shared_ptr<AbstractMediaModel> model;
    // A clip known from an earlier write keeps its model, found under its file resource's name.
    auto named = m_clipNames.find(clip.uid());
    if (named != m_clipNames.end()) {
        auto kept = m_fileResources.find(named->second);
        // Under the written name there may be no model, so the clip's own logical name is tried as
        // well.
        if (kept == m_fileResources.end())
            kept = m_fileResources.find(clip.logicalName());
        if (kept != m_fileResources.end())
            model = kept->second;
    }
    if (!model) {
        // A name known from before is kept even if its model is gone, so that the clip's name in
        // the text does not change between writes. Otherwise a drawing gets a new unique name, and
        // a picture goes by its logical name.
        std::string name;
        if (named != m_clipNames.end())
            name = named->second;
        else if (contentType == CT_DRAWING)
            name = "content_item_" + dateText() + "_" + platform::runtime::UID::create();
        else
            name = clip.logicalName();
        if (contentType == CT_DRAWING)
            model = ObjectFactory::create<SVGModel>("", name, "", "", contentType);
        else
            model = ObjectFactory::create<ImageModel>("", name, "", "", contentType);
    }
    // Set on kept models too, as the clip's label may have changed since the model was made.
    model->setTitle(clip.label());
    model->setContentType(contentType);
    if (contentType == CT_DRAWING) {
        // The drawing document of the canvas layer named by the clip's uid.
        auto factory = m_factory.lock();
        auto slides = slideManager();
        auto slide = slides ? slides->currentSlide() : nullptr;
        auto writer = factory ? factory->serializer() : nullptr;
        if (slide && writer) {
            // The drawing is taken from the canvas at each write, so a kept model gets its present
            // state. The text is copied into bytes because that is the form the model's data has
            // here.
            const std::string document = writer->serialize(slide, clip.uid());
            core::Variant::Bytes bytes(document.begin(), document.end());
            // Clips that share a drawing each have their own canvas layer: a clip whose resource another clip
            // of this write has filled already gets one of its own, so that no layer's drawing is lost.
            if (auto taken = write.fileResources.find(model->logicalName());
                taken != write.fileResources.end() && taken->second == model) {
                // Say that clips A and B are both known under the name R. A fills R; B then finds
                // that same model in this write's map and gets a new one, and setData below fills
                // that while R keeps A's drawing. B's new name goes into clipNames, so the next
                // write finds them apart.
                model = ObjectFactory::create<SVGModel>(
                    "", "content_item_" + dateText() + "_" + platform::runtime::UID::create(), "", "", contentType);
                model->setTitle(clip.label());
            }
            model->setData(core::Variant::bytes(std::move(bytes)));
        } else {
            // Only a warning: the model keeps whatever data it had, and it is still recorded and
            // named below.
            CustomLogger::getInstance(this).warn("No drawing canvas to write the drawing of " + clip.uid());
        }
    } else if (auto picture = ComiqoImports::getImage(clip.logicalName()); picture && picture->bitmapData()) {
        // The imported bitmap is stored as PNG, and the extension is set to match. Where there is
        // no picture or no bitmap, data and extension stay as they are.
        model->setData(core::Variant::bytes(picture->bitmapData()->encodePNG()));
        model->setExtension("png");
    }
    // Goes by the model's own name, because the model may have been found under another key or
    // replaced above. Pictures of the same name share a single entry, while drawings have been
    // told apart by now.
    write.fileResources[model->logicalName()] = model;
    write.clipNames[clip.uid()] = model->logicalName();
    return model->logicalName();
}

}  // namespace applications::cinefold::serialization
