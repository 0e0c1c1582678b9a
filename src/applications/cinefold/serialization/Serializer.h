#pragma once

#include "applications/cinefold/enums/SMILNamespaces.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/serialization/LayerInfo.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "platform/core/EventDispatcher.h"
#include "platform/xml/XMLNode.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kernel::contentModels {
class ContentModelLoader;
}
namespace applications::cinefold::data {
class LayerData;
}
namespace applications::cinefold::managers {
class ThemesManager;
}
namespace applications::cinefold::timeline {
class ICinefoldFactory;
class IMovieSlideManager;
}
namespace kernel::contentModels {
class SVGModel;
}
namespace platform::xml {
class XMLDocument;
}

namespace applications::cinefold::serialization {

// Writes the movie's layers and clips as the SMIL project document and reads such a document back
// into layers, clips and media models. Keeps the project's file resources (drawings and imported
// pictures named by the document) from one write to the next.
class Serializer : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.serialization::Serializer", platform::core::EventDispatcher)
public:
    static inline const std::string NODE_VIDEO = "video";
    static inline const std::string NODE_IMAGE = "img";
    static inline const std::string NODE_AUDIO = "audio";
    static inline const std::string NODE_REF = "ref";
    static inline const std::string& NS_SMIL = enums::SMILNamespaces::NS_SMIL;
    // The maker's namespace of the project attributes; a setting, the same for writing and reading.
    static inline std::string& NS_TOVRAND = enums::SMILNamespaces::NS_TOVRAND;
    static inline const std::string TOVRAND_PREFIX = "tovrand";
    static inline const std::string DECLARATION = "<?xml version='1.0' encoding='ISO-8859-1'?>";

    using Clips = std::vector<kernel::content::MediaClipPtr>;
    using FileResources = kernel::contentModels::AbstractMediaModel::FileResources;
    using Layer = data::LayerData;
    using RestrictionCheck = std::function<bool(const std::string&)>;
    using InstanceCallback = std::function<void(const kernel::content::MediaClipPtr&)>;

    // The process-wide serializer, made on the first call.
    static Serializer& getInstance();

    Serializer();
    ~Serializer() override;

    // The document of the layer list and its clips.
    std::string serialize();

    const FileResources& fileResources() const { return m_fileResources; }
    // Forgets the current ones first.
    void setFileResources(FileResources resources);
    // Drops the file resources from the registry and forgets the drawing layers a read still waits for.
    void clean();

    // The movie editor's factory: its slide canvas holds the drawing layers that are written and read. Held
    // weakly: the host that made it keeps it.
    std::shared_ptr<timeline::ICinefoldFactory> factory() const { return m_factory.lock(); }
    void setFactory(const std::shared_ptr<timeline::ICinefoldFactory>& value) { m_factory = value; }
    // The drawing layers of the running read still to be populated, by clip uid.
    const std::map<std::string, LayerInfo>& pendingLayers() const { return m_layersToPopulate; }

    // Reads a document: "itemsCreated" once the clips are built, "serializationFinished" at the end.
    void deSerialize(const std::string& text);
    // The same read of a text already parsed with its blanks between elements left out: the tree is taken
    // over (and may be changed), not parsed again.
    void deSerialize(const std::string& text, std::shared_ptr<platform::xml::XMLDocument> parsed);
    // Hands the read clips to the timeline in slices of about `ms` each, one a turn of the event loop, so that
    // the window keeps drawing and answering while a long movie opens; 0, the default, hands them over at once.
    void setSliceMs(double ms) { m_sliceMs = ms; }
    // Whether a read has begun and not yet finished or been cancelled.
    bool reading() const { return m_reading; }
    // The clips of the running read handed to the timeline so far, and how many there are.
    std::size_t clipsHandedOver() const;
    std::size_t clipsToHandOver() const;
    // Ends a running read where it stands: no "serializationFinished"; what was handed over stays.
    void cancelRead();
    void setCheckRestriction(RestrictionCheck check) { m_checkRestriction = std::move(check); }
    InstanceCallback createInstances;
    // What the last read repaired, left out, changed or could not find, one line each: complete once
    // "serializationFinished" is dispatched, emptied when the next read starts.
    const std::vector<std::string>& notices() const { return m_notices; }

protected:
    // The clips of one layer.
    virtual Clips getLayerData(const Layer& layer);
    // Sees the finished root before it is printed.
    virtual void prepareSMIL(platform::xml::XMLNode& root);
    const std::shared_ptr<managers::ISMILManager>& smilManager() const { return m_smilManager; }

private:
    struct Write;
    struct Read;
    struct Finish;
    struct LayersRead;
    // What every read does first: ends a running one and forgets the last one's notices.
    void beginRead();
    // How many clips a slice hands over between looks at its time.
    static constexpr std::size_t SLICE_CHECK = 16;
    // The next slice is due this long after one ends, so that the frames and input due meanwhile go first.
    static constexpr double SLICE_GAP_MS = 1;
    // Slices that follow one another with less real time than this between them run in one turn of the loop
    // (a loop behind its timers runs all that are due): together they take at most BURST_MS, and the slices
    // due after that wait for a later turn.
    static constexpr double BURST_GAP_MS = 2;
    static constexpr double BURST_MS = 100;

