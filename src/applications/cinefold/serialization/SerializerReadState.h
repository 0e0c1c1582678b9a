#pragma once

// The state of a read and of the hand-over that ends it, shared by the units of the reader.

#include "applications/cinefold/serialization/ModelsByName.h"
#include "applications/cinefold/serialization/SMILPrefixes.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "foundation/utils/TimeFormatter.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/PropertyGraph.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/runtime/Scheduler.h"
#include "platform/xml/XMLDocument.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kernel::contentModels {
class SVGModel;
}

namespace applications::cinefold::serialization {

// The state of one read while it is built.
struct Serializer::Read {
    OwnPrefixes own;  // the prefixes bound to the maker's namespace where the read stands
    bool scoped = false;  // whether elements below the root declare namespaces
    Clips clips;
    std::vector<kernel::contentModels::ContentModelLoader::ModelPtr> modelsToLoad;
    double contentItemId = -1;
    double offset = 0;
    bool overlapping = false;
    std::optional<bool> layerLock;
    ModelsByName models;
    std::vector<kernel::content::PropertyGraph::Point> pointValues;  // of the envelope being read
    int graphicsLayers = 0;  // graphics layers recorded as owners so far
    std::set<const kernel::contentModels::SVGModel*> drawingsRead;  // drawings read into shapes by this read

    // A content type read from the document, made once for the clips next to each other that share it.
    const std::string& typeText(std::string_view text)
    {
        if (lastType != text)
            lastType.assign(text);
        return lastType;
    }
    std::string lastType;
};

// A read of the layers' clips that goes on from slice to slice: the document, the layer elements, where the
// read stands, and what it has built.
struct Serializer::LayersRead {
    std::shared_ptr<platform::xml::XMLDocument> document;
    std::vector<platform::xml::XMLNode> elements;
    std::size_t layer = 0;
    bool begun = false;  // the layer's own attributes are read
    platform::xml::XMLNode child;  // the next child of the layer to read
    std::size_t index = 0;  // the next clip's index in its layer
    Read read;
    platform::runtime::CallHandle nextSlice;
};

// The state of the hand-over that ends a read: the clips walked in order, what the walk carries from one clip
// to the next, and the stored times its rules changed. Kept from one slice to the next.
struct Serializer::Finish {
    // A stored time that the rules change, the clip's first reason, and its times after them.
    struct Change {
        kernel::content::MediaClip* clip;
        uint32_t in, out, newIn, newOut;
        std::string why;
    };

    Clips copy;
    const Clips* list = nullptr;
    std::size_t next = 0;
    ModelsByName models;
    kernel::content::MediaClipPtr previous;
    std::shared_ptr<kernel::transitions::TransitionMediaClip> previousTransition;
    std::vector<std::pair<kernel::content::MediaClipPtr, kernel::content::MediaClipPtr>> transitionSides;
    int64_t shortenedBefore = 0;
    uint32_t previousStoredLength = 0;
    bool previousMissing = false;
    std::vector<Change> changes;
    std::unordered_map<const kernel::content::MediaClip*, std::size_t> changeOf;
    platform::runtime::CallHandle nextSlice;
    // Every clip is handed over; the end waits for a burst of its own, from this time of the runtime clock.
    bool endWaits = false;
    double endWaitsFrom = 0;

    void changing(kernel::content::MediaClip& changed, std::string why)
    {
        if (changeOf.emplace(&changed, changes.size()).second)
            changes.push_back({&changed, changed.inPoint(), changed.outPoint(), 0, 0, std::move(why)});
    }
    void settle(const kernel::content::MediaClip* changed)
    {
        if (changes.empty() || !changed)
            return;
        if (auto at = changeOf.find(changed); at != changeOf.end()) {
            changes[at->second].newIn = changed->inPoint();
            changes[at->second].newOut = changed->outPoint();
        }
    }
};

// The texts of the read's notices.
inline std::string clockText(uint32_t ms)
{
    return foundation::utils::TimeFormatter::decimalFormater(ms);
}

// "1 clip", "2 clips".
inline std::string counted(std::size_t n, const std::string& thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// How a notice names a clip.
inline std::string clipWho(std::string_view logicalName, std::string_view uid)
{
    return "The clip \"" + std::string(logicalName) + "\" (uid " + std::string(uid) + ")";
}

}  // namespace applications::cinefold::serialization
