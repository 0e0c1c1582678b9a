/*
 * Keeps the membership of each named layer in step with the children of the canvas and with the
 * block counts of the layer owners. Adding records the view in its layer, puts it on the canvas
 * and then places it in its owner's block; removing undoes the same three. Many steps call back
 * through the canvas rather than this class, and the canvas in turn supplies the z-order, the grid
 * and the view lookups. Layer names in m_currentLayers record what is shown, while the visibility
 * itself is set view by view.
 */
#include "riaFramework/views/CanvasLayers.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/CanvasChrome.h"
#include "riaFramework/views/CanvasShapesWithoutView.h"
#include "riaFramework/views/CanvasViewLists.h"
#include "riaFramework/views/CanvasZOrder.h"
#include "riaFramework/views/shapes/IShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

#include <algorithm>

namespace riaFramework::views {

using platform::display::DisplayObject;
using namespace canvasViews;

CanvasLayers::CanvasLayers(ArtCanvas& canvas)
    : m_canvas(canvas)
{
}

CanvasLayers::~CanvasLayers()
{
    // The shapes can outlive this object and their listeners point to it, so they are taken off
    // here. Shapes that are already gone are skipped.
    for (const auto& known : m_backgroundListened)
        if (auto shape = known.lock()) {
            shape->removeEventListener(data::ShapeBasic::MOVE_TO_BACKGROUND, this, &CanvasLayers::onMoveToBackground);
            shape->removeEventListener(data::ShapeBasic::MOVE_TO_FOREGROUND, this, &CanvasLayers::onMoveToForeground);
        }
}

void CanvasLayers::createLayer(const std::string& name)
{
    // An existing layer keeps its views and owner. A new one owns itself and is at once listed as
    // shown.
    if (m_layers.count(name))
        return;
    auto layer = std::make_shared<data::LayerObject>();
    layer->setName(name);
    layer->setOwner(name);
    m_layers[name] = layer;
    m_currentLayers.push_back(name);
}

void CanvasLayers::setLayerHierarchy(std::shared_ptr<LayerHierarchy> value)
{
    // Null becomes an empty hierarchy, because the other methods dereference the pointer without a
    // check.
    m_layerHierarchy = value ? std::move(value) : std::make_shared<LayerHierarchy>();
}

// Each count is the top of a block in one shared list, so a view added to a lower block also
// shifts the tops of the blocks above it. With A at index 0, count 5, and B at index 1, count 3,
// adding to B gives B 4 and A 6, while adding to A gives A 6 and leaves B at 3. An unknown owner
// changes nothing.
void CanvasLayers::changeOwnerCounts(LayerHierarchy& hierarchy, const std::string& owner, int delta)
{
    auto record = hierarchy.find(owner);
    if (record == hierarchy.end())
        return;
    const auto index = record->second.index;
    for (auto& [name, other] : hierarchy)
        if (name == owner || other.index < index)
            other.count += delta;
}

void CanvasLayers::placeOwned(const std::string& owner, const ViewPtr& view, int index)
{
    // Blank backgrounds take no place in an owner's block, so they leave the counts alone;
    // removeShapeFromLayer makes the same exception.
    if (isBlankBackground(view)) {
        m_canvas.m_chrome->hideLock(view);
        return;
    }
    // An index of -1 means the top of the block. With a count of 3 the view goes to 3, and the
    // count then becomes 4, so the placing has to come before the change. The owner must be in the
    // hierarchy, or at() throws.
    m_canvas.m_zOrder->placeInBlock(view, index == -1 ? m_layerHierarchy->at(owner).count : index);
    changeOwnerCounts(*m_layerHierarchy, owner, 1);
}

void CanvasLayers::addShapeToLayer(const std::string& name, const ViewPtr& view, int index, bool visible)
{
    if (!view)
        return;
    std::string owner;
    bool owned = false;
    // A name without a layer still gets its view onto the canvas, but the view then belongs to no
    // layer and no block.
    if (auto layer = m_layers.find(name); layer != m_layers.end()) {
        layer->second->addShape(view);
        owner = layer->second->owner();
        owned = m_layerHierarchy->count(owner) > 0;
    }
    m_canvas.addShape(view, index);
    // placeOwned comes after the canvas has taken the view, as it moves the view within the
    // z-order.
    if (owned)
        placeOwned(owner, view, index);
    if (!visible)
        setViewVisible(view, false);
    if (name == enums::SlideLayerTypes::BACKGROUND)
        if (auto shape = view->shape()) {
            if (!shape->isInBackground())
                shape->setIsInBackground(true);
            listenForLayerMoves(shape);
        }
    // While theme shapes are updating, the grid refresh and the event below are left out for each
    // added view.
    if (m_canvas.themeShapesAreUpdating())
        return;
    m_canvas.m_chrome->updateGridVisibility();
    if (std::dynamic_pointer_cast<shapes::IShapeViewTLFEditor>(view)
        || std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view)) {
        auto event = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
        event->shape = view->shape();
        m_canvas.dispatchEvent(event);
    }
}

