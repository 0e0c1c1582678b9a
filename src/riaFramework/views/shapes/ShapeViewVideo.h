#pragma once

#include "riaFramework/views/shapes/IShapeViewVideo.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <memory>
#include <string>

namespace platform::display {
class Shape;
class Sprite;
}
namespace platform::net {
class PictureLoader;
}
namespace riaFramework::data {
class ShapeRectangle;
class ShapeVideo;
}
namespace riaFramework::views {
class SpriteMediaPlayer;
}

namespace riaFramework::views::shapes {

// The view of a video shape: its thumbnail until the video is wanted, then the video painted into the
// shape by its controller with black letterbox bars, or the not-available picture when the video cannot
// be had. The control bar lies along the edge of the shape lowest on screen, turned by at most 45
// degrees, with a centre play button sized from the shape. Effects show on a grey backing rectangle
// beneath the video, not on the picture.
class ShapeViewVideo : public ShapeViewBasic, public virtual IShapeViewVideo {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewVideo", ShapeViewBasic)
public:
    static constexpr double PLAYER_HEIGHT = 25;
    static constexpr uint32_t BACKING_COLOR = 0x999999;

    ShapeViewVideo();
    ~ShapeViewVideo() override;

    std::shared_ptr<data::IShape> shape() const override;
    // Builds the view: the backing rectangle, and the video when the shape asks for a controller.
    void setShape(std::shared_ptr<data::IShape> value) override;
    const std::shared_ptr<data::ShapeVideo>& videoShape() const { return m_shape; }

    std::shared_ptr<controllers::IShapeViewVideoController> controller() const override { return m_videoController; }
    // A controller (one shared with another view, say) counts as initialised at once.
    void setController(std::shared_ptr<controllers::IShapeViewVideoController> value);

    // Places and sizes the bar and the centre button.
    void updatePlayer();
    // Back to the thumbnail with a new controller.
    void refreshVideoShape();
    const std::shared_ptr<platform::display::Sprite>& centerPlayButton() const { return m_centerPlayButton; }
    bool showCenterButton() const { return m_showCenterButton; }
    void setShowCenterButton(bool value) { m_showCenterButton = value; }
    bool currentMode() const { return m_currentMode; }
    // Also sets the shape's showPlayer.
    void setCurrentMode(bool value);
    // From now on no bar and no centre button is made.
    void hidePlayer() { m_hidePlayer = true; }
    bool overrideVideo() const { return m_overrideVideo; }
    void setOverrideVideo(bool value) { m_overrideVideo = value; }
    // Shows the picture in the picture holder, fitted to the shape.
    void setImage(const std::shared_ptr<platform::display::DisplayObject>& picture);
    // The shape's box.
    Rectangle bounds() const;
    void stopLoadingVideo();
    void stop() override;

    // Draws the backing rectangle and the video shape into their layers.
    void draw() override;

    const std::shared_ptr<SpriteMediaPlayer>& player() const { return m_player; }
    const std::shared_ptr<platform::display::Sprite>& imageWrapper() const { return m_imageWrapper; }
    const std::shared_ptr<platform::display::DisplayObject>& image() const { return m_image; }
    const std::shared_ptr<platform::display::Shape>& paddingShape() const { return m_paddingShape; }
    const std::shared_ptr<data::ShapeRectangle>& filtersShape() const { return m_filtersShape; }
    // Whether the bar lies along a side of the shape turned by a quarter.
    bool playerTurned() const { return m_playerTurned; }
    // The quarter of |rotation| the bar is turned back by.
    static int playerRotation(double rotation);

protected:
    void updatePropertiesFromShape(const events::ShapeEvent* event) override;
    Filters applyConstraintOnEffects(Filters filters) override;
    virtual void updateImage();
    virtual void updateFiltersShape();
    virtual void showThumbnail();
    virtual void loadThumbnail(const std::string& url);
    virtual void addThumbnailLoader(const std::string& url);
    virtual void removeThumbnailLoader();
    virtual void onThumbnailComplete(platform::core::Event& event);
    virtual void onThumbnailFailed(platform::core::Event& event);

private:
    void showVideo(bool loadMedia = true);
    void onVideoInitialized(platform::core::Event* event);
    void onInitializationCompleted(platform::core::Event& event);
    void onVideoLoadError(platform::core::Event& event);
    void onLoadAsset(platform::core::Event& event);
    void onShapeMouseOver(platform::core::Event& event);
    void onShapeMouseOut(platform::core::Event& event);
    void onCenterButtonClick(platform::core::Event& event);
    void listenToController(bool listen);
    void listenForInitialization();
    void updatePadding();
    void makePlayer();
    void makeCenterButton();
    void addLayers();

    std::shared_ptr<data::ShapeVideo> m_shape;
    std::shared_ptr<SpriteMediaPlayer> m_player;
    double m_playerHeight = PLAYER_HEIGHT;
    std::shared_ptr<controllers::IShapeViewVideoController> m_videoController;
    std::shared_ptr<platform::display::Sprite> m_imageWrapper;
    std::shared_ptr<platform::display::DisplayObject> m_image;
    std::shared_ptr<data::ShapeRectangle> m_filtersShape;
    bool m_overrideVideo = false;
    double m_contentOriginalWidth = 0;
    double m_contentOriginalHeight = 0;
    double m_contentOffsetX = 0;
    double m_contentOffsetY = 0;
    std::shared_ptr<platform::display::Sprite> m_centerPlayButton;
    bool m_currentMode = true;
    bool m_showCenterButton = true;
    std::shared_ptr<platform::net::PictureLoader> m_thumbnailLoader;
    std::shared_ptr<platform::display::Shape> m_paddingShape;
    bool m_hidePlayer = false;
    bool m_playerTurned = false;
    // The backing rectangle (with the effect filters) and the video shape draw into these, lowest.
    std::shared_ptr<platform::display::Shape> m_backingLayer;
    std::shared_ptr<platform::display::Shape> m_videoLayer;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

using ShapeViewVideoPtr = std::shared_ptr<ShapeViewVideo>;

}  // namespace riaFramework::views::shapes
