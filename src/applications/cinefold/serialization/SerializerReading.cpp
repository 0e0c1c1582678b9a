/*
 * Reads a SMIL text into layers, clips and drawing canvases, in stages that can go on after the
 * call that started them has returned. deSerialize parses the text, applies the root's project
 * attributes, matches the layers to the document and leaves the elements in m_layersRead.
 * readLayers walks these in time slices, scheduling itself again until it is through, then hands
 * the clips on and dispatches ITEMS_CREATED. Only after that are needed models loaded and canvas
 * layers made for the drawings noted in m_layersToPopulate, and finishRead comes last. A listener
 * to ITEMS_CREATED can therefore not count on the drawings being there.
 */
#include "applications/cinefold/serialization/Serializer.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/serialization/ExactClipTimes.h"
#include "applications/cinefold/serialization/SMILAttributes.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/SerializerReadState.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/CursorManager.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/serialization/Deserializer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace applications::cinefold::serialization {

namespace core = platform::core;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::contentModels::ContentModelLoader;
using kernel::contentModels::SVGModel;
using kernel::dataModel::ObjectFactory;
using platform::xml::XMLNode;
using Constants = managers::SMILManagerConstants;
using managers::LayerManager;

namespace {

// The layer type a stored layer id stands for: "GRAPHICS_LAYER" is the graphics layer, SVG_LAYER.
std::string mapped(const std::string& layerId)
{
    // Any other id is returned as it stands, so the caller can hand the result straight to
    // setType.
    return layerId == "GRAPHICS_LAYER" ? Constants::SVG_LAYER : layerId;
}

}  // namespace

// Both overloads of deSerialize come through here, the text one directly only when parsing fails,
// so that a failed parse also drops the notices of the read before it.
void Serializer::beginRead()
{
    CustomLogger::getInstance(this).debug("Starting deserialization.");
    cancelRead();
    m_notices.clear();
    m_noticed.clear();
}

// Parses the text and passes it on together with its tree. On a parse failure the state is reset
// first and the error thrown after it; no ITEMS_CREATED is dispatched here, so the exception is
// how the caller learns of it.
void Serializer::deSerialize(const std::string& text)
{
    // The reader looks at elements only: the blanks between them are left out of the tree.
    platform::xml::XMLParseOptions options;
    options.dropWhitespaceText = true;
    auto parsed = platform::xml::XMLDocument::parse(text, options);
    if (!parsed) {
        beginRead();
        throw platform::Error("{SMIL_PARSE_ERROR} " + parsed.error());
    }
    deSerialize(text, std::make_shared<platform::xml::XMLDocument>(std::move(parsed.document())));
}