void CanvasLayers::listenForLayerMoves(const std::shared_ptr<data::IShape>& shape)
{
    // A shape can come into the background layer many times, and this check keeps it to one pair
    // of listeners. They stay on after it moves to the foreground, so the way back is heard too.
    const bool listened = std::any_of(m_backgroundListened.begin(), m_backgroundListened.end(),
        [&](const std::weak_ptr<data::IShape>& known) { return known.lock() == shape; });
    if (listened)
        return;
    m_backgroundListened.push_back(shape);
    shape->addEventListener(data::ShapeBasic::MOVE_TO_BACKGROUND, this, &CanvasLayers::onMoveToBackground);
    shape->addEventListener(data::ShapeBasic::MOVE_TO_FOREGROUND, this, &CanvasLayers::onMoveToForeground);
}

void CanvasLayers::onMoveToBackground(platform::core::Event& event)
{
    moveBetweenLayers(event, enums::SlideLayerTypes::FOREGROUND, enums::SlideLayerTypes::BACKGROUND);
}

void CanvasLayers::onMoveToForeground(platform::core::Event& event)
{
    moveBetweenLayers(event, enums::SlideLayerTypes::BACKGROUND, enums::SlideLayerTypes::FOREGROUND);
}

void CanvasLayers::moveBetweenLayers(platform::core::Event& event, const std::string& from, const std::string& to)
{
    // The event carries the shape, while layers hold views, so the view is looked up by the
    // identity of its shape. A shape without a view on the canvas is ignored.
    auto* target = dynamic_cast<data::IShape*>(event.target());
    if (!target)
        return;
    ViewPtr view;
    for (const auto& candidate : m_canvas.allViews())
        if (candidate->shape().get() == target) {
            view = candidate;
            break;
        }
    if (!view)
        return;
    // The local pointer keeps the view alive between leaving one layer and joining the other.
    m_canvas.removeShapeFromLayer(from, view);
    m_canvas.addShapeToLayer(to, view, -1, true);
    m_canvas.m_chrome->updateGridVisibility();
}

void CanvasLayers::removeShapeFromLayer(const std::string& name, const ViewPtr& view)
{
    // Only direct children of the canvas are removed; a view nested in a group is left as it is.
    auto display = displayOf(view);
    if (!display || display->parent() != &m_canvas)
        return;
    auto layer = m_layers.find(name);
    // The counts below may drop only if the layer really held the view, so a second removal ends
    // here.
    if (layer == m_layers.end() || !layer->second->removeShape(view))
        return;
    if (m_layerHierarchy->count(layer->second->owner()) && !isBlankBackground(view))
        changeOwnerCounts(*m_layerHierarchy, layer->second->owner(), -1);
    m_canvas.clearShapeGraphicsTarget(view->shape());
    m_canvas.removeShape(view);
}

