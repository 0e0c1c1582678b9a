#pragma once

#include "platform/core/Variant.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform::remoting {

// The containers (arrays, lists, objects) that one decoding made. AMF lets a value refer to itself
// or to an ancestor, and such a cycle of shared containers never frees itself. When the graph goes,
// it empties every container that nothing outside the graph still reaches, so a dropped value
// cannot leak; whatever a holder kept stays as it is. Readers hand out the graph they fill, so that
// whoever keeps the decoded values (a packet, a channel answer) keeps the graph with them.
class DecodedGraph {
public:
    DecodedGraph() = default;
    DecodedGraph(const DecodedGraph&) = delete;
    DecodedGraph& operator=(const DecodedGraph&) = delete;
    ~DecodedGraph();

    // Values other than arrays, lists and objects are ignored; a container added twice counts once.
    void add(const core::Variant& value);
    std::size_t size() const { return m_containers.size(); }

private:
    std::vector<core::Variant> m_containers;
    std::unordered_map<const void*, std::size_t> m_index;
};

}  // namespace platform::remoting
