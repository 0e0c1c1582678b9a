#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/commands/ShapePlaces.h"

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
        int position;  // in the canvas's unlocked views, -1 outside them
    };
    void sortRecords(bool ascending);
    void flip(bool vertical);
    bool isFlip() const;
    // Hands the views to the canvas in the order and by the call of the arrange type; false for another type.
    bool runSteps();
    // Puts every view back at its saved place in the unlocked views.
    void restorePositions(views::ArtCanvas& canvas);

    std::string m_arrangeType;
    std::vector<Record> m_orderedShapes;
    // The places inside flipped groups before the flip, which its undo gives back.
    ShapePlaces m_groupPlaces;
};

}  // namespace riaFramework::commands