void CanvasLayers::removeShapesFromLayer(const std::string& name, bool includeBackgrounds)
{
    // Done before the lookup, so it also happens for a name that has no layer.
    m_canvas.m_shapesWithoutView->forgetLayer(name);
    auto views = layerShapes(name);
    if (!views)
        return;
    // The list is a copy, so removing views from the layer does not disturb the loop.
    for (const auto& view : *views) {
        if (!includeBackgrounds && isBackground(view))
            continue;
        m_canvas.removeShapeFromLayer(name, view);
        if (!includeBackgrounds)
            if (auto basic = std::dynamic_pointer_cast<data::ShapeBasic>(view->shape()))
                basic->setGraphicsTargets({});
    }
}

void CanvasLayers::removeAllLayers()
{
    // The calls below go through the canvas, so the loop runs over a copy that a change to
    // m_layers cannot invalidate.
    const auto layers = m_layers;
    for (const auto& [name, layer] : layers) {
        // Controllers are closed while the layer still lists its videos; after the removal they
        // could not be found through it.
        for (const auto& video : m_canvas.getVideosFromLayer(name))
            if (auto controller = video->controller())
                controller->close();
        m_canvas.removeShapesFromLayer(name);
    }
    m_layers = Layers();
    m_canvas.m_shapesWithoutView->clear();
}

void CanvasLayers::showLayer(const std::string& name, bool keepOthers, bool record)
{
    auto views = layerShapes(name);
    if (!views)
        return;
    // This forgets the names of the other layers but does not hide their views. For a missing
    // layer the method has already returned, and the names stay.
    if (!keepOthers)
        m_currentLayers.clear();
    // The name is appended without a check for duplicates; hideLayer erases every occurrence of
    // it.
    if (record)
        m_currentLayers.push_back(name);
    for (const auto& view : *views)
        setViewVisible(view, true);
    if (name != enums::SlideLayerTypes::CONTENT)
        m_canvas.triggerActionForRandomizingShape(*views);
    m_canvas.m_chrome->updateGridVisibility();
}

void CanvasLayers::hideLayer(const std::string& name)
{
    auto views = layerShapes(name);
    if (!views)
        return;
    for (const auto& view : *views)
        setViewVisible(view, false);
    std::erase(m_currentLayers, name);
    m_canvas.m_chrome->updateGridVisibility();
}

void CanvasLayers::hideAllLayers()
{
    m_currentLayers.clear();
    const auto layers = m_layers;
    for (const auto& [name, layer] : layers)
        m_canvas.hideLayer(name);
}

// Makes the layer show the shapes of the given views: it builds views for shapes it lacks, drops
// those no longer given and leaves matching ones in place. Matching goes by shape identity, so
// with cloneShapes a repeated call replaces the earlier clones with new ones.
void CanvasLayers::updateLayer(const std::string& name, const ShapeViews& views, bool cloneShapes)
{
    // Taken before anything is added, so the removal loop below sees only the old views and spares
    // the new clones.
    const auto current = layerShapes(name).value_or(ShapeViews{});
    auto shows = [](const ShapeViews& list, const std::shared_ptr<data::IShape>& shape) {
        return std::any_of(list.begin(), list.end(), [&](const ViewPtr& v) { return v->shape() == shape; });
    };
    for (const auto& source : views) {
        auto shape = source->shape();
        if (!shape || shows(current, shape))
            continue;
        auto sourceVideo = std::dynamic_pointer_cast<shapes::ShapeViewVideo>(source);
        auto videoShape = std::dynamic_pointer_cast<data::ShapeVideo>(shape);
        // The flag is off only while the visitor builds the view, since that view is given the
        // source's controller afterwards. It is set back even if no video view results.
        if (!cloneShapes && sourceVideo && videoShape)
            videoShape->setCreateController(false);
        auto model = cloneShapes ? shape->clone() : shape;
        auto visitor = factories::Visitor::instance();
        model->accept(*visitor);
        auto view = visitor->view();
        if (view)
            m_canvas.addShapeToLayer(name, view, isBackground(view) ? 0 : -1, true);
        if (!cloneShapes && sourceVideo && videoShape) {
            if (auto video = std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view)) {
                video->hidePlayer();
                video->setController(sourceVideo->controller());
            }
            videoShape->setCreateController(true);
        }
    }
    for (const auto& view : current)
        if (!shows(views, view->shape()))
            m_canvas.removeShapeFromLayer(name, view);
    m_canvas.showLayer(name, true);
}

