#pragma once

#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"

#include <cstdint>
#include <memory>

namespace projects::cinefoldMobile::views {

class TrimMediaPlayerContext;

// The trim player's controller: the in and out handles of the controls move the clip's in and out
// points, snapped to the video's keyframes, and the player seeks once, 100 ms after the last movement, to
// the point that moved last. A stop of a video goes back to the in point.
class TrimMediaPlayerController : public applications::cinefold::views::SimpleCompositeMediaPlayerController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::TrimMediaPlayerController",
        applications::cinefold::views::SimpleCompositeMediaPlayerController)
public:
    static constexpr double TRIM_DELAY = 100;  // ms

    explicit TrimMediaPlayerController(gui::controls::IMediaPlayer* view);
    ~TrimMediaPlayerController() override;

    // The context and commands, the overlay, then the watch of the trim percentages and the trim timer.
    void initialize() override;
    void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false,
        bool stopOtherLoads = true) override;

    int32_t trimSeekPosition() const { return m_trimSeekPosition; }
    void setTrimSeekPosition(int32_t value) { m_trimSeekPosition = value; }
    TrimMediaPlayerContext* trimContext() const;
    platform::runtime::Timer* trimTimer() const { return m_trimTimer.get(); }

protected:
    gui::controls::IMediaPlayerContextPtr createContext() override;
    applications::cinefold::views::IPlayPauseImageControllerPtr createPlayPauseImageController(
        gui::controls::IMediaPlayer* view) override;
    void onStateChange(platform::core::Event& event) override;

    // Where a move from `previous` to `value` lands on the keyframe table.
    virtual uint32_t seekCorrectPosition(uint32_t value, uint32_t previous);
    // Remembers the position and restarts the trim timer.
    virtual void seekOnTrim(int32_t position);
    virtual void onInPointPercentageChanged(platform::core::Event& event);
    virtual void onOutPointPercentageChanged(platform::core::Event& event);
    virtual void onTrimTimeout(platform::core::Event* event = nullptr);
    virtual void resetToInPoint(bool flag = false);

private:
    void onTrimTimer(platform::core::Event& event);
    // The handle's percentage as whole ms of the context's duration.
    uint32_t percentToTime(double percent) const;

    std::unique_ptr<platform::runtime::Timer> m_trimTimer;
    int32_t m_trimSeekPosition = 0;
    std::weak_ptr<gui::controls::IMediaPlayerContext> m_watchedContext;
};

}  // namespace projects::cinefoldMobile::views
