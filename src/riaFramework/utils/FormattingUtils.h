#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace platform::vector {
class IFill;
class IStroke;
class DashDecorator;
}

namespace riaFramework::views {
class IArtCanvas;
}

namespace riaFramework::utils {

// Turns the model's fill types (0 to 9) and dash patterns (1 to 7) into paints, and copies paints for
// shape copies.
class FormattingUtils {
public:
    FormattingUtils() = delete;

    // 0 solid of the first colour; 1 to 8 two-stop gradients at 45, 135, 315, 225, 90, 270, 0 and 180
    // degrees, the first colour where the gradient starts; 9 solid white; any other as 0. Only the colours
    // the type uses are read (a missing one reads 0); an alpha not given reads 1.
    static std::shared_ptr<platform::vector::IFill> createFill(int32_t fillType, const std::vector<uint32_t>& colors = {},
        double alpha = std::numeric_limits<double>::quiet_NaN());
    // A solid stroke with pixel hinting, round caps and joints.
    static std::shared_ptr<platform::vector::IStroke> createStroke(uint32_t color, double alpha, double weight);
    // The dash lengths of the pattern for the weight the stroke reports, whole numbers truncated toward
    // zero; an unknown or fractional pattern type is the solid "1,0".
    static std::shared_ptr<platform::vector::DashDecorator> createStrokePattern(
        const std::shared_ptr<platform::vector::IStroke>& stroke, double patternType);
    // A new fill of the type from the colours and first alpha of `fill`; none for none or another kind.
    static std::shared_ptr<platform::vector::IFill> cloneFill(
        int32_t fillType, const std::shared_ptr<platform::vector::IFill>& fill);
    // A new solid stroke of the same colour, alpha and weight; none for none.
    static std::shared_ptr<platform::vector::IStroke> cloneStroke(const std::shared_ptr<platform::vector::IStroke>& stroke);
    // Gives the canvas's background shape fill type 0 and a fully transparent white fill; nothing when the
    // canvas has no background view or its shape is no background.
    static void addNoFillToBackground(const views::IArtCanvas& canvas);
};

}  // namespace riaFramework::utils
