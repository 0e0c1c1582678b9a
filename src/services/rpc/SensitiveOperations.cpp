#include "services/rpc/SensitiveOperations.h"

namespace services::rpc {

const std::set<std::string>& SensitiveOperations::names()
{
    static const std::set<std::string> NAMES{
        "resumeSession",                     // the resume-session key
        "editOrCreateUser",                  // the password or its digest
        "registerFTPConnectionInformation",  // the FTP server's login
    };
    return NAMES;
}

bool SensitiveOperations::contains(const std::string& operation)
{
    return names().count(operation) > 0;
}

}  // namespace services::rpc
