#pragma once

#include <string>

namespace foundation::utils {

// The parts of the runtime's version text ("LNX 1,0,0,0"): the operating-system code and the four
// numbers. Constructing an instance reads the text and sets the class-wide parts; they are empty
// until then, and a later construction overwrites them.
class RuntimeVersionUtils {
public:
    static inline const std::string WIN = "WIN";
    static inline const std::string MAC = "MAC";
    static inline const std::string LNX = "LNX";
    static inline const std::string AND = "AND";

    RuntimeVersionUtils();

    static const std::string& osType();
    static const std::string& majorVersion();
    static const std::string& majorRevision();
    static const std::string& minorVersion();
    static const std::string& minorRevision();
};

}  // namespace foundation::utils
