#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <map>
#include <memory>

namespace riaFramework::commands {

// Takes views off their canvases (a view inside an embedded slide off that slide's canvas) and puts them
// back at their former positions on undo. Every execute unregisters the views' actions again, so a redo
// leaves no action of a deleted shape registered.
class DeleteCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::DeleteCommand", CommandBaseMultiple)
public:
    explicit DeleteCommand(Views views);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    // The chosen layer, else the last layer current at binding.
    std::string slideLayer() const override;

protected:
    void removeShape(const ViewPtr& view) override;
    void addShape(const ViewPtr& view) override;

private:
    void unregisterActions();
    // Brings the drawing order and stacking numbers of every canvas touched in line with their lists.
    void renumber() const;
    // Runs `step` with the command bound to `canvas` for its duration.
    template <typename Step>
    void onCanvas(const std::shared_ptr<views::ArtCanvas>& canvas, Step step);

    std::map<ViewPtr, int> m_oldIndexes;
    std::map<ViewPtr, std::weak_ptr<views::ArtCanvas>> m_inlineToCanvas;
};

}  // namespace riaFramework::commands
