/*
 * Reports how a status query ended, for uploads and for exports alike. The type separates the two
 * kinds and their success from failure, and a listener has to check it first to know how to read
 * the detail.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace application::fileUploader::events {

// The reply of an upload-server status query: the XML document, or the failure's text.
class UploadStatusEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("application.fileUploader.events::UploadStatusEvent", platform::core::Event)
public:
    static inline const std::string UPLOADS_STATUS_COMPLETE = "uploadsStatusComplete";
    static inline const std::string UPLOADS_STATUS_FAILED = "uploadsStatusFailed";
    static inline const std::string EXPORTS_STATUS_COMPLETE = "exportsStatusComplete";
    static inline const std::string EXPORTS_STATUS_FAILED = "exportsStatusFailed";

    // Inside the initializer the name detail means the parameter, which is moved into the member;
    // without an argument the member holds a default Variant.
    UploadStatusEvent(std::string type, platform::core::Variant detail = {})
        : Event(std::move(type)), detail(std::move(detail))
    {
    }

    platform::core::Variant detail;

    std::shared_ptr<platform::core::Event> clone() const override { return std::make_shared<UploadStatusEvent>(*this); }
};

}  // namespace application::fileUploader::events
