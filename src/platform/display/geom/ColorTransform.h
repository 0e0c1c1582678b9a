#pragma once

#include <cstdint>

namespace platform::display::geom {

// Per-channel colour change: channel' = channel · multiplier + offset, clamped to 0..255, on
// unpremultiplied values. Offsets are in -255..255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
        double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // The RGB of the offsets; setting it makes every colour that one (colour multipliers 0).
    uint32_t color() const;
    void setColor(uint32_t rgb);

    // Becomes "`second` first, then this".
    void concat(const ColorTransform& second);

    bool isIdentity() const;
    // Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const;
    // An unpremultiplied 0xAARRGGBB colour, transformed.
    uint32_t apply(uint32_t argb) const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform::display::geom
