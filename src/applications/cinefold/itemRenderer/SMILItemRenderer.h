#pragma once

#include "applications/cinefold/gui/timeline/ArrowButton.h"
#include "applications/cinefold/itemRenderer/ISMILItemRenderer.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "gui/interfaces/IHomePosition.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
class Shape;
class Sprite;
}  // namespace platform::display
namespace platform::ui {
class StyleableTextField;
}
namespace kernel::content {
class MediaClip;
}
namespace gui::controls::layout {
class LayoutEngine;
}
namespace applications::cinefold::data {
class ModelLocator;
}
namespace applications::cinefold::timeline {
class ITimelineResourceViewer;
}

namespace applications::cinefold::itemRenderer {

// Shows one clip on a track: placed and sized from the clip's start time and length at the present zoom,
// its label and length shown while selected, and two trim handles whose drags move the clip's in or out
// point on the 40 ms grid, never below MINIMUM_DURATION. Each accepted step goes to the tracks view at
// once; the release commits the trim there as one command.
class SMILItemRenderer : public ::gui::controls::itemRenderers::AbstractItemRenderer,
                         public ISMILItemRenderer,
                         public ::gui::interfaces::IHomePosition {
    PLATFORM_CLASS_NAME("applications.cinefold.itemRenderer::SMILItemRenderer",
        ::gui::controls::itemRenderers::AbstractItemRenderer)
public:
    using MediaClipPtr = std::shared_ptr<kernel::content::MediaClip>;
    using ArrowButtonPtr = std::shared_ptr<gui::ArrowButton>;

    static constexpr uint32_t GRID = 40;
    static constexpr double TRIM_STEP_PIXELS = 10;
    static inline const std::string CLIP_TRIMMED = "Clip trimmed ";
    static inline const std::string ADDRESS_REFUSED = "{THUMBNAIL_ADDRESS_REFUSED} Thumbnail address refused: ";

    SMILItemRenderer();
    ~SMILItemRenderer() override;

    // A data item: its clip becomes the data, its owner the tracks view; then a full redraw and the
    // thumbnail. Null clears the data only.
    void setData(const platform::core::Variant& value) override;
    const MediaClipPtr& clip() const { return m_clip; }

    // Where the track lays the renderer out and how wide: the clip's start time and length in pixels.
    double homeX() const override;
    double homeY() const override { return 0; }
    double clipWidth() const;
    void doMeasure() { measure(); }

    void setSelected(bool value) override;
    // The layer's colour; a full redraw.
    void setBackgroundColor(uint32_t value);
    // Null is ignored; otherwise the picture replaces the thumbnail shown.
    void setThumbBitmap(const std::shared_ptr<platform::display::BitmapData>& data);
    // Taken off the display by the track's virtual layout: no drawing until it is back, then whatever changed
    // meanwhile is drawn once.
    bool offDisplay() const { return m_offDisplay; }
    void setOffDisplay(bool value);
    // Left off the display where an earlier layout put it: its track measures and places it when it shows or is
    // asked for.
    bool unplaced() const { return m_unplaced; }
    void setUnplaced(bool value) { m_unplaced = value; }
    bool preventUpdate() const { return m_preventUpdate; }
    void setPreventUpdate(bool value) { m_preventUpdate = value; }
    const ArrowButtonPtr& activeArrow() const { return m_activeArrow; }
    void setActiveArrow(ArrowButtonPtr value) { m_activeArrow = std::move(value); }
    int32_t trimmingDirection() const override;
    bool isTrimming() const { return m_isTrimming; }
    void loadWaveForm(const std::string& url) override {}

    // Whether the handles show their limit pictures: the trim cannot go further on that side.
    bool showLeftLimit() const;
    bool showRightLimit() const;

    const ArrowButtonPtr& leftArrow() const { return m_leftArrow; }
    const ArrowButtonPtr& rightArrow() const { return m_rightArrow; }
    const std::shared_ptr<platform::ui::StyleableTextField>& labelField() const { return m_label; }
    const std::shared_ptr<platform::ui::StyleableTextField>& durationField() const { return m_duration; }
    const std::shared_ptr<platform::display::Sprite>& thumbSprite() const { return m_thumbSprite; }

    // Whether a picture may be loaded from the address: http or https, no ".." segment, and the content
    // host or one of the service's networks.
    static bool isAllowedPictureAddress(const std::string& address);

protected:
    virtual ArrowButtonPtr createArrowButton(const std::string& orientation);
    virtual bool useArrowAnimation() const { return true; }
    virtual void calculateOffset(platform::display::PointerEvent& event);
    virtual void configureAfterSelection();
    virtual std::shared_ptr<platform::ui::StyleableTextField> createLabel();
    virtual void onArrowMouseDown(platform::display::PointerEvent& event);
    virtual void onStageMouseUp(platform::display::PointerEvent& event);
    virtual void updateArrows(double width, double height);
    double timeToPixel(double ms) const;
    int32_t pixelToTime(double pixels) const;
    // The tracks view, or null once it has gone: a renderer can outlive it, queued for validation.
    timeline::ITimelineResourceViewer* resourceViewer() const;
    ::gui::controls::layout::LayoutEngine& layoutEngine() const { return *m_layoutEngine; }
    data::ModelLocator& modelLocator() const { return *m_modelLocator; }

    void mouseOverHandler(platform::display::PointerEvent& event) override;
    void mouseOutHandler(platform::display::PointerEvent& event) override;
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    // What the end of the layout tween brings when the size is as drawn: nothing here; the waveform strip of a
    // subclass takes its size then.
    virtual void layoutAfterTween(double width, double height) {}
    // Whether the width is the one the renderer keeps: no tween runs, or it is already its clip's width and the
    // tween only moves it.
    bool sizeSettled(double width) const;
    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;
    void loadComplete(platform::core::Event& event) override;
    std::shared_ptr<::gui::controls::UIBitmap> createDragImage() override;

    // Fits the picture into the thumbnail size and shows it.
    void showThumbnail(const platform::display::BitmapData& picture);

    MediaClipPtr m_clip;
    data::ModelLocator* m_modelLocator;

    std::shared_ptr<platform::display::Sprite> m_thumbSprite;
    std::shared_ptr<platform::display::Shape> m_textBackground;
    std::shared_ptr<platform::ui::StyleableTextField> m_label;
    std::shared_ptr<platform::ui::StyleableTextField> m_duration;
    ArrowButtonPtr m_leftArrow;
    ArrowButtonPtr m_rightArrow;

    ArrowButtonPtr m_activeArrow;
    bool m_isTrimming = false;
    double m_offsetX = 0;
    int32_t m_position = -1;
    double m_trimStep = GRID;
    uint32_t m_oldInPoint = 0;
    uint32_t m_oldOutPoint = 0;
    uint32_t m_oldStartTime = 0;
    bool m_isOver = false;

    bool m_textDirty = false;
    // The length text last laid out, once it has been.
    std::string m_durationText;
    bool m_durationSized = false;
    bool m_arrowsDirty = false;
    bool m_preventUpdate = false;
    bool m_registeredToAnimation = false;
    bool m_offDisplay = false;
    bool m_unplaced = false;
    bool m_backgroundColorGiven = false;
    // A picture given before the children exist.
    std::shared_ptr<platform::display::BitmapData> m_waitingThumb;
    bool m_drawWaiting = false;
    bool m_tweenEnded = false;

private:
    void startThumbnail();
    void onThumbLoaded(platform::core::Event& event);
    void onStageMouseMove(platform::display::PointerEvent& event);
    void onArrowPressed(platform::display::PointerEvent& event) { onArrowMouseDown(event); }
    void onStageReleased(platform::display::PointerEvent& event) { onStageMouseUp(event); }
    void followPointer(bool on);
    void sizeText(platform::ui::StyleableTextField& field);

    timeline::ITimelineResourceViewer* m_owner = nullptr;
    // Expires with the tracks view when a shared pointer holds it.
    std::weak_ptr<const void> m_ownerLife;
    bool m_ownerGuarded = false;
    std::shared_ptr<::gui::controls::layout::LayoutEngine> m_layoutEngine;
    std::shared_ptr<platform::net::PictureLoader> m_thumbLoader;
    std::string m_thumbName;
    std::weak_ptr<platform::display::DisplayObject> m_followedStage;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

using SMILItemRendererPtr = std::shared_ptr<SMILItemRenderer>;

}  // namespace applications::cinefold::itemRenderer
