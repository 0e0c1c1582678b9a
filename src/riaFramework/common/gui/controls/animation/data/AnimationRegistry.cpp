/*
 * Builds the enter and exit kinds once, in the constructor, and then serves them by list or by
 * type name. The parameters of a kind are pairs of start and end functions, mostly put together
 * from a few shared ones such as X or BEYOND_LEFT. No coordinate is computed during construction:
 * the functions measure the shape and the area when they are called. instance() and setInstance()
 * work on the one slot in current(). Lookups and lists hand out the same model objects, so a
 * setter called on one changes it for every holder.
 */
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"

#include "riaFramework/common/gui/controls/animation/data/AnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationParameter.h"
#include "riaFramework/common/gui/controls/animation/data/ShapeExtent.h"
#include "foundation/kernel/captions/CaptionManager.h"

#include <cmath>

namespace applications::common::gui::controls::animation::data {

namespace {

using Shape = riaFramework::data::IShape;
using Area = AnimationParameter::Area;
using Function = AnimationParameter::Function;
using E = ShapeExtent;

std::shared_ptr<AnimationRegistry>& current()
{
    static std::shared_ptr<AnimationRegistry> registry;
    return registry;
}

// A function of the shape's measures and the area.
template <class F>
Function of(F f)
{
    // The shape is measured anew on each call, so a value follows the shape as it is at that
    // moment, not as it was when the registry was built.
    return [f](const Shape& shape, const Area& area) { return f(E::of(shape), area); };
}

Function constant(double value)
{
    return [value](const Shape&, const Area&) { return value; };
}

ModelParameter parameter(const std::string& name, Function start, Function end)
{
    return AnimationParameter::create(name, std::move(start), std::move(end));
}

ModelParametersPtr list(ModelParameters parameters)
{
    return std::make_shared<const ModelParameters>(std::move(parameters));
}

// The cubic ease-in-out of the fly-in kinds: 4u^3 below one half, 1 - (2 - 2u)^3 / 2 from there on.
double cubicInOut(double u)
{
    // The halves meet at 0.5: u = 0.25 gives 4 * 0.015625 = 0.0625, u = 0.5 gives 1 - 1 / 2 = 0.5,
    // and u = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return u < 0.5 ? 4 * u * u * u : 1 - std::pow(2 - 2 * u, 3) / 2;
}

// Resting values and the places just beyond each edge of the area.
const Function X = of([](const E& e, const Area&) { return e.x; });
const Function Y = of([](const E& e, const Area&) { return e.y; });
const Function W = of([](const E& e, const Area&) { return e.W; });
const Function H = of([](const E& e, const Area&) { return e.H; });
const Function OPACITY = of([](const E& e, const Area&) { return e.opacity; });
const Function BEYOND_LEFT = of([](const E& e, const Area& a) { return a.x - e.W - e.overRight; });
// The overhang on the side that enters first is added, so that a bubble's tail starts outside too.
// With a.x = 0, a.width = 960, e.x - e.L = 5 and e.overLeft = 20 the start is 985.
const Function BEYOND_RIGHT = of([](const E& e, const Area& a) { return a.x + a.width + (e.x - e.L) + e.overLeft; });
const Function BEYOND_BOTTOM = of([](const E& e, const Area& a) { return a.y + a.height + (e.y - e.T) + e.overTop; });
const Function BEYOND_TOP = of([](const E& e, const Area& a) { return a.y - e.H - e.overBottom; });
const Function CENTRE_X = of([](const E& e, const Area&) { return e.L + e.W / 2; });
const Function CENTRE_Y = of([](const E& e, const Area&) { return e.T + e.H / 2; });

}  // namespace

const std::vector<std::string>& AnimationRegistry::ENTER_TYPES()
{
    // The order repeats that of m_enterAnimations in the constructor by hand, so a new kind has to
    // go into both at the same place. ZOOM_IN_OUT is listed here although its model answers false
    // to enter().
    static const std::vector<std::string> types{FLY_IN_FROM_LEFT, FLY_IN_FROM_RIGHT, FLY_IN_FROM_BOTTOM,
        FLY_IN_FROM_TOP, ZOOM_IN, STRETCH_IN, FADE_IN, ROTATE_IN, HORIZONTAL_FLIP_IN, VERTICAL_FLIP_IN, ZOOM_IN_OUT};
    return types;
}

const std::vector<std::string>& AnimationRegistry::EXIT_TYPES()
{
    static const std::vector<std::string> types{FLY_OUT_TO_LEFT, FLY_OUT_TO_RIGHT, FLY_OUT_TO_BOTTOM, FLY_OUT_TO_TOP,
        ZOOM_OUT, STRETCH_OUT, FADE_OUT, ROTATE_OUT, HORIZONTAL_FLIP_OUT, VERTICAL_FLIP_OUT, ZOOM_OUT_IN};
    return types;
}

const std::shared_ptr<AnimationRegistry>& AnimationRegistry::instance()
{
    auto& registry = current();
    if (!registry)
        registry = std::make_shared<AnimationRegistry>();
    // The caller gets a reference to the slot itself, which shows the new registry after
    // setInstance(). Copy the pointer to hold on to one registry.
    return registry;
}

void AnimationRegistry::setInstance(std::shared_ptr<AnimationRegistry> registry)
{
    // Models already handed out live on with their holders, but a newly made registry has objects
    // of its own, so the old ones no longer match by identity.
    current() = std::move(registry);
}

double AnimationRegistry::widthOffset(const Shape& shape, bool right)
{
    return ShapeExtent::widthOffset(shape, right);
}

double AnimationRegistry::heightOffset(const Shape& shape, bool bottom)
{
    return ShapeExtent::heightOffset(shape, bottom);
}

bool AnimationRegistry::isSequencialModel(const std::string& type)
{
    return type == ZOOM_IN_OUT || type == ZOOM_OUT_IN;
}

AnimationRegistry::AnimationRegistry()
{
    const auto model = [](const std::string& type, ModelParametersPtr parameters, bool enter,
                           platform::runtime::EasingFunction easing = {}) {
        // Read before easing is moved away below. Having an easing is what turns motion blur on:
        // the four fly-in kinds get both, the other kinds neither.
        const bool fly = static_cast<bool>(easing);
        return AnimationModel::create(type, foundation::kernel::captions::CaptionManager::getCaption(type), nullptr,
            std::move(parameters), fly, std::move(easing), enter);
    };
    const auto& parts = m_sequencialRegistry;
    // Position and size move together so that the shape grows about its centre. With e.x = e.L =
    // 100 and e.W = 80, x runs from 140 to 100 while the width runs from 0 to 80; halfway, x = 120
    // and width = 40 still centre on 140. The stretch kinds leave x and y out, so their position
    // is not animated.
    const ModelParametersPtr zoomIn = list({parameter("x", CENTRE_X, X), parameter("y", CENTRE_Y, Y),
        parameter("width", constant(0), W), parameter("height", constant(0), H)});
    const ModelParametersPtr zoomOut = list({parameter("x", X, CENTRE_X), parameter("y", Y, CENTRE_Y),
        parameter("width", W, constant(0)), parameter("height", H, constant(0))});

    // The two-part zoom pulse of the enter list leaves its shape as it was: it is no enter kind.
    m_enterAnimations = {
        model(FLY_IN_FROM_LEFT, list({parameter("x", BEYOND_LEFT, X)}), true, cubicInOut),
        model(FLY_IN_FROM_RIGHT, list({parameter("x", BEYOND_RIGHT, X)}), true, cubicInOut),
        model(FLY_IN_FROM_BOTTOM, list({parameter("y", BEYOND_BOTTOM, Y)}), true, cubicInOut),
        model(FLY_IN_FROM_TOP, list({parameter("y", BEYOND_TOP, Y)}), true, cubicInOut),
        model(ZOOM_IN, zoomIn, true),
        model(STRETCH_IN, list({parameter("width", constant(0), W), parameter("height", constant(0), H)}), true),
        model(FADE_IN, list({parameter("opacity", constant(0), OPACITY)}), true),
        model(ROTATE_IN, list({parameter("rotation", constant(0), constant(360))}), true),
        model(HORIZONTAL_FLIP_IN, list({parameter("yRotation", constant(0), constant(360))}), true),
        model(VERTICAL_FLIP_IN, list({parameter("xRotation", constant(0), constant(360))}), true),
        model(ZOOM_IN_OUT, parts.getSequencialAnimation(ZOOM_IN_OUT), false),
    };
    // Each exit kind except the pulse swaps the start and end of its enter counterpart. No easing
    // is passed, so the fly-out kinds have neither a curve nor motion blur, unlike the fly-in
    // kinds.
    m_exitAnimations = {
        model(FLY_OUT_TO_LEFT, list({parameter("x", X, BEYOND_LEFT)}), false),
        model(FLY_OUT_TO_RIGHT, list({parameter("x", X, BEYOND_RIGHT)}), false),
        model(FLY_OUT_TO_BOTTOM, list({parameter("y", Y, BEYOND_BOTTOM)}), false),
        model(FLY_OUT_TO_TOP, list({parameter("y", Y, BEYOND_TOP)}), false),
        model(ZOOM_OUT, zoomOut, false),
        model(STRETCH_OUT, list({parameter("width", W, constant(0)), parameter("height", H, constant(0))}), false),
        model(FADE_OUT, list({parameter("opacity", OPACITY, constant(0))}), false),
        model(ROTATE_OUT, list({parameter("rotation", constant(360), constant(0))}), false),
        model(HORIZONTAL_FLIP_OUT, list({parameter("yRotation", constant(360), constant(0))}), false),
        model(VERTICAL_FLIP_OUT, list({parameter("xRotation", constant(360), constant(0))}), false),
        model(ZOOM_OUT_IN, parts.getSequencialAnimation(ZOOM_OUT_IN), false),
    };
}

IAnimationModelPtr AnimationRegistry::getModelByType(const std::string& type) const
{
    // Only the two top-level lists are searched. The part models nested in the parameters of the
    // pulse kinds are not found this way, and an unknown type gives null, which callers have to
    // expect.
    for (const auto* models : {&m_enterAnimations, &m_exitAnimations})
        for (const auto& model : *models)
            if (model->type() == type)
                return model;
    return nullptr;
}

bool AnimationRegistry::isExcludedFromHide(const std::string& type) const
{
    // Turns and flips run between 0 and 360 degrees and the pulses end at the resting measures, so
    // the shape looks the same afterwards. Fly, zoom, stretch and fade kinds give false, and so
    // does an unknown type.
    return type == ROTATE_IN || type == ROTATE_OUT || type == VERTICAL_FLIP_IN || type == VERTICAL_FLIP_OUT
        || type == HORIZONTAL_FLIP_IN || type == HORIZONTAL_FLIP_OUT || isSequencialModel(type)
        || SequencialAnimationRegistry::isSequancialPart(type);
}

const AnimationRegistry::Models& AnimationRegistry::availableAnimations() const
{
    // The joined list is a snapshot of pointers taken on the first call. A subclass that alters
    // the protected lists must do so before then, or the change will not show here.
    if (!m_availableAnimations) {
        m_availableAnimations = std::make_shared<Models>(m_enterAnimations);
        m_availableAnimations->insert(m_availableAnimations->end(), m_exitAnimations.begin(), m_exitAnimations.end());
    }
    return *m_availableAnimations;
}

}  // namespace applications::common::gui::controls::animation::data
