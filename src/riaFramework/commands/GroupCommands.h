#pragma once

#include "riaFramework/commands/CreateShapeCommand.h"
#include "riaFramework/commands/ShapePlaces.h"

#include <map>
#include <memory>
#include <vector>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::commands {

// Makes one group of several views: the members leave the canvas for a new group view, which takes their
// place in the stacking order. Undo puts the members back at their former positions.
class CreateGroupCommand : public CreateShapeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateGroupCommand", CreateShapeCommand)
public:
    // True while views move between the canvas and the group view.
    static inline bool IS_GROUPING_COMMAND = false;

    explicit CreateGroupCommand(const Views& views);

    // Fails, changing nothing, when fewer than two views remain once inline views stand for their text.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    const Views& memberViews() const { return m_shapeViews; }

private:
    void prepareShapeViews();
    std::shared_ptr<data::IShape> detectFirstShapeAboveGroup(int lowestZ) const;
    void floatMembers() const;

    Views m_shapeViews;
    std::vector<std::shared_ptr<data::IShape>> m_shapes;
    std::map<ViewPtr, int> m_oldIndexes;
    std::shared_ptr<data::IShape> m_firstShapeAboveGroup;
    ShapePlaces m_outside;
    ShapePlaces m_inside;
    bool m_executed = false;
};

// Turns group views back into their members, placed in order at the group's position. The group model and
// its member list stay, so undo brings back the very same group.
class UngroupCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::UngroupCommand", CommandBaseMultiple)
public:
    // True while views move between the canvas and group views.
    static inline bool IS_UNGROUP_COMMAND = false;

    explicit UngroupCommand(Views views);

    bool execute() override;
    bool unExecute() override;

private:
    std::map<ViewPtr, int> m_oldIndexes;
    std::map<ViewPtr, ShapePlaces> m_placements;
};

}  // namespace riaFramework::commands
