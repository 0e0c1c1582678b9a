#pragma once

#include "applications/cinefold/views/ICompositeMediaPlayerController.h"
#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace foundation::riaFramework::commands {
class CommandBase;
}
namespace kernel::content {
class ContentGraphic;
}
namespace riaFramework::data {
class ShapeVideo;
class SlideData;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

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
    void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) override;
    std::shared_ptr<timeline::ICinefoldFactory> factory() const override { return m_factory; }
    bool hasSVGVideo() const override { return m_videoShapeMC != nullptr; }
    // Writes the volume and mute of a clicked video shape's preview clip back into the shape and forgets both.
    void cleanSVGVideo();
    const std::shared_ptr<kernel::content::ContentGraphic>& previewGraphic() const { return m_previewGraphic; }
    // The canvas layer of a clip: its uid when it lies on a timeline layer, else the uid of its drawing.
    std::string getGraphicLayerName(const kernel::content::MediaClipPtr& clip) const;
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
    // Drawing clips play as a drawing stream that drives their layer of the factory's slide canvas.
    void previewDrawing(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip, bool stopOtherLoads);
    void dropPreviewGraphic();
    void onGraphicNotice(platform::core::Event& event);
    void onLayerPopulated(platform::core::Event& event);
    void onVideoClicked(platform::core::Event& event);
    void onAfterSelectionChange(platform::core::Event& event);
    void onSlideChange(platform::core::Event& event);
    std::shared_ptr<riaFramework::data::SlideData> currentSlide() const;
    std::shared_ptr<riaFramework::views::ArtCanvas> canvas() const;

    // The canvas commands act on the selection of the factory's slide canvas; without a factory they do nothing.
    using Views = std::vector<std::shared_ptr<riaFramework::views::shapes::IShapeView>>;
    Views selectedViews() const;
    void invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command);
    void arrange(const std::string& type, bool flip);
    void bringForward() { arrange("bringForward", false); }
    void sendBackward() { arrange("sendBackward", false); }
    void flipVertical() { arrange("flipVertical", true); }
    void flipHorizontal() { arrange("flipHorizontal", true); }
    void updateBorder(const platform::core::Variant& on);
    void updateDropShadow(const platform::core::Variant& on);
    void snapToGrid(const platform::core::Variant& on);
    void gridLineType(const platform::core::Variant& name);
    void updateGridLine(const platform::core::Variant& on);
    void watchLock(const kernel::content::MediaClipPtr& clip);
    void onMediaClipLocked(platform::core::Event& event);
    void hideSlideLayers();
    int64_t markerTimeIn(const kernel::content::MediaClip& clip) const;

    std::shared_ptr<timeline::ICinefoldFactory> m_factory;
    std::weak_ptr<kernel::content::MediaClip> m_lockClip;
    std::shared_ptr<kernel::content::ContentGraphic> m_previewGraphic;
    kernel::content::MediaClipPtr m_videoShapeMC;
    std::shared_ptr<riaFramework::data::ShapeVideo> m_videoShape;
    bool m_videoShapeInitialized = false;
    bool m_listensForLayers = false;
    std::weak_ptr<platform::core::IEventDispatcher> m_slideController;  // raises "videoClicked"
};

}  // namespace applications::cinefold::views
