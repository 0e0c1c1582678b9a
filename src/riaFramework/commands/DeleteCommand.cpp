#include "riaFramework/commands/DeleteCommand.h"

#include "riaFramework/commands/CanvasPositions.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>
#include <set>

namespace riaFramework::commands {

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
    const auto canvas = this->canvas();
    for (const auto& view : m_shapeViews) {
        const auto own = CanvasPositions::canvasForView(view, canvas);
        m_oldIndexes[view] = own ? CanvasPositions::positionOf(*own, view) : -1;
        m_inlineToCanvas[view] = own;
    }
    return true;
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
    std::stable_sort(m_shapeViews.begin(), m_shapeViews.end(), [](const ViewPtr& a, const ViewPtr& b) {
        const auto sa = a ? a->shape() : nullptr;
        const auto sb = b ? b->shape() : nullptr;
        return (sa ? sa->tabIndex() : 0) > (sb ? sb->tabIndex() : 0);
    });
    for (const auto& view : m_shapeViews)
        removeShape(view);
    renumber();
    return true;
}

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
    // Saved positions are those before any removal: putting views back lowest first restores the order.
    Views order = m_shapeViews;
    std::stable_sort(order.begin(), order.end(), [this](const ViewPtr& a, const ViewPtr& b) {
        return m_oldIndexes[a] < m_oldIndexes[b];
    });
    for (const auto& view : order) {
        const auto saved = m_oldIndexes.find(view);
        if (saved == m_oldIndexes.end())
            continue;
        m_index = saved->second;
        if (const auto shape = view->shape())
            shape->setShouldRedraw(false);
        addShape(view);
    }
    renumber();
    return true;
}

template <typename Step>
void DeleteCommand::onCanvas(const std::shared_ptr<views::ArtCanvas>& canvas, Step step)
{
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
    const auto recorded = m_inlineToCanvas.find(view);
    auto target = recorded != m_inlineToCanvas.end() ? recorded->second.lock() : nullptr;
    onCanvas(target ? target : canvas(), [&] { CommandBaseMultiple::addShape(view); });
}

}  // namespace riaFramework::commands