// The text is needed beside the tree to count the namespace declarations, so both must belong to
// the same document. A null tree falls back to the parsing overload, which comes back with a tree
// that is never null, so the two cannot call each other without end.
void Serializer::deSerialize(const std::string& text, std::shared_ptr<platform::xml::XMLDocument> parsed)
{
    if (!parsed) {
        deSerialize(text);
        return;
    }
    beginRead();
    m_reading = true;
    m_smilManager = managers::SMILManagerRegistry::instance().smil();
    stopWaitingForLayers();
    m_readEnvelopes.clear();
    m_readEnvelopeIndex.clear();
    m_missingDrawings.clear();
    m_lengthFromMedium.clear();
    m_readWithoutEnvelope.clear();
    const XMLNode root = parsed->root();

    Read read;
    // The maker's prefix is the one the root binds to its namespace, "tovrand" where the root binds none.
    // Declarations below the root, which a document rarely has, are taken where each element makes them.
    const auto declarations = root.namespaceDeclarations();
    // A default namespace, with its empty prefix, does not count: in XML it applies to elements
    // but not to attributes without a prefix. Where a prefix is bound, the list starts empty and
    // takes the root's declarations; otherwise it starts with the usual prefix and its colon.
    const bool declared = std::any_of(declarations.begin(), declarations.end(),
        [](const auto& declaration) { return declaration.second == NS_TOVRAND && !declaration.first.empty(); });
    read.own = OwnPrefixes(declared ? std::string() : TOVRAND_PREFIX + ":");
    if (declared)
        read.own.declare(declarations);
    std::size_t mentions = 0;
    for (auto at = text.find("xmlns"); at != std::string::npos; at = text.find("xmlns", at + 5))
        ++mentions;
    // A cheap test on the raw text: with two declarations on the root and three mentions in all, 3
    // > 2 sets scoped, and the elements' own declarations are then looked at. The word may also
    // occur in a title, so true only says that there may be a declaration further down.
    read.scoped = mentions > declarations.size();
    const OwnAttributes rootAttributes(root, read.own);

    // A missing code is passed on as the text "undefined". When the check answers true, the read
    // ends with ITEMS_CREATED and finishRead before the theme, the settings or the layers are
    // touched.
    if (m_checkRestriction) {
        const auto* code = rootAttributes.find("restrictionCode");
        if (m_checkRestriction(code ? std::string(*code) : std::string("undefined"))) {
            dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::ITEMS_CREATED));
            finishRead();
            return;
        }
    }

    if (m_themesManager) {
        const double stored = rootAttributes.number("themeContentItemId");
        const double theme = m_themesManager->correctId(stored);
        // NaN differs from every number, itself included, so without the isnan test a root with no
        // usable theme id would raise this notice each time.
        if (theme != stored && !std::isnan(stored))
            notice("The theme " + core::numberToString(stored) + " is now the theme " + core::numberToString(theme) +
                   ", which the catalogue has in its place");
        m_themesManager->setCurrentThemeId(theme);
    }
    // Must be set before the layers are matched below, where the audio type decides what is
    // created and what is left out. An empty or missing attribute leaves the present setting
    // alone.
    if (auto type = rootAttributes.get("type"); !type.empty())
        gui::Settings::TYPE = std::string(type);
    if (auto creator = rootAttributes.get("creator"); !creator.empty())
        gui::Settings::CREATOR = core::unescape(creator);

    // The root may itself be the par, when the text is the bare container without the elements
    // around it.
    const XMLNode container = root.hasName("par") ? root : root.firstDescendant("par");
    if (!container) {
        // Nothing to read: the caller still learns that the read has ended.
        dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::ITEMS_CREATED));
        finishRead();
        return;
    }
    // Collected from the container upwards and declared in reverse, so that the binding nearest to
    // the container is declared last, as in XML the inner one has precedence. The root is left out
    // because its declarations were dealt with above.
    if (read.scoped) {
        std::vector<XMLNode> above;
        for (XMLNode at = container; at && !(at == root); at = at.parent())
            above.push_back(at);
        for (auto at = above.rbegin(); at != above.rend(); ++at)
            read.own.declare(at->namespaceDeclarations());
    }
    std::vector<XMLNode> layerElements = container.elements();
    auto& layers = LayerManager::getInstance().layers();
    // Layers are created only when the document has more elements than there are layers. With
    // fewer elements the walk in readLayers simply ends at the last element.
    if (layerElements.size() > layers.size()) {
        std::optional<std::string> type;
        if (gui::Settings::TYPE == gui::Settings::AUDIO) {
            type = Constants::AUDIO_LAYER;
            if (m_smilManager && m_smilManager->syncType() == Constants::TIME_SYNC) {
                clean();
                std::vector<XMLNode> kept;
                for (auto& element : layerElements) {
                    const PrefixScope scope(read.own, read.scoped, element);
                    const OwnAttributes attributes(element, read.own);
                    // Either sign is enough to leave a layer out: a layerId, whatever its type, or
                    // the graphics type without an id.
                    if (!attributes.get("layerId").empty() || attributes.get("layerType") == Constants::SVG_LAYER) {
                        const std::string title = core::unescape(attributes.get("layerTitle"));
                        const std::size_t clips = element.elements().size();
                        notice("The layer \"" + (title.empty() ? std::string(attributes.get("layerType")) : title) + "\"" +
                               (clips ? " and its " + counted(clips, "clip") + " are" : std::string(" is")) +
                               " left out: an audio project in time sync keeps only its sound layers");
                        // Takes the element out of the document too. The loop runs over a separate
                        // vector of nodes, so this does not disturb it, and the title and clip
                        // count for the notice have been fetched by now.
                        element.remove();
                    } else
                        kept.push_back(element);
                }
                layerElements = std::move(kept);
            }
        }
        // Gets the number of elements kept, not the number of layers lacking: of five elements
        // with two left out, 3 is passed. The type stays unset unless the project is an audio one.
        LayerManager::getInstance().createNewLayers(static_cast<int>(layerElements.size()), type);
    }
    if (layerElements.size() == 2 || layerElements.size() == 3)
        LayerManager::getInstance().createLayersFromXML(layerElements);

    // The state of the walk is on the heap because it has to outlast this call between slices. The
    // document is stored beside its elements, so that the tree stays alive even if the caller lets
    // go of its own pointer.
    m_layersRead = std::make_unique<LayersRead>();
    m_layersRead->document = std::move(parsed);
    m_layersRead->elements = std::move(layerElements);
    m_layersRead->read = std::move(read);
    readLayers();
}

