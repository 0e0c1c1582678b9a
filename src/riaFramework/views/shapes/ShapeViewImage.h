#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/display/geom/Point.h"
#include "riaFramework/views/shapes/IShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <memory>
#include <optional>
#include <string>

namespace kernel::assets {
class AssetManager;
}
namespace platform::display {
class BitmapData;
class DisplayObject;
class Sprite;
}  // namespace platform::display
namespace platform::media {
class GIFPlayer;
}
namespace riaFramework::data {
class ShapeImage;
class ShapeRectangle;
}  // namespace riaFramework::data
namespace riaFramework::utils {
class BitmapReplacement;
class ShapeAssetLoader;
}  // namespace riaFramework::utils

namespace riaFramework::views::shapes {

// The view of a picture shape: a still picture, a frame-based movie or an animated GIF, scaled, turned
// and mirrored into the shape's box, with a border in the shape's stroke. A picture whose media model
// is not registered gets one, filled from the server's content description, before it loads.
class ShapeViewImage : public ShapeViewBasic, public virtual IShapeViewImage {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewImage", ShapeViewBasic)
public:
    static inline const std::string GIFLOADED = "loaded";
    static inline bool USE_BITMAP_REPLACEMENT = false;
    static constexpr double DOUBLE_CANVAS_WIDTH = 1600;

    ShapeViewImage();
    ~ShapeViewImage() override;

    void setShape(std::shared_ptr<data::IShape> value) override;

    // The shown display object (the GIF player for an animated picture), or none.
    const std::shared_ptr<platform::display::DisplayObject>& content() const { return m_content; }
    const std::shared_ptr<platform::media::GIFPlayer>& player() const { return m_player; }
    const std::shared_ptr<platform::display::Sprite>& holder() const { return m_image; }
    const std::shared_ptr<ShapeViewBasic>& borderView() const { return m_border; }
    const std::shared_ptr<data::ShapeRectangle>& borderModel() const { return m_borderModel; }
    bool updateGIFXY() const { return m_updateGIFXY; }
    void setUpdateGIFXY(bool value) { m_updateGIFXY = value; }

    // Shows another picture in the same shape; nothing of the previous one is used again.
    void changeLogicalName(const std::string& logicalName);
    // Gives a painted-on still picture its loaded look back.
    void restoreImageBitmapData();

    void switchToBitmap() override;
    void switchFromBitmap() override;
    void updateBitmapMatrix();
    bool isBitmapUsed() const override;

protected:
    // Placement: the content on the shape's box, turned and mirrored, and the border around it.
    void updatePropertiesFromShape(const events::ShapeEvent* event = nullptr) override;

private:
    void show();
    void createModel();
    void fetchModel();
    void modelReady();
    void showGIF();
    void onGIFLoaded(platform::core::Event& event);
    void onGIFLoadingError(platform::core::Event& event);
    void onGIFFrame(platform::core::Event& event);
    void onGIFFailure(platform::core::Event& event);
    void listenForGIF(bool on);
    void onLoaderComplete(platform::core::Event& event);
    // Shows a display object in the holder in place of any earlier one.
    void showContent(const std::shared_ptr<platform::display::DisplayObject>& content);
    // The asset manager's picture for missing images as content.
    void showNotAvailable();
    void report();
    void placeHitArea();
    std::shared_ptr<IShapeView> self();

    std::shared_ptr<data::ShapeImage> m_shape;
    std::shared_ptr<platform::display::Sprite> m_image;
    std::shared_ptr<ShapeViewBasic> m_border;
    std::shared_ptr<data::ShapeRectangle> m_borderModel;
    std::shared_ptr<platform::display::DisplayObject> m_content;
    double m_contentOriginalWidth = 0;
    double m_contentOriginalHeight = 0;
    platform::display::geom::Point m_contentOffset;
    bool m_updateGIFXY = false;
    std::shared_ptr<utils::ShapeAssetLoader> m_assetLoader;
    utils::BitmapReplacement* m_bitmapReplacement = nullptr;
    std::shared_ptr<platform::display::BitmapData> m_originalBitmapData;
    std::optional<platform::codecs::Bytes> m_framesGIF;
    std::shared_ptr<platform::media::GIFPlayer> m_player;
    std::shared_ptr<kernel::assets::AssetManager> m_gifManager;  // the one listened to for the GIF's bytes
    std::string m_gifLoadedType;
    bool m_gifPending = false;  // a GIF load or decode whose report is still due
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace riaFramework::views::shapes
