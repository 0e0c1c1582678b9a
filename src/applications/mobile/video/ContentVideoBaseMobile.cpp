/*
 * Hands the constructor arguments to the base and then logs a check for a local file; the outcome
 * goes only to the log, so a missing file does not stop construction.
 */
#include "applications/mobile/video/ContentVideoBaseMobile.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/files/File.h"

namespace applications::mobile::video {

ContentVideoBaseMobile::ContentVideoBaseMobile(
    std::string logicalName, kernel::content::StreamPtr stream, int width, int height)
    : ContentVideoBase(std::move(logicalName), std::move(stream), width, height)
{
    // Read from the base after it is built, since the constructor's own logicalName has been moved
    // from by now.
    const std::string address = url();
    foundation::utils::logging::CustomLogger::getInstance(this).debug(
        "Does " + address + " exits? " + (platform::files::File::localFileExists(address) ? "true" : "false"));
}

}  // namespace applications::mobile::video
