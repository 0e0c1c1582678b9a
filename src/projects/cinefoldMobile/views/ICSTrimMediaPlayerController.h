#pragma once

#include "projects/cinefoldMobile/views/TrimMediaPlayerController.h"

#include <memory>

namespace platform::ui {
class Image;
}

namespace projects::cinefoldMobile::views {

// The trim controller for device platforms of major version 4 and above: the video plays into a 4 s
// buffer with smoothing off, every trim change and every pause go back to the in point, and a cover
// hides the video from each reset until 100 ms after the buffer-flush report of the play that follows.
class ICSTrimMediaPlayerController : public TrimMediaPlayerController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::ICSTrimMediaPlayerController", TrimMediaPlayerController)
public:
    static constexpr double BUFFER_SECONDS = 4;
    static constexpr double COVER_DELAY = 100;  // ms

    explicit ICSTrimMediaPlayerController(gui::controls::IMediaPlayer* view);
    ~ICSTrimMediaPlayerController() override;

    void initialize() override;
    void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false,
        bool stopOtherLoads = true) override;
    void play(bool resume = true) override;

    // The picture laid over the video display; none before the first reset of a video.
    const std::shared_ptr<platform::ui::Image>& cover() const { return m_cover; }

protected:
    void resetToInPoint(bool flag = false) override;
    void onTrimTimeout(platform::core::Event* event = nullptr) override;

private:
    enum class Watch { NONE, FIRST_PLAY, PLAY };
    void watchStream(Watch watch);
    void onStreamStatus(platform::core::Event& event);
    void onCoverTimer(platform::core::Event& event);
    void coverVideo();

    std::shared_ptr<platform::ui::Image> m_cover;
    std::unique_ptr<platform::runtime::Timer> m_coverTimer;
    std::weak_ptr<platform::core::EventDispatcher> m_watchedStream;
    Watch m_watch = Watch::NONE;
};

}  // namespace projects::cinefoldMobile::views
