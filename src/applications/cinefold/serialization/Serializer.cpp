/*
 * Keeps the state that outlives a single step of reading or writing: file resources, notices, what
 * the last read left for the writer, and the timing of slices. A read can spread over several
 * turns of the event loop, so cancelRead and the destructor must undo whatever is still scheduled
 * or listened to. The slice timing rests on two shared stamps, the start of the running burst, set
 * by sliceMayRun, and the end of the last slice, set by sliceEnded.
 */
#include "applications/cinefold/serialization/Serializer.h"

#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/serialization/ExactClipTimes.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/SerializerReadState.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/runtime/Driver.h"
#include "platform/ui/CursorManager.h"

#include <chrono>

namespace applications::cinefold::serialization {

using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::content::PropertyGraphPtr;
using kernel::contentModels::ContentModelLoader;
using kernel::dataModel::ObjectFactory;

Serializer& Serializer::getInstance()
{
    static Serializer instance;
    return instance;
}

Serializer::Serializer()
{
    m_smilManager = managers::SMILManagerRegistry::instance().smil();
    m_themesManager = &managers::ThemesManager::getInstance();
}

Serializer::~Serializer()
{
    // Scheduled slices are cancelled before the members go, so that none stays due for a
    // serializer that no longer exists.
    if (m_layersRead)
        m_layersRead->nextSlice.cancel();
    if (m_finish)
        m_finish->nextSlice.cancel();
    stopWaitingForLayers();
    m_loader.reset();
}

void Serializer::setFileResources(FileResources resources)
{
    clean();
    m_fileResources = std::move(resources);
}

void Serializer::clean()
{
    if (!m_fileResources.empty()) {
        // The uid comes from the model, so each one leaves the registry before the map lets go of
        // it.
        for (const auto& [name, model] : m_fileResources)
            if (model)
                ObjectFactory::removeObject(model->uid());
        m_fileResources.clear();
        m_clipNames.clear();
    }
    m_missingDrawings.clear();
    stopWaitingForLayers();
}

void Serializer::notice(std::string line)
{
    // The set takes its own copy and tells whether the line is new; only then is the line moved
    // into the list, which keeps the order of arrival.
    if (m_noticed.insert(line).second)
        m_notices.push_back(std::move(line));
}

std::size_t Serializer::clipsHandedOver() const
{
    return m_finish ? m_finish->next : 0;
}

std::size_t Serializer::clipsToHandOver() const
{
    // Both counts are 0 when no hand-over is under way, so 0 of 0 does not mean that a read has
    // finished.
    return m_finish && m_finish->list ? m_finish->list->size() : 0;
}

PropertyGraphPtr Serializer::envelopeAsRead(const MediaClip& clip)
{
    if (m_readEnvelopes.empty())
        return nullptr;
    // Built on the first lookup and keyed by address; clips that have expired by then are left
    // out.
    if (m_readEnvelopeIndex.empty()) {
        m_readEnvelopeIndex.reserve(m_readEnvelopes.size());
        for (std::size_t i = 0; i < m_readEnvelopes.size(); ++i)
            if (auto read = m_readEnvelopes[i].first.lock())
                m_readEnvelopeIndex.emplace(read.get(), i);
    }
    const auto found = m_readEnvelopeIndex.find(&clip);
    if (found == m_readEnvelopeIndex.end())
        return nullptr;
    // Another clip may have been made where a read one was.
    const auto& [read, envelope] = m_readEnvelopes[found->second];
    // The address alone proves nothing, so the weak pointer must still lead to this very clip.
    // Refusing an envelope without points also keeps front() and back() below valid.
    if (read.lock().get() != &clip || !envelope->graphPoints() || envelope->graphPoints()->empty())
        return nullptr;
    // Trimmed since, the clip has the envelope anchored at its new ends, as it would have kept it.
    const auto& points = *envelope->graphPoints();
    if (points.front()->x == clip.inPoint() && points.back()->x == clip.outPoint())
        return envelope;
    // A scratch clip spans the envelope as read and is then trimmed like the real one: with points
    // from 0 to 5000 and a clip now at 1000 to 4000, it starts as 0 to 5000 and gets both new
    // ends. It works on a clone, so the stored envelope stays as read for the next call.
    const ExactClipTimes exact;
    MediaClip anchored(clip.logicalName(), "envelope", static_cast<uint32_t>(points.front()->x),
        static_cast<uint32_t>(points.back()->x), envelope->clone());
    anchored.setInPoint(clip.inPoint());
    anchored.setOutPoint(clip.outPoint());
    return anchored.propertyGraph();
}

const std::string* Serializer::missingDrawing(const MediaClip& clip) const
{
    if (m_missingDrawings.empty())
        return nullptr;
    // Another clip may have been made where a read one was.
    const auto found = m_missingDrawings.find(&clip);
    if (found == m_missingDrawings.end() || found->second.first.lock().get() != &clip)
        return nullptr;
    return &found->second.second;
}

std::shared_ptr<timeline::IMovieSlideManager> Serializer::slideManager() const
{
    auto factory = m_factory.lock();
    return factory ? std::dynamic_pointer_cast<timeline::IMovieSlideManager>(factory->slideManager()) : nullptr;
}

void Serializer::stopWaitingForLayers()
{
    // The weak pointer is empty when nothing is awaited or the manager is gone; the lists are
    // cleared either way, so a call without a wait does no harm.
    if (auto slides = m_populating.lock())
        slides->removeEventListener(SerializationEvent::POPULATE_FINISHED, this, &Serializer::onLayerPopulated);
    m_populating.reset();
    m_layersToPopulate.clear();
    m_layerOrder.clear();
}

void Serializer::cancelRead()
{
    if (!m_reading)
        return;
    CustomLogger::getInstance(this).debug("Deserialization cancelled.");
    m_reading = false;
    if (m_layersRead) {
        m_layersRead->nextSlice.cancel();
        m_layersRead.reset();
    }
    if (m_finish) {
        m_finish->nextSlice.cancel();
        m_finish.reset();
    }
    // The listener goes before the pointer: another owner could keep the loader alive, and its
    // event would then reach a cancelled read.
    if (m_loader) {
        m_loader->removeEventListener(ContentModelLoader::RESOURCES_LOADED, this, &Serializer::onResourcesLoaded);
        m_loader.reset();
    }
    // The flag keeps a cancel from taking away a busy cursor that this read does not hold.
    if (m_busy) {
        platform::ui::CursorManager::instance().removeBusyCursor();
        m_busy = false;
    }
    stopWaitingForLayers();
    // These two are keyed by raw clip pointers, so they are emptied before m_readClips releases
    // the clips. The notices gathered so far stay.
    m_lengthFromMedium.clear();
    m_readWithoutEnvelope.clear();
    m_readClips.clear();
    m_proxies.clear();
}

bool Serializer::sliceSpent(std::chrono::steady_clock::time_point start, std::size_t walked) const
{
    // The clock is read only at multiples of SLICE_CHECK, so a slice can overrun its time by the
    // items up to the next multiple. With m_sliceMs at 0 a slice is never spent.
    return m_sliceMs > 0 && walked % SLICE_CHECK == 0 &&
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= m_sliceMs;
}

bool Serializer::sliceMayRun()
{
    if (!(m_sliceMs > 0))
        return true;
    const auto now = std::chrono::steady_clock::now();
    // A pause of BURST_GAP_MS since the last slice opens a new burst. If the last slice ended 1 ms
    // ago, the burst goes on: begun 60 ms ago it may work, begun 100 ms ago it may not. A refusal
    // leaves m_lastSliceEnd alone, so the pause grows while the caller waits and a later call gets
    // through.
    if (std::chrono::duration<double, std::milli>(now - m_lastSliceEnd).count() >= BURST_GAP_MS) {
        m_burstStart = now;
        return true;
    }
    return std::chrono::duration<double, std::milli>(now - m_burstStart).count() < BURST_MS;
}

bool Serializer::burstFresh() const
{
    // The same test as in sliceMayRun, but it only looks and starts no burst.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_lastSliceEnd).count() >=
           BURST_GAP_MS;
}

double Serializer::runtimeNow()
{
    const auto driver = platform::runtime::Driver::current();
    // Without a driver each reading is 0, so the difference in endTurnCame is 0 too and the real
    // clock alone decides there.
    return driver ? driver->now() : 0;
}

bool Serializer::endTurnCame(double from) const
{
    return burstFresh() || runtimeNow() - from >= BURST_GAP_MS;
}

double Serializer::burstSpentMs() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_burstStart).count();
}

void Serializer::sliceEnded()
{
    if (m_sliceMs > 0)
        m_lastSliceEnd = std::chrono::steady_clock::now();
}

}  // namespace applications::cinefold::serialization
