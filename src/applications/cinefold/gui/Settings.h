#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::ui {
class ClassFactory;
class UIComponent;
}  // namespace platform::ui

namespace applications::cinefold::gui {

// The process-wide table of sizes, intervals, switches and mode words of the editor, the player and
// the mobile screens. Every entry is a class-level value read at each use; the application writes a
// few of them once at start.
class Settings final : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.gui::Settings", platform::core::EventDispatcher)
public:
    // Values of TYPE.
    static inline const std::string AUDIO = "audio";
    static inline const std::string VIDEO = "video";
    // Values of MODE.
    static inline const std::string EDITOR = "editor";
    static inline const std::string PLAYER = "player";
    static inline const std::string EXPORTER = "exporter";

    static inline int32_t BUFFER_SIZE = 0;
    static inline std::optional<std::string> ITEM_ID;
    static inline std::optional<std::string> FLV_PATH;
    static inline std::shared_ptr<platform::ui::UIComponent> LOGO;
    // Picture shown in place of an image that cannot be loaded; none: no replacement.
    static inline std::shared_ptr<platform::ui::ClassFactory> IMAGE_NOT_AVAILABLE;
    static inline uint32_t CANVAS_WIDTH = 480;
    static inline uint32_t CANVAS_HEIGHT = 270;
    static inline uint32_t CANVAS_MIN_WIDTH = 256;
    static inline uint32_t CANVAS_MIN_HEIGHT = 144;
    static inline uint32_t THUMBNAIL_WIDTH = 72;
    static inline uint32_t THUMBNAIL_HEIGHT = 54;
    static inline uint32_t TIMELINE_HEIGHT = 63;
    static constexpr uint32_t TIMELINE_COUNTER_WIDTH = 110;
    static constexpr uint32_t TIMELINE_COUNTER_HEIGHT = 29;
    static inline uint32_t LAYER_CONTROL_WIDTH = 225;
    static inline uint32_t LAYER_COLOR_WIDTH = 8;
    static constexpr uint32_t MENU_WIDTH = 225;
    static inline double MIN_BROWSER_WIDTH = 0;
    static inline uint32_t TIMELINE_CONTROLLER_HEIGHT = 45;
    static inline uint32_t HEADER_HEIGHT = 34;
    static inline uint32_t RULER_HEIGHT = 34;
    static inline uint32_t RULER_CONTAINER_WIDTH = 500;
    static inline uint32_t SUBCATEGORIES_HEIGHT = 48;
    static inline int32_t MARKER_LAYER_HEIGHT = 23;
    static inline int32_t TIMELINE_UPDATE_INTERVAL = 10;
    static inline int32_t SYNC_INTERVAL = 20;
    static inline int32_t TRIMMING_UPDATE_INTERVAL = 40;
    static inline int32_t SCROLLING_UPDATE_INTERVAL = 40;
    static inline int32_t BROWSER_ITEMS_PER_ROW = 4;
    static inline int32_t LIST_ITEM_HEIGHT = 50;
    static inline double CATEGORY_ITEM_WIDTH = 74;
    static inline double CATEGORY_ITEM_HEIGHT = 54;
    // With the height: the preview's aspect ratio, the export form's player area and the right-hand
    // strip in which the single-sign-on web view opens.
    static inline double MEDIA_PLAYER_WIDTH = 480;
    static inline double MEDIA_PLAYER_HEIGHT = 272;
    static inline double MENU_BUTTON_WIDTH = 43;
    static inline double MENU_BUTTON_HEIGHT = 43;
    static inline double TIMELINE_TEXT_BOTTOM_PADDING = 14;
    static inline std::string PLAY_BUTTON_STYLE = "playPauseButton";
    static inline double TRIM_ARROW_SIZE = 45;
    static inline double FORM_HPADDING = 20;
    static inline double FORM_VPADDING = 20;
    static inline double FORM_VGAP = 30;
    static inline double TIMELINE_OFFSET = 0;
    static inline double TIMELINE_DRAG_PROXY_WDITH = 150;
    static inline std::string CREATOR;
    static inline std::string TYPE;
    static inline std::string MODE;
    static inline std::string FLVWRITER_HOST = "localhost";
    static inline double FLVWRITER_PORT = 4999;
    static inline double DATA_FETCH_TIMEOUT = 30000;
    static inline bool PREVIEW_10 = false;
    static inline bool USE_FONT_PREVIEW = true;
    static inline bool SHOW_PROFILING = true;
    static inline bool SHOW_EXPORTER_LOG = false;

    // CANVAS_WIDTH / CANVAS_HEIGHT as a real number, from their current values.
    static double ASPECT_RATIO() { return static_cast<double>(CANVAS_WIDTH) / static_cast<double>(CANVAS_HEIGHT); }

    // The single instance, made on the first call.
    static Settings& getInstance();

private:
    Settings() = default;
};

}  // namespace applications::cinefold::gui
