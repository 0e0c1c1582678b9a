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
    m_properties.push_back(weakOf(component));
}

void LayoutManager::invalidateSize(UIComponent& component)
{
    if (component.m_queuedSize)
        return;
    component.m_queuedSize = true;
    m_sizes.push_back(weakOf(component));
}

void LayoutManager::invalidateDisplayList(UIComponent& component)
{
    if (component.m_queuedDisplayList)
        return;
    component.m_queuedDisplayList = true;
    m_displayLists.push_back(weakOf(component));
}

bool LayoutManager::isInvalid() const
{
    return !m_properties.empty() || !m_sizes.empty() || !m_displayLists.empty();
}

std::shared_ptr<UIComponent> LayoutManager::takeNext(Queue& queue, bool deepestFirst)
{
    while (!queue.empty()) {
        std::size_t best = queue.size();
        int bestLevel = 0;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            auto component = queue[i].lock();
            if (!component)
                continue;
            const int level = component->nestLevel();
            if (best == queue.size() || (deepestFirst ? level > bestLevel : level < bestLevel)) {
                best = i;
                bestLevel = level;
            }
        }
        if (best == queue.size()) {
            queue.clear();
            return nullptr;
        }
        auto component = queue[best].lock();
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(best));
        return component;
    }
    return nullptr;
}

void LayoutManager::touch(const std::shared_ptr<UIComponent>& component)
{
    for (const auto& known : m_touched)
        if (known.lock() == component)
            return;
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
        while (auto component = takeNext(m_properties, false)) {
            component->m_queuedProperties = false;
            component->validateProperties();
            touch(component);
        }
        while (auto component = takeNext(m_sizes, true)) {
            component->m_queuedSize = false;
            component->validateSize();
            touch(component);
        }
        while (auto component = takeNext(m_displayLists, false)) {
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
        if (auto component = weak.lock())
            touched.push_back(component);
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
