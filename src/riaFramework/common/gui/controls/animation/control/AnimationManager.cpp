/*
 * Plays animations on shapes by running tweens over their numeric properties, redraws the shapes
 * on each frame and puts their saved values back afterwards. All ways in lead to play, which saves
 * a shape's values, creates the tween and lists it both under its shape and beside its animation.
 * The frame handler redraws the listed shapes and finishes discarded tweens through onComplete.
 * When a shape's last tween is gone, its saved values are restored and its visibility is set by
 * the kind of animation. The lists depend on each other, so the order in which entries are dropped
 * matters throughout.
 */
#include "riaFramework/common/gui/controls/animation/control/AnimationManager.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationEvent.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationParameter.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Tween.h"
#include "platform/runtime/TweenSequence.h"
#include "platform/runtime/TweenTarget.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/data/bubbles/tlf/IBubbleTLF.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace applications::common::gui::controls::animation::control {

namespace {

using riaFramework::data::ShapeBasic;
using riaFramework::events::ShapeEvent;
using namespace data;

// Passed to the start and end functions of the parameters when the caller gives no area.
const AnimationManager::Area DEFAULT_AREA(0, 0, 800, 600);

// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files.
std::shared_ptr<AnimationManager>& current()
{
    static std::shared_ptr<AnimationManager> player;
    return player;
}

// The animated properties of a shape, by name.
struct Property {
    std::string_view name;
    double (*read)(const ShapeBasic&);
    void (*write)(ShapeBasic&, double);
};

// This table decides what can be animated: play skips a parameter whose name has no row here, and
// a new property needs only a new row. Lambdas without captures convert to the plain function
// pointers of Property.
const Property PROPERTIES[] = {
    {"x", [](const ShapeBasic& s) { return s.x(); }, [](ShapeBasic& s, double v) { s.setX(v); }},
    {"y", [](const ShapeBasic& s) { return s.y(); }, [](ShapeBasic& s, double v) { s.setY(v); }},
    {"width", [](const ShapeBasic& s) { return s.width(); }, [](ShapeBasic& s, double v) { s.setWidth(v); }},
    {"height", [](const ShapeBasic& s) { return s.height(); }, [](ShapeBasic& s, double v) { s.setHeight(v); }},
    {"opacity", [](const ShapeBasic& s) { return s.opacity(); }, [](ShapeBasic& s, double v) { s.setOpacity(v); }},
    {"rotation", [](const ShapeBasic& s) { return s.rotation(); }, [](ShapeBasic& s, double v) { s.setRotation(v); }},
    {"xRotation", [](const ShapeBasic& s) { return ShapeBasic::orZero(s.xRotation()); },
        [](ShapeBasic& s, double v) { s.setXRotation(v); }},
    {"yRotation", [](const ShapeBasic& s) { return ShapeBasic::orZero(s.yRotation()); },
        [](ShapeBasic& s, double v) { s.setYRotation(v); }},
};

const Property* findProperty(std::string_view name)
{
    for (const auto& property : PROPERTIES)
        if (property.name == name)
            return &property;
    return nullptr;
}

// An unknown name reads as 0, the same as a property that is really 0; hasProperty tells the two
// apart.
double readProperty(const ShapeBasic& shape, std::string_view name)
{
    const Property* property = findProperty(name);
    return property ? property->read(shape) : 0;
}

bool hasProperty(std::string_view name)
{
    return findProperty(name) != nullptr;
}

void writeProperty(ShapeBasic& shape, std::string_view name, double value)
{
    if (const Property* property = findProperty(name))
        property->write(shape, value);
}

// A tween target over the shape's animated properties.
class ShapeTarget : public platform::runtime::TweenTarget {
public:
    // The target shares ownership of the shape, so the shape lives at least as long as its target.
    // The pointer must not be null, since the accessors dereference it; play checks this before it
    // creates one.
    explicit ShapeTarget(std::shared_ptr<ShapeBasic> shape) : m_shape(std::move(shape)) {}
    double getNumber(std::string_view name) const override { return readProperty(*m_shape, name); }
    void setNumber(std::string_view name, double value) override { writeProperty(*m_shape, name, value); }
    bool hasNumber(std::string_view name) const override { return hasProperty(name); }

private:
    std::shared_ptr<ShapeBasic> m_shape;
};

// Removes one match at most and reports whether there was one. onComplete relies on the result to
// tell a part of a sequential animation from any other tween.
template <class List, class T>
bool eraseFirst(List& list, const T& item)
{
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

}  // namespace

// The reference is to the shared static pointer itself, so a later setInstance changes what it
// shows; copy the pointer to keep a certain player. After setInstance with null, the next call
// here builds a new one.
const std::shared_ptr<AnimationManager>& AnimationManager::instance()
{
    auto& player = current();
    if (!player)
        player = std::make_shared<AnimationManager>();
    return player;
}

void AnimationManager::setInstance(std::shared_ptr<AnimationManager> player)
{
    current() = std::move(player);
}

AnimationManager::AnimationManager()
    : m_frameSource(std::make_shared<platform::display::Sprite>())
{
    m_frameSource->setVisible(false);
}

// The frame listener and the tween callbacks hold this object without owning it, so both are ended
// before its members go away.
AnimationManager::~AnimationManager()
{
    detachFrame();
    for (auto& entry : m_tweensMap)
        for (const auto& tween : entry.tweens)
            tween->kill();
}

void AnimationManager::setSlideManager(const std::shared_ptr<riaFramework::managers::SlideManager>& slideManager)
{
    m_slideManager = slideManager;
}

// The pointer leads into m_tweensMap and must not be used after an entry is added or dropped. Code
// that calls anything which may do so asks again, as resetToOriginalValues does in its loop.
AnimationManager::ShapeTweens* AnimationManager::tweensOf(const ShapeBasic* shape)
{
    for (auto& entry : m_tweensMap)
        if (entry.shape.get() == shape)
            return &entry;
    return nullptr;
}

void AnimationManager::dropTweens(const ShapeBasic* shape)
{
    m_tweensMap.erase(std::remove_if(m_tweensMap.begin(), m_tweensMap.end(),
                          [shape](const ShapeTweens& entry) { return entry.shape.get() == shape; }),
        m_tweensMap.end());
}

void AnimationManager::animateGroup(const IAnimationGroupPtr& group, const std::optional<Area>& area)
{
    if (!group)
        return;
    for (const auto& timeline : group->children())
        animateTimeline(timeline, area);
}

// Builds one sequence from the animations in list order. Tweens are appended at the sequence's
// end, so a WITH_PREVIOUS animation gets a negative offset to reach back: after one with delay 200
// and duration 500, previous is 700, and a following delay of 100 becomes 100 - 700 = -600 ms from
// the end at 700, that is a start at 100. Other animations get offset 0 and follow the end.
void AnimationManager::animateTimeline(const IAnimationTimelinePtr& timeline, const std::optional<Area>& area)
{
    if (!timeline)
        return;
    const Area& within = area ? *area : DEFAULT_AREA;
    auto sequence = platform::runtime::TweenSequence::create();
    double previous = 0;  // the delay plus duration of the animation placed last
    std::vector<TweenPtr> laterParts;
    for (const auto& animation : timeline->children()) {
        if (!animation || !animation->target())
            continue;
        const double offset = animation->mode() == Animation::WITH_PREVIOUS ? -previous : 0;
        if (animation->isSequencial()) {
            // An empty result means that no part was placed, so previous still describes the
            // animation before.
            if (auto placed = placeParts(animation, within, offset, *sequence, laterParts))
                previous = *placed;
            continue;
        }
        if (auto tween = play(animation, within, offset, false)) {
            sequence->append(tween);
            previous = double(animation->delay()) + double(animation->duration());
        }
    }
    // Every shape of the timeline takes its start values now, so that none is seen at rest before it
    // enters; a later part of a two-part animation starts where the part before it ends, and waits.
    for (const auto& tween : sequence->tweens()) {
        if (std::find(laterParts.begin(), laterParts.end(), tween) != laterParts.end())
            continue;
        auto found = m_startParameters.find(tween.get());
        if (found == m_startParameters.end())
            continue;
        // The local copy keeps the record usable after the erase. The tween's start callback holds
        // the same record, so onInit writes these values once more when the tween really starts.
        auto record = found->second;
        m_startParameters.erase(found);
        // Backwards, so that the first of two entries for one property wins: x listed with 10 and
        // then 20 is set to 20, then to 10.
        for (std::size_t i = record->names.size(); i-- > 0;)
            writeProperty(*record->shape, record->names[i], record->values[i]);
    }
}

// Places the parts of a sequential animation and returns the delay plus duration of the last part
// placed, which a following WITH_PREVIOUS animation uses to reach back to where this one began.
std::optional<double> AnimationManager::placeParts(const IAnimationPtr& animation, const Area& area, double offset,
    platform::runtime::TweenSequence& sequence, std::vector<TweenPtr>& laterParts)
{
    auto whole = std::dynamic_pointer_cast<Animation>(animation);
    auto shape = std::dynamic_pointer_cast<ShapeBasic>(animation->target());
    if (!whole || !shape)
        return std::nullopt;
    const auto parts = whole->getAnimationsFromModel();
    // Each part keeps its place after the one before it: its delay counts from where the first part
    // was placed, not from the end the sequence has reached meanwhile.
    const double placedAt = sequence.end() * 1000;
    std::vector<TweenPtr> run;
    std::optional<double> previous;
    for (const auto& part : parts) {
        // The difference cancels what earlier parts added to the end. With offset 0 and the first
        // part placed at 2000 ms for 300 ms, the end is 2300; a second part with delay 300 gets
        // 300 + 2000 - 2300 = 0 and starts at 2300.
        auto tween = play(part, area, offset + placedAt - sequence.end() * 1000, false);
        if (!tween)
            continue;
        sequence.append(tween);
        // Only parts after the first are noted here; animateTimeline leaves their start values to
        // onInit.
        if (!run.empty())
            laterParts.push_back(tween);
        run.push_back(tween);
        previous = double(part->delay()) + double(part->duration());
    }
    if (!run.empty())
        m_sequencialTweensMap[shape.get()] = std::move(run);
    return previous;
}

// Returns the tween only for a single animation. For a sequential one it returns null even though
// several tweens may have been created, so null does not mean that nothing plays.
AnimationManager::TweenPtr AnimationManager::animate(
    const IAnimationPtr& animation, const std::optional<Area>& area, double offset, bool startNow)
{
    if (!animation)
        return nullptr;
    if (animation->isSequencial()) {
        animateSequentialAnimation(animation, area, offset, startNow);
        return nullptr;
    }
    return play(animation, area ? *area : DEFAULT_AREA, offset, startNow);
}

// Every part gets the same offset and is told apart by its own delay. The last argument is unused:
// the parts take their start values when their tweens start, otherwise a later part would
// overwrite the start of an earlier one.
void AnimationManager::animateSequentialAnimation(
    const IAnimationPtr& animation, const std::optional<Area>& area, double offset, bool)
{
    auto whole = std::dynamic_pointer_cast<Animation>(animation);
    auto shape = whole ? std::dynamic_pointer_cast<ShapeBasic>(whole->target()) : nullptr;
    if (!shape)
        return;
    std::vector<TweenPtr> run;
    for (const auto& part : whole->getAnimationsFromModel())
        if (auto tween = play(part, area ? *area : DEFAULT_AREA, offset, false))
            run.push_back(std::move(tween));
    if (!run.empty())
        m_sequencialTweensMap[shape.get()] = std::move(run);
}

// Creates the tween for one animation and registers it; null means there was no ShapeBasic target
// or no model, or that the animation was already listed and has been ended instead. With startNow
// the start values are written at once, otherwise they wait in a LateStart record for
// animateTimeline or onInit.
AnimationManager::TweenPtr AnimationManager::play(
    const IAnimationPtr& animation, const Area& area, double offset, bool startNow)
{
    auto shape = std::dynamic_pointer_cast<ShapeBasic>(animation->target());
    if (!shape || !animation->model())
        return nullptr;
    shape->setIsVisible(true);
    for (const auto& [playing, tween] : m_tweenMap)
        if (playing == animation) {
            // Asked again while it runs or waits: it ends now and nothing new starts.
            auto running = tween;
            // Ending the tween can lead to onComplete, which erases from m_tweenMap. The copy
            // keeps the tween alive through that, and returning at once leaves the loop before it
            // touches the changed list.
            running->forceToEnd();
            return nullptr;
        }
    attachFrame();
    // Saved only once per shape. A second animation may join while the first has already moved the
    // shape, and saving again would make a halfway position the one to restore.
    if (!m_originalTargetValues.count(shape.get()))
        saveOriginalValues(shape);
    updateAnimationParameter(shape, true);

    auto late = std::make_shared<LateStart>();
    late->shape = shape;
    std::vector<std::pair<std::string, double>> endValues;
    for (const auto& parameter : animation->model()->animatedParameters()) {
        // Both values are worked out before this parameter's start is written, because the
        // functions read the shape. A missing function counts as 0.
        const double end = parameter->end() ? parameter->end()(*shape, area) : 0;
        const double start = parameter->start() ? parameter->start()(*shape, area) : 0;
        // A value that is no number moves nothing.
        if (!std::isfinite(end) || !std::isfinite(start) || !hasProperty(parameter->parameter()))
            continue;
        endValues.emplace_back(parameter->parameter(), end);
        if (startNow) {
            writeProperty(*shape, parameter->parameter(), start);
        } else {
            late->names.push_back(parameter->parameter());
            late->values.push_back(start);
        }
    }

    platform::runtime::Tween::Options options;
    // Delays and durations are in milliseconds here and in seconds for the tween: delay 300 with
    // offset -500 gives -0.2.
    const double delayMs = double(animation->delay()) + offset;
    options.delay(delayMs / 1000);
    options.onComplete([this, shape](platform::runtime::Tween& tween, const auto&) { onComplete(tween, shape); });
    if (!startNow)
        options.onStart([this, late](platform::runtime::Tween& tween, const auto&) {
            onInit(late, tween.shared_from_this());
        });
    auto tween = platform::runtime::Tween::create(
        std::make_shared<ShapeTarget>(shape), double(animation->duration()) / 1000, std::move(endValues), options);
    // The key is the tween's bare address, so the entry has to go when the tween does;
    // removeAnimationFromMap sees to that if the tween never started.
    if (!startNow)
        m_startParameters[tween.get()] = late;

    if (animation->trigger() && animation->trigger()->type() == 1) {
        // Entering with the slide: the view stays hidden until the first frame draws the start values.
        setViewVisible(shape, false);
        // saveOriginalValues has made sure that this entry exists; a fresh one made by the index
        // operator would hold no shape.
        m_originalTargetValues[shape.get()].showTarget = true;
    }
    if (auto* entry = tweensOf(shape.get()))
        entry->tweens.push_back(tween);
    else
        m_tweensMap.push_back({shape, {tween}});
    m_tweenMap.emplace_back(animation, tween);
    return tween;
}

// The map is keyed by the bare address, and the stored shared pointer keeps that address valid for
// as long as the entry exists.
void AnimationManager::saveOriginalValues(const ShapePtr& shape)
{
    SavedValues saved;
    saved.shape = shape;
    saved.x = shape->x();
    saved.y = shape->y();
    saved.width = shape->width();
    saved.height = shape->height();
    saved.opacity = shape->opacity();
    saved.rotation = shape->rotation();
    saved.matrix = shape->matrix();
    m_originalTargetValues[shape.get()] = std::move(saved);
}

// Runs when a waiting tween starts. The record is shared with the callback, so it outlives the
// erase, and it is written in the same backward order as in animateTimeline.
void AnimationManager::onInit(const std::shared_ptr<LateStart>& record, const TweenPtr& tween)
{
    m_startParameters.erase(tween.get());
    for (std::size_t i = record->names.size(); i-- > 0;)
        writeProperty(*record->shape, record->names[i], record->values[i]);
}

// The flag allows one registration at a time, so play can call this for every animation.
void AnimationManager::attachFrame()
{
    if (m_frameAttached)
        return;
    m_frameAttached = true;
    m_frameSource->addEventListener(platform::runtime::FrameSource::FRAME, this, &AnimationManager::onEnterFrame);
}

void AnimationManager::detachFrame()
{
    if (!m_frameAttached)
        return;
    m_frameAttached = false;
    m_frameSource->removeEventListener(platform::runtime::FrameSource::FRAME, this, &AnimationManager::onEnterFrame);
}

void AnimationManager::onEnterFrame(platform::core::Event&)
{
    // A copy of the shapes, because onComplete can drop entries from m_tweensMap during the loop.
    std::vector<ShapePtr> animating;
    for (const auto& entry : m_tweensMap)
        animating.push_back(entry.shape);
    for (const auto& shape : animating) {
        auto saved = m_originalTargetValues.find(shape.get());
        if (saved != m_originalTargetValues.end() && saved->second.showTarget) {
            saved->second.showTarget = false;
            setViewVisible(shape, true);
        }
        updateShape(shape);
        // Discarded tweens are finished from here in case their own completion call has not
        // reached onComplete. They are collected first, since onComplete erases from the list
        // being read.
        std::vector<TweenPtr> discarded;
        if (auto* entry = tweensOf(shape.get()))
            for (const auto& tween : entry->tweens)
                if (tween->discarded())
                    discarded.push_back(tween);
        for (const auto& tween : discarded)
            onComplete(*tween, shape);
    }
    if (m_tweensMap.empty()) {
        // Detached before the event goes out: a listener may start new animations, whose
        // attachFrame would do nothing while the flag is still set, and detaching afterwards would
        // leave them without frames.
        detachFrame();
        dispatchEvent(std::make_shared<AnimationEvent>(AnimationEvent::ANIMATIONS_FINISHED));
    }
}

// Takes one ended tween out of all the lists, and settles the shape if it was the last one. A
// second call for the same tween finds no entry for the shape, or nothing to erase, so both the
// tween and the frame handler may report the end.
void AnimationManager::onComplete(platform::runtime::Tween& ended, const ShapePtr& shape)
{
    // Holds the tween while the lists give up their pointers to it.
    const TweenPtr tween = ended.shared_from_this();
    bool runGoesOn = false;
    auto run = m_sequencialTweensMap.find(shape.get());
    if (run != m_sequencialTweensMap.end() && eraseFirst(run->second, tween)) {
        // The shape stays marked as animating between the parts of a sequential animation; the
        // mark goes only after the last part.
        runGoesOn = !run->second.empty();
        if (!runGoesOn)
            m_sequencialTweensMap.erase(run);
    }
    if (!runGoesOn)
        updateAnimationParameter(shape, false);
    auto* entry = tweensOf(shape.get());
    if (!entry)
        return;
    eraseFirst(entry->tweens, tween);
    if (entry->tweens.empty()) {
        // The entry has to go before removeAnimationFromMap below, which takes a shape without an
        // entry as finished and resets it. After this line entry points to nothing valid.
        dropTweens(shape.get());
        // This reset uses up the saved values, so the one that follows from removeAnimationFromMap
        // has only the visibility and the bubble left to deal with.
        if (m_resetOnEnd)
            resetToOriginalValues(shape);
        auto visible = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_VISIBLE);
        visible->shape = shape;
        shape->dispatchEvent(visible);
    }
    removeAnimationFromMap(tween);
    if (dynamic_cast<riaFramework::data::bubbles::tlf::IBubbleTLF*>(shape.get()))
        shape->dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

void AnimationManager::removeAnimationFromMap(const TweenPtr& tween)
{
    m_startParameters.erase(tween.get());
    auto found = std::find_if(m_tweenMap.begin(), m_tweenMap.end(), [&](const auto& pair) { return pair.second == tween; });
    if (found == m_tweenMap.end())
        return;
    // Copied before the erase destroys the pair. Erasing before the reset also means that a nested
    // call for the same tween finds nothing and returns.
    const IAnimationPtr animation = found->first;
    m_tweenMap.erase(found);
    auto shape = std::dynamic_pointer_cast<ShapeBasic>(animation->target());
    if (shape && !tweensOf(shape.get()))
        resetToOriginalValues(shape, animation);
}

// Stops whatever still runs on the shape, restores the saved values and then sets the visibility
// if an animation is given. Without one, as from resetAllTargets, this function leaves the
// visibility as it was.
void AnimationManager::resetToOriginalValues(const ShapePtr& shape, const IAnimationPtr& animation)
{
    updateAnimationParameter(shape, false);
    if (auto* entry = tweensOf(shape.get())) {
        // The loop runs over a copy while the entry itself shrinks. The entry stays in m_tweensMap
        // until the loop is over, so removeAnimationFromMap does not start another reset for each
        // tween.
        auto tweens = entry->tweens;
        for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) {
            (*tween)->kill();
            removeAnimationFromMap(*tween);
            if (auto* still = tweensOf(shape.get()))
                eraseFirst(still->tweens, *tween);
        }
        dropTweens(shape.get());
    }
    m_sequencialTweensMap.erase(shape.get());
    auto saved = m_originalTargetValues.find(shape.get());
    if (saved != m_originalTargetValues.end()) {
        // Copied and erased before the setters run, so a reset that arrives meanwhile finds
        // nothing to restore, and the next play saves fresh values.
        const SavedValues values = saved->second;
        m_originalTargetValues.erase(saved);
        shape->setX(values.x);
        shape->setY(values.y);
        shape->setWidth(values.width);
        shape->setHeight(values.height);
        shape->setOpacity(values.opacity);
        shape->setRotation(values.rotation);
        if (values.matrix)
            shape->setMatrix(*values.matrix);
        // When updateShapePosition says no, the data is back in place but is not redrawn here.
        if (updateShapePosition(animation))
            updateShape(shape);
        m_allUsedTargets.set(shape, true);
    }
    if (auto* bubble = dynamic_cast<riaFramework::data::bubbles::tlf::IBubbleTLF*>(shape.get()))
        bubble->createShape();
    if (!animation || !animation->model())
        return;
    // An entering shape stays visible once its animation is over; other animations leave it hidden
    // unless their type is excluded in the registry.
    if (animation->model()->enter())
        shape->setIsVisible(true);
    else if (!AnimationRegistry::instance()->isExcludedFromHide(animation->model()->type()))
        shape->setIsVisible(false);
}

