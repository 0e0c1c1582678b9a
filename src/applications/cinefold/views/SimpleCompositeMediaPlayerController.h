#pragma once

#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "applications/cinefold/views/ISimpleCompositeMediaPlayerController.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/content/NewContentImage.h"

#include <memory>

namespace applications::cinefold::data {
class ModelLocator;
}
namespace applications::cinefold::managers {
class ImageManager;
}

namespace applications::cinefold::views {

// The single-clip controller with still and animated images: an image model plays as an image stream that
// the image manager fills, kept in the layered surface's sequence under its logical name. It owns the
// play/pause overlay and makes the layered context.
class SimpleCompositeMediaPlayerController : public ::gui::controls::MediaPlayerController,
                                             public ISimpleCompositeMediaPlayerController {
    PLATFORM_CLASS_NAME("applications.cinefold.views::SimpleCompositeMediaPlayerController",
        ::gui::controls::MediaPlayerController)
public:
    explicit SimpleCompositeMediaPlayerController(::gui::controls::IMediaPlayer* view);
    ~SimpleCompositeMediaPlayerController() override;

    // The context and commands, then the overlay.
    void initialize() override;

    void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false,
        bool stopOtherLoads = true) override;
    void stopPreview(bool pauseOnly = false) override;
    void clean(bool pauseOnly = false) override;

    IPlayPauseImageControllerPtr playPauseImageController() const override { return m_playPauseImageController; }
    const kernel::content::NewContentImagePtr& previewImage() const { return m_previewImage; }
    managers::ImageManager& imageManager() const { return *m_imageManager; }
    data::ModelLocator& modelLocator() const { return *m_modelLocator; }

protected:
    ::gui::controls::IMediaPlayerContextPtr createContext() override;
    virtual IPlayPauseImageControllerPtr createPlayPauseImageController(::gui::controls::IMediaPlayer* view);
    // True: a new image preview puts the overlay up.
    virtual bool usePlayPause() const { return true; }
    virtual void initMediaController(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip);
    void onMultipleLayersChanged(platform::core::Event& event) override;

    // The layered context, or none before initialize.
    CompositeMediaPlayerContext* compositeContext() const;
    // Raises "update" with the model and the clip, and names the model as the last stream.
    void announceUpdate(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip);
    void clearKeyframes();

    IPlayPauseImageControllerPtr m_playPauseImageController;
    kernel::content::NewContentImagePtr m_previewImage;
    data::ModelLocator* m_modelLocator;
    std::shared_ptr<managers::ImageManager> m_imageManager;

private:
    void previewImageModel(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip, bool stopOtherLoads);
    void onImageLoaded(platform::core::Event& event);
    void stopWaitingForImage();

    std::weak_ptr<kernel::content::NewContentImage> m_awaitedImage;
};

}  // namespace applications::cinefold::views
