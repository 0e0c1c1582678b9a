#pragma once

#include "application/fileUploader/com/IUploadStatusManager.h"
#include "application/fileUploader/com/UploadServerRequest.h"
#include "platform/core/EventDispatcher.h"

#include <set>
#include <string>
#include <vector>

namespace application::fileUploader::com {

// The client of the upload server's status service: one GET per query, the XML reply handed over.
class UploadStatusManager : public platform::core::EventDispatcher, public IUploadStatusManager {
    PLATFORM_CLASS_NAME("application.fileUploader.com::UploadStatusManager", platform::core::EventDispatcher)
public:
    explicit UploadStatusManager(std::string serverUrl);
    ~UploadStatusManager() override;

    void getUploadsStatus(const std::vector<std::string>& tickets) override;
    void getExportsStatus(const std::vector<std::string>& exportIds) override;
    void getExportsStatusForUser(double userId) override;

    // The list written from its last element to its first, each id escaped, joined by ",".
    static std::string listParameter(const std::vector<std::string>& ids);

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

private:
    void query(const std::string& url, const std::string& completeType, const std::string& failedType);

    std::string m_serverUrl;
    std::set<UploadServerRequestPtr> m_requests;
};

}  // namespace application::fileUploader::com
