#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "riaFramework/interaction/ClonesMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace riaFramework::data {
class ICloneable;
class IShape;
}

namespace riaFramework::interaction {

// A rule of a slide or shape: when the trigger fires, do the action on the target. It holds, describes
// and copies the rule; an action manager runs it through the two callbacks.
//
// The target is any object of the system (slide, shape, animation timeline or animation, transaction,
// interaction, media model); all of them are event dispatchers. Read from a document before the action
// manager resolves it, the target is the identifying text instead. A target that publishes its members for
// reflection (platform::core::Reflectable), and the uid or logical name of the system's own targets, let
// targetPropertyValue follow the named property.
class Action : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.interaction::Action", platform::core::EventDispatcher)
public:
    using Target = std::shared_ptr<platform::core::IEventDispatcher>;
    using ExecutionFunction = std::function<void(Action&)>;
    using ConditionFunction = std::function<bool(Action&)>;

    Action(int32_t triggerType, int32_t actionType, Target target = nullptr);
    template <class T>
    Action(int32_t triggerType, int32_t actionType, const std::shared_ptr<T>& target)
        : Action(triggerType, actionType, toTarget(target))
    {
    }
    ~Action() override;

    // Runs the execution callback with this action; nothing without one.
    void execute();
    // The condition callback's answer; true without one.
    bool executable();
    // A copy, or null when the action is not cloneable. With a clones map set, a target timeline is
    // copied with its animations re-pointed at the copied shapes.
    std::shared_ptr<Action> clone();

    int32_t triggerType() const { return m_triggerType; }
    void setTriggerType(int32_t value) { m_triggerType = value; }
    int32_t actionType() const { return m_actionType; }
    void setActionType(int32_t value) { m_actionType = value; }

    // The target object; null when there is none or the target is still a text.
    const Target& target() const { return m_target; }
    // The target as T, or null.
    template <class T>
    std::shared_ptr<T> targetAs() const
    {
        return std::dynamic_pointer_cast<T>(m_target);
    }
    // The identifying text of a target not yet resolved.
    const std::optional<std::string>& targetText() const { return m_targetText; }
    void setTarget(Target target);
    template <class T>
    void setTarget(const std::shared_ptr<T>& target)
    {
        setTarget(toTarget(target));
    }
    void setTargetText(std::string targetText);
    bool hasTarget() const { return m_target || m_targetText; }

    // The stored kind, or the kind derived from the target while none is stored.
    std::optional<std::string> targetType() const;
    void setTargetType(std::optional<std::string> value) { m_targetType = std::move(value); }
    const std::optional<std::string>& targetProperty() const { return m_targetProperty; }
    void setTargetProperty(std::optional<std::string> value) { m_targetProperty = std::move(value); }
    // The target's property named targetProperty as text when the target has it (null when that value
    // is no text), else the stored value.
    std::optional<std::string> targetPropertyValue() const;
    void setTargetPropertyValue(std::optional<std::string> value) { m_targetPropertyValue = std::move(value); }

    int32_t triggerValue = 0;
    void setExecutionFunction(ExecutionFunction fn) { m_executionFunction = std::move(fn); }
    void setConditionFunction(ConditionFunction fn) { m_conditionFunction = std::move(fn); }

    // Observable: a different value raises a property change.
    const std::string& feedback() const { return m_feedback; }
    void setFeedback(std::string value);
    const std::optional<std::string>& failFeedback() const { return m_failFeedback; }
    void setFailFeedback(std::optional<std::string> value);
    bool checkCondition() const { return m_checkCondition; }
    void setCheckCondition(bool value);

    bool isPossible = true;
    // A hidden action is left out of the drawing document.
    bool hidden = false;
    // From each source shape to its copy; consulted by clone and not copied.
    void setClonesMap(std::shared_ptr<const ClonesMap> map) { m_clonesMap = std::move(map); }
    bool needsHighlightHide = false;
    // False makes clone give null.
    bool cloneable = true;

    // Any object; copied by clone only when it is an ICloneable.
    const platform::core::Variant& extraInfo() const { return m_extraInfo; }
    template <class T>
    void setExtraInfo(const std::shared_ptr<T>& info)
    {
        std::shared_ptr<data::ICloneable> cloneableInfo;
        if constexpr (std::is_polymorphic_v<T>)
            cloneableInfo = std::dynamic_pointer_cast<data::ICloneable>(info);
        setExtraInfo(platform::core::Variant::native(info), std::move(cloneableInfo));
    }
    void setExtraInfo(platform::core::Variant info) { setExtraInfo(std::move(info), nullptr); }

    // -1 while none is set.
    double radius = -1;
    bool useCanvasAsTarget = false;
    bool useRoundMagnifier = false;
    double spotlightAlpha = 80;

protected:
    // The bare copy that clone completes: the same codes and target, or a copied timeline (see clone).
    virtual std::shared_ptr<Action> createClone();

private:
    // A shape is an event dispatcher through its geometry and through IShape: it is taken as an IShape.
    template <class T>
    static Target toTarget(const std::shared_ptr<T>& object)
    {
        if constexpr (std::is_convertible_v<T*, data::IShape*>)
            return std::static_pointer_cast<data::IShape>(object);
        else if constexpr (std::is_convertible_v<T*, platform::core::IEventDispatcher*>)
            return object;
        else
            return std::dynamic_pointer_cast<platform::core::IEventDispatcher>(object);
    }
    void setExtraInfo(platform::core::Variant info, std::shared_ptr<data::ICloneable> cloneableInfo);
    void notify(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue);

    int32_t m_triggerType;
    int32_t m_actionType;
    Target m_target;
    std::optional<std::string> m_targetText;
    std::optional<std::string> m_targetType;
    std::optional<std::string> m_targetProperty;
    std::optional<std::string> m_targetPropertyValue;
    ExecutionFunction m_executionFunction;
    ConditionFunction m_conditionFunction;
    std::string m_feedback;
    std::optional<std::string> m_failFeedback;
    bool m_checkCondition = false;
    std::shared_ptr<const ClonesMap> m_clonesMap;
    platform::core::Variant m_extraInfo = nullptr;
    std::shared_ptr<data::ICloneable> m_cloneableExtraInfo;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace riaFramework::interaction
