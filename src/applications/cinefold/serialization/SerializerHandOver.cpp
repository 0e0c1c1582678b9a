#include "applications/cinefold/serialization/Serializer.h"

#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/serialization/ExactClipTimes.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/SerializerReadState.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/StreamModel.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Text.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/CursorManager.h"
#include "platform/xml/QualifiedName.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace applications::cinefold::serialization {

namespace core = platform::core;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::content::PropertyGraphPtr;
using Constants = managers::SMILManagerConstants;

void Serializer::linkAsStored(const MediaClipPtr& left, const MediaClipPtr& right)
{
    using kernel::transitions::TransitionMediaClip;
    const auto leftTransition = std::dynamic_pointer_cast<TransitionMediaClip>(left);
    const auto rightTransition = std::dynamic_pointer_cast<TransitionMediaClip>(right);
    for (const auto& transition : {leftTransition, rightTransition})
        if (transition)
            transition->setUpdatePoints(false);
    left->setRightClip(right);
    right->setLeftClip(left);
    for (const auto& transition : {leftTransition, rightTransition})
        if (transition)
            transition->setUpdatePoints(true);
}

void Serializer::finishRead()
{
    // Right after the read nothing but this pass sees the clips: they are walked where they lie. After a
    // wait for resources, with a hook that may change the list, or in slices, a copy is walked.
    const bool settled = !m_busy && !createInstances && !(m_sliceMs > 0);
    if (m_busy) {
        platform::ui::CursorManager::instance().removeBusyCursor();
        m_busy = false;
    }
    m_finish = std::make_unique<Finish>();
    Finish& f = *m_finish;
    std::shared_ptr<data::MediaClipCollection> provider;
    f.list = &m_readClips;
    if (m_smilManager && (provider = m_smilManager->dataProvider())) {
        m_smilManager->setDataProviderLayerTypeFilter(Constants::ALL_LAYERS);
        f.list = &provider->toArray();
    }
    if (!settled) {
        f.copy = *f.list;
        f.list = &f.copy;
    }
    handOver();
}

