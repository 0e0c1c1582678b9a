#pragma once

#include "gui/controls/MediaContainer.h"
#include "kernel/content/NewContentImage.h"

#include <memory>

namespace applications::cinefold::views {

// The media surface with one image stream as a further kind of shown media, taken from the context's
// "imageChanged" notice.
class SimpleCompositeMediaContainer : public gui::controls::MediaContainer {
    PLATFORM_CLASS_NAME("applications.cinefold.views::SimpleCompositeMediaContainer", gui::controls::MediaContainer)
public:
    SimpleCompositeMediaContainer() = default;
    ~SimpleCompositeMediaContainer() override;

    const kernel::content::NewContentImagePtr& image() const { return m_image; }
    virtual void setImage(kernel::content::NewContentImagePtr value);
    void setVideo(std::shared_ptr<kernel::content::IContentVideo> video) override;
    void previewSound() override;
    void removePreview() override;

protected:
    bool hasMedia() const override;
    void addContextListeners() override;
    void removeContextListeners() override;
    virtual void removeImage();
    // Hides the sound picture and its marker.
    void hideSoundPreview();
    bool soundPreviewVisible() const;
    // Fits a stream display by its own size.
    void fit(platform::display::DisplayObject& object, bool resize = true);

    kernel::content::NewContentImagePtr m_image;

private:
    void onImageChanged(platform::core::Event& event);
    void stopWatchingImage();

    std::weak_ptr<gui::controls::IMediaPlayerContext> m_imageContext;
};

}  // namespace applications::cinefold::views
