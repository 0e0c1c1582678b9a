/*
 * Declares a skin that shows and edits a player context's playhead and trim percentages. Derived
 * skins can extend the layout, fill the two empty bar hooks and add their own context listeners,
 * which they must drop again by overriding the unwatch method. The context comes from the host
 * component, and the visual children exist only after createChildren().
 */
#pragma once

#include "platform/ui/Skin.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::display {
class Shape;
class Sprite;
class Stage;
}
namespace platform::ui {
class Button;
class UIComponent;
}
namespace gui::controls {
class IMediaPlayerContext;
}
namespace applications::mobile::controls {
class MobileIconButton;
}

namespace projects::cinefoldMobile::views::skins {

// The player controls along the bottom edge: a thin track, the playhead that the finger drags along it
// (each position becomes a "changePlayhead" request to the player), the in and out bars, and two handles
// that drag the clip's in and out percentages. Track and bars are drawn once, 1 pixel wide, and only
// stretched and moved on layout.
class BaseMediaPlayerControllerViewerSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views.skins::BaseMediaPlayerControllerViewerSkin", platform::ui::Skin)
public:
    // Distance from the skin's bottom edge to the vertical centre of the handles, in pixels.
    static constexpr double HANDLE_BOTTOM_DISTANCE = 65;

    BaseMediaPlayerControllerViewerSkin();
    ~BaseMediaPlayerControllerViewerSkin() override;

    void setHostComponent(platform::ui::SkinnableComponent* host) override;
    // Null until a host that provides a context has been set, so users of it must test.
    const std::shared_ptr<gui::controls::IMediaPlayerContext>& context() const { return m_context; }

    double trackBackgroundHeight() const { return m_trackBackgroundHeight; }
    // The track is drawn once from this height and the playhead height, so both should be set
    // before createChildren(); this setter neither redraws nor invalidates.
    void setTrackBackgroundHeight(double value) { m_trackBackgroundHeight = value; }
    double playheadWidth() const { return m_playheadWidth; }
    void setPlayheadWidth(double value) { m_playheadWidth = value; }
    double playheadHeight() const { return m_playheadHeight; }
    void setPlayheadHeight(double value) { m_playheadHeight = value; }
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(double value) { m_paddingBottom = value; }

    const std::shared_ptr<platform::display::Sprite>& trackBackground() const { return m_trackBackground; }
    const std::shared_ptr<platform::display::Sprite>& inBackground() const { return m_inBackground; }
    const std::shared_ptr<platform::display::Sprite>& outBackground() const { return m_outBackground; }
    const std::shared_ptr<platform::ui::Button>& playhead() const { return m_playhead; }
    const std::shared_ptr<applications::mobile::controls::MobileIconButton>& inButton() const { return m_inButton; }
    const std::shared_ptr<applications::mobile::controls::MobileIconButton>& outButton() const { return m_outButton; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    virtual void layoutContents(double width, double height);
    // Called at the end of each layout, after the track has been placed. The base skin draws
    // nothing here.
    virtual void drawInBackground() {}
    virtual void drawOutBackground() {}
    // Stops listening to the host's context.
    virtual void unwatchContext();
    // x of a percentage of the skin's width.
    double xOf(double percent) const;

private:
    std::shared_ptr<platform::display::Sprite> makeBar(uint32_t color, double alpha) const;
    uint32_t hostColor(const std::string& key) const;
    double hostAlpha(const std::string& key) const;
    void onRelayout(platform::core::Event& event);
    void onPlayheadDown(platform::core::Event& event);
    void onPlayheadMove(platform::core::Event& event);
    void onHandleDown(platform::core::Event& event);
    void onHandleMove(platform::core::Event& event);
    void onStageUp(platform::core::Event& event);
    // Limits the pointer to the trimmed range and sends a request if the result differs from the
    // current playhead.
    void applyPlayheadPosition(platform::core::Event& event);
    double pointerX(platform::core::Event& event) const;
    // Starts a drag: true follows the playhead, false a handle. Without a stage nothing is
    // watched.
    void watchStage(bool playheadDrag);
    void unwatchStage();

    // Shared with the host's viewer; the listeners on it are tied to this pointer, so it must not
    // be replaced without unwatching first.
    std::shared_ptr<gui::controls::IMediaPlayerContext> m_context;
    double m_trackBackgroundHeight = 4;
    double m_playheadWidth = 30;
    double m_playheadHeight = 30;
    double m_paddingBottom = 2;
    std::shared_ptr<platform::ui::UIComponent> m_holder;
    std::shared_ptr<platform::display::Sprite> m_trackBackground;
    std::shared_ptr<platform::display::Sprite> m_inBackground;
    std::shared_ptr<platform::display::Sprite> m_outBackground;
    std::shared_ptr<platform::ui::Button> m_playhead;
    std::shared_ptr<applications::mobile::controls::MobileIconButton> m_inButton;
    std::shared_ptr<applications::mobile::controls::MobileIconButton> m_outButton;
    // Not owning: points to one of the two handles during a handle drag and is null otherwise.
    applications::mobile::controls::MobileIconButton* m_draggedHandle = nullptr;
    // Handle centre minus grip point, in pixels, taken at the press and added to each pointer
    // position.
    double m_dragOffset = 0;
    // The stage being listened to, held weakly so that a drag does not keep it alive.
    std::weak_ptr<platform::display::Stage> m_stage;
    bool m_draggingPlayhead = false;
};

}  // namespace projects::cinefoldMobile::views::skins
