/*
 * Removes views from the canvases that hold them and can put them back at the same list positions.
 * initialize records each view's position and canvas while nothing has moved, and undo takes its
 * positions from those records, so it has to run before the first execute. execute takes inline
 * views out of their texts, removes them from their canvases and removes the listed views last.
 * unExecute fills the canvases first and then has the interaction controllers push the inline
 * views back into their texts. Adding and removing go through onCanvas, which points the inherited
 * m_canvas at the view's own canvas for that one step.
 */
#include "riaFramework/commands/DeleteCommand.h"

#include "riaFramework/commands/CanvasPositions.h"
#include "riaFramework/controllers/IInlineTextInteractionController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IInlineInteractionShapeView.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ITextViewContainer.h"

#include <algorithm>
#include <set>

namespace riaFramework::commands {

namespace {

using views::shapes::ITextViewContainer;

// The views a text holds inline; empty for any other view.
CommandBaseVisual::Views innerViewsOf(const CommandBaseVisual::ViewPtr& view)
{
    const auto* container = dynamic_cast<const ITextViewContainer*>(view.get());
    return container ? container->innerTextViews() : CommandBaseVisual::Views{};
}

// The text an inline view met on its own stands in; none for any other view.
CommandBaseVisual::ViewPtr textOfInline(const CommandBaseVisual::ViewPtr& view)
{
    const auto* container = dynamic_cast<const ITextViewContainer*>(view.get());
    // Both interfaces are required: a text container that is not itself an inline view stands in
    // no other text.
    if (!container || !dynamic_cast<const views::shapes::IInlineInteractionShapeView*>(view.get()))
        return nullptr;
    const auto* parent = dynamic_cast<const views::shapes::IShapeView*>(container->parentShapeView());
    const auto* display = parent ? parent->displayObject() : nullptr;
    // shared_from_this turns the raw parent pointer into one that shares ownership, so the text
    // can be kept as a map key after this call.
    return display ? std::dynamic_pointer_cast<views::shapes::IShapeView>(
                         std::const_pointer_cast<platform::display::DisplayObject>(display->shared_from_this()))
                   : nullptr;
}

}  // namespace

DeleteCommand::DeleteCommand(Views views)
{
    m_shapeViews = std::move(views);
}

std::string DeleteCommand::slideLayer() const
{
    if (hasSlideLayer())
        return CommandBaseVisual::slideLayer();
    return m_currentLayers.empty() ? std::string() : m_currentLayers.back();
}

bool DeleteCommand::initialize()
{
    for (const auto& view : m_shapeViews)
        savePosition(view, m_oldIndexes);
    cacheInlinesIndexes();
    return true;
}

// Stores -1 when no canvas is found for the view. The canvas is held weakly, for listed views as
// well as inline ones, so a record does not keep a canvas alive.
void DeleteCommand::savePosition(const ViewPtr& view, std::map<ViewPtr, int>& positions)
{
    const auto own = CanvasPositions::canvasForView(view, canvas());
    positions[view] = own ? CanvasPositions::positionOf(*own, view) : -1;
    m_inlineToCanvas[view] = own;
}

void DeleteCommand::cacheInlinesIndexes()
{
    for (const auto& view : views::FeedbackUtils::allViewsFromSlideViews(m_shapeViews)) {
        const auto inner = innerViewsOf(view);
        for (const auto& inlineView : inner)
            if (inlineView)
                savePosition(inlineView, m_inlinesOldIndexes);
        // A view without inner views that stands in a text was met on its own. handleDeleteInlines
        // makes the same two tests and the pair must agree, or undo finds no saved position for
        // the view.
        if (inner.empty() && textOfInline(view))
            savePosition(view, m_inlinesOldIndexes);
    }
}

DeleteCommand::InteractionController DeleteCommand::controllerFor(const ViewPtr& view) const
{
    if (const auto embedded = CanvasPositions::embeddedSlideOf(view))
        return views::FeedbackUtils::getInteractionControllerBySlideData(embedded);
    // handleDeleteInlines refreshes this field before it calls deleteInline, so it belongs to the
    // slide that was current at that execute.
    return m_interactionController;
}

// Records the pair and pops the view out of its text. The record is made even without a
// controller, since the later removal and the undo walk the records. A view already recorded is
// ignored, so one reached both through its text and on its own is handled once.
void DeleteCommand::deleteInline(const ViewPtr& inlineView, const ViewPtr& container)
{
    if (!inlineView || m_deletedInlineToTextContainer.count(inlineView))
        return;
    auto entry = std::find_if(m_deletedTextContainerToInlines.begin(), m_deletedTextContainerToInlines.end(),
        [&](const auto& item) { return item.first == container; });
    // The vector keeps the containers in the order they were met. insert may reallocate it, hence
    // the reassigned iterator.
    if (entry == m_deletedTextContainerToInlines.end())
        entry = m_deletedTextContainerToInlines.insert(entry, {container, {}});
    entry->second.push_back(inlineView);
    m_deletedInlineToTextContainer[inlineView] = container;
    const auto controller = controllerFor(inlineView);
    m_inlineToInteractionController[inlineView] = controller;
    if (controller)
        controller->popUpInlineElement(
            inlineView, false, std::dynamic_pointer_cast<views::shapes::IShapeViewTLFEditor>(container));
}

void DeleteCommand::handleDeleteInlines()
{
    const auto slides = m_factory ? m_factory->slideManager() : nullptr;
    m_interactionController = views::FeedbackUtils::getInteractionControllerBySlideData(
        slides ? slides->currentSlide() : nullptr);
    // A redo has to start from empty records, otherwise deleteInline would find each view already
    // noted and skip it.
    m_deletedTextContainerToInlines.clear();
    m_deletedInlineToTextContainer.clear();
    m_inlineToInteractionController.clear();
    for (const auto& view : views::FeedbackUtils::allViewsFromSlideViews(m_shapeViews)) {
        const auto inner = innerViewsOf(view);
        // Back to front: inner views 0, 1, 2 are popped as 2, 1, 0, and handleUndeleteInlines
        // later pushes them in that same recorded order.
        for (auto at = inner.rbegin(); at != inner.rend(); ++at)
            deleteInline(*at, view);
        if (inner.empty())
            if (const auto text = textOfInline(view))
                deleteInline(view, text);
    }
    // Removal from the canvases waits until the inline views of all texts have been popped.
    for (const auto& [container, inlines] : m_deletedTextContainerToInlines)
        for (const auto& inlineView : inlines)
            removeShape(inlineView);
}

void DeleteCommand::unregisterActions()
{
    const auto actionManager = m_factory ? m_factory->actionManager() : nullptr;
    if (!actionManager)
        return;
    for (const auto& view : m_shapeViews) {
        if (const auto shape = view ? view->shape() : nullptr)
            actionManager->unregisterActions(shape->actions());
    }
}

bool DeleteCommand::execute()
{
    // The canvas registers the actions of every view it takes back, so each deletion unregisters them.
    unregisterActions();
    // Highest tab index first, with a missing view or shape counting as 0. Views with tab indexes
    // 1, 3, 2 are removed as 3, 2, 1, and equal ones keep their order.
    std::stable_sort(m_shapeViews.begin(), m_shapeViews.end(), [](const ViewPtr& a, const ViewPtr& b) {
        const auto sa = a ? a->shape() : nullptr;
        const auto sb = b ? b->shape() : nullptr;
        return (sa ? sa->tabIndex() : 0) > (sb ? sb->tabIndex() : 0);
    });
    handleDeleteInlines();
    for (const auto& view : m_shapeViews)
        removeShape(view);
    renumber();
    return true;
}

// m_inlineToCanvas has an entry for each view saved by initialize, so canvases of embedded slides
// are included. The set arranges a canvas once even when several views share it, and an expired
// canvas is skipped.
void DeleteCommand::renumber() const
{
    std::set<std::shared_ptr<views::ArtCanvas>> canvases;
    for (const auto& [view, canvas] : m_inlineToCanvas) {
        if (auto owner = canvas.lock())
            canvases.insert(owner);
    }
    for (const auto& canvas : canvases)
        canvas->arrangeCollection();
}

bool DeleteCommand::unExecute()
{
    // Saved positions are those before any removal: putting the views back lowest first, inline views among
    // them, restores the order. A view whose position is unknown goes on top after them.
    struct Back {
        ViewPtr view;
        int index;
    };
    std::vector<Back> order;
    for (const auto& view : m_shapeViews) {
        const auto saved = m_oldIndexes.find(view);
        // A listed view that was also popped out of a text comes back through the inline loop
        // below, so it is not queued twice.
        if (saved != m_oldIndexes.end() && !m_deletedInlineToTextContainer.count(view))
            order.push_back({view, saved->second});
    }
    std::vector<ViewPtr> unsaved;
    for (const auto& [container, inlines] : m_deletedTextContainerToInlines)
        for (const auto& inlineView : inlines) {
            const auto saved = m_inlinesOldIndexes.find(inlineView);
            if (saved != m_inlinesOldIndexes.end())
                order.push_back({inlineView, saved->second});
            else
                unsaved.push_back(inlineView);
        }
    // Negative positions sort last: 3, -1, 0 becomes 0, 3, -1. Going from low to high, each saved
    // index counts the views already back below it. Positions of different canvases may mix here
    // without effect, as addShape sends each view to its own canvas.
    std::stable_sort(order.begin(), order.end(), [](const Back& a, const Back& b) {
        return a.index >= 0 && (b.index < 0 || a.index < b.index);
    });
    const auto putBack = [this](const ViewPtr& view, int index) {
        // addShape takes no position argument, so m_index has to be set before each call.
        m_index = index;
        if (const auto shape = view->shape())
            shape->setShouldRedraw(false);
        addShape(view);
    };
    for (const auto& back : order)
        putBack(back.view, back.index);
    for (const auto& inlineView : unsaved) {
        // Right above the view that holds its text on the canvas, else on top.
        const auto holder = views::FeedbackUtils::getCanvasParentForShapeView(
            m_deletedInlineToTextContainer[inlineView]);
        const auto saved = holder ? m_oldIndexes.find(holder) : m_oldIndexes.end();
        // With the holder saved at 4 the inline view goes in at 5; without a usable position it
        // gets -1.
        putBack(inlineView, saved != m_oldIndexes.end() && saved->second >= 0 ? saved->second + 1 : -1);
    }
    handleUndeleteInlines();
    renumber();
    return true;
}

void DeleteCommand::handleUndeleteInlines()
{
    for (const auto& [container, inlines] : m_deletedTextContainerToInlines)
        for (const auto& inlineView : inlines)
            if (const auto& controller = m_inlineToInteractionController[inlineView])
                controller->pushInlineElement(inlineView, false, false, true);
}

template <typename Step>
void DeleteCommand::onCanvas(const std::shared_ptr<views::ArtCanvas>& canvas, Step step)
{
    // The previous canvas is put back after the step, so a view on an embedded slide does not
    // redirect the next one.
    const auto own = m_canvas;
    m_canvas = canvas;
    step();
    m_canvas = own;
}

void DeleteCommand::removeShape(const ViewPtr& view)
{
    onCanvas(CanvasPositions::canvasForView(view, canvas()), [&] { CommandBaseMultiple::removeShape(view); });
}

void DeleteCommand::addShape(const ViewPtr& view)
{
    // The view has left its canvas by now, so the canvas comes from the record made by initialize
    // and not from a lookup as in removeShape. If that canvas is gone or was never recorded, the
    // command's own canvas takes the view.
    const auto recorded = m_inlineToCanvas.find(view);
    auto target = recorded != m_inlineToCanvas.end() ? recorded->second.lock() : nullptr;
    onCanvas(target ? target : canvas(), [&] { CommandBaseMultiple::addShape(view); });
}

}  // namespace riaFramework::commands