void Serializer::handOver()
{
    Finish& f = *m_finish;
    if ((f.endWaits && !endTurnCame(f.endWaitsFrom)) || !sliceMayRun()) {
        f.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { handOver(); });
        return;
    }
    const Clips& clips = *f.list;
    const auto sliceStart = std::chrono::steady_clock::now();
    std::size_t walked = 0;
    {
        ExactClipTimes exact;
        ModelsByName& models = f.models;
        MediaClipPtr& previous = f.previous;
        auto& previousTransition = f.previousTransition;
        auto& transitionSides = f.transitionSides;
        int64_t& shortenedBefore = f.shortenedBefore;
        uint32_t& previousStoredLength = f.previousStoredLength;
        bool& previousMissing = f.previousMissing;
        const auto changing = [&f](MediaClip& changed, std::string why) { f.changing(changed, std::move(why)); };
        const auto settle = [&f](const MediaClip* changed) { f.settle(changed); };
        while (f.next < clips.size()) {
            // A slice ends once its time is spent, looked at every few clips; the next one runs on a later turn.
            if (sliceSpent(sliceStart, ++walked)) {
                sliceEnded();
                f.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { handOver(); });
                return;
            }
            const MediaClipPtr& clip = clips[f.next++];
            if (!clip)
                continue;
            const uint32_t storedLength = clip->totalDuration();
            ModelsByName::Entry proxyEntry;
            const ModelsByName::Entry* found = &models.find(clip->logicalName());
            // A loaded model may have taken its stored name, under which the registry now lists it.
            const auto proxy = m_proxies.find(clip->logicalName());
            if (!found->model && proxy != m_proxies.end())
                found = &(proxyEntry = ModelsByName::of(proxy->second));
            // A medium the server does not have leaves its clips as they were read.
            const bool missing = proxy != m_proxies.end() && !proxy->second->contentLoaded();
            if (missing) {
                const double id = proxy->second->contentItemId();
                notice("The server has no medium \"" + clip->logicalName() + "\"" +
                       (id > 0 ? " (content item " + core::numberToString(id) + ")" : std::string()) +
                       ": its clips keep the times they were read with");
            }
            const auto& model = found->model;
            if (model && !missing && !platform::xml::QualifiedName::same(model->logicalName(), clip->logicalName()))
                clip->setLogicalName(model->logicalName());
            const auto& stream = found->stream;
            if (missing) {
                // Its length is not known: nothing is cut to it.
            } else if (!stream) {
                if (found->drawing || found->image)
                    if (clip->outPoint() > clip->duration())
                        clip->setDuration(clip->outPoint());
            } else {
                // Known only now, the medium's length is the length of a clip that was stored without one it
                // can hold.
                const uint32_t length = stream->duration();
                if (length > clip->inPoint() && !m_lengthFromMedium.empty() && m_lengthFromMedium.count(clip.get()))
                    clip->setOutPoint(length);
                // A stream of no known length cuts nothing.
                if ((!stream->isLoopable() || found->sound) && length > 0 &&
                    (clip->inPoint() > length || clip->outPoint() > length)) {
                    changing(*clip, "its medium is only " + clockText(length) + " long");
                    if (clip->inPoint() > length)
                        clip->setInPoint(length > MediaClip::MINIMUM_DURATION ? length - MediaClip::MINIMUM_DURATION : 0);
                    if (clip->outPoint() > length)
                        clip->setOutPoint(length);
                }
            }
            const bool onVideo = platform::xml::QualifiedName::same(clip->layerType(), Constants::VIDEO_LAYER);
            if (!onVideo) {
                previous = nullptr;
                previousTransition = nullptr;
            }
            if (previousTransition && previousTransition->totalDuration() > clip->inPoint()) {
                changing(*clip, "it makes room for the transition before it");
                if (clip->inPoint() < MediaClip::MINIMUM_DURATION)
                    clip->setInPoint(MediaClip::MINIMUM_DURATION);
                changing(*previousTransition, "a transition is no longer than the media start of the clip after it");
                previousTransition->setOutPoint(previousTransition->inPoint() + clip->inPoint());
            }
            // Off the video layer a transition is not looked for: nothing before it or after it uses it.
            auto transition = onVideo || createInstances
                                  ? std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip)
                                  : nullptr;
            // The media left after a clip whose medium is missing is not known: the transition stays as read.
            if (transition && previous && !previousMissing && previous->durationLimit()) {
                const double left = previous->duration() - previous->outPoint();
                if (left < transition->totalDuration()) {
                    changing(*previous, "it makes room for the transition after it");
                    changing(*transition, "the clip before it runs to the end of its medium");
                    const double limit = previous->duration() - MediaClip::MINIMUM_DURATION;
                    if (previous->outPoint() > limit)
                        previous->setOutPoint(static_cast<uint32_t>(std::max(0.0, limit)));
                    if (previous->outPoint() < previous->inPoint())
                        previous->setInPoint(previous->outPoint() > MediaClip::MINIMUM_DURATION
                                                 ? previous->outPoint() - MediaClip::MINIMUM_DURATION
                                                 : 0);
                    const double leftNow = previous->duration() - previous->outPoint();
                    transition->setInPoint(static_cast<uint32_t>(
                        std::max(0.0, transition->inPoint() + transition->totalDuration() - leftNow)));
                    if (transition->outPoint() < transition->inPoint() + MediaClip::MINIMUM_DURATION)
                        transition->setOutPoint(transition->inPoint() + MediaClip::MINIMUM_DURATION);
                }
            }
            // The video layer is a sequence: what the clips before lost above moves this one earlier.
            if (onVideo && previous && previous->layerId() == clip->layerId()) {
                shortenedBefore += static_cast<int64_t>(previousStoredLength) - previous->totalDuration();
                if (shortenedBefore != 0)
                    clip->setStartTime(static_cast<uint32_t>(
                        std::clamp<int64_t>(static_cast<int64_t>(clip->startTime()) - shortenedBefore, 0, UINT32_MAX)));
            } else {
                shortenedBefore = 0;
            }
            settle(clip.get());
            settle(previous.get());
            settle(previousTransition.get());
            bool stillOnVideo = onVideo;
            if (createInstances) {
                // The timeline takes the envelope from pictures and silent videos: the one read is kept for
                // the writer.
                PropertyGraphPtr envelope = clip->propertyGraph();
                createInstances(clip);
                stillOnVideo = platform::xml::QualifiedName::same(clip->layerType(), Constants::VIDEO_LAYER);
                if (envelope && !clip->propertyGraph() && !m_readWithoutEnvelope.count(clip.get())) {
                    m_readEnvelopes.emplace_back(clip, std::move(envelope));
                    // Looked up between slices, the index is made again with this one.
                    m_readEnvelopeIndex.clear();
                }
            }
            if (createInstances && stillOnVideo && previous && (transition || previousTransition))
                transitionSides.emplace_back(previous, clip);
            previous = stillOnVideo ? clip : nullptr;
            previousTransition = stillOnVideo ? std::move(transition) : nullptr;
            previousStoredLength = storedLength;
            previousMissing = missing;
        }
        // What listens to the end of the read (the tracks' first layout) is heavy: after a burst that has
        // spent a slice's time, it gets a later turn, which starts a burst of its own.
        if (m_sliceMs > 0 && walked > 0 && !f.endWaits && burstSpentMs() >= m_sliceMs) {
            sliceEnded();
            f.endWaits = true;
            f.endWaitsFrom = runtimeNow();
            f.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { handOver(); });
            return;
        }
        // An editor links a transition with its neighbours after every edit. Their stored points are already
        // shortened by it, so they are linked here as such; otherwise the first edit would shorten them again.
        for (const auto& [left, right] : transitionSides)
            linkAsStored(left, right);

        // What the rules changed, each clip once; a clip stored without a length says what it has now.
        for (const auto& change : f.changes)
            if ((change.newIn != change.in || change.newOut != change.out) && !m_lengthFromMedium.count(change.clip))
                notice(clipWho(change.clip->logicalName(), change.clip->uid()) + " now plays " + clockText(change.newIn) +
                       " to " + clockText(change.newOut) + " of its medium, not " + clockText(change.in) + " to " +
                       clockText(change.out) + ": " + change.why);
        if (!m_lengthFromMedium.empty())
            for (const auto& clip : clips)
                if (auto repaired = clip ? m_lengthFromMedium.find(clip.get()) : m_lengthFromMedium.end();
                    repaired != m_lengthFromMedium.end())
                    notice(clipWho(clip->logicalName(), clip->uid()) + ": " + repaired->second + "; it plays " +
                           clockText(clip->inPoint()) + " to " + clockText(clip->outPoint()) + " of its medium");
    }
    m_lengthFromMedium.clear();
    m_readWithoutEnvelope.clear();
    m_readClips.clear();
    m_proxies.clear();
    m_finish.reset();
    m_reading = false;
    CustomLogger::getInstance(this).debug("Deserialization finished.");
    dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::SERIALIZATION_FINISHED));
}

}  // namespace applications::cinefold::serialization
