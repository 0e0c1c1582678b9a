/*
 * Copies, cuts and pastes shapes by passing clones through the shared Clipboard. Copying fills it
 * and notes the canvas of the first view, cutting runs a copy and then a delete, and pasting reads
 * it in initialize to build the views that execute adds and unExecute removes. Shapes are cloned
 * on the way in and again on the way out, so each paste gets shape objects of its own. A paste
 * needs its canvas before initialize, because the uids, the registered interactions and the offset
 * depend on it.
 */
#include "riaFramework/commands/ClipboardCommands.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/runtime/UID.h"
#include "riaFramework/commands/Clipboard.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/data/interactions/IColoringInteraction.h"
#include "riaFramework/data/interactions/IInteraction.h"
#include "riaFramework/enums/InteractionTypes.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <algorithm>

namespace riaFramework::commands {

namespace {

using enums::InteractionTypes;

// A null view or one without a shape gives false, so callers test for null themselves.
bool isTableOfContents(const CommandBaseVisual::ViewPtr& view)
{
    const auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(view ? view->shape() : nullptr);
    return canvas && canvas->isTableOfContents();
}

bool isEditorInsideText(const CommandBaseVisual::ViewPtr& view)
{
    // An editor counts only if its parent is an editor too and it has an inline placeholder; a
    // free-standing editor is therefore still copied.
    const auto* editor = dynamic_cast<views::shapes::ShapeViewTLFEditor*>(view.get());
    return editor && dynamic_cast<views::shapes::ShapeViewTLFEditor*>(editor->parentShapeView())
        && editor->inlinePlaceholder();
}

// Drag-and-drop and matching interactions link other shapes of the slide; a copy never takes them along.
bool hasLinkingInteraction(const data::IShape& shape)
{
    const auto interaction = shape.interaction();
    if (!interaction)
        return false;
    const auto type = interaction->interactionType();
    return type == InteractionTypes::DRAG_AND_DROP_INTERACTION || type == InteractionTypes::MATCHING_INTERACTION;
}

}  // namespace

CopyCommand::CopyCommand(const Views& views)
{
    std::copy_if(views.begin(), views.end(), std::back_inserter(m_shapeViews),
        [](const ViewPtr& view) { return view && !isTableOfContents(view) && !isEditorInsideText(view); });
}

bool CopyCommand::execute()
{
    for (const auto& view : m_shapeViews) {
        const auto shape = view->shape();
        const auto clone = shape ? shape->clone() : nullptr;
        if (!clone)
            continue;
        // The interaction is taken off the clone only, so the original shape keeps its own.
        if (hasLinkingInteraction(*clone))
            clone->setInteraction(nullptr);
        m_oldShapeList.push_back(clone);
    }
    // Only the first view decides the source. If its direct parent is not an ArtCanvas, the source
    // stays empty and the first paste is not shifted.
    std::shared_ptr<views::ArtCanvas> source;
    if (!m_shapeViews.empty()) {
        const auto* display = m_shapeViews.front()->displayObject();
        if (auto* parent = display ? dynamic_cast<views::ArtCanvas*>(display->parent()) : nullptr)
            source = std::dynamic_pointer_cast<views::ArtCanvas>(parent->shared_from_this());
    }
    auto& clipboard = Clipboard::instance();
    clipboard.setSourceArtCanvas(source);
    clipboard.setShapes(m_oldShapeList);
    return true;
}

CutCommand::CutCommand(const Views& views) : m_deleteCommand(std::make_shared<DeleteCommand>(views))
{
    std::copy_if(views.begin(), views.end(), std::back_inserter(m_shapeViews),
        [](const ViewPtr& view) { return view && !isTableOfContents(view); });
}

bool CutCommand::execute()
{
    const auto manager = m_factory ? m_factory->commandManager() : nullptr;
    if (!manager)
        return false;
    // The copy runs first, while the views are still in place, because it finds the source canvas
    // through their parent. Both commands stay out of the history so that they add no entries
    // beside this one.
    manager->invokeCommand(std::make_shared<CopyCommand>(m_shapeViews), {.addToHistory = false});
    manager->invokeCommand(m_deleteCommand, {.addToHistory = false});
    return true;
}

bool CutCommand::unExecute()
{
    // The same delete command is kept from construction on, since it is the one that has to undo
    // the deletion.
    return m_deleteCommand->unExecute();
}

PasteCommand::PasteCommand(bool indentShapes, bool execute) : m_indentShapes(indentShapes), m_execute(execute) {}

// Decides by the clone's interaction. A linking one is removed together with the
// variable-modifying actions, while the other actions stay. Any other interaction, except a
// colouring one, is registered with the canvas; without a canvas this step is skipped.
void PasteCommand::registerActions(const std::shared_ptr<data::IShape>& clone)
{
    const auto interaction = clone->interaction();
    if (hasLinkingInteraction(*clone)) {
        auto actions = clone->actions();
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                          [](const auto& action) {
                              return action
                                  && action->actionType() == interaction::ActionRegistry::ACTION_MODIFY_VARIABLE;
                          }),
            actions.end());
        clone->setActions(std::move(actions));
        clone->setInteraction(nullptr);
    } else if (interaction && !std::dynamic_pointer_cast<data::interactions::IColoringInteraction>(interaction)) {
        if (const auto canvas = this->canvas())
            canvas->registerAction(clone, interaction);
    }
}

