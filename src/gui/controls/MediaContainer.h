/*
 * Holds what a media surface needs to follow one player: the shared context, the current video or
 * sound picture, and the mask, marker, spinner and message around them. The owning player calls
 * setContext() and setMediaPlayer() before it adds the surface to its children. The protected
 * virtual methods let a subclass replace how context listeners are attached, how media is added or
 * removed and which spinner is built, while the drawing state stays private here.
 */
#pragma once

#include "gui/controls/IMediaContainer.h"
#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>

namespace platform::ui {
class ClassFactory;
class Group;
}  // namespace platform::ui

namespace gui::controls {

class PreloadingAnimatedSprite;

// Shows the current media of a player: a video fitted into a 16:9 picture area, or for a sound a waveform
// picture with a dashed position marker; a busy spinner while media loads and a message when there is
// nothing to show. Follows the player context.
class MediaContainer : public platform::ui::UIComponent, public virtual IMediaContainer {
    PLATFORM_CLASS_NAME("gui.controls::MediaContainer", platform::ui::UIComponent)
public:
    static constexpr double DEFAULT_MARKER_THICKNESS = 1;
    static constexpr uint32_t DEFAULT_MARKER_COLOR = 0xFFFFFF;
    // Written with floating-point literals because 16 / 9 in integers would be 1. The ratio is
    // about 1.78, so a picture 320 wide is 180 high.
    static constexpr double DEFAULT_ASPECT_RATIO = 16.0 / 9.0;

    MediaContainer();
    ~MediaContainer() override;

    // A no-op at this level, so calling it leaves the current media, message and spinner as they
    // are.
    void clear() override {}
    void removePreview() override;
    void previewSound() override;
    void checkForNoMedia() override;
    void setDefaultSoundPreview() override;
    void resizeHandler(platform::core::Event& event) override;
    void onPositionChange(kernel::events::CustomMediaEvent& event) override;
    platform::display::geom::Rectangle correctBounds() const override;
    const std::shared_ptr<IMediaPlayerContext>& context() const override { return m_context; }
    void setContext(std::shared_ptr<IMediaPlayerContext> context) override;
    IMediaPlayer* mediaPlayer() const override { return m_mediaPlayer; }
    void setMediaPlayer(IMediaPlayer* player) override { m_mediaPlayer = player; }
    const std::shared_ptr<kernel::content::IContentVideo>& video() const override { return m_video; }
    void setVideo(std::shared_ptr<kernel::content::IContentVideo> video) override;
    std::shared_ptr<platform::display::DisplayObject> videoAsVideo() const;
    bool useMarker() const override { return m_useMarker; }
    // Stores the flag alone and requests no redraw.
    void setUseMarker(bool value) override { m_useMarker = value; }

    const std::shared_ptr<platform::ui::Group>& message() const { return m_message; }
    bool addCheckForNoMedia() const { return m_addCheckForNoMedia; }
    void setAddCheckForNoMedia(bool value);
    // Fits a display object whose own size is width x height into the picture area.
    void resizeComponent(platform::display::DisplayObject& object, double width, double height, bool resize = true);

    const std::shared_ptr<platform::ui::UIComponent>& marker() const { return m_marker; }
    const std::shared_ptr<platform::display::DisplayObject>& soundPicture() const { return m_soundPicture; }
    const std::shared_ptr<PreloadingAnimatedSprite>& spinner() const { return m_spinner; }
    double markerPosition() const { return m_markerPosition; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

    virtual bool hasMedia() const;
    virtual void addMedia(const std::shared_ptr<platform::display::DisplayObject>& object);
    virtual void removeVideo();
    // Makes the video the current one without showing it.
    void setCurrentVideo(std::shared_ptr<kernel::content::IContentVideo> video) { m_video = std::move(video); }
    virtual void addContextListeners();
    virtual void removeContextListeners();
    virtual std::shared_ptr<PreloadingAnimatedSprite> createPreloadingAnimatedSprite();

private:
    // MediaPlayerContext fires VIDEO_CHANGED on every setVideo(), also for null or for the same
    // video, so a handler of that event must cope with both.
    void onVideoChanged(platform::core::Event& event);
    // The context's picture is null when the sound has no waveform or the default preview is
    // wanted; MediaPlayerController::previewSound() sets it so.
    void onSoundChanged(platform::core::Event& event);
    // setUsePreloader() announces equal values again, so showing or hiding the spinner twice in a
    // row must be harmless.
    void onUpdatePreloader(platform::core::Event& event);
    void onRemovePreview(platform::core::Event& event);
    void placeSoundPicture(const std::shared_ptr<platform::display::DisplayObject>& picture);
    void createMessage();
    void paintBackground(bool black);
    void drawMarker();

    // Empty until setContext() is called, which MediaPlayer does in createChildren().
    std::shared_ptr<IMediaPlayerContext> m_context;
    // Not owned. The player keeps this surface through a shared pointer and hands in itself, so a
    // shared pointer back would form a cycle that keeps both alive.
    IMediaPlayer* m_mediaPlayer = nullptr;
    std::shared_ptr<kernel::content::IContentVideo> m_video;
    std::shared_ptr<platform::display::DisplayObject> m_soundPicture;
    std::shared_ptr<platform::display::DisplayObjectContainer> m_soundHolder;
    std::shared_ptr<platform::ui::ClassFactory> m_defaultSoundPreview;
    std::shared_ptr<platform::display::DisplayObject> m_mask;
    std::shared_ptr<platform::ui::UIComponent> m_marker;
    double m_markerThickness = DEFAULT_MARKER_THICKNESS;
    uint32_t m_markerColor = DEFAULT_MARKER_COLOR;
    double m_lastWidth = 0;
    double m_lastHeight = 0;
    double m_markerPosition = 0;
    std::shared_ptr<platform::ui::Group> m_message;
    bool m_everHadMessage = false;
    bool m_drawBackground = true;
    std::shared_ptr<PreloadingAnimatedSprite> m_spinner;
    bool m_addCheckForNoMedia = true;
    bool m_useMarker = true;
    double m_aspectRatio = DEFAULT_ASPECT_RATIO;
};

}  // namespace gui::controls
