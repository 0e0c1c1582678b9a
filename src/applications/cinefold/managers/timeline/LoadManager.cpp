/*
 * Finds which clip models still miss their content and which drawing clips still miss a canvas
 * layer, asks for both, and reports when the answers are in. The checks fill two lists, m_models
 * and m_drawings; the loads send requests for what the lists hold; the event handlers take entries
 * out again as answers arrive. When an answer empties a list, the event of that kind goes out, and
 * the timeline event follows once both flags are set. A load reuses the check made just before it,
 * or else runs one itself.
 */
#include "applications/cinefold/managers/timeline/LoadManager.h"

#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "applications/cms/commands/Commands.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/views/ArtCanvas.h"
#include "services/rpc/events/ContentItemEvent.h"

#include <algorithm>

namespace applications::cinefold::managers {

using foundation::utils::logging::CustomLogger;
using serialization::SerializationEvent;
using services::rpc::events::ContentItemEvent;

LoadManager::LoadManager(cms::ICMSContextPtr context, std::shared_ptr<timeline::IMovieSlideManager> bridge,
    ISMILManagerPtr smil)
    : m_context(std::move(context)), m_bridge(std::move(bridge)), m_smil(std::move(smil))
{
}

LoadManager::~LoadManager()
{
    // The bridge and the models are shared and can outlive this object, while their listeners
    // point at it, so both kinds are removed here.
    listenToBridge(false);
    for (const auto& model : m_listenedModels)
        model->removeEventListener(ContentItemEvent::LOADED, this, &LoadManager::onModelLoaded);
}

// ---- checks ----

const LoadManager::Clips& LoadManager::filteredClips() const
{
    // The function returns a reference, so the empty list must outlive the call.
    static const Clips none;
    return m_smil && m_smil->dataProvider() ? m_smil->dataProvider()->toArray() : none;
}

// Also false when there is no slide or view at all, which is why checkDrawings tests for those
// separately.
bool LoadManager::hasCanvasLayer(const std::string& uid) const
{
    auto slide = m_bridge ? m_bridge->currentSlide() : nullptr;
    auto canvas = slide ? slide->view() : nullptr;
    return canvas && canvas->layersMap().count(uid) > 0;
}

void LoadManager::checkModels(const Clips& clips)
{
    for (const auto& clip : clips) {
        if (!clip)
            continue;
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            clip->logicalName());
        // The insert comes last so that only a model that really needs loading is recorded. Two
        // clips with one logical name give the same model, and the second insert fails.
        if (model && !model->contentLoaded() && model->contentItem() && m_modelSet.insert(model.get()).second)
            m_models.push_back(model);
    }
    m_modelsChecked = true;
}

void LoadManager::checkDrawings(const Clips& clips)
{
    const bool canCreate = m_bridge && m_bridge->currentSlide() && m_bridge->currentSlide()->view();
    int skipped = 0;
    for (const auto& clip : clips) {
        if (!clip)
            continue;
        auto drawing = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SVGModel>(
            clip->logicalName());
        if (!drawing || hasCanvasLayer(clip->uid()))
            continue;
        // Such a clip is only counted and logged. Holding it would make loadSvgs wait for a layer
        // that cannot be created.
        if (!canCreate) {
            ++skipped;
            continue;
        }
        // Every clip of a drawing gets its own layer; a uid listed twice gets one.
        if (!m_heldUids.insert(clip->uid()).second)
            continue;
        // The size before the append is the index of the new entry. With two drawings held, a
        // third gets index 2, while another clip of the first finds index 0 and joins its list.
        auto [at, added] = m_drawingIndex.try_emplace(drawing.get(), m_drawings.size());
        if (added)
            m_drawings.emplace_back(drawing, Clips{});
        m_drawings[at->second].second.push_back(clip);
    }
    if (skipped > 0)
        CustomLogger::getInstance(this).error(
            "No movie slide for the layers of " + std::to_string(skipped) + " drawing clips");
    m_drawingsChecked = true;
}

// Running both checks here also sets their flags, so a following loadTimeline works on the whole
// list; without them loadModels and loadSvgs would check the filtered clips only.
bool LoadManager::timelineLoaded()
{
    // The whole clip list, read without touching the sequence manager's layer filter.
    static const Clips none;
    const Clips& all = m_smil && m_smil->dataProvider() ? m_smil->dataProvider()->source() : none;
    checkModels(all);
    checkDrawings(all);
    m_timelineChecked = true;
    return m_models.empty() && m_drawings.empty();
}

bool LoadManager::modelsLoaded()
{
    checkModels(filteredClips());
    return m_models.empty();
}

bool LoadManager::svgsLoaded()
{
    checkDrawings(filteredClips());
    return m_drawings.empty();
}

// ---- loads ----

void LoadManager::loadTimeline()
{
    if (!m_timelineChecked)
        timelineLoaded();
    loadModels();
    loadSvgs();
    m_timelineChecked = false;
}