void PasteCommand::freshUids(const std::shared_ptr<data::IShape>& clone)
{
    const auto canvas = this->canvas();
    if (!canvas)
        return;
    auto shapes = views::FeedbackUtils::allShapesFromSlideShapes({clone});
    for (const auto& shape : shapes) {
        // Only a uid already in use on this canvas is replaced, so a shape pasted where its uid is
        // free keeps it.
        if (shape && canvas->getShapeByUID(shape->uid()))
            shape->setUid(platform::runtime::UID::create());
    }
}

bool PasteCommand::initialize()
{
    auto& clipboard = Clipboard::instance();
    // The destination must be set before the offsets are read, as they depend on whether it equals
    // the source, and startX must precede startY, which moves the source. Right after a copy, a
    // paste on the same canvas gets 10 and 10, and one on another canvas gets 0 and 0.
    clipboard.setDestinationArtCanvas(canvas());
    m_x = clipboard.startX();
    m_y = clipboard.startY();
    for (const auto& shape : clipboard.shapes()) {
        const auto clone = shape ? shape->clone() : nullptr;
        if (!clone)
            continue;
        // Uids are settled before registerActions hands the clone to the canvas, so the
        // registration sees the final uid.
        freshUids(clone);
        registerActions(clone);
        const auto group = std::dynamic_pointer_cast<data::ShapeGroup>(clone);
        // The flag is off only while the group is moved, and is on again before the visitor gets
        // the clone.
        if (group)
            group->setMustUpdateGroupedShapes(false);
        if (m_indentShapes)
            clone->indent(static_cast<int32_t>(m_x), static_cast<int32_t>(m_y));
        if (group)
            group->setMustUpdateGroupedShapes(true);
        // The view for the clone is picked up from the visitor after the accept call; a clone that
        // yields none is left out of the paste.
        const auto visitor = factories::Visitor::instance();
        clone->accept(*visitor);
        if (const auto view = visitor->view()) {
            m_shapes.push_back(view);
            m_shapeViews.push_back(view);
        }
    }
    return true;
}

bool PasteCommand::execute()
{
    // With m_execute off, initialize still makes the views, but they are not put on the canvas and
    // the result is false.
    if (m_shapes.empty() || !m_execute)
        return false;
    // Each run starts from the same index, whatever an earlier run left behind.
    m_index = -1;
    for (const auto& view : m_shapes) {
        addShape(view);
        // A bubble is initialized only after its view has been added, and again at each redo.
        if (const auto bubble = std::dynamic_pointer_cast<data::bubbles::IBubble>(view->shape()))
            bubble->initialize();
    }
    selectPasted();
    return true;
}

void PasteCommand::selectPasted() const
{
    // The editor of the current slide, when the views went onto its canvas.
    const auto slides = m_factory ? m_factory->slideManager() : nullptr;
    const auto slide = slides ? slides->currentSlide() : nullptr;
    // The selection stays as it is when the paste went to a canvas other than the current slide's.
    if (!slide || !slide->view() || slide->view() != canvas())
        return;
    const auto controller = slide->controller();
    const auto selection =
        std::dynamic_pointer_cast<managers::SelectionManager>(controller ? controller->selectionManager() : nullptr);
    if (selection)
        selection->selectShapesAfterPasteCommand(Views(m_shapes));
}

bool PasteCommand::unExecute()
{
    if (!m_execute)
        return false;
    // The views remain in the list after removal, which is what lets a redo add the same ones
    // again.
    for (const auto& view : m_shapes.empty() ? m_shapeViews : m_shapes)
        removeShape(view);
    return true;
}

}  // namespace riaFramework::commands
