/*
 * Maps the extension's status codes to event types by exact comparison; a code it does not know,
 * or one in another case, gives GENERIC.
 */
#include "android/LumacutComponentsEvent.h"

namespace android {

const std::string& LumacutComponentsEvent::typeForCode(const std::string& code)
{
    if (code == "upload")
        return UPLOAD;
    if (code == "share")
        return SHARE;
    if (code == "trimmed")
        return TRIMMED;
    if (code == "started")
        return STARTED;
    if (code == "completed")
        return CLOSED;
    if (code == "upload_canceled")
        return UPLOAD_CANCELED;
    return GENERIC;
}

}  // namespace android
