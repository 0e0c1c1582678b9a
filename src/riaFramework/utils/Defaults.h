#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace riaFramework::utils {

// The framework's default values for new shapes, text, the canvas and its grid. Font family, font size,
// font lookup and canvas size change at run time and apply to what is built afterwards.
class Defaults {
public:
    Defaults() = delete;

    static inline const std::string LIMIT_VERSION = "10.1";
    static inline const std::string CONTENT_VERDANA_FONT_NAME = "Default_Verdana";
    static inline const std::string DRAW_MODE = "selection";
    static constexpr double ZOOM_X_VALUE = 1;
    static constexpr double ZOOM_Y_VALUE = 1;
    static constexpr int32_t FILL_STYLE = 0;
    static inline const std::vector<uint32_t> FILL_COLORS{0xFFFFFF, 0xFFFFFF};
    static constexpr double FILL_ALPHA = 1;
    static constexpr uint32_t STROKE_COLOR = 0x000000;
    static constexpr int32_t STROKE_STYLE = 1;
    static constexpr int32_t STROKE_WEIGHT = 2;
    static constexpr int32_t PATTERN_TYPE = 1;
    static constexpr double OPACITY = 1;
    static constexpr double ROTATION = 0;
    static constexpr int32_t ARTCANVAS_GRID_STEP = 10;
    static constexpr uint32_t ARTCANVAS_GRID_COLOR = 0x888888;
    static constexpr double ARTCANVAS_GRID_ALPHA = 0.25;
    static constexpr uint32_t FONT_COLOR = 0x000000;
    static inline const std::string FONT_ALIGN = "left";
    static constexpr int32_t DEFAULT_DELAY = 1000;
    static inline const std::vector<int32_t> EFFECTS{0};
    static constexpr double DEFAULT_PREDEFINED_SHAPE_WIDTH = 200;
    static constexpr double DEFAULT_PREDEFINED_SHAPE_HEIGHT = 150;
    static constexpr double MINIMUM_SIZE_FOR_NEW_SHAPES = 150;
    static inline bool USE_ACO_SKIN = false;

    static int32_t FONT_SIZE();
    static void setFONT_SIZE(int32_t size);
    static const std::string& FONT();
    // "embeddedCFF" for embedded fonts, "device" for the device's own.
    static const std::string& FONT_LOOKUP();
    static double CANVAS_WIDTH();
    static double CANVAS_HEIGHT();

    static void updateDefaultCanvasSize(double width, double height);
    static void updateDefaultFontSize(int32_t size);
    // A family containing "Verdana" becomes "Default_Verdana"; one containing "Arial" is looked up on the
    // device, any other as an embedded font.
    static void updateDefaultFontFamily(const std::string& family);
    // Also picks the style of the in-shape audio player of new audio views.
    static void setSkinsType(bool useAcoSkin);
};

}  // namespace riaFramework::utils