// Runs one slice of the walk and, once the last layer is through, the steps that follow. The
// fields layer, child and index say where to go on, and begun says that the head of the current
// layer has been read, so that a resumed slice does not apply it twice.
void Serializer::readLayers()
{
    LayersRead& state = *m_layersRead;
    if (!sliceMayRun()) {
        state.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { readLayers(); });
        return;
    }
    const auto sliceStart = std::chrono::steady_clock::now();
    std::size_t walked = 0;
    {
        // Made anew for each slice, and in a block of its own so that it has ended before the
        // clips are handed to the data provider.
        ExactClipTimes exact;
        auto& list = LayerManager::getInstance().layers();
        while (state.layer < state.elements.size() && state.layer < list.size()) {
            const auto layer = list[state.layer];
            const XMLNode& element = state.elements[state.layer];
            // Elements and layers are paired by position, so a null layer uses up its element:
            // with a null at 1, element 2 still goes to layer 2.
            if (!layer) {
                ++state.layer;
                continue;
            }
            if (!state.begun) {
                readLayerHead(state.read, element, *layer);
                state.child = element.firstChild();
                state.index = 0;
                state.begun = true;
            }
            {
                // The scope ends whenever a slice returns, so it is set up again on resuming. The
                // one in readLayerHead covered the head only.
                const PrefixScope scope(state.read.own, state.read.scoped, element);
                for (; state.child; state.child = state.child.nextSibling()) {
                    // Tested before the child is read, so that returning here leaves state.child
                    // on an unread child and the next slice begins with it. Every node counts
                    // towards the slice, but only elements advance the index given to readClip.
                    if (sliceSpent(sliceStart, ++walked)) {
                        sliceEnded();
                        state.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { readLayers(); });
                        return;
                    }
                    if (state.child.isElement())
                        readClip(state.read, state.child, state.index++, *layer);
                }
            }
            // The lock belongs to a single layer and must not reach the clips of the next one.
            state.read.layerLock.reset();
            state.begun = false;
            ++state.layer;
        }
    }
    sliceEnded();
    // Taken out of the member before any listener runs. The object itself does not move, and done
    // keeps it alive to the end of this method, even if a listener starts another read and
    // m_layersRead is filled again.
    const auto done = std::move(m_layersRead);
    Read& read = done->read;

    // The clips go to the sequence's data provider where there is one, else they are kept for the end.
    std::shared_ptr<data::MediaClipCollection> collection;
    if (m_smilManager) {
        collection = std::make_shared<data::MediaClipCollection>(std::move(read.clips));
        m_smilManager->setDataProvider(collection);
        // The provider is asked back: if it is not the collection just set, the clips are kept in
        // m_readClips as well.
        if (m_smilManager->dataProvider() != collection)
            m_readClips = collection->source();
    } else {
        m_readClips = std::move(read.clips);
    }
    if (auto& used = timeline::UsedClipsManager::getInstance(); used.initialized()) {
        // read.clips has been moved from by now, so the names have to come from where the clips
        // went.
        const Clips& readClips = collection ? collection->source() : m_readClips;
        std::vector<std::string> names;
        names.reserve(readClips.size());
        for (const auto& clip : readClips)
            names.push_back(clip->logicalName());
        used.addClips(names);
    }

    dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::ITEMS_CREATED));
    CustomLogger::getInstance(this).debug(
        "Need to load " + std::to_string(read.modelsToLoad.size()) + " resources.");
    // Both ways lead to createPendingLayers, either at once or through onResourcesLoaded.
    if (!read.modelsToLoad.empty())
        loadResources(read);
    else
        createPendingLayers();
}

