#include "platform/remoting/DecodedGraph.h"

#include <algorithm>
#include <cstdint>

namespace platform::remoting {

using core::Variant;

namespace {

bool isContainer(const Variant& value)
{
    return value.isArray() || value.isList() || value.isObject();
}

template <class Visit>
void forEachChild(const Variant& container, Visit visit)
{
    if (container.isObject()) {
        for (const auto& field : container.asObject())
            visit(field.second);
    } else {
        for (const Variant& item : container.asArray())
            visit(item);
    }
}

std::size_t hashOf(const void* identity)
{
    auto bits = reinterpret_cast<std::uintptr_t>(identity);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(bits ^ (bits >> 29));
}

}  // namespace

const DecodedGraph::Slot* DecodedGraph::slotOf(const void* identity) const
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hashOf(identity) & mask;; i = (i + 1) & mask) {
        if (m_slots[i].identity == identity)
            return &m_slots[i];
        if (!m_slots[i].identity)
            return nullptr;
    }
}

void DecodedGraph::insert(const void* identity, std::size_t index)
{
    if ((m_containers.size() + 1) * 2 > m_slots.size()) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
        for (const Slot& slot : old)
            if (slot.identity)
                insert(slot.identity, slot.index);
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hashOf(identity) & mask;
    while (m_slots[i].identity)
        i = (i + 1) & mask;
    m_slots[i] = {identity, index};
}

void DecodedGraph::add(const Variant& value)
{
    if (!isContainer(value) || slotOf(value.identity()))
        return;
    insert(value.identity(), m_containers.size());
    m_containers.push_back(value);
}

DecodedGraph::~DecodedGraph()
{
    // Trial deletion: a container shared more often than the graph and its fellow containers
    // account for is held from outside; it and all it reaches stay, the rest is garbage.
    const std::size_t count = m_containers.size();
    std::vector<long> inner(count, 0);
    auto indexOf = [&](const Variant& child) -> std::ptrdiff_t {
        if (!isContainer(child))
            return -1;
        const Slot* found = slotOf(child.identity());
        return found ? static_cast<std::ptrdiff_t>(found->index) : -1;
    };
    for (const Variant& container : m_containers) {
        forEachChild(container, [&](const Variant& child) {
            if (auto i = indexOf(child); i >= 0)
                ++inner[static_cast<std::size_t>(i)];
        });
    }
    std::vector<bool> live(count, false);
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < count; ++i) {
        if (m_containers[i].shareCount() - 1 > inner[i]) {
            live[i] = true;
            pending.push_back(i);
        }
    }
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        forEachChild(m_containers[at], [&](const Variant& child) {
            if (auto i = indexOf(child); i >= 0 && !live[static_cast<std::size_t>(i)]) {
                live[static_cast<std::size_t>(i)] = true;
                pending.push_back(static_cast<std::size_t>(i));
            }
        });
    }
    // Emptying while the graph still holds every container frees nothing recursively.
    for (std::size_t i = 0; i < count; ++i) {
        if (live[i])
            continue;
        if (m_containers[i].isObject())
            m_containers[i].asObject().clear();
        else
            m_containers[i].asArray().clear();
    }
}

}  // namespace platform::remoting
