/*
 * Turns the numeric fill and pattern types and plain colours of shapes into the vector library's
 * fills, strokes and dash patterns. The clone methods read the values out of an existing object
 * and pass them through the same create methods, so copies follow the same rules as new ones.
 */
#include "riaFramework/utils/FormattingUtils.h"

#include "platform/display/DisplayObject.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/views/IArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <cmath>
#include <string>

namespace riaFramework::utils {

using platform::vector::DashDecorator;
using platform::vector::GradientStop;
using platform::vector::LinearGradient;
using platform::vector::SolidFill;
using platform::vector::SolidStroke;

namespace {

// A missing colour counts as black, so short or empty colour lists are accepted.
uint32_t colorAt(const std::vector<uint32_t>& colors, size_t index)
{
    return index < colors.size() ? colors[index] : 0;
}

}  // namespace

std::shared_ptr<platform::vector::IFill> FormattingUtils::createFill(
    int32_t fillType, const std::vector<uint32_t>& colors, double alpha)
{
    // The gradient angle of types 1 to 8.
    static constexpr double ANGLES[] = {45, 135, 315, 225, 90, 270, 0, 180};
    if (std::isnan(alpha))
        alpha = 1;
    // Type 9 is white whatever the colours say; only the alpha is taken over.
    if (fillType == 9)
        return std::make_shared<SolidFill>(0xFFFFFF, alpha);
    // Type 5, for example, runs from the first colour to the second at ANGLES[4], 90 degrees, with
    // the same alpha at both ends. Types outside 1 to 9 end in the solid fill of the first colour.
    if (fillType >= 1 && fillType <= 8) {
        std::vector<GradientStop> stops{{colorAt(colors, 0), 0, alpha}, {colorAt(colors, 1), 1, alpha}};
        return std::make_shared<LinearGradient>(std::move(stops), ANGLES[fillType - 1]);
    }
    return std::make_shared<SolidFill>(colorAt(colors, 0), alpha);
}

std::shared_ptr<platform::vector::IStroke> FormattingUtils::createStroke(uint32_t color, double alpha, double weight)
{
    auto stroke = std::make_shared<SolidStroke>(color, alpha, weight);
    stroke->setPixelHinting(true);
    return stroke;
}

std::shared_ptr<DashDecorator> FormattingUtils::createStrokePattern(
    const std::shared_ptr<platform::vector::IStroke>& stroke, double patternType)
{
    // Dash and gap lengths in multiples of the weight.
    static const std::vector<std::vector<double>> PATTERNS{
        {2, 2}, {4, 2}, {4, 2, 2, 2}, {8, 2}, {8, 2, 2, 2}, {4, 2, 2, 2, 2, 2}};
    const double weight = stroke ? stroke->weight() : 1;
    // Written as a negated range so that NaN lands here too, as do type 1 and fractions such as
    // 2.5. A dash of 1 with a gap of 0 draws an unbroken line.
    if (!(patternType >= 2 && patternType <= 7) || patternType != std::trunc(patternType))
        return std::make_shared<DashDecorator>("1,0");
    std::string data;
    for (double factor : PATTERNS[static_cast<size_t>(patternType) - 2]) {
        if (!data.empty())
            data += ",";
        // Type 4 at weight 3 gives "12,6,6,6". Lengths are cut to whole numbers, so type 3 at
        // weight 1.3 gives "5,2".
        data += std::to_string(static_cast<long long>(std::trunc(factor * weight)));
    }
    return std::make_shared<DashDecorator>(data);
}

// The type passed in decides the kind of the result, not the source fill: a solid red with type 5
// becomes a gradient from red to red. A gradient gives its first stop's alpha to both ends; one
// without exactly two stops, or another kind of fill, gives null.
std::shared_ptr<platform::vector::IFill> FormattingUtils::cloneFill(
    int32_t fillType, const std::shared_ptr<platform::vector::IFill>& fill)
{
    if (auto solid = std::dynamic_pointer_cast<SolidFill>(fill))
        return createFill(fillType, {solid->color(), solid->color()}, solid->alpha());
    if (auto gradient = std::dynamic_pointer_cast<LinearGradient>(fill)) {
        const auto& stops = gradient->stops();
        if (stops.size() == 2)
            return createFill(fillType, {stops[0].color, stops[1].color}, stops[0].alpha);
    }
    return nullptr;
}

std::shared_ptr<platform::vector::IStroke> FormattingUtils::cloneStroke(
    const std::shared_ptr<platform::vector::IStroke>& stroke)
{
    auto solid = std::dynamic_pointer_cast<SolidStroke>(stroke);
    if (!solid)
        return nullptr;
    // The copy has pixel hinting on, as createStroke sets it, whatever the source had.
    return createStroke(solid->color(), solid->alpha(), solid->weight());
}

void FormattingUtils::addNoFillToBackground(const views::IArtCanvas& canvas)
{
    auto* view = dynamic_cast<views::shapes::IShapeView*>(canvas.backgroundShapeView().get());
    auto background = view ? std::dynamic_pointer_cast<data::ShapeBackground>(view->shape()) : nullptr;
    if (!background)
        return;
    background->setFillType(0);
    // The shape keeps a fill object, white at alpha 0 and so invisible, while its stored type is 0
    // rather than the 9 used to build it.
    background->setFill(createFill(9, {0xFFFFFF, 0xFFFFFF}, 0));
}

}  // namespace riaFramework::utils
