/*
 * Adds an image stream to the kinds of media the base surface can show, and keeps it from sharing
 * the surface with the others. The context's image notice leads to setImage, which hides the sound
 * picture and takes down the video, while showing a video, a sound or nothing takes the image down
 * in turn. The listener is tied to the context it was added to, so it can be removed even after
 * the surface has been given another one.
 */
#include "applications/cinefold/views/SimpleCompositeMediaContainer.h"

#include "applications/cinefold/views/ICompositeMediaPlayerContext.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/content/IDimensionProvider.h"

namespace applications::cinefold::views {

using gui::controls::MediaPlayerEvent;

SimpleCompositeMediaContainer::~SimpleCompositeMediaContainer()
{
    // The listener holds a plain pointer to this object, so a context that outlives the surface
    // would otherwise call into freed memory.
    stopWatchingImage();
}

void SimpleCompositeMediaContainer::fit(platform::display::DisplayObject& object, bool resize)
{
    if (auto* sized = dynamic_cast<kernel::content::IDimensionProvider*>(&object))
        resizeComponent(object, sized->orgWidth(), sized->orgHeight(), resize);
}

void SimpleCompositeMediaContainer::hideSoundPreview()
{
    if (soundPicture())
        soundPicture()->setVisible(false);
    if (marker())
        marker()->setVisible(false);
}

bool SimpleCompositeMediaContainer::soundPreviewVisible() const
{
    return soundPicture() && soundPicture()->visible();
}

void SimpleCompositeMediaContainer::setImage(kernel::content::NewContentImagePtr value)
{
    hideSoundPreview();
    removeVideo();
    // The old image must be detached while m_image still points to it. Setting the same image
    // again skips this, so it is only refitted and passed to addMedia once more.
    if (value != m_image)
        removeImage();
    m_image = std::move(value);
    if (m_image) {
        fit(*m_image, false);
        addMedia(m_image);
    }
    checkForNoMedia();
}

void SimpleCompositeMediaContainer::removeImage()
{
    // Another holder may have taken the image over in the meantime, so it is detached only from
    // this surface; the pointer is dropped either way.
    if (m_image && m_image->parent() == this)
        removeChild(m_image);
    m_image.reset();
}

void SimpleCompositeMediaContainer::setVideo(std::shared_ptr<kernel::content::IContentVideo> video)
{
    removeImage();
    MediaContainer::setVideo(std::move(video));
}

void SimpleCompositeMediaContainer::previewSound()
{
    MediaContainer::previewSound();
    removeImage();
}

void SimpleCompositeMediaContainer::removePreview()
{
    MediaContainer::removePreview();
    removeImage();
}

bool SimpleCompositeMediaContainer::hasMedia() const
{
    return MediaContainer::hasMedia() || m_image;
}

void SimpleCompositeMediaContainer::addContextListeners()
{
    MediaContainer::addContextListeners();
    if (!context())
        return;
    context()->addEventListener(MediaPlayerEvent::IMAGE_CHANGED, this, &SimpleCompositeMediaContainer::onImageChanged);
    m_imageContext = context();
}

void SimpleCompositeMediaContainer::removeContextListeners()
{
    MediaContainer::removeContextListeners();
    stopWatchingImage();
}

void SimpleCompositeMediaContainer::stopWatchingImage()
{
    if (auto watched = m_imageContext.lock())
        watched->removeEventListener(
            MediaPlayerEvent::IMAGE_CHANGED, this, &SimpleCompositeMediaContainer::onImageChanged);
    m_imageContext.reset();
}

void SimpleCompositeMediaContainer::onImageChanged(platform::core::Event&)
{
    // A context without the layered interface yields null, which clears the image.
    auto* layered = dynamic_cast<ICompositeMediaPlayerContext*>(context().get());
    setImage(layered ? layered->image() : nullptr);
}

}  // namespace applications::cinefold::views
