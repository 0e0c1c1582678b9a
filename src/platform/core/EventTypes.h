#pragma once

#include <string>

namespace platform::core {

// Event types of loading objects (network, archives, files, fonts) and the plain change notice.
struct EventTypes {
    static inline const std::string OPEN = "open";
    static inline const std::string PROGRESS = "progress";
    static inline const std::string RESPONSE_STATUS = "responseStatus";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string IO_FAILURE = "ioFailure";
    static inline const std::string SECURITY_FAILURE = "securityFailure";
    static inline const std::string CANCEL = "cancel";
    static inline const std::string SELECT = "select";
    static inline const std::string CLOSE = "close";
    static inline const std::string CHANGE = "change";
};

}  // namespace platform::core
