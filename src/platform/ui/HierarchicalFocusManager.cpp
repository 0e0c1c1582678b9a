#include "platform/ui/HierarchicalFocusManager.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <limits>

namespace platform::ui {

using display::DisplayObject;
using display::DisplayObjectContainer;
using display::InteractiveObject;

HierarchicalFocusManager::HierarchicalFocusManager(const std::shared_ptr<DisplayObjectContainer>& container)
    : FocusManager(container)
{
    setTabRoot(container);
}

void HierarchicalFocusManager::setTabRoot(const std::shared_ptr<DisplayObjectContainer>& root)
{
    m_root = root ? root : container();
    m_sequence.clear();
    if (auto r = m_root.lock())
        scanBelow(*r, m_sequence);
    refreshSortArray();
}

void HierarchicalFocusManager::scanBelow(
    const DisplayObjectContainer& parent, std::vector<std::weak_ptr<InteractiveObject>>& into) const
{
    for (const auto& child : *parent.childList()) {
        if (child.get() == static_cast<const display::DisplayObject*>(focusLayer().get()))
            continue;
        if (auto io = std::dynamic_pointer_cast<InteractiveObject>(child); io && isTabStop(*io))
            into.push_back(io);
        if (auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()); inner && entersChildren(*inner))
            scanBelow(*inner, into);
    }
}

void HierarchicalFocusManager::refreshScan(const std::shared_ptr<DisplayObjectContainer>& scanned)
{
    auto root = m_root.lock();
    if (!scanned || !root || !root->contains(scanned.get()))
        return;
    // Drop what the list holds below the container (and what died), then scan it afresh.
    std::erase_if(m_sequence, [&](const std::weak_ptr<InteractiveObject>& entry) {
        auto o = entry.lock();
        return !o || (o.get() != scanned.get() && scanned->contains(o.get()));
    });
    if (scanned == root || entersChildren(*scanned))
        scanBelow(*scanned, m_sequence);
    refreshSortArray();
}

std::vector<std::pair<int64_t, int>> HierarchicalFocusManager::treeKey(const DisplayObject& object) const
{
    constexpr int64_t NO_INDEX = std::numeric_limits<int64_t>::max();
    std::vector<std::pair<int64_t, int>> key;
    auto root = m_root.lock();
    for (const DisplayObject* o = &object; o && o != root.get(); o = o->parent()) {
        const DisplayObjectContainer* parent = o->parent();
        if (!parent)
            break;
        auto* io = dynamic_cast<const InteractiveObject*>(o);
        const int64_t tabIndex = io && io->tabIndex() >= 0 ? io->tabIndex() : NO_INDEX;
        key.emplace_back(tabIndex, parent->getChildIndex(o));
    }
    std::reverse(key.begin(), key.end());
    return key;
}

void HierarchicalFocusManager::refreshSortArray()
{
    auto root = m_root.lock();
    std::erase_if(m_sequence, [&](const std::weak_ptr<InteractiveObject>& entry) {
        auto o = entry.lock();
        return !o || !root || o.get() == root.get() || !root->contains(o.get());
    });
    std::vector<std::pair<std::vector<std::pair<int64_t, int>>, std::shared_ptr<InteractiveObject>>> keyed;
    keyed.reserve(m_sequence.size());
    for (const auto& entry : m_sequence) {
        auto o = entry.lock();
        keyed.emplace_back(treeKey(*o), o);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto sameObject = [](const auto& a, const auto& b) { return a.second == b.second; };
    keyed.erase(std::unique(keyed.begin(), keyed.end(), sameObject), keyed.end());
    m_sequence.clear();
    for (auto& [key, o] : keyed)
        m_sequence.push_back(o);
}

std::vector<std::shared_ptr<InteractiveObject>> HierarchicalFocusManager::tabOrder() const
{
    std::vector<std::shared_ptr<InteractiveObject>> order;
    auto root = m_root.lock();
    if (!root)
        return order;
    for (const auto& entry : m_sequence) {
        auto o = entry.lock();
        if (!o || !root->contains(o.get()) || !isTabStop(*o))
            continue;
        bool shown = true;
        for (const DisplayObject* a = o.get(); a && a != root.get(); a = a->parent())
            shown = shown && a->visible();
        if (shown)
            order.push_back(o);
    }
    return order;
}

}  // namespace platform::ui
