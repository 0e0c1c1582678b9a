#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace kernel::assets {
class AssetManager;
}
namespace applications::cinefold::data {
class ModelLocator;
}
namespace gui::controls {
class MediaPlayer;
}

namespace projects::cinefoldMobile::views {

// The base of the screens that preview the clip being shared: one player, supplied by the subclass,
// shows the timeline's active clip whenever the screen is created or comes onto the stage, is kept at a
// fixed aspect ratio inside the group that holds it, and is emptied on the context's "clean" (and, unless
// a screen says otherwise, on "fileValid").
class PreviewViewBase : public CustomNavigatorContent {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::PreviewViewBase", CustomNavigatorContent)
public:
    PreviewViewBase();
    ~PreviewViewBase() override;

    // Shows the active clip in the player unless the player already shows that very clip.
    void previewMedia();

    const std::shared_ptr<gui::controls::MediaPlayer>& mediaPlayer() const { return m_mediaPlayer; }

protected:
    void onContextInitialized(platform::core::Event* notice) override;

    // Stops and releases the shown clip and empties the player.
    virtual void cleanup();
    virtual void onShow(platform::core::Event* event = nullptr);
    virtual void onHide(platform::core::Event&) {}
    virtual void onUploadFileValid(platform::core::Event& event);
    // Fits the player into its parent at playerAspectRatio().
    void onMediaPlayerContainerResize(platform::core::Event* event = nullptr);
    virtual double playerAspectRatio() const;
    // Subscribes onMediaPlayerContainerResize to the resize of the group that holds the player.
    void watchMediaPlayerContainer(const std::shared_ptr<platform::ui::UIComponent>& group);

    // onShow now, or once the player has a size.
    void showWhenSized(platform::core::Event* event);

    void setMediaPlayer(std::shared_ptr<gui::controls::MediaPlayer> player) { m_mediaPlayer = std::move(player); }
    kernel::assets::AssetManager& assetManager() const { return *m_assetManager; }
    applications::cinefold::data::ModelLocator& modelLocator() const { return *m_modelLocator; }

private:
    void onCreated(platform::core::Event& event);
    void onEnteredStage(platform::core::Event& event);
    void onLeftStage(platform::core::Event& event);
    void onClean(platform::core::Event& event);
    void onFileValid(platform::core::Event& event);
    void onContainerResize(platform::core::Event& event);
    void refreshControls();

    std::shared_ptr<gui::controls::MediaPlayer> m_mediaPlayer;
    std::shared_ptr<kernel::assets::AssetManager> m_assetManager;
    applications::cinefold::data::ModelLocator* m_modelLocator;
    std::weak_ptr<applications::cms::ICMSContext> m_watchedContext;
    std::weak_ptr<platform::ui::UIComponent> m_playerContainer;
    bool m_showPending = false;
};

}  // namespace projects::cinefoldMobile::views
