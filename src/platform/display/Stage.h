#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class LayerCache;
class RenderRecord;
class StageInput;

// The top of the display list: its size, background colour and frame rate, the query for the object
// under a point, and the rendering of each frame. Held by std::shared_ptr.
class Stage : public DisplayObjectContainer {
    PLATFORM_CLASS_NAME("platform.display::Stage", DisplayObjectContainer)
public:
    static inline const std::string RESIZE = "resize";

    // Display states.
    static inline const std::string NORMAL = "normal";
    static inline const std::string FULL_SCREEN = "fullScreen";
    static inline const std::string FULL_SCREEN_INTERACTIVE = "fullScreenKeyboard";  // with keyboard input
    static constexpr int FULL_SCREEN_REFUSED_ERROR_ID = 2152;
    static constexpr int INVALID_ARGUMENT_ERROR_ID = 2008;

    explicit Stage(int width = 0, int height = 0);
    ~Stage() override;

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }
    // Dispatches "resize" when the size changes; negative sizes count as 0.
    void setSize(int width, int height);
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb) { m_color = rgb & 0xFFFFFF; }
    double frameRate() const;
    void setFrameRate(double fps);

    // The object that pointer input at the stage point would reach: the topmost visible object drawn
    // there, inside its masks, that takes input, or the container that takes input for it (mouseEnabled
    // and mouseChildren); the stage when there is none.
    std::shared_ptr<InteractiveObject> objectUnderPoint(double x, double y);

    // Draws the whole stage over its colour into a frame of its size (kept from frame to frame) and
    // returns it; null while the stage has no area.
    std::shared_ptr<BitmapData> render();
    // Brings the same frame up to date by drawing again only the areas whose pixels changed since the
    // last render (the pixels are those of a full render) and returns those areas: none when nothing
    // changed, the whole frame at the first render or after a change of size or colour. Scrolled content
    // moves the pixels it shows instead of drawing them again: the areas moved come first.
    std::vector<geom::Rectangle> renderChanges();
    // The frame the last render drew; null before the first.
    const std::shared_ptr<BitmapData>& frame() const { return m_frame; }
    // The buffers of the cached objects on the stage (Renderer::cachesLayer), as the renders keep them.
    const LayerCache& layerCache() const { return *m_layers; }

    // While a presenter is set, the runtime's render step brings the frame up to date each frame and,
    // when something changed, hands the frame and the areas redrawn to it; an empty function stops that.
    using Presenter = std::function<void(const BitmapData& frame, const std::vector<geom::Rectangle>& changed)>;
    void setPresenter(Presenter presenter);

    // What the render step has done since the stage was made: frames it handed over, the pixels it
    // drew again for them and those it moved.
    struct RenderCounts {
        uint64_t frames = 0;
        uint64_t pixels = 0;
        uint64_t moved = 0;
    };
    const RenderCounts& renderCounts() const { return m_renderCounts; }

    // Where raw input enters the display list (the window and the test injector feed it).
    StageInput& input();
    // The pointer's last position on the stage.
    geom::Point pointerPosition() const { return m_pointer; }

    // The object with the stage focus, or null for the stage itself. An object loses the focus when it
    // leaves the stage.
    std::shared_ptr<InteractiveObject> focus() const;
    // Moves the focus ("focusOut" on the old object, then "focusIn" on the new one, each with the other
    // as related object); null or the stage clears it. An object off this stage throws platform::Error.
    void setFocus(const std::shared_ptr<InteractiveObject>& object);
    // The objects the Tab key visits, in order: visible, tab-enabled, reached through containers whose
    // children may take tab focus; those with a tab index first by index, then the rest in display order.
    std::vector<std::shared_ptr<InteractiveObject>> tabOrder() const;
    // Focus to the next (or previous) object of the tab order, wrapping around.
    void moveFocus(bool backwards = false);

    // NORMAL, FULL_SCREEN or FULL_SCREEN_INTERACTIVE. Each change dispatches "fullScreen" telling whether
    // the new state is a full-screen one. Another text throws platform::Error (INVALID_ARGUMENT_ERROR_ID);
    // full screen while it is not allowed throws platform::Error "Error #2152: ...".
    const std::string& displayState() const { return m_displayState; }
    void setDisplayState(const std::string& state);
    bool fullScreenAllowed() const { return m_fullScreenAllowed; }
    void setFullScreenAllowed(bool allowed) { m_fullScreenAllowed = allowed; }
    // The window that shows the stage applies each state set here; without one the state is only kept.
    void setDisplayStateHost(std::function<void(const std::string&)> host) { m_displayStateHost = std::move(host); }
    // The host reports a state it took by itself (the user left full screen): dispatches the change.
    void displayStateChanged(const std::string& state);

    // A right-button press at a stage point goes to this handler instead of the pointer events; without
    // one it is ignored.
    using RightClickHandler = std::function<void(double x, double y, uint32_t modifiers)>;
    void setRightClickHandler(RightClickHandler handler) { m_rightClickHandler = std::move(handler); }
    const RightClickHandler& rightClickHandler() const { return m_rightClickHandler; }

    // Whether the system pointer shows over the stage (hidden while a custom cursor is drawn). The window
    // follows it through its host, which is told each change.
    bool systemCursorVisible() const { return m_systemCursorVisible; }
    void setSystemCursorVisible(bool visible);
    void setSystemCursorHost(std::function<void(bool visible)> host) { m_systemCursorHost = std::move(host); }

private:
    friend class StageInput;

    static bool isFullScreenState(const std::string& state);
    void applyDisplayState(const std::string& state);

    int m_width;
    int m_height;
    uint32_t m_color = 0xFFFFFF;
    std::shared_ptr<BitmapData> m_frame;
    std::unique_ptr<RenderRecord> m_record;  // what m_frame shows
    std::unique_ptr<LayerCache> m_layers;
    std::size_t m_moved = 0;  // areas the last renderChanges moved
    Presenter m_presenter;
    RenderCounts m_renderCounts;
    std::function<void()> m_previousRenderStep;
    bool m_renderStepInstalled = false;
    std::unique_ptr<StageInput> m_input;
    geom::Point m_pointer;
    std::weak_ptr<InteractiveObject> m_focus;
    core::Listener m_focusLeftStage;
    std::string m_displayState = NORMAL;
    bool m_fullScreenAllowed = true;
    std::function<void(const std::string&)> m_displayStateHost;
    RightClickHandler m_rightClickHandler;
    bool m_systemCursorVisible = true;
    std::function<void(bool)> m_systemCursorHost;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform::display
