#pragma once

namespace foundation::riaFramework::commands {

class IExecute {
public:
    virtual ~IExecute() = default;
    // True when the change was applied.
    virtual bool execute() = 0;
};

}  // namespace foundation::riaFramework::commands
