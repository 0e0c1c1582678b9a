#pragma once

#include "applications/cinefold/managers/ISMILManager.h"
#include "kernel/content/MediaClip.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {
class Timer;
}
namespace riaFramework::data {
class ShapeVideo;
}
namespace riaFramework::views::shapes {
class ShapeViewVideo;
}

namespace applications::cinefold::managers {

// Loads the videos of the canvas layers of graphics clips, which show only their thumbnails while the user
// edits: "svgVideosStartLoading", then "svgVideosLoadingProgress" (detail `value`, the loaded fraction) at once
// and every 500 ms, and "svgVideosLoaded" when no video is pending.
class SVGVideoManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::SVGVideoManager", platform::core::EventDispatcher)
public:
    static inline const std::string SVG_VIDEOS_START_LOADING = "svgVideosStartLoading";
    static inline const std::string SVG_VIDEOS_LOADING_PROGRESS = "svgVideosLoadingProgress";
    static inline const std::string SVG_VIDEOS_LOADED = "svgVideosLoaded";
    static constexpr double PROGRESS_INTERVAL_MS = 500;

    // Made on first use, with the sequence manager registered then.
    static SVGVideoManager& getInstance();
    // None makes the next getInstance() make a fresh one.
    static void setInstance(std::shared_ptr<SVGVideoManager> value);

    SVGVideoManager();
    ~SVGVideoManager() override;

    // A second load while videos are pending adds its videos and keeps the running progress timer.
    virtual void loadVideosByClips(const std::vector<kernel::content::MediaClipPtr>& clips);
    bool isLoading() const { return !m_pending.empty(); }

protected:
    // Bytes loaded over bytes total of the view's video; none while the total is unknown.
    virtual std::optional<double> loadedFraction(const riaFramework::views::shapes::ShapeViewVideo& view) const;

private:
    void testCompletion();
    void onShapeAssetAdded(platform::core::Event& event);
    void onProgressTick(platform::core::Event& event);
    void dispatchProgress(double value);

    std::map<riaFramework::data::ShapeVideo*, std::pair<std::shared_ptr<riaFramework::data::ShapeVideo>,
        std::shared_ptr<riaFramework::views::shapes::ShapeViewVideo>>> m_pending;
    std::unique_ptr<platform::runtime::Timer> m_timer;
    int32_t m_total = 0;
    ISMILManagerPtr m_smil;
};

}  // namespace applications::cinefold::managers
