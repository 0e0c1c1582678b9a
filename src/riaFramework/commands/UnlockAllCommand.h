#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <cstdint>
#include <vector>

namespace riaFramework::commands {

// Unlocks the views the signed-in user may unlock, bringing them to the front in their Z order; undo locks
// them again. Without a signed-in user it unlocks nothing.
class UnlockAllCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::UnlockAllCommand", CommandBaseMultiple)
public:
    struct OrderedShape {
        ViewPtr view;
        int32_t index = 0;
    };

    explicit UnlockAllCommand(const Views& views);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    const std::vector<OrderedShape>& orderedShapes() const { return m_orderedShapes; }

protected:
    std::vector<OrderedShape> m_orderedShapes;

private:
    bool mayUnlock(const ViewPtr& view) const;
};

}  // namespace riaFramework::commands