// Applies the attributes of one layer element and resets what read carries from clip to clip
// within a layer. A missing attribute leaves the layer's value as it was. Overlapping is the
// exception: the element's name decides it, with par meaning overlap and any other name a
// sequence, for which deleting is also disallowed.
void Serializer::readLayerHead(Read& read, const XMLNode& element, Layer& layer)
{
    read.offset = 0;
    read.overlapping = element.hasName("par");
    layer.setOverlapping(read.overlapping);
    if (!read.overlapping)
        layer.setAllowDelete(false);
    read.layerLock.reset();

    const PrefixScope scope(read.own, read.scoped, element);
    const OwnAttributes attributes(element, read.own);
    if (auto id = attributes.get("layerId"); !id.empty()) {
        // The id sets the type in video sync only. A layerType further down is applied later and
        // so overrides it.
        if (m_smilManager && m_smilManager->syncType() == Constants::VIDEO_SYNC) {
            layer.setType(mapped(std::string(id)));
            LayerManager::getInstance().setLayerAllowedTypes(layer);
        }
    }
    if (layer.hasSound()) {
        if (const auto* volume = attributes.find("layerVolume"))
            if (auto value = wholeWithin<uint32_t>(core::parseNumber(*volume)))
                layer.setVolume(*value);
        // Mute is only ever switched on here, while the solo attribute below is applied both ways.
        if (attributes.isTrue("layerMute"))
            layer.setMute(true);
        if (const auto* solo = attributes.find("layerSolo")) {
            const bool isSolo = *solo == "true";
            layer.setSolo(isSolo);
            // Solo volume is switched on by a soloed layer but not off by the others, so a later
            // layer does not undo what an earlier one has set.
            if (isSolo && m_smilManager)
                m_smilManager->setSoloVolume(true);
        }
    }
    if (const auto* lock = attributes.find("layerLock")) {
        layer.setLock(*lock == "true");
        // Three states are kept apart: true, false, and empty for a layer without the attribute.
        read.layerLock = *lock == "true";
    }
    // A colour is unsigned; -1 is a layer without a colour of its own.
    if (const auto* color = attributes.find("layerColor"))
        if (auto value = wholeWithin<int64_t>(core::parseLeadingInt(*color, 10), -1, std::numeric_limits<uint32_t>::max()))
            layer.setColor(static_cast<double>(*value));
    if (const auto* title = attributes.find("layerTitle"))
        layer.setLabel(core::unescape(*title));
    if (const auto* type = attributes.find("layerType")) {
        layer.setType(std::string(*type));
        LayerManager::getInstance().setLayerAllowedTypes(layer);
    }
    if (const auto* altered = attributes.find("altered"))
        layer.setAltered(*altered == "true");
    if (attributes.isTrue("isThemeMusic"))
        layer.setPreciseType(Constants::THEME_AUDIO_LAYER);
    // Graphics layers own the canvas layers of their drawing clips, in document order.
    if (layer.type() == Constants::SVG_LAYER) {
        // Comes last because layerId and layerType above may have changed the type. The count goes
        // up for graphics layers only, with or without a slide manager, so a sound layer between
        // two of them leaves no gap in the numbers.
        if (auto slides = slideManager())
            slides->addLayerOwnerToHierarchy(layer.id(), read.graphicsLayers);
        ++read.graphicsLayers;
    }
}

// Notes the clip's drawing for createPendingLayers and, for the first clip that shows it, reads
// its shapes and collects the models they need. Pending layers are keyed by clip and drawings by
// model: three clips sharing one drawing give three pending layers and one read. Without a loader
// nothing is noted, so the read does not wait for this clip.
void Serializer::prepareDrawingLayer(
    Read& read, const std::shared_ptr<SVGModel>& model, const MediaClip& clip, const Layer& layer)
{
    auto factory = m_factory.lock();
    auto loader = factory ? factory->slideLoader() : nullptr;
    if (!loader) {
        CustomLogger::getInstance(this).warn("No drawing canvas for the clip " + clip.uid());
        return;
    }
    // The canvas finds the drawing by its name.
    if (!ObjectFactory::getObjectByLogicalName(model->logicalName()))
        ObjectFactory::addObject(model);
    m_layersToPopulate[clip.uid()] =
        LayerInfo(clip.logicalName(), clip.uid(), layer.id(), gui::Settings::MODE == gui::Settings::EDITOR);
    // The map does not keep the order of the clips, hence this list. A repeated uid replaces its
    // map entry but is listed twice, which createPendingLayers allows for.
    m_layerOrder.push_back(clip.uid());
    // A drawing that several clips show is read once; its layers copy the same shapes.
    if (!read.drawingsRead.insert(model.get()).second)
        return;
    const double limit = gui::Settings::MODE == gui::Settings::PLAYER ? static_cast<double>(clip.totalDuration()) : 0;
    loader->deserializeSVGModel(model, limit);
    auto reader = factory->deserializer();
    if (!reader)
        return;
    // Gathered after deserializeSVGModel, since modelShapes looks at what was just read into the
    // model.
    riaFramework::serialization::DocumentEntries entries;
    for (const auto& shape : riaFramework::loaders::ContentDrawingLoader::modelShapes(*model))
        entries.push_back({shape, nullptr});
    for (auto& needed : reader->getModelsToLoad(entries))
        if (needed)
            read.modelsToLoad.push_back(std::move(needed));
}