// False only for a model listed among the exit animations, and then only in player mode or while
// the canvas is in navigation mode. If any link from the slide manager to the drawing manager is
// missing, the answer is true.
bool AnimationManager::updateShapePosition(const IAnimationPtr& animation) const
{
    if (!animation || !animation->model())
        return true;
    const auto& exits = AnimationRegistry::instance()->exitAnimations();
    if (std::find(exits.begin(), exits.end(), animation->model()) == exits.end())
        return true;
    if (PLAYER_MODE)
        return false;
    auto slideManager = m_slideManager.lock();
    auto slide = slideManager ? slideManager->currentSlide() : nullptr;
    auto canvas = slide ? slide->view() : nullptr;
    auto factory = canvas ? canvas->factory() : nullptr;
    auto drawing = factory ? factory->drawingManager() : nullptr;
    return !(drawing && drawing->currentDrawingMode() == riaFramework::enums::DrawingModes::NAVIGATION_MODE);
}

void AnimationManager::resetAllTargets()
{
    // Collected first, because each reset erases its entry from the map being read. The second
    // loop also redraws shapes whose animations had ended earlier; keys that yield no ShapeBasic
    // are passed over.
    std::vector<ShapePtr> saved;
    for (const auto& [key, values] : m_originalTargetValues)
        saved.push_back(values.shape);
    for (const auto& shape : saved)
        resetToOriginalValues(shape);
    for (const auto& key : m_allUsedTargets.keys())
        if (auto shape = key.as<ShapeBasic>())
            updateShape(shape);
}

