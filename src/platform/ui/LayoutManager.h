#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class UIComponent;

// Runs the validation of invalid components once per frame, from the runtime's validation hook (after
// the deferred calls, before rendering): properties top-down, sizes bottom-up, display lists top-down,
// again until nothing is invalid. Afterwards components validated for the first time dispatch
// "created", every validated component dispatches "validated", and so does the manager.
class LayoutManager : public core::EventDispatcher {
public:
    static inline const std::string VALIDATED = "validated";
    // Rounds of the three phases one pass runs at most, against components that keep invalidating.
    static constexpr int MAX_ROUNDS = 100;

    static LayoutManager& instance();

    void invalidateProperties(UIComponent& component);
    void invalidateSize(UIComponent& component);
    void invalidateDisplayList(UIComponent& component);

    // Runs everything pending now; does nothing when called during a pass.
    void validateNow();
    bool isInvalid() const;
    bool isValidating() const { return m_validating; }

private:
    LayoutManager();

    using Queue = std::vector<std::weak_ptr<UIComponent>>;
    static std::shared_ptr<UIComponent> takeNext(Queue& queue, bool deepestFirst);
    void touch(const std::shared_ptr<UIComponent>& component);

    Queue m_properties;
    Queue m_sizes;
    Queue m_displayLists;
    std::vector<std::weak_ptr<UIComponent>> m_touched;
    bool m_validating = false;
    std::function<void()> m_previousHook;
};

}  // namespace platform::ui
