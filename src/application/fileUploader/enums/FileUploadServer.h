#pragma once

#include "foundation/applications/cms/logging/IUploadServer.h"

#include <string>

namespace application::fileUploader::enums {

// The upload server base URL in force, without a trailing slash; empty until start-up.
class FileUploadServer : public foundation::applications::cms::logging::IUploadServer {
public:
    static inline std::string UPLOAD_SERVER;
    // The production and test base URLs (settings).
    static inline std::string LUMACUT_UPLOAD_SERVER = "https://upload.example.com";
    static inline std::string TEST_LUMACUT_UPLOAD_SERVER = "https://upload-test.example.com";
    // Milliseconds that a request to the upload server (a file, a part, a status query) may go without
    // progress before it counts as failed (a setting).
    static inline double REQUEST_TIMEOUT = 60000;

    // The test URL when HOST_NAME contains "test", else the production one.
    static void chooseFor(const std::string& hostName);
    // Makes the usage tracker send its events to UPLOAD_SERVER.
    static void installForEventTracker();

    std::string uploadServer() const override { return UPLOAD_SERVER; }
};

}  // namespace application::fileUploader::enums
