/*
 * Works out which canvas and layer a command's views belong to, and adds or removes them there.
 * setFactory has to run first: it fills the canvas, the layer list and the chosen layer that
 * addShape and removeShape read later. Both get their layer from layerFor, so adding and removing
 * follow one rule. The canvas is held weakly; once it is gone, adding and removing do nothing but
 * log.
 */
#include "riaFramework/commands/CommandBaseVisual.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

#include <algorithm>

namespace riaFramework::commands {

using enums::SlideLayerTypes;

void CommandBaseVisual::setFactory(FrameworkFactory* factory)
{
    CommandBase::setFactory(factory);
    const auto slideManager = factory ? factory->slideManager() : nullptr;
    const auto slide = slideManager ? slideManager->currentSlide() : nullptr;
    // With no current slide the method stops here, and an earlier binding, if there is one, stays
    // as it was.
    if (!slide)
        return;
    setCanvas(slide->view());
    const auto canvas = this->canvas();
    m_currentLayers = canvas ? canvas->currentLayers() : std::vector<std::string>{};
    // The order decides: a theme slide wins even if its canvas lists the content layer, then comes
    // the content layer, then the last layer listed. Layers A and B without a content layer give
    // B.
    if (slide->isTheme())
        m_slideLayer = SlideLayerTypes::THEME;
    else if (std::find(m_currentLayers.begin(), m_currentLayers.end(), SlideLayerTypes::CONTENT)
        != m_currentLayers.end())
        m_slideLayer = SlideLayerTypes::CONTENT;
    else if (!m_currentLayers.empty())
        m_slideLayer = m_currentLayers.back();
}

void CommandBaseVisual::setCanvas(const std::shared_ptr<views::ArtCanvas>& value)
{
    if (m_canvas.lock() != value)
        m_canvas = value;
}

std::string CommandBaseVisual::getLayerFromShape(const std::shared_ptr<data::IShape>& shape)
{
    return shape && shape->isInBackground() ? SlideLayerTypes::BACKGROUND : SlideLayerTypes::FOREGROUND;
}

std::string CommandBaseVisual::layerFor(const ViewPtr& view) const
{
    const std::string layer = m_slideLayer.value_or(std::string());
    // The theme value is a marker that is swapped for a real layer per view, so two views of one
    // command can land in different layers. A missing view or shape counts as foreground.
    if (layer == SlideLayerTypes::THEME)
        return getLayerFromShape(view ? view->shape() : nullptr);
    return layer;
}

void CommandBaseVisual::logAccess(const std::string& what, const ViewPtr& view) const
{
    const auto asset = view ? std::dynamic_pointer_cast<data::IShapeAsset>(view->shape()) : nullptr;
    foundation::utils::logging::CustomLogger::getInstance(this).debug(
        asset ? what + " logicalName: " + asset->logicalName() : what);
}

void CommandBaseVisual::addShape(const ViewPtr& view)
{
    const auto canvas = this->canvas();
    // Logged ahead of the guard, so a call that ends up doing nothing still leaves a trace.
    logAccess("addShape", view);
    if (!canvas || !view)
        return;
    const std::string layer = layerFor(view);
    if (!layer.empty())
        canvas->addShapeToLayer(layer, view, m_index, true);
    else
        canvas->addShape(view, m_index);
    canvas->setFocus();
}

void CommandBaseVisual::removeShape(const ViewPtr& view)
{
    const auto canvas = this->canvas();
    logAccess("removeShape", view);
    if (!canvas || !view)
        return;
    const std::string layer = layerFor(view);
    if (!layer.empty())
        canvas->removeShapeFromLayer(layer, view);
    else
        canvas->removeShape(view);
}

CommandBaseVisual::Views CommandBaseMultiple::expandGroups(const Views& views, bool (*keep)(const ViewPtr&))
{
    Views out;
    for (const auto& view : views) {
        // A group is tested before its members, so rejecting it drops them all. For A, a group of
        // B and C, then D, with C rejected, the result is A, B, D in that order; duplicates are
        // kept.
        if (!view || !keep(view))
            continue;
        if (auto group = std::dynamic_pointer_cast<views::shapes::ShapeViewGroup>(view)) {
            for (const auto& member : group->allGroupedShapeViews())
                if (member && keep(member))
                    out.push_back(member);
        } else {
            out.push_back(view);
        }
    }
    return out;
}

}  // namespace riaFramework::commands
