#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace android {

// A status notice of the media-components extension, typed by its code.
class LumacutComponentsEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("android::LumacutComponentsEvent", platform::core::Event)
public:
    static inline const std::string UPLOAD = "lcx_selector_upload";
    static inline const std::string SHARE = "lcx_selector_share";
    static inline const std::string CLOSED = "lcx_selector_closed";
    static inline const std::string TRIMMED = "lcx_selected_trimmed";
    static inline const std::string STARTED = "lcx_started";
    static inline const std::string UPLOAD_CANCELED = "lcx_upload_canceled";
    static inline const std::string GENERIC = "genericLumacutComponentsEvent";

    LumacutComponentsEvent(std::string type, platform::core::Variant result)
        : Event(std::move(type)), m_result(std::move(result))
    {
    }

    // The notice's level text parsed as JSON, or the text itself when it is not JSON.
    const platform::core::Variant& result() const { return m_result; }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<LumacutComponentsEvent>(type(), m_result);
    }

    // The event type for a status code; codes are compared exactly.
    static const std::string& typeForCode(const std::string& code);

private:
    platform::core::Variant m_result;
};

}  // namespace android
