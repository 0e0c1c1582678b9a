/*
 * Picks the upload server's base URL by host name and gives the event tracker access to it.
 */
#include "application/fileUploader/enums/FileUploadServer.h"

#include "foundation/applications/cms/logging/EventTracker.h"

#include <memory>

namespace application::fileUploader::enums {

void FileUploadServer::chooseFor(const std::string& hostName)
{
    // The match is case-sensitive: "cms-test1" selects the test server, "cms-TEST1" does not.
    UPLOAD_SERVER = hostName.find("test") != std::string::npos ? TEST_LUMACUT_UPLOAD_SERVER : LUMACUT_UPLOAD_SERVER;
}

void FileUploadServer::installForEventTracker()
{
    // The object reads UPLOAD_SERVER on each call, so a later choice also takes effect.
    foundation::applications::cms::logging::EventTracker::setUploadServer(std::make_shared<FileUploadServer>());
}

}  // namespace application::fileUploader::enums
