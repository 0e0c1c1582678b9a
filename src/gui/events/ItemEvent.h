#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <limits>
#include <memory>
#include <string>

namespace gui::events {

// The events of the animated item containers: selection, clicks, drags, moves and copies of items.
class ItemEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("gui.events::ItemEvent", platform::core::Event)
public:
    static inline const std::string ITEM_SELECT = "itemSelect";
    static inline const std::string ITEM_CLICK = "itemClick";
    static inline const std::string ITEM_DOUBLE_CLICK = "itemDoubleClick";
    static inline const std::string ITEM_START_DRAG = "itemStartDrag";
    static inline const std::string ITEM_END_DRAG = "itemEndDrag";
    static inline const std::string ITEM_DRAG = "itemDrag";
    static inline const std::string ITEM_MOVE = "itemMove";
    static inline const std::string ITEM_COPY = "itemCopy";
    static inline const std::string ITEM_NEW = "itemNew";
    static inline const std::string ITEM_DELETE = "itemDelete";
    static inline const std::string ITEM_DURATION_CHANGE = "itemDurationChange";

    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

    explicit ItemEvent(std::string type, double newItemIndex = NONE, double oldItemIndex = NONE,
        double dragPos = NONE, platform::core::Variant detail = {}, bool bubbles = false, bool cancelable = false);

    double newItemIndex = NONE;
    double oldItemIndex = NONE;
    double dragPos = NONE;
    platform::core::Variant detail;

    std::shared_ptr<platform::core::Event> clone() const override;
};

using ItemEventPtr = std::shared_ptr<ItemEvent>;

}  // namespace gui::events
