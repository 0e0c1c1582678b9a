#pragma once

namespace foundation::riaFramework::commands {

class IUnexecute {
public:
    virtual ~IUnexecute() = default;
    // True when the change was taken back.
    virtual bool unExecute() = 0;
};

}  // namespace foundation::riaFramework::commands
