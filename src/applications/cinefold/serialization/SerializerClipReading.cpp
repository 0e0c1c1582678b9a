/*
 * Turns one stored clip element into a media clip and appends it to the read under way. Data goes
 * from the attributes to a model lookup by logical name, then to the media times, the envelope and
 * effects, and at last the clip itself. A time, point, effect or name that cannot be used is
 * mostly replaced or dropped with a notice, and the clip stays. The running offset of the read
 * links clips of a sequence, so they must be read in document order. Sets and maps filled here by
 * clip or name are used again when the read is handed over.
 */
#include "applications/cinefold/serialization/Serializer.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/serialization/InOrderSort.h"
#include "applications/cinefold/serialization/SMILAttributes.h"
#include "applications/cinefold/serialization/SMILContentTypes.h"
#include "applications/cinefold/serialization/SerializerReadState.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/StreamModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/filters/IRealTimeUpdatebleFilter.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Text.h"
#include "platform/xml/QualifiedName.h"
#include "riaFramework/filters/FilterRegistry.h"
#include "riaFramework/filters/IColorFilter.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace applications::cinefold::serialization {

namespace core = platform::core;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::content::PropertyGraph;
using kernel::contentModels::ContentModelLoader;
using kernel::contentModels::SVGModel;
using kernel::dataModel::ObjectFactory;
using platform::xml::XMLNode;

