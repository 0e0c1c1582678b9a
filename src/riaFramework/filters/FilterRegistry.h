#pragma once

#include "kernel/filters/IFilter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace riaFramework::filters {

// The filter kinds by id. The colour correction filter is registered under "colorPanel" from the start,
// so that stored colour treatments can be read back.
class FilterRegistry {
public:
    // A filter kind: its exact class and how to make one.
    struct Kind {
        std::type_index type;
        std::function<kernel::filters::IFilterPtr()> make;

        template <class T>
        static Kind of()
        {
            return Kind{typeid(T), [] { return std::make_shared<T>(); }};
        }
    };

    static inline const std::string BLACK_AND_WHITE = "blackAndWhite";
    static inline const std::string BLACK_FADE = "blackFade";
    static inline const std::string BLACK_FADE_IN = "blackFadeIn";
    static inline const std::string BLACK_FADE_OUT = "blackFadeOut";
    static inline const std::string BLUR = "blur";
    static inline const std::string BLUR_FADE_IN = "blurFadeIn";
    static inline const std::string BLUR_FADE_OUT = "blurFadeOut";
    static inline const std::string COLOR_PANEL = "colorPanel";
    static inline const std::string CRAYONIZER = "crayonizer";
    static inline const std::string CRYSTALLIZE = "crystallize";
    static inline const std::string DEFORMER = "deformer";
    static inline const std::string DREAM = "dream";
    static inline const std::string EMBOSS = "emboss";
    static inline const std::string ESCHERIZER = "escherizer";
    static inline const std::string FOCUSING_LINEAR_BLUR = "focusingLinearBlur";
    static inline const std::string HALFTONE = "halftone";
    static inline const std::string HEX_CELLS = "hexcells";
    static inline const std::string INVERT_COLORS = "invertColors";
    static inline const std::string KEN_BURNS = "kenBurns";
    static inline const std::string MAGNIFY = "magnify";
    static inline const std::string MOSAIC = "mosaic";
    static inline const std::string ORTON = "orton";
    static inline const std::string RADIAL_CALEIDOSCOPE = "radialCaleidoscope";
    static inline const std::string REFLECTION = "reflection";
    static inline const std::string RIPPLE_BLOCKS = "rippleBlocks";
    static inline const std::string SCANLINES = "scanlines";
    static inline const std::string SCRAMBLE = "scramble";
    static inline const std::string SEPIA = "sepia";
    static inline const std::string SHARPEN = "sharpen";
    static inline const std::string SMUDGER = "smudger";
    static inline const std::string SPOT_LIGHT = "spotLight";
    static inline const std::string TORUS_LENSE = "torusLense";
    static inline const std::string TUBE_VIEW = "tubeView";
    static inline const std::string VIGNETTE = "vignette";
    static inline const std::string WHITE_FADE = "whiteFade";
    static inline const std::string WHITE_FADE_IN = "whiteFadeIn";
    static inline const std::string WHITE_FADE_OUT = "whiteFadeOut";
    static inline const std::string ZOOM_BLUR_FOCUS = "zoomBlurFocus";
    static inline const std::string NORMAL = "normal";

    static inline std::vector<std::string> AVAILABLE_FILTERS;
    static inline const std::vector<std::string> AVAILABLE_TRANSITIONS{
        BLACK_FADE_IN, BLACK_FADE_OUT, BLUR_FADE_IN, BLUR_FADE_OUT, WHITE_FADE_IN, WHITE_FADE_OUT};

    // Lists the id in AVAILABLE_FILTERS (again when loaded twice), then registers it.
    static void loadFilter(const std::string& id, const Kind& kind);
    // A later call replaces the earlier entry of the same id or kind.
    static void registerFilter(const std::string& id, const Kind& kind);
    // A new filter of the kind under the id, or null.
    static kernel::filters::IFilterPtr createFilter(const std::string& id);
    // The id of the filter's exact class, or "normal".
    static std::string getFilterType(const kernel::filters::IFilter& filter);
};

}  // namespace riaFramework::filters
