#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <string>
#include <vector>

namespace riaFramework::commands {

// Changes the stacking order of views (to the front or back, one step forward or backward) or mirrors their
// shapes, by one of the ArrangeActions texts. Views keep their order among themselves; other types do nothing.
class ArrangeObjectCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::ArrangeObjectCommand", CommandBaseMultiple)
public:
    ArrangeObjectCommand(Views views, std::string arrangeType);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    const std::string& arrangeType() const { return m_arrangeType; }

private:
    struct Record {
        ViewPtr view;
        int index;
    };
    void sortRecords(bool ascending);
    void flip(bool vertical);
    bool isFlip() const;
    // Hands the views to the canvas in the order and by the call of the arrange type; false for another type.
    bool runSteps(bool undo);

    std::string m_arrangeType;
    std::vector<Record> m_orderedShapes;
};

}  // namespace riaFramework::commands
