#pragma once

#include "applications/cinefold/views/ICompositeMediaPlayerController.h"
#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"

#include <cstdint>
#include <memory>

namespace applications::cinefold::views {

// The layered player's controller for a timeline host: legal trim points, the in-point and out-point
// switches, locked clips, the trim commands and filter refresh. A movie editor factory, once handed over,
// brings the filter and transition managers and the slide canvas.
class CompositeMediaPlayerController : public SimpleCompositeMediaPlayerController,
                                       public ICompositeMediaPlayerController {
    PLATFORM_CLASS_NAME("applications.cinefold.views::CompositeMediaPlayerController", SimpleCompositeMediaPlayerController)
public:
    explicit CompositeMediaPlayerController(::gui::controls::IMediaPlayer* view);
    ~CompositeMediaPlayerController() override;

    IPlayPauseImageControllerPtr playPauseImageController() const override { return m_playPauseImageController; }

    void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false,
        bool stopOtherLoads = true) override;
    void stopPreview(bool pauseOnly = false) override;
    void clean(bool pauseOnly = false) override;
    void clearStream() override;
    void applyEffects() override;
    int64_t correctPosition(const kernel::content::MediaClipPtr& clip, int64_t position, int direction,
        bool snapToKeyframe = true) override;
    void setFactory(std::shared_ptr<timeline::CinefoldFactory> value) override;
    std::shared_ptr<timeline::CinefoldFactory> factory() const override { return m_factory; }
    bool hasSVGVideo() const override { return false; }
    void setVolume(double value);

    std::vector<CommandPtr> commands() override;

protected:
    void stopLoading() override;
    void onChangePlayhead(platform::core::Event& event) override;
    // The in-point and out-point switches for the clip at time t of its media; -1: at the marker.
    void updateTrimmingButtons(const kernel::content::MediaClipPtr& clip, int64_t t = -1);

private:
    void changeInPoint();
    void changeOutPoint();
    // The stream's position becomes the in point (true) or the out point; the host applies it to the clip.
    void changeTrimPoint(bool inPoint);
    void enablePlay();
    // The canvas commands act on the factory's slide canvas, which the application never has.
    void canvasCommand() {}
    void canvasSwitch(const platform::core::Variant&) {}
    void watchLock(const kernel::content::MediaClipPtr& clip);
    void onMediaClipLocked(platform::core::Event& event);
    void hideSlideLayers();
    int64_t markerTimeIn(const kernel::content::MediaClip& clip) const;

    std::shared_ptr<timeline::CinefoldFactory> m_factory;
    std::weak_ptr<kernel::content::MediaClip> m_lockClip;
};

}  // namespace applications::cinefold::views
