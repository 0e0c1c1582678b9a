#pragma once

namespace riaFramework::commands {

// Marks the commands that change properties of shapes that already exist.
class IChangeCommand {
public:
    virtual ~IChangeCommand() = default;
};

}  // namespace riaFramework::commands
