/*
 * Keeps the timing of one animation consistent and tells listeners when it changes. The setters
 * for mode, timing and the active flag go through change(), which stores a value and announces it
 * if it differs from the old one. Delay and duration are each limited by the other, and their
 * pixel values are derived from the stored milliseconds. getAnimationsFromModel() splits a
 * sequential kind into animations that run back to back, relying on the flag that setModel() works
 * out from the kind.
 */
#include "riaFramework/common/gui/controls/animation/data/Animation.h"

#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/Timeline.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/runtime/UID.h"
#include "riaFramework/data/IShape.h"

#include <algorithm>

namespace applications::common::gui::controls::animation::data {

using platform::core::Variant;

namespace {

Variant variantOf(const std::string& value) { return Variant(value); }
Variant variantOf(uint32_t value) { return Variant(value); }
Variant variantOf(int32_t value) { return Variant(value); }
Variant variantOf(bool value) { return Variant(value); }

}  // namespace

Animation::Animation()
    : m_uid(platform::runtime::UID::create())
{
}

std::shared_ptr<Animation> Animation::createAnimation(
    TriggerPtr trigger, std::shared_ptr<riaFramework::data::IShape> target, IAnimationModelPtr model)
{
    auto animation = std::make_shared<Animation>();
    animation->setTrigger(std::move(trigger));
    animation->setModel(std::move(model));
    animation->setTarget(std::move(target));
    animation->setMode(WITH_PREVIOUS);
    animation->setDelay(DEFAULT_DELAY);
    animation->setDuration(DEFAULT_DURATION);
    animation->setActive(true);
    return animation;
}

// The delay and duration copied here already fit one timeline together, so neither setter shortens
// them. The pixel values and the sequential flag are not copied but derived again by the setters.
std::shared_ptr<Animation> Animation::clone() const
{
    auto copy = std::make_shared<Animation>();
    copy->setModel(m_model);
    copy->setMode(m_mode);
    copy->setDelay(m_delay);
    copy->setDuration(m_duration);
    copy->setActive(m_active);
    return copy;
}

std::vector<std::shared_ptr<Animation>> Animation::getAnimationsFromModel() const
{
    std::vector<std::shared_ptr<Animation>> parts;
    if (!m_isSequencial || !m_model)
        return parts;
    const auto models = m_model->partModels();
    // An empty list must leave here, since the division below would otherwise be by zero.
    if (models.empty())
        return parts;
    // Whole milliseconds, with the remainder dropped: 1001 over two parts gives 500 each.
    const uint32_t share = m_duration / static_cast<uint32_t>(models.size());
    for (const auto& partModel : models) {
        auto part = createAnimation(m_trigger, m_target, partModel);
        // Each part starts where the one before it ends: delay 200 and duration 1000 over two
        // parts give 200 to 700 and 700 to 1200. The sum is taken in 64 bits so that it cannot
        // overflow before it is capped.
        const int64_t delay = parts.empty() ? m_delay
                                            : int64_t{parts.back()->delay()} + int64_t{parts.back()->duration()};
        part->setDelay(static_cast<int32_t>(std::min<int64_t>(delay, Timeline::MAX)));
        part->setDuration(share);
        part->setMode(m_mode);
        part->setTarget(m_target);
        part->setTrigger(m_trigger);
        part->setTargetUID(m_targetUID);
        parts.push_back(std::move(part));
    }
    return parts;
}

template <class T>
void Animation::change(T& field, T value, const char* property)
{
    if (field == value)
        return;
    // The old value is captured before the field is overwritten, and the event goes out
    // afterwards, so a listener that reads the getter sees the new value.
    Variant oldValue = variantOf(field);
    field = std::move(value);
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, property, std::move(oldValue), variantOf(field)));
}

void Animation::setMode(const std::string& value)
{
    change(m_mode, value, "mode");
}

void Animation::setDuration(uint32_t value)
{
    // What the delay leaves of the timeline; with a delay of 3000 the duration can be at most MAX
    // - 3000. The pixel value is then taken from the limited duration, not from the argument, and
    // a "duration" listener runs before it is updated.
    const int64_t room = int64_t{Timeline::MAX} - int64_t{m_delay};
    change(m_duration, static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::max<int64_t>(room, 0))), "duration");
    setDurationInPixels(m_duration / Timeline::PIXEL_TO_MS_RATIO);
}

void Animation::setDurationInPixels(uint32_t value)
{
    change(m_durationInPixels, value, "durationInPixels");
}

void Animation::setDelay(int32_t value)
{
    const int64_t room = int64_t{Timeline::MAX} - int64_t{m_duration};
    // A negative delay becomes 0, and one too long for the current duration is cut to the room
    // left.
    change(m_delay, static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(room, value))), "delay");
    setDelayInPixels(m_delay / static_cast<int32_t>(Timeline::PIXEL_TO_MS_RATIO));
}

void Animation::setDelayInPixels(int32_t value)
{
    change(m_delayInPixels, value, "delayInPixels");
}

void Animation::setModel(IAnimationModelPtr value)
{
    m_model = std::move(value);
    // Overwrites whatever setIsSequencial() stored before; without a model the flag is false. No
    // event is sent.
    m_isSequencial = m_model && AnimationRegistry::isSequencialModel(m_model->type());
}

void Animation::setActive(bool value)
{
    change(m_active, value, "active");
}

}  // namespace applications::common::gui::controls::animation::data