// Runs for each animated shape on each frame, hence quickDraw on the event. Bubbles are also
// initialized again each time, after the listeners have had the event.
void AnimationManager::updateShape(const ShapePtr& shape)
{
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    event->shape = shape;
    event->quickDraw = true;
    shape->dispatchEvent(event);
    if (auto* bubble = dynamic_cast<riaFramework::data::bubbles::IBubble*>(shape.get()))
        bubble->initialize();
}

// The first matching type takes the flag; for any other shape the call has no effect.
void AnimationManager::updateAnimationParameter(const ShapePtr& shape, bool animating)
{
    if (auto* bubble = dynamic_cast<riaFramework::data::bubbles::tlf::IBubbleTLF*>(shape.get()))
        bubble->setIsAnimating(animating);
    else if (auto* line = dynamic_cast<riaFramework::data::ShapeLine*>(shape.get()))
        line->setIsAnimating(animating);
    else if (auto* curve = dynamic_cast<riaFramework::data::ShapeCurve*>(shape.get()))
        curve->setIsAnimating(animating);
    else if (auto* freehand = dynamic_cast<riaFramework::data::ShapeFreehand*>(shape.get()))
        freehand->setIsAnimating(animating);
}

// Changes only the display object and not the shape's own isVisible, which play has already set to
// true. Without a slide, canvas or view it does nothing.
void AnimationManager::setViewVisible(const ShapePtr& shape, bool visible) const
{
    auto slideManager = m_slideManager.lock();
    auto slide = slideManager ? slideManager->currentSlide() : nullptr;
    auto canvas = slide ? slide->view() : nullptr;
    auto view = canvas ? canvas->getViewForShape(shape) : nullptr;
    if (auto* display = view ? view->displayObject() : nullptr)
        display->setVisible(visible);
}

}  // namespace applications::common::gui::controls::animation::control
