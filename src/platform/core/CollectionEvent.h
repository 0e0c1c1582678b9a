#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::core {

// A change of an observable list: what happened (kind), where (location, and oldLocation for a move)
// and the items concerned. For "replace" and "update" the items are PropertyChangeEvent natives
// carrying the old and new values.
class CollectionEvent : public Event {
    PLATFORM_CLASS_NAME("platform.core::CollectionEvent", Event)
public:
    static inline const std::string COLLECTION_CHANGE = "listChange";

    static inline const std::string ADD = "add";
    static inline const std::string REMOVE = "remove";
    static inline const std::string REPLACE = "replace";
    static inline const std::string MOVE = "move";
    static inline const std::string RESET = "reset";
    static inline const std::string REFRESH = "refresh";
    static inline const std::string UPDATE = "update";

    explicit CollectionEvent(std::string type = COLLECTION_CHANGE, bool bubbles = false, bool cancelable = false,
        std::string kind = {}, int location = -1, int oldLocation = -1, std::vector<Variant> items = {});

    static std::shared_ptr<CollectionEvent> make(
        std::string kind, int location = -1, std::vector<Variant> items = {}, int oldLocation = -1);

    const std::string& kind() const { return m_kind; }
    int location() const { return m_location; }
    int oldLocation() const { return m_oldLocation; }
    const std::vector<Variant>& items() const { return m_items; }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_kind;
    int m_location;
    int m_oldLocation;
    std::vector<Variant> m_items;
};

}  // namespace platform::core