std::optional<CanvasLayers::ShapeViews> CanvasLayers::layerShapes(const std::string& name) const
{
    auto layer = m_layers.find(name);
    if (layer == m_layers.end())
        return std::nullopt;
    return layer->second->shapes();
}

std::string CanvasLayers::getLayerFromShape(const std::shared_ptr<data::IShape>& shape, bool throughParents) const
{
    for (const auto& [name, layer] : m_layers)
        if (m_canvas.isShapeInLayer(shape, name, throughParents))
            return name;
    return {};
}

bool CanvasLayers::isShapeInLayer(const std::shared_ptr<data::IShape>& shape, const std::string& name,
    bool throughParents) const
{
    auto views = layerShapes(name);
    if (!views || !shape)
        return false;
    for (const auto& view : *views)
        if (view->shape() == shape)
            return true;
    if (!throughParents)
        return false;
    auto view = m_canvas.getViewForShape(shape);
    auto display = displayOf(view);
    if (!display || display->parent() == &m_canvas)
        return false;
    // Climbs to the nearest enclosing view and asks the same question of its shape. For a shape in
    // group G2 inside group G1 of the layer, the calls go from the shape to G2 to G1, which is
    // found directly.
    for (auto* parent = display->parent(); parent && parent != &m_canvas; parent = parent->parent())
        if (auto* parentView = dynamic_cast<shapes::IShapeView*>(parent))
            return isShapeInLayer(parentView->shape(), name, true);
    return false;
}

int CanvasLayers::getCountFromLayers(const std::vector<std::string>& names) const
{
    int count = 0;
    for (const auto& name : names)
        if (auto views = layerShapes(name))
            count += static_cast<int>(std::count_if(views->begin(), views->end(),
                [](const ViewPtr& view) { return !isBlankBackground(view); }));
    return count;
}

std::vector<std::string> CanvasLayers::getShapesLogicalNameFromLayer(const std::string& name) const
{
    std::vector<std::string> names;
    for (const auto& view : layerShapes(name).value_or(ShapeViews{}))
        if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(view->shape()))
            names.push_back(asset->logicalName());
    return names;
}

// Returns the index if the move stays within the layer's own span, otherwise -1. With views at 2,
// 4 and 5, sending backward accepts 2 but refuses 1, and bringing forward accepts 5 but refuses 6.
// Any other action gives -1.
int CanvasLayers::arrangeAllowedIndex(const std::string& layer, int index, const std::string& action) const
{
    auto views = layerShapes(layer);
    if (!views)
        return -1;
    const auto& zOrder = *m_canvas.m_zOrder;
    if (action == enums::ArrangeActions::SEND_BACKWARD) {
        // Starts at the list size, so a layer with only backgrounds refuses every index inside the
        // list.
        int low = static_cast<int>(zOrder.unlocked().size());
        for (const auto& view : *views)
            if (!isBackground(view))
                low = std::min(low, zOrder.getItemIndex(view));
        return index >= low ? index : -1;
    }
    if (action == enums::ArrangeActions::BRING_FORWARD) {
        int high = -1;
        for (const auto& view : *views)
            if (!isBlankBackground(view))
                high = std::max(high, zOrder.getItemIndex(view));
        return index <= high ? index : -1;
    }
    return -1;
}

}  // namespace riaFramework::views
