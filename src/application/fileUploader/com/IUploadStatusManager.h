#pragma once

#include "platform/core/IEventDispatcher.h"

#include <string>
#include <vector>

namespace application::fileUploader::com {

// The upload server's status queries; each reply comes as an UploadStatusEvent.
class IUploadStatusManager : public platform::core::IEventDispatcher {
public:
    virtual void getUploadsStatus(const std::vector<std::string>& tickets) = 0;
    virtual void getExportsStatus(const std::vector<std::string>& exportIds) = 0;
    virtual void getExportsStatusForUser(double userId) = 0;
};

}  // namespace application::fileUploader::com
