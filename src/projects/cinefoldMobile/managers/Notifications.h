#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "applications/cinefold/controllers/ExportToken.h"
#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::device {
class NotificationManager;
}

namespace projects::cinefoldMobile::managers {

// System notifications of finished uploads and exports; selecting an export notification with a
// video address opens that address.
class Notifications {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::Notifications")
public:
    static inline const std::string UPLOAD_PREFIX = "LUMACUT_UPLOAD_";
    static inline const std::string YOUTUBE_EXPORT_PREFIX = "LUMACUT_YOUTUBE_EXPORT_";
    static inline const std::string VIMEO_EXPORT_PREFIX = "LUMACUT_VIMEO_EXPORT_";
    static inline const std::string EXPORT_PREFIX = "LUMACUT_EXPORT_";

    static Notifications& instance();
    // Drops the instance so that the next use asks the platform again (tests).
    static void resetForTests();
    ~Notifications();

    // The platform's notification manager; null when the platform has none.
    const std::shared_ptr<platform::device::NotificationManager>& manager() const { return m_manager; }

    void notifyUpload(const application::fileUploader::FileReferenceTicketPtr& entry);
    void notifyExport(const application::fileUploader::FileReferenceTicketPtr& entry,
        const applications::cinefold::controllers::ExportToken& token);

private:
    Notifications();
    void onChosen(platform::core::Event& event);
    static std::string code(const std::string& prefix);

    std::shared_ptr<platform::device::NotificationManager> m_manager;
};

}  // namespace projects::cinefoldMobile::managers
