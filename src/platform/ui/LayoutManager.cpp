#include "platform/ui/LayoutManager.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>

namespace platform::ui {

LayoutManager& LayoutManager::instance()
{
    static LayoutManager manager;
    return manager;
}

LayoutManager::LayoutManager()
{
    m_sizes.deepestFirst = true;
    m_previousHook = runtime::Scheduler::setValidationPass([this] {
        validateNow();
        if (m_previousHook)
            m_previousHook();
    });
}

namespace {
std::weak_ptr<UIComponent> weakOf(UIComponent& component)
{
    return std::static_pointer_cast<UIComponent>(component.shared_from_this());
}
}  // namespace

void LayoutManager::invalidateProperties(UIComponent& component)
{
    if (component.m_queuedProperties)
        return;
    component.m_queuedProperties = true;
    push(m_properties, component);
}

void LayoutManager::invalidateSize(UIComponent& component)
{
    if (component.m_queuedSize)
        return;
    component.m_queuedSize = true;
    push(m_sizes, component);
}

void LayoutManager::invalidateDisplayList(UIComponent& component)
{
    if (component.m_queuedDisplayList)
        return;
    component.m_queuedDisplayList = true;
    push(m_displayLists, component);
}

bool LayoutManager::isInvalid() const
{
    return !m_properties.empty() || !m_sizes.empty() || !m_displayLists.empty();
}

namespace {
// True when `a` is to be validated after `b`: the heap keeps the next component on top.
struct Later {
    bool deepestFirst;
    template <typename E>
    bool operator()(const E& a, const E& b) const
    {
        if (a.level != b.level)
            return deepestFirst ? a.level < b.level : a.level > b.level;
        return a.order > b.order;
    }
};
}  // namespace

void LayoutManager::push(Queue& queue, UIComponent& component)
{
    queue.heap.push_back(Entry{weakOf(component), component.nestLevel(), m_queued++});
    if (queue.generation == display::DisplayObject::parentGeneration())
        std::push_heap(queue.heap.begin(), queue.heap.end(), Later{queue.deepestFirst});
}

std::shared_ptr<UIComponent> LayoutManager::takeNext(Queue& queue)
{
    const uint64_t generation = display::DisplayObject::parentGeneration();
    if (queue.generation != generation) {
        // Some parent changed since the levels were taken: take them again and rebuild the heap.
        std::vector<Entry> live;
        live.reserve(queue.heap.size());
        for (auto& entry : queue.heap)
            if (auto component = entry.component.lock()) {
                entry.level = component->nestLevel();
                live.push_back(std::move(entry));
            }
        queue.heap = std::move(live);
        std::make_heap(queue.heap.begin(), queue.heap.end(), Later{queue.deepestFirst});
        queue.generation = generation;
    }
    while (!queue.heap.empty()) {
        std::pop_heap(queue.heap.begin(), queue.heap.end(), Later{queue.deepestFirst});
        auto component = queue.heap.back().component.lock();
        queue.heap.pop_back();
        if (component)
            return component;
    }
    return nullptr;
}

void LayoutManager::touch(const std::shared_ptr<UIComponent>& component)
{
    if (component->m_touchedInPass)
        return;
    component->m_touchedInPass = true;
    m_touched.push_back(component);
}

void LayoutManager::validateNow()
{
    if (m_validating || !isInvalid())
        return;
    m_validating = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_validating};

    for (int round = 0; round < MAX_ROUNDS && isInvalid(); ++round) {
        while (auto component = takeNext(m_properties)) {
            component->m_queuedProperties = false;
            component->validateProperties();
            touch(component);
        }
        while (auto component = takeNext(m_sizes)) {
            component->m_queuedSize = false;
            component->validateSize();
            touch(component);
        }
        while (auto component = takeNext(m_displayLists)) {
            component->m_queuedDisplayList = false;
            component->validateDisplayList();
            touch(component);
            // Properties or sizes invalidated by a display update go first, as in a new round.
            if (!m_properties.empty() || !m_sizes.empty())
                break;
        }
    }

    std::vector<std::shared_ptr<UIComponent>> touched;
    for (const auto& weak : m_touched)
        if (auto component = weak.lock()) {
            component->m_touchedInPass = false;
            touched.push_back(component);
        }
    m_touched.clear();
    m_validating = false;

    // Children before their parents.
    std::stable_sort(touched.begin(), touched.end(),
        [](const auto& a, const auto& b) { return a->nestLevel() > b->nestLevel(); });
    for (const auto& component : touched)
        if (!component->m_initialized && component->m_childrenCreated && !component->m_invalidProperties
            && !component->m_invalidSize && !component->m_invalidDisplayList) {
            component->m_initialized = true;
            component->dispatchEvent(UIComponent::CREATED);
        }
    for (const auto& component : touched)
        component->dispatchEvent(UIComponent::VALIDATED);
    dispatchEvent(VALIDATED);
}

}  // namespace platform::ui
