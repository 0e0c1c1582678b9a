#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/commands/IChangeCommand.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace riaFramework::commands {

// Sets one effect (its id as decimal text: "2" the drop shadow, "0" none) on shapes; a group view stands for
// all its member views at every depth. Undo gives each shape its former effect list back.
class ChangeEffectsCommand : public CommandBaseMultiple, public IChangeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::ChangeEffectsCommand", CommandBaseMultiple)
public:
    ChangeEffectsCommand(const Views& views, std::string effect);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

protected:
    std::string m_newValue;
    std::map<ViewPtr, std::vector<int32_t>> m_oldValues;
};

}  // namespace riaFramework::commands
