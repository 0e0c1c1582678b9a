#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::ui {

// The selected index of a list moved from oldIndex to newIndex (-1: none). A list dispatches "change"
// for a change the user made; code may dispatch one itself to act as if the user had chosen.
class IndexChangeEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.ui::IndexChangeEvent", core::Event)
public:
    static inline const std::string CHANGE = "change";

    explicit IndexChangeEvent(std::string type = CHANGE, bool bubbles = false, bool cancelable = false,
        int oldIndex = -1, int newIndex = -1);

    static std::shared_ptr<IndexChangeEvent> make(int oldIndex, int newIndex, std::string type = CHANGE);

    int oldIndex() const { return m_oldIndex; }
    int newIndex() const { return m_newIndex; }
    void setOldIndex(int value) { m_oldIndex = value; }
    void setNewIndex(int value) { m_newIndex = value; }

    std::shared_ptr<core::Event> clone() const override;
    std::string toString() const override;

private:
    int m_oldIndex;
    int m_newIndex;
};

}  // namespace platform::ui
