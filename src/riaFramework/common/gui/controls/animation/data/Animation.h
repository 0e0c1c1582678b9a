#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimation.h"
#include "riaFramework/common/gui/controls/animation/data/Trigger.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::data {

// One animation of a shape: its kind, start mode, delay and duration in whole milliseconds. Delay and
// duration always fit in one timeline: the one set first keeps its value, the other is shortened. Mode,
// duration, delay, their pixel values and the active flag announce "propertyChange".
class Animation : public platform::core::EventDispatcher, public IAnimation {
    PLATFORM_CLASS_NAME("applications.common.gui.controls.animation.data::Animation", platform::core::EventDispatcher)
public:
    static constexpr int32_t DEFAULT_DELAY = 0;
    static constexpr uint32_t DEFAULT_DURATION = 1000;
    static inline const std::string WITH_PREVIOUS = "with-previous";
    static inline const std::string AFTER_PREVIOUS = "after-previous";

    // A fresh uid and nothing else: no trigger, kind or target, duration 0, inactive.
    Animation();

    // A new animation with the usual values: "with-previous", delay 0, duration 1000, active.
    static std::shared_ptr<Animation> createAnimation(
        TriggerPtr trigger, std::shared_ptr<riaFramework::data::IShape> target, IAnimationModelPtr model);

    // A new animation with a new uid and the same kind, mode, delay, duration and active flag; target,
    // target uid and trigger are left unset.
    std::shared_ptr<Animation> clone() const;
    // The part animations of a two-part kind, made anew on each call; empty for any other kind.
    std::vector<std::shared_ptr<Animation>> getAnimationsFromModel() const;

    const std::string& uid() const override { return m_uid; }
    void setUid(std::string value) override { m_uid = std::move(value); }
    const TriggerPtr& trigger() const override { return m_trigger; }
    void setTrigger(TriggerPtr trigger) override { m_trigger = std::move(trigger); }
    const std::shared_ptr<riaFramework::data::IShape>& target() const override { return m_target; }
    void setTarget(std::shared_ptr<riaFramework::data::IShape> value) { m_target = std::move(value); }
    const std::string& mode() const override { return m_mode; }
    void setMode(const std::string& value);
    uint32_t duration() const override { return m_duration; }
    void setDuration(uint32_t value) override;
    uint32_t durationInPixels() const { return m_durationInPixels; }
    void setDurationInPixels(uint32_t value);
    int32_t delay() const override { return m_delay; }
    void setDelay(int32_t value) override;
    int32_t delayInPixels() const { return m_delayInPixels; }
    void setDelayInPixels(int32_t value);
    // Also tells whether the kind is a two-part one.
    const IAnimationModelPtr& model() const override { return m_model; }
    void setModel(IAnimationModelPtr value) override;
    bool active() const override { return m_active; }
    void setActive(bool value) override;
    const std::string& targetUID() const override { return m_targetUID; }
    void setTargetUID(std::string value) override { m_targetUID = std::move(value); }
    bool isSequencial() const override { return m_isSequencial; }
    void setIsSequencial(bool value) override { m_isSequencial = value; }

private:
    template <class T>
    void change(T& field, T value, const char* property);

    TriggerPtr m_trigger;
    IAnimationModelPtr m_model;
    std::shared_ptr<riaFramework::data::IShape> m_target;
    std::string m_mode;
    uint32_t m_duration = 0;
    uint32_t m_durationInPixels = 0;
    int32_t m_delay = 0;
    int32_t m_delayInPixels = 0;
    std::string m_uid;
    std::string m_targetUID;
    bool m_active = false;
    bool m_isSequencial = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace applications::common::gui::controls::animation::data
