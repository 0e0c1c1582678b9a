#pragma once

#include "platform/core/Variant.h"

#include <cstddef>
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
    // Where a container is in m_containers, through an open-addressing table of identities.
    struct Slot {
        const void* identity = nullptr;
        std::size_t index = 0;
    };
    const Slot* slotOf(const void* identity) const;
    void insert(const void* identity, std::size_t index);

    std::vector<core::Variant> m_containers;
    std::vector<Slot> m_slots;  // a power of two long, at most half full
};

}  // namespace platform::remoting