// The clip joins `read.clips` only near the end, so each early return leaves the element out and
// does not advance `read.offset`: the next clip of a sequence then starts where this one would
// have.
void Serializer::readClip(Read& read, const XMLNode& element, std::size_t index, Layer& layer)
{
    // Must stand before the attributes are read, since these are matched against `read.own`, the
    // prefixes that hold at this element.
    const PrefixScope scope(read.own, read.scoped, element);
    const ClipAttributes attributes(element, read.own);

    std::string logicalName(attributes.logicalName);
    if (logicalName == managers::SMILManagerConstants::LAST_FRAME)
        return;
    // The id is kept in the shared read state, so it is reset for each clip; otherwise a clip
    // without the attribute would ask for its medium by the id of the clip before. A null `data()`
    // means the attribute is absent, which differs from an empty text.
    read.contentItemId = -1;
    if (attributes.contentItemId.data())
        read.contentItemId = leadingIntOf(attributes.contentItemId);
    // A pointer, because the fallback below may switch to another entry. `model` and `image` are
    // bound only after that, so they belong to the entry finally chosen.
    const ModelsByName::Entry* found = &read.models.find(logicalName);
    const std::string_view objectType = attributes.objectType;
    if (objectType == CT_IMAGE_TRANSITION && !found->model) {
        notice(clipWho(logicalName, attributes.uid) + ": its transition is not known; it becomes the default transition \"" +
               m_defaultTransition + "\"");
        // The clip takes the default name itself, not just its model, so the lookup, the id and
        // the clip agree. If the default is not known either, the id is -1 and the medium is
        // requested by this name further down.
        logicalName = m_defaultTransition;
        found = &read.models.find(logicalName);
        read.contentItemId = found->model ? found->model->contentItemId() : -1;
    }
    const auto& model = found->model;
    const auto& image = found->image;
    if (const auto& video = found->video) {
        // These are static members: each known video overwrites what the one before it set.
        kernel::syncronization::KeyframeManager::times = video->times();
        kernel::syncronization::KeyframeManager::isLoopable = video->isLoopable();
    } else if (model && model->contentType() == CT_IMAGE_TRANSITION && index > 0 && !read.clips.empty()) {
        // Of transitions in a row only the first stays. A second is never appended, so a third is
        // again compared with the first and left out too. The test on `index` keeps the first clip
        // of a layer from being compared with the last clip of the layer before.
        auto previous = ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(read.clips.back()->logicalName());
        if (previous && previous->contentType() == CT_IMAGE_TRANSITION) {
            notice(clipWho(logicalName, attributes.uid) + " is left out: it follows another transition");
            return;
        }
    }

    std::string uid(attributes.uid);
    // Named only for a notice.
    const auto who = [&] { return clipWho(logicalName, attributes.uid); };
    // A time that is no time, or one the clip cannot hold, is repaired and said; the clip is kept.
    TimeText clipBegin = TimeText::of(attributes.clipBegin.size() > 4 ? attributes.clipBegin.substr(4) : std::string_view(),
        attributes.clipBegin.data() != nullptr);
    // Only the text after the first four characters was parsed as a time; the whole attribute is
    // put back here, so the object carries the text as it was stored.
    clipBegin.text = attributes.clipBegin;
    uint32_t in = clipBegin.kind == TimeText::TIME ? clipBegin.ms : 0;
    if (clipBegin.needsRepair())
        notice(who() + ": " + clipBegin.problem("its media start") + "; it plays its medium from the start");
    // A negative start is taken as 0, one that is no time as a missing one; a start beyond the times a clip
    // holds is read as a missing "begin".
    const TimeText begin = TimeText::of(attributes.begin, attributes.begin.data() != nullptr);
    // The offset is a double, so the sum cannot wrap round at 32 bits before it is checked. A
    // begin of 2000 with an offset of 5000 gives 7000. If the sum does not fit, the offset alone
    // is the start, and if that does not fit either, 0.
    const auto placed = wholeWithin<uint32_t>((begin.kind == TimeText::TIME ? begin.ms : 0) + read.offset);
    const uint32_t start = placed.value_or(wholeWithin<uint32_t>(read.offset).value_or(0));
    if (begin.needsRepair())
        notice(who() + ": " + begin.problem("its start") + "; it starts at " + clockText(start));
    else if (!placed)
        notice(who() + ": its start lies beyond the times a clip can hold; it starts at " + clockText(start));
    TimeText dur = TimeText::of(attributes.dur, attributes.dur.data() != nullptr);
    uint32_t out = in;
    // A media start of 1000 with a length of 4000 gives an out point of 5000. An end that does not
    // fit in 32 bits turns the length into `TOO_LARGE`, so the block below repairs it like a
    // missing one.
    if (dur.kind == TimeText::TIME) {
        if (dur.ms == 0) {
            notice(who() + " is left out: its length is 0");
            return;
        }
        if (auto end = wholeWithin<uint32_t>(static_cast<double>(in) + dur.ms))
            out = *end;
        else
            dur.kind = TimeText::TOO_LARGE;
    }
    // Without a length it can hold, the clip plays to the end of its medium, as far as that is known now.
    std::string lengthProblem;
    if (dur.kind != TimeText::TIME) {
        lengthProblem = dur.kind == TimeText::ABSENT ? std::string("it has no length") : dur.problem("its length");
        const auto& stream = found->stream;
        const uint32_t length = stream && stream->duration() > 0 ? stream->duration() : MediaClip::defaultDuration;
        // With a medium of 8000, a start of 3000 plays to 8000, while a start of 9000 lies past
        // the end and gets the minimum length from there. The sum is made in 64 bits and then cut
        // to the largest 32-bit value.
        const uint64_t end = length > in ? uint64_t{length} : uint64_t{in} + MediaClip::MINIMUM_DURATION;
        out = static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX));
        // Reached only when that cut brought the end back to the start itself; the start then
        // moves back so the clip is not empty.
        if (out <= in)
            in = out - MediaClip::MINIMUM_DURATION;
    }

    kernel::filters::Filters filters;
    PropertyGraph::Points points;
    // `graphRead` makes a second GraphPoints element be ignored; `hasGraph` says whether the clip
    // keeps a stored envelope, and can be taken back when no point was usable.
    bool hasGraph = false, graphRead = false;
    std::size_t outOfBounds = 0;
    std::string firstOutOfBounds;
    element.forEachChild([&](const XMLNode& child) {
        if (!child.isElement())
            return;
        const PrefixScope childScope(read.own, read.scoped, child);
        const std::string_view name = child.nameView();
        if (read.own.isElement(name, "GraphPoints")) {
            if (graphRead)
                return;
            graphRead = hasGraph = true;
            // The values first; then the points, made in one block that each of them shares.
            read.pointValues.clear();
            child.forEachChild([&](const XMLNode& point) {
                if (!point.isElement())
                    return;
                const PrefixScope pointScope(read.own, read.scoped, point);
                // A point has its two values and nothing else: they are taken as they come.
                std::string_view time, value;
                point.forEachAttribute([&](std::string_view name, std::string_view text) {
                    // `match` gives the length of the prefix, or 0 for an attribute that is not
                    // ours, so the rest of the name is the local one. The null checks let the
                    // first of two equal names win.
                    const std::size_t n = read.own.match(name);
                    if (n == 0)
                        return;
                    const std::string_view local = name.substr(n);
                    if (time.data() == nullptr && isText(local, "time"))
                        time = text;
                    else if (value.data() == nullptr && isText(local, "value"))
                        value = text;
                });
                // A level lies from 0 to 1 and a time within the times a clip holds: a point beyond them is
                // left out.
                const double x = numberOf(time), y = numberOf(value);
                // The level test is written as a negated range so that a value that is not a
                // number fails it as well. Only the first bad point is quoted; the others are just
                // counted.
                if (!wholeWithin<uint32_t>(x) || !(y >= 0 && y <= 1)) {
                    if (outOfBounds++ == 0)
                        firstOutOfBounds = "time \"" + std::string(time) + "\", value \"" + std::string(value) + "\"";
                    return;
                }
                read.pointValues.emplace_back(x, y);
            });
            const std::size_t count = read.pointValues.size();
            // An element that held no points at all has nothing out of bounds, so `hasGraph` stays
            // true and the envelope consists of what the anchoring at both ends gives it.
            if (count == 0) {
                // Every point left out: the clip has the flat envelope.
                hasGraph = outOfBounds == 0;
                return;
            }
            // Each pointer shares ownership of the whole block while pointing at its own element,
            // so the block lives until the last of its points is released.
            auto block = std::make_shared<PropertyGraph::Point[]>(count);
            points.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                block[i] = read.pointValues[i];
                points.emplace_back(block, &block[i]);
            }
            // Only the pointers are moved; the values in the block stay in stored order.
            sortInOrder(points, [](const auto& a, const auto& b) { return a->x < b->x; });
            return;
        }
        if (!read.own.isElement(name, "effects"))
            return;
        child.forEachChild([&](const XMLNode& effect) {
            if (!effect.isElement())
                return;
            const PrefixScope effectScope(read.own, read.scoped, effect);
            const OwnAttributes values(effect, read.own);
            auto filter = riaFramework::filters::FilterRegistry::createFilter(std::string(values.get("id")));
            if (!filter) {
                notice(who() + ": its effect \"" + std::string(values.get("id")) + "\" is not known and is left out");
                return;
            }
            filter->setPosition(values.number("position"));
            filter->setDuration(values.number("duration"));
            filter->setStartValue(values.number("startValue"));
            filter->setEndValue(values.number("endValue"));
            filter->setEasingFunction(std::string(values.get("easingFunction")));
            // The extra values are set only on filters that offer the matching interface. The two
            // tests are independent, so a filter with both gets both sets.
            if (auto color = std::dynamic_pointer_cast<riaFramework::filters::IColorFilter>(filter)) {
                color->setBrightness(values.number("brightness"));
                color->setContrast(values.number("contrast"));
                color->setSaturation(values.number("saturation"));
                color->setHue(values.number("hue"));
            }
            if (auto live = std::dynamic_pointer_cast<kernel::filters::IRealTimeUpdatebleFilter>(filter)) {
                live->setFocalPoint({values.number("focalPointX"), values.number("focalPointY")});
                live->setZoomDirection(std::string(values.get("zoomDirection")));
            }
            filters.push_back(std::move(filter));
        });
    });
    if (outOfBounds > 0)
        notice(who() + ": " + counted(outOfBounds, "envelope point") + " out of bounds left out (" + firstOutOfBounds +
               (outOfBounds > 1 ? ", ..." : "") + ")");
    // A stored envelope is anchored at the clip's ends below; without one the clip has the flat one.
    kernel::content::PropertyGraphPtr envelope = hasGraph ? std::make_shared<PropertyGraph>(in, out, std::move(points)) : nullptr;

    kernel::content::MediaClipPtr clip;
    // The model found decides whether this is a transition, not the element name or the stored
    // object type.
    const bool isTransition = image && !image->transition().empty();
    if (isTransition) {
        auto transitionClip = std::make_shared<kernel::transitions::TransitionMediaClip>(logicalName, std::move(uid));
        transitionClip->setTransition(transitions::TransitionRegistry::instance().getTransition(image->transition()));
        // Kept off while the stored in and out points and the envelope are put in, so that setting
        // them does not count as a resize; turned on again once the graph is there.
        transitionClip->setUpdatePointsOnResize(false);
        transitionClip->setInPoint(in);
        transitionClip->setOutPoint(out);
        if (envelope)
            transitionClip->setPropertyGraph(std::move(envelope));
        else
            transitionClip->createPropertyGraph();
        transitionClip->setUpdatePointsOnResize(true);
        clip = transitionClip;
    } else {
        clip = std::make_shared<MediaClip>(logicalName, std::move(uid), in, out, std::move(envelope));
    }
    clip->setIndex(static_cast<uint32_t>(index));
    clip->setStartTime(start);
    // A looping medium may play past its own end: a clip with a duration of 5000 and an out point
    // of 12000 gets a duration of 12000.
    if (const auto& stream = found->stream; stream && stream->isLoopable() && clip->outPoint() > clip->duration())
        clip->setDuration(clip->outPoint());

    if (attributes.volume.data())
        clip->setVolume(numberOf(attributes.volume));
    if (attributes.mute == "true")
        clip->setMute(true);
    // Without a lock value for the layer, the clip keeps the state it was made with.
    if (read.layerLock)
        clip->setIsLocked(*read.layerLock);
    clip->setFilters(std::move(filters));
    if (hasGraph) {
        clip->updateGraphPointsAtPosition(clip->inPoint());
        clip->updateGraphPointsAtPosition(clip->outPoint());
    } else {
        // The hand-over checks this set before it keeps an envelope for the writer, so a flat one
        // made later is not taken for a stored one.
        m_readWithoutEnvelope.insert(clip.get());
    }
    // Marks the clip for the hand-over, which stretches it to the real length of its stream once
    // that is loaded, and reports the problem with the final times.
    if (!lengthProblem.empty())
        m_lengthFromMedium.emplace(clip.get(), std::move(lengthProblem));

    // Clip elements are elements: their local name is what follows the prefix.
    const std::string_view elementName = platform::xml::QualifiedName::split(element.nameView()).localName;
    bool isRef = false;
    if (elementName == NODE_VIDEO) {
        // A video keeps the video type it was stored with; one stored with none is a video of the reader's type.
        clip->setContentType(contains(objectType, CT_VIDEO) ? read.typeText(objectType) : CT_VIDEO_FLASH);
    } else if (elementName == NODE_IMAGE) {
        clip->setContentType(isTransition ? CT_IMAGE_TRANSITION : CT_IMAGE);
    } else if (elementName == NODE_AUDIO) {
        clip->setContentType(CT_SOUND);
    } else if (elementName == NODE_REF) {
        // A reference to anything but a drawing keeps the content type it was constructed with,
        // and no medium is requested for it below.
        isRef = true;
        if (objectType == CT_DRAWING)
            clip->setContentType(CT_DRAWING);
    }
    if (isRef && objectType == CT_DRAWING) {
        auto drawing = m_fileResources.find(logicalName);
        auto drawingModel = drawing == m_fileResources.end() ? nullptr : std::dynamic_pointer_cast<SVGModel>(drawing->second);
        if (!drawingModel) {
            // Kept in its place, as long as it was stored, and written back under the same name.
            CustomLogger::getInstance(this).warn("No drawing for the clip " + clip->uid() + ": " + logicalName);
            // The raw pointer is only a key; the weak pointer beside it can tell whether the clip
            // still exists. Assigning replaces an entry left by an earlier clip at the same
            // address.
            m_missingDrawings.insert_or_assign(clip.get(), std::pair{std::weak_ptr<MediaClip>(clip), logicalName});
            clip->setDuration(clip->outPoint());
        } else if (!drawingModel->data().isUndefined() && !drawingModel->data().isNull()) {
            m_clipNames[clip->uid()] = drawingModel->logicalName();
            const std::string& title = drawingModel->title();
            // The title is cut at the first double underscore: "Logo__3" becomes "Logo".
            if (auto cut = title.find("__"); cut != std::string::npos)
                drawingModel->setTitle(title.substr(0, cut));
            prepareDrawingLayer(read, drawingModel, *clip, layer);
        }
    }

    clip->setLayerId(layer.id());
    clip->setLayerType(layer.type());
    read.clips.push_back(clip);

    if (!model && !isRef) {
        // An id of 42 asks for `contentItemId=42`; without a positive id the name is sent,
        // escaped, so that "a b" becomes `a%20b`.
        const std::string address = "/content/xml?" + (read.contentItemId > 0
                                                           ? "contentItemId=" + core::numberToString(read.contentItemId)
                                                           : "logicalName=" + core::encodeURIComponent(logicalName));
        // Needs the content type set above. The proxy is also stored under the clip's logical
        // name, by which the hand-over finds it and sees whether its content was loaded.
        if (auto proxy = ContentModelLoader::createMediaModel(
                clip->contentType(), logicalName, "", address, "", false, read.contentItemId)) {
            read.modelsToLoad.push_back(proxy);
            m_proxies[logicalName] = proxy;
        }
    }
    // In a sequence the next clip's begin counts from the end of this one: after a clip of 4000 at
    // offset 0, a begin of 500 means 4500. Overlapping clips all count from the same offset.
    if (!read.overlapping)
        read.offset += clip->totalDuration();
}

}  // namespace applications::cinefold::serialization
