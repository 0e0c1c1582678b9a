#pragma once

#include "platform/display/filters/BitmapFilter.h"

#include <cstdint>

namespace platform::display::filters {

// Draws a one-colour shadow of a buffer's outline (the common work of drop shadows and glows).
class ShadowCompositor {
public:
    struct Settings {
        double dx = 0;
        double dy = 0;
        uint32_t color = 0;
        double alpha = 1;
        double blurX = 0;
        double blurY = 0;
        double strength = 1;
        int quality = 1;
        bool inner = false;
        bool knockout = false;
        bool hideObject = false;
    };

    static void apply(PixelBuffer& buffer, const Settings& settings);
    static BitmapFilter::Margins margins(const Settings& settings);
};

}  // namespace platform::display::filters
