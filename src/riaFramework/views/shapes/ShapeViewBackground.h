#pragma once

#include "riaFramework/views/shapes/IShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewCharacter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class Sprite;
}
namespace platform::media {
class MovieClip;
}
namespace riaFramework::data {
class ShapeBackground;
class ShapeRectangle;
}  // namespace riaFramework::data
namespace riaFramework::utils {
class BitmapReplacement;
class ShapeAssetLoader;
}  // namespace riaFramework::utils

namespace riaFramework::views::shapes {

// The view of a slide background: the fill over the whole shape, an optional picture or movie whose
// named frames are its modes, a zoom onto a hot spot of the picture, a border in the shape's stroke and
// a mask. On a wide slide border and mask frame a centred band 9/16 of the width high. Children, in
// order: the colour layer, the picture holder, the border view, the mask.
class ShapeViewBackground : public ShapeViewBasic, public virtual IShapeViewBackground {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewBackground", ShapeViewBasic)
public:
    using ModeRecord = ShapeViewCharacter::MoodRecord;
    using Rectangle = platform::display::geom::Rectangle;

    static inline bool UPDATE_CONTENT_FROM_SHAPE = true;
    static inline bool USE_BITMAP_REPLACEMENT = false;

    ShapeViewBackground();
    ~ShapeViewBackground() override;

    void setShape(std::shared_ptr<data::IShape> value) override;
    // The drawing step: the picture of the shape's name, the fill, then the update.
    void draw() override;

    // The zoom area in picture coordinates; an empty rectangle when `area` is none (the zoom is reset).
    Rectangle zoomBackground(const std::optional<Rectangle>& area, bool relative = true) override;
    bool checkMaxZoom(double width, double height, double maxZoom) const;

    std::vector<ModeRecord> getModes();
    void changeMode(const std::string& mode);
    void changeMode(int mode);
    int currentModeIndex();
    std::optional<ModeRecord> currentMode() const;
    std::optional<ModeRecord> nextMode() const;

    const std::shared_ptr<platform::display::Sprite>& backgroundSprite() const { return m_image; }
    std::shared_ptr<platform::display::DisplayObjectContainer> backgroundMask() const override;
    const std::shared_ptr<platform::media::MovieClip>& backgroundMovie() const { return m_backgroundMovie; }
    const std::shared_ptr<ShapeViewBasic>& borderView() const { return m_border; }
    const std::shared_ptr<data::ShapeRectangle>& borderModel() const { return m_borderModel; }

    void switchToBitmap() override;
    void switchFromBitmap() override;
    bool isBitmapUsed() const override;

    // "normal" or "wide", as the border and mask are placed.
    std::string effectiveAspectRatio() const;

protected:
    void updatePropertiesFromShape(const events::ShapeEvent* event = nullptr) override;

private:
    void showPicture(const std::string& logicalName);
    void removePicture();
    void addSprite(const std::shared_ptr<platform::display::Sprite>& sprite);
    void onLoaderComplete(platform::core::Event& event);
    void onMoodChanged(platform::core::Event& event);
    void announceFillImageChanged();

    std::shared_ptr<data::ShapeBackground> m_shape;
    std::shared_ptr<platform::display::Sprite> m_color;
    std::shared_ptr<platform::display::Sprite> m_image;
    std::shared_ptr<ShapeViewBasic> m_border;
    std::shared_ptr<data::ShapeRectangle> m_borderModel;
    std::shared_ptr<platform::display::Sprite> m_mask;
    std::shared_ptr<platform::media::MovieClip> m_backgroundMovie;
    std::string m_backgroundLogicalName;
    std::string m_backgroundFrameLabel;
    std::optional<std::vector<ModeRecord>> m_availableModes;
    int m_currentModeIndex = 0;
    std::shared_ptr<utils::ShapeAssetLoader> m_assetLoader;
    utils::BitmapReplacement* m_bitmapReplacement = nullptr;
};

}  // namespace riaFramework::views::shapes
