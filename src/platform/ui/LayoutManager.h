#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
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

    // Invalid components in a heap ordered by nesting level (shallowest or deepest first), then by the
    // order they were queued in. Levels are taken when queued and taken again whenever any parent changed.
    struct Entry {
        std::weak_ptr<UIComponent> component;
        int level = 0;
        uint64_t order = 0;
    };
    struct Queue {
        std::vector<Entry> heap;
        bool deepestFirst = false;
        uint64_t generation = 0;
        bool empty() const { return heap.empty(); }
    };
    void push(Queue& queue, UIComponent& component);
    static std::shared_ptr<UIComponent> takeNext(Queue& queue);
    void touch(const std::shared_ptr<UIComponent>& component);

    Queue m_properties;
    Queue m_sizes;
    Queue m_displayLists;
    std::vector<std::weak_ptr<UIComponent>> m_touched;
    uint64_t m_queued = 0;
    bool m_validating = false;
    std::function<void()> m_previousHook;
};

}  // namespace platform::ui
