#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace riaFramework::controllers {
class IInlineTextInteractionController;
}

namespace riaFramework::commands {

// Takes views off their canvases (a view inside an embedded slide off that slide's canvas) and puts them
// back at their former positions on undo. The views placed inline in a deleted text, and inline views
// deleted on their own, are taken out of their text first and put back into it on undo. Every execute
// unregisters the views' actions again, so a redo leaves no action of a deleted shape registered.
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
    using InteractionController = std::shared_ptr<controllers::IInlineTextInteractionController>;

    void unregisterActions();
    // Saves the position and canvas of every inline view reachable from the list.
    void cacheInlinesIndexes();
    void savePosition(const ViewPtr& view, std::map<ViewPtr, int>& positions);
    void handleDeleteInlines();
    void deleteInline(const ViewPtr& inlineView, const ViewPtr& container);
    void handleUndeleteInlines();
    // The interaction controller of the embedded slide the view sits in, else of the current slide.
    InteractionController controllerFor(const ViewPtr& view) const;
    // Brings the drawing order and stacking numbers of every canvas touched in line with their lists.
    void renumber() const;
    // Runs `step` with the command bound to `canvas` for its duration.
    template <typename Step>
    void onCanvas(const std::shared_ptr<views::ArtCanvas>& canvas, Step step);

    std::map<ViewPtr, int> m_oldIndexes;
    std::map<ViewPtr, std::weak_ptr<views::ArtCanvas>> m_inlineToCanvas;
    std::map<ViewPtr, int> m_inlinesOldIndexes;
    // Each text container with its inline views, in the order they were taken out.
    std::vector<std::pair<ViewPtr, Views>> m_deletedTextContainerToInlines;
    std::map<ViewPtr, ViewPtr> m_deletedInlineToTextContainer;
    std::map<ViewPtr, InteractionController> m_inlineToInteractionController;
    InteractionController m_interactionController;
};

}  // namespace riaFramework::commands
