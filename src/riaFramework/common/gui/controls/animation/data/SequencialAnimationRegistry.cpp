/*
 * Builds the two zoom pulses, each a list of two part models played one after the other. A part
 * pairs two of the measure tables REST, GROWN and SHRUNK, and the second part starts from the
 * table on which the first one ends, so the shape does not jump between them and finishes at rest.
 */
#include "riaFramework/common/gui/controls/animation/data/SequencialAnimationRegistry.h"

#include "riaFramework/common/gui/controls/animation/data/AnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationParameter.h"
#include "riaFramework/common/gui/controls/animation/data/ShapeExtent.h"

namespace applications::common::gui::controls::animation::data {

namespace {

using Shape = riaFramework::data::IShape;
using Area = AnimationParameter::Area;
using Measure = double (*)(const ShapeExtent&);

// A part over "x", "y", "width", "height": each moves from `from` to `to` of its own measure.
std::shared_ptr<AnimationModel> part(const std::string& type, const Measure (&from)[4], const Measure (&to)[4])
{
    static const char* const NAMES[4] = {"x", "y", "width", "height"};
    auto parameters = std::make_shared<ModelParameters>();
    for (int i = 0; i < 4; ++i) {
        // Copied into locals so that each lambda keeps its own function pointer and does not
        // depend on the loop index or the array references.
        const Measure start = from[i];
        const Measure end = to[i];
        parameters->push_back(AnimationParameter::create(
            NAMES[i], [start](const Shape& shape, const Area&) { return start(ShapeExtent::of(shape)); },
            [end](const Shape& shape, const Area&) { return end(ShapeExtent::of(shape)); }));
    }
    return AnimationModel::create(type, type, nullptr, std::move(parameters));
}

// The shape at rest, at one and a half times its extent (its point three quarters across and down
// staying in place), and at half its extent about its centre.
const Measure REST[4] = {[](const ShapeExtent& e) { return e.x; }, [](const ShapeExtent& e) { return e.y; },
    [](const ShapeExtent& e) { return e.W; }, [](const ShapeExtent& e) { return e.H; }};
// With e.L = 100 and e.W = 80 this gives x = 100 - 30 = 70 and width 120. The point three quarters
// across stays put: 100 + 60 = 160 and 70 + 90 = 160.
const Measure GROWN[4] = {[](const ShapeExtent& e) { return e.L - 3 * e.W / 8; },
    [](const ShapeExtent& e) { return e.T - 3 * e.H / 8; }, [](const ShapeExtent& e) { return 3 * e.W / 2; },
    [](const ShapeExtent& e) { return 3 * e.H / 2; }};
// With the same numbers x = 120 and the width is 40, so the centre stays at 140.
const Measure SHRUNK[4] = {[](const ShapeExtent& e) { return e.L + e.W / 4; },
    [](const ShapeExtent& e) { return e.T + e.H / 4; }, [](const ShapeExtent& e) { return e.W / 2; },
    [](const ShapeExtent& e) { return e.H / 2; }};

}  // namespace

// Both pulses use the same two type names with different measures, so a part's type alone does not
// tell which pulse it belongs to.
SequencialAnimationRegistry::SequencialAnimationRegistry()
    : m_zoomInOut(std::make_shared<const ModelParameters>(
          ModelParameters{part(ZOOM_IN_150, REST, GROWN), part(ZOOM_OUT_100, GROWN, REST)}))
    , m_zoomOutIn(std::make_shared<const ModelParameters>(
          ModelParameters{part(ZOOM_OUT_100, REST, SHRUNK), part(ZOOM_IN_150, SHRUNK, REST)}))
{
}

ModelParametersPtr SequencialAnimationRegistry::getSequencialAnimation(const std::string& type) const
{
    // These literals must stay equal to ZOOM_IN_OUT and ZOOM_OUT_IN of AnimationRegistry, or its
    // pulse kinds would get the empty list that other types receive.
    if (type == "ZoomInOut")
        return m_zoomInOut;
    if (type == "ZoomOutIn")
        return m_zoomOutIn;
    return std::make_shared<const ModelParameters>();
}

bool SequencialAnimationRegistry::isSequancialPart(const std::string& type)
{
    return type == ZOOM_IN_150 || type == ZOOM_OUT_100;
}

}  // namespace applications::common::gui::controls::animation::data
