#pragma once

#include <string>

namespace foundation::riaFramework::enums {

// What the command manager did with a command.
struct CommandOperation {
    static inline const std::string EXECUTE = "execute";
    static inline const std::string UNDO = "undo";
    static inline const std::string REDO = "redo";
};

}  // namespace foundation::riaFramework::enums
