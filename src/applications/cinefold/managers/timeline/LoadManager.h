#pragma once

#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cms/ICMSContext.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kernel::contentModels {
class AbstractMediaModel;
class SVGModel;
}
namespace applications::cinefold::timeline {
class IMovieSlideManager;
}

namespace applications::cinefold::managers {

// Makes the timeline ready to play: the clip models whose full content is missing are loaded with one
// "loadCompleteContent" of the workspace, the graphics clips without canvas layer get theirs from the bridge,
// and "timelineLoadCompleted" follows when both are done. The sequence manager's filter is left as found.
class LoadManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::LoadManager", platform::core::EventDispatcher)
public:
    static inline const std::string MODEL_LOAD_COMPLETED = "modelLoadCompleted";
    static inline const std::string SVG_LOAD_COMPLETED = "svgLoadCompleted";
    static inline const std::string TIMELINE_LOAD_COMPLETED = "timelineLoadCompleted";

    LoadManager(cms::ICMSContextPtr context, std::shared_ptr<timeline::IMovieSlideManager> bridge, ISMILManagerPtr smil);
    ~LoadManager() override;

    // Each runs its check; true when nothing of its kind is missing.
    bool timelineLoaded();
    bool modelsLoaded();
    bool svgsLoaded();

    void loadTimeline();
    void loadModels();
    void loadSvgs();

    const cms::ICMSContextPtr& context() const { return m_context; }

private:
    using ModelPtr = std::shared_ptr<kernel::contentModels::AbstractMediaModel>;
    using DrawingPtr = std::shared_ptr<kernel::contentModels::SVGModel>;
    using Clips = data::MediaClipCollection::Clips;

    void checkModels(const Clips& clips);
    void checkDrawings(const Clips& clips);
    const Clips& filteredClips() const;
    bool hasCanvasLayer(const std::string& uid) const;
    void testCompletion();
    void listenToBridge(bool on);
    void onModelLoaded(platform::core::Event& event);
    void onPopulatingFinished(platform::core::Event& event);

    cms::ICMSContextPtr m_context;
    std::shared_ptr<timeline::IMovieSlideManager> m_bridge;
    ISMILManagerPtr m_smil;

    bool m_timelineChecked = false;
    bool m_modelsChecked = false;
    bool m_drawingsChecked = false;
    // The models to load, each once, in the order found.
    std::vector<ModelPtr> m_models;
    std::unordered_set<const kernel::contentModels::AbstractMediaModel*> m_modelSet;
    std::vector<ModelPtr> m_listenedModels;
    // Each drawing with every clip of it whose layer is missing, a clip uid once.
    std::vector<std::pair<DrawingPtr, Clips>> m_drawings;
    std::unordered_map<const kernel::contentModels::SVGModel*, std::size_t> m_drawingIndex;
    std::unordered_set<std::string> m_heldUids;
    // The layers asked for and not yet announced.
    std::unordered_set<std::string> m_pendingUids;
    bool m_modelsLoaded = false;
    bool m_drawingsPopulated = false;
    bool m_listeningToBridge = false;
};

}  // namespace applications::cinefold::managers