    void writeLayer(Write& write, const Layer& layer, Clips& clips);
    void writeClip(Write& write, const kernel::content::MediaClip& clip, bool overlapping);
    // The file resource of a clip, made or reused; its logical name.
    std::string updateFileResources(Write& write, const kernel::content::MediaClip& clip);

    // The layer's own attributes; its clips are read by readLayers.
    void readLayerHead(Read& read, const platform::xml::XMLNode& element, Layer& layer);
    // One slice of the read of the layers' clips, or all of it; what follows the read once the last is read.
    void readLayers();
    // Whether a slice that began at `start` and has walked `walked` items has spent its time.
    bool sliceSpent(std::chrono::steady_clock::time_point start, std::size_t walked) const;
    // Whether a slice may work now: false while the slices run back to back have spent BURST_MS.
    bool sliceMayRun();
    // Notes the end of a slice that worked.
    void sliceEnded();
    // Whether no slice ran just before: one now starts a burst.
    bool burstFresh() const;
    // Whether the end of a read that began waiting at `from` (the runtime clock) has a turn of its own now: no
    // slice ran just before, or the runtime clock has moved on by a burst's gap (a driver that runs its due
    // calls faster than real time).
    bool endTurnCame(double from) const;
    static double runtimeNow();
    // The real time the running burst has taken so far.
    double burstSpentMs() const;
    void readClip(Read& read, const platform::xml::XMLNode& element, std::size_t index, Layer& layer);
    // Reads the drawing into shapes (once per read), records the clip's layer and adds the media its shapes need.
    void prepareDrawingLayer(Read& read, const std::shared_ptr<kernel::contentModels::SVGModel>& model,
        const kernel::content::MediaClip& clip, const Layer& layer);
    void loadResources(Read& read);
    void onResourcesLoaded(platform::core::Event& event);
    // Has the slide manager create each pending layer and waits for their "populatingFinished"; finishes the
    // read when none is pending.
    void createPendingLayers();
    void onLayerPopulated(platform::core::Event& event);
    void stopWaitingForLayers();
    std::shared_ptr<timeline::IMovieSlideManager> slideManager() const;
    void finishRead();
    // One slice of the hand-over, or all of it; the end of the read once the last clip is handed over.
    void handOver();
    // Adds a line to the notices, once.
    void notice(std::string line);
    // The envelope the last read gave the clip and the timeline took from it, anchored at the clip's present in
    // and out points; none otherwise.
    kernel::content::PropertyGraphPtr envelopeAsRead(const kernel::content::MediaClip& clip);
    // The logical name of the drawing a clip was read with when its drawing was missing; none otherwise.
    const std::string* missingDrawing(const kernel::content::MediaClip& clip) const;
    // Links a transition with a neighbour whose stored points it has already shortened.
    static void linkAsStored(const kernel::content::MediaClipPtr& left, const kernel::content::MediaClipPtr& right);

    FileResources m_fileResources;
    std::map<std::string, std::string> m_clipNames;  // clip uid -> file resource logical name
    std::shared_ptr<managers::ISMILManager> m_smilManager;
    managers::ThemesManager* m_themesManager = nullptr;
    std::shared_ptr<kernel::contentModels::ContentModelLoader> m_loader;
    Clips m_readClips;  // the clips of the running read
    std::map<std::string, std::shared_ptr<kernel::contentModels::AbstractMediaModel>> m_proxies;  // made by it
    RestrictionCheck m_checkRestriction;
    std::string m_defaultTransition = "transition_cross_fade";
    bool m_busy = false;
    std::weak_ptr<timeline::ICinefoldFactory> m_factory;
    std::map<std::string, LayerInfo> m_layersToPopulate;  // clip uid -> layer
    std::vector<std::string> m_layerOrder;  // the pending layers' uids in document order
    std::weak_ptr<timeline::IMovieSlideManager> m_populating;  // listened to for "populatingFinished"
    bool m_creatingLayers = false;
    std::vector<std::string> m_notices;
    // What the last read gave its clips, kept for the writer: the envelopes that the timeline took from them
    // when they were handed over, and the names of drawings that were missing.
    std::vector<std::pair<std::weak_ptr<kernel::content::MediaClip>, kernel::content::PropertyGraphPtr>> m_readEnvelopes;
    std::unordered_map<const kernel::content::MediaClip*, std::size_t> m_readEnvelopeIndex;  // made when needed
    std::unordered_map<const kernel::content::MediaClip*,
        std::pair<std::weak_ptr<kernel::content::MediaClip>, std::string>> m_missingDrawings;  // by the clip read
    // During a read: the clips whose stored length needs the medium's, with what was wrong with it.
    std::unordered_map<const kernel::content::MediaClip*, std::string> m_lengthFromMedium;
    std::unordered_set<const kernel::content::MediaClip*> m_readWithoutEnvelope;  // during a read
    std::unordered_set<std::string> m_noticed;  // the notices' lines, looked up
    double m_sliceMs = 0;
    std::chrono::steady_clock::time_point m_burstStart;  // the first slice of the slices run back to back
    std::chrono::steady_clock::time_point m_lastSliceEnd;
    bool m_reading = false;
    std::unique_ptr<LayersRead> m_layersRead;  // the read of the layers under way
    std::unique_ptr<Finish> m_finish;  // the hand-over under way
};

}  // namespace applications::cinefold::serialization