void LoadManager::loadModels()
{
    if (!m_modelsChecked)
        checkModels(filteredClips());
    m_modelsLoaded = m_models.empty();
    std::vector<platform::core::Variant> items;
    for (const auto& model : m_models) {
        // A repeated call asks again for models still outstanding, but must not add a second
        // listener to them.
        if (std::find(m_listenedModels.begin(), m_listenedModels.end(), model) == m_listenedModels.end()) {
            model->addEventListener(ContentItemEvent::LOADED, this, &LoadManager::onModelLoaded);
            m_listenedModels.push_back(model);
        }
        items.push_back(platform::core::Variant::native(model->contentItem()));
    }
    // The command runs after the loop over m_models, because an answer arriving during it erases
    // from that vector.
    if (!items.empty()) {
        if (m_context && m_context->commandManager())
            m_context->commandManager()->execute(cms::commands::Commands::LOAD_COMPLETE_CONTENT,
                platform::core::Variant::array(std::move(items)));
        else
            CustomLogger::getInstance(this).error(
                "No workspace to load the content of " + std::to_string(items.size()) + " media");
    }
    // The check is used up: the next load looks again unless a check is run first.
    m_modelsChecked = false;
}

void LoadManager::loadSvgs()
{
    if (!m_drawingsChecked)
        checkDrawings(filteredClips());
    if (m_drawings.empty()) {
        m_drawingsPopulated = true;
    } else {
        m_drawingsPopulated = false;
        listenToBridge(true);
    }
    // A layer filled at once answers while this runs: the list is walked as it stood.
    std::vector<std::pair<std::string, kernel::content::MediaClipPtr>> requests;
    // Clips already asked for are passed over, so a second call before the answers requests only
    // new layers.
    for (const auto& [drawing, clips] : m_drawings)
        for (const auto& clip : clips)
            if (m_pendingUids.insert(clip->uid()).second)
                requests.emplace_back(drawing->logicalName(), clip);
    // The bridge needs no null test: checkDrawings holds a clip only when a bridge with a current
    // slide and view was there.
    for (const auto& [name, clip] : requests)
        m_bridge->createLayer(name, clip->uid(), clip->layerId(), false);
    m_drawingsChecked = false;
}

// ---- answers ----

void LoadManager::onModelLoaded(platform::core::Event& event)
{
    auto* source = dynamic_cast<kernel::contentModels::AbstractMediaModel*>(event.currentTarget());
    if (!source)
        return;
    source->removeEventListener(ContentItemEvent::LOADED, this, &LoadManager::onModelLoaded);
    std::erase_if(m_listenedModels, [&](const ModelPtr& model) { return model.get() == source; });
    auto found = std::find_if(m_models.begin(), m_models.end(), [&](const ModelPtr& model) { return model.get() == source; });
    if (found == m_models.end())
        return;
    m_models.erase(found);
    m_modelSet.erase(source);
    if (!m_models.empty())
        return;
    dispatchEvent(platform::core::Event::make(MODEL_LOAD_COMPLETED));
    m_modelsLoaded = true;
    testCompletion();
}

void LoadManager::onPopulatingFinished(platform::core::Event& event)
{
    auto* populated = dynamic_cast<SerializationEvent*>(&event);
    if (!populated)
        return;
    for (auto entry = m_drawings.begin(); entry != m_drawings.end(); ++entry) {
        auto& clips = entry->second;
        auto clip = std::find_if(clips.begin(), clips.end(), [&](const auto& held) { return held->uid() == populated->layer; });
        if (clip == clips.end())
            continue;
        // The uid is read through the iterator, so both sets are cleared before the clip is
        // erased. Afterwards a later check can hold the same uid again.
        m_pendingUids.erase((*clip)->uid());
        m_heldUids.erase((*clip)->uid());
        clips.erase(clip);
        if (clips.empty()) {
            // The key is taken from the entry before that is erased. Later drawings then move down
            // one place, so the index is rebuilt: with A, B, C at 0, 1, 2, removing A leaves B at
            // 0 and C at 1.
            m_drawingIndex.erase(entry->first.get());
            m_drawings.erase(entry);
            for (std::size_t i = 0; i < m_drawings.size(); ++i)
                m_drawingIndex[m_drawings[i].first.get()] = i;
        }
        break;
    }
    if (!m_drawings.empty())
        return;
    dispatchEvent(platform::core::Event::make(SVG_LOAD_COMPLETED));
    listenToBridge(false);
    m_drawingsPopulated = true;
    testCompletion();
}

// Reached only from the two answer handlers, so a load that finds nothing missing sends no event;
// the result of timelineLoaded tells the caller that case.
void LoadManager::testCompletion()
{
    if (m_modelsLoaded && m_drawingsPopulated)
        dispatchEvent(platform::core::Event::make(TIMELINE_LOAD_COMPLETED));
}

void LoadManager::listenToBridge(bool on)
{
    // Keeps at most one registration, however often loadSvgs runs while layers are outstanding.
    if (!m_bridge || on == m_listeningToBridge)
        return;
    if (on)
        m_bridge->addEventListener(SerializationEvent::POPULATE_FINISHED, this, &LoadManager::onPopulatingFinished);
    else
        m_bridge->removeEventListener(SerializationEvent::POPULATE_FINISHED, this, &LoadManager::onPopulatingFinished);
    m_listeningToBridge = on;
}

}  // namespace applications::cinefold::managers
