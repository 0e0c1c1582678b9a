#include "platform/remoting/DecodedGraph.h"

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

}  // namespace

void DecodedGraph::add(const Variant& value)
{
    if (!isContainer(value) || m_index.count(value.identity()))
        return;
    m_index.emplace(value.identity(), m_containers.size());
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
        auto found = m_index.find(child.identity());
        return found == m_index.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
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
