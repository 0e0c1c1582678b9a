#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace foundation::utils {

// An event that carries one detail value.
class BasicEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("foundation.utils::BasicEvent", platform::core::Event)
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string SAVE_DATA = "save";
    static inline const std::string OPEN = "open";
    static inline const std::string NEW = "new";
    static inline std::string ON_LOADED = "onLoaded";

    // A detail that does not count as true (undefined, null, false, 0, NaN, "") is left out.
    explicit BasicEvent(std::string type, platform::core::Variant detail = {}, bool bubbles = false,
        bool cancelable = true);

    static std::shared_ptr<BasicEvent> make(std::string type, platform::core::Variant detail = {},
        bool bubbles = false, bool cancelable = true);

    const platform::core::Variant& detail() const { return m_detail; }
    // Stores any value, 0 included.
    void setDetail(platform::core::Variant detail) { m_detail = std::move(detail); }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_detail;
};

}  // namespace foundation::utils