// Asks the slide manager for one canvas layer per pending drawing, then finishes the read itself
// or leaves that to onLayerPopulated. With nothing pending, or no slide to draw on, the read
// finishes at once; only lost drawings are logged as an error.
void Serializer::createPendingLayers()
{
    auto slides = slideManager();
    if (m_layersToPopulate.empty() || !slides || !slides->currentSlide()) {
        if (!m_layersToPopulate.empty())
            CustomLogger::getInstance(this).error("No drawing canvas: " + std::to_string(m_layersToPopulate.size()) +
                                                  " drawing layers are not made");
        stopWaitingForLayers();
        finishRead();
        return;
    }
    m_populating = slides;
    slides->addEventListener(SerializationEvent::POPULATE_FINISHED, this, &Serializer::onLayerPopulated);
    // A layer may be populated while it is made: the read finishes once every layer has been asked for.
    m_creatingLayers = true;
    // Moved to a local because createLayer can call back into this class while the loop runs.
    const std::vector<std::string> order = std::move(m_layerOrder);
    m_layerOrder.clear();
    std::set<std::string> asked;
    for (const auto& uid : order) {
        auto pending = m_layersToPopulate.find(uid);
        // Passes over drawings populated in the meantime and uids listed twice: the order A, B, A
        // asks for A and B once each.
        if (pending == m_layersToPopulate.end() || !asked.insert(uid).second)
            continue;
        // A copy, since onLayerPopulated may erase the map entry while createLayer is still using
        // it.
        const LayerInfo info = pending->second;
        slides->createLayer(info.logicalName, info.name, info.owner, info.useThumbnails);
    }
    m_creatingLayers = false;
    // Reached with an empty map when every layer was populated inside the loop, where
    // onLayerPopulated holds back. The local pointer keeps the slide manager alive, so an expired
    // m_populating means that it was reset during the loop, and then the read is not finished from
    // here.
    if (m_layersToPopulate.empty() && !m_populating.expired()) {
        CustomLogger::getInstance(this).debug("Layers populated.");
        stopWaitingForLayers();
        finishRead();
    }
}

// Strikes a layer off the pending ones by its uid, and the last one ends the read. An event for a
// layer that is not pending erases nothing and returns early, so a repeated event cannot finish
// the read twice.
void Serializer::onLayerPopulated(platform::core::Event& event)
{
    auto* populated = dynamic_cast<SerializationEvent*>(&event);
    if (!populated || !m_layersToPopulate.erase(populated->layer))
        return;
    if (!m_layersToPopulate.empty() || m_creatingLayers)
        return;
    CustomLogger::getInstance(this).debug("Layers populated.");
    stopWaitingForLayers();
    finishRead();
}

// The listener is attached before loading starts, so that a loader which reports at once is still
// heard. The loader is a member because it has to outlive this call.
void Serializer::loadResources(Read& read)
{
    platform::ui::CursorManager::instance().setBusyCursor();
    m_busy = true;
    m_loader = std::make_shared<ContentModelLoader>();
    m_loader->addEventListener(ContentModelLoader::RESOURCES_LOADED, this, &Serializer::onResourcesLoaded);
    m_loader->loadResources(read.modelsToLoad);
}

// Stops listening first, so that a further report from the same loader cannot create the layers a
// second time.
void Serializer::onResourcesLoaded(platform::core::Event&)
{
    if (m_loader)
        m_loader->removeEventListener(ContentModelLoader::RESOURCES_LOADED, this, &Serializer::onResourcesLoaded);
    CustomLogger::getInstance(this).debug("Resources loaded.");
    createPendingLayers();
}

}  // namespace applications::cinefold::serialization
