/*
 * Adapts the base canvas controller to a canvas whose layers are clips of a timeline. Event
 * overrides hand over to the base handler and add a step before or after it, and that order
 * matters where the step reads or corrects what the base changes. New shapes are placed at the
 * playhead's time and new views may be selected; if an asset is still loading, the shape waits in
 * a list of weak pointers and SHAPE_ASSET_ADDED finishes the job. shownLayers() is the common
 * source for drag permission, visibility, change marks and the playhead's time.
 */
#include "applications/cinefold/controllers/timeline/CinefoldController.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "gui/controls/media/MediaInfo.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/syncronization/BufferChannels.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"
#include "riaFramework/managers/DrawingManager.h"
#include "TransformTool/GridModel.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>
#include <set>

namespace applications::cinefold::controllers {

using platform::display::PointerEvent;
using platform::ui::DragEvent;
using riaFramework::events::CanvasEvent;
using riaFramework::events::ShapeEvent;
using services::rpc::enums::ContentTypeConstants;

namespace {

// The dragged medium from outside the timeline: the first of the drag's "items" when it is a MediaInfo.
std::shared_ptr<gui::controls::media::MediaInfo> draggedMedia(const platform::ui::DragSource* source)
{
    if (!source || !source->hasFormat("items"))
        return nullptr;
    const auto items = source->dataForFormat("items");
    // The emptiness test must come before front(), which is undefined on an empty array. Only the
    // first item is looked at, so a MediaInfo further back in the drag does not count.
    if (!(items.isArray() || items.isList()) || items.asArray().empty())
        return nullptr;
    return items.asArray().front().asNative<gui::controls::media::MediaInfo>();
}

}  // namespace

// The base receives a copy of `canvas` before the member takes it by move. Bases are initialised
// before members, so the base does not get an emptied pointer.
CinefoldController::CinefoldController(std::shared_ptr<riaFramework::views::ArtCanvas> canvas,
    std::shared_ptr<riaFramework::factories::FrameworkFactory> factory)
    : timeline::ICinefoldController(canvas, std::move(factory))
    , m_assetsCanvas(std::move(canvas))
{
    // Registered here and not in subscribeToEvents(), so shapes that join the canvas are still
    // placed while the input events are unsubscribed.
    if (m_assetsCanvas)
        m_assetsCanvas->addEventListener(CanvasEvent::SHAPE_ADD, this, &CinefoldController::onCanvasShapeAdd);
    // The playhead drives the frames of animated pictures, not a deselection.
    if (m_selectionManager)
        m_selectionManager->setIsMovingShapeViewImageOnDeselection(false);
}

// Listeners are registered with a raw `this`, so each one still in place has to go before the
// object does. The awaited shapes may live longer than the controller; those already gone fail to
// lock and are skipped.
CinefoldController::~CinefoldController()
{
    endDrag();
    if (m_assetsCanvas)
        m_assetsCanvas->removeEventListener(CanvasEvent::SHAPE_ADD, this, &CinefoldController::onCanvasShapeAdd);
    for (const auto& awaited : m_awaitedShapes)
        if (auto shape = awaited.lock())
            shape->removeEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &CinefoldController::onPlacedShapeAssetAdded);
    for (const auto& awaited : m_awaitedSelections)
        if (auto shape = awaited.first.lock())
            shape->removeEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &CinefoldController::onNewVideoAssetAdded);
}

void CinefoldController::subscribeToEvents()
{
    timeline::ICinefoldController::subscribeToEvents();
    if (!m_canvas)
        return;
    // These two come on top of the base subscriptions and must stay paired with the removals in
    // unsubscribeFromEvents().
    m_canvas->addEventListener(DragEvent::DRAG_ENTER, this, &CinefoldController::onCanvasDragEnter);
    m_canvas->addEventListener(DragEvent::DRAG_DROP, this, &CinefoldController::onCanvasDragDrop);
}

void CinefoldController::unsubscribeFromEvents()
{
    timeline::ICinefoldController::unsubscribeFromEvents();
    if (!m_canvas)
        return;
    m_canvas->removeEventListener(DragEvent::DRAG_ENTER, this, &CinefoldController::onCanvasDragEnter);
    m_canvas->removeEventListener(DragEvent::DRAG_DROP, this, &CinefoldController::onCanvasDragDrop);
}

void CinefoldController::onArtCanvasDragDrop(DragEvent& event)
{
    // Without a MediaInfo in front, the drop goes to the base unchanged. Otherwise the base gets a
    // cloned event whose source describes the medium as a plain object with its logical name and
    // title.
    auto media = draggedMedia(event.dragSource().get());
    if (!media) {
        timeline::ICinefoldController::onArtCanvasDragDrop(event);
        return;
    }
    // The drawing editor reads the medium's name from an object among the items.
    auto source = std::make_shared<platform::ui::DragSource>();
    // The loop copies "items" along with the other formats; the rewritten entry is added
    // afterwards under the same format name, so the order must stay.
    for (const auto& format : event.dragSource()->formats())
        source->addData(event.dragSource()->dataForFormat(format), format);
    source->addData(platform::core::Variant::array({platform::core::Variant::object(
                        {{"logicalName", media->logicalName}, {"title", media->title}})}),
        "items");
    // The new source is set on a clone, so the event still being dispatched keeps its own drag
    // source for other listeners. The cast relies on clone() returning a DragEvent.
    auto drop = std::static_pointer_cast<DragEvent>(event.clone());
    drop->setDragSource(source);
    timeline::ICinefoldController::onArtCanvasDragDrop(*drop);
}

CinefoldController::ShapeViewPtr CinefoldController::showMedia(
    const std::string& logicalName, const std::shared_ptr<platform::display::DisplayObjectContainer>& container)
{
    auto view = timeline::ICinefoldController::showMedia(logicalName, container);
    auto shape = view ? view->shape() : nullptr;
    if (!shape)
        return view;
    // Stays false for pictures and for videos whose asset is already in; those are selected at
    // once. A loading video is selected by onNewVideoAssetAdded() instead.
    bool waits = false;
    if (auto video = std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(shape)) {
        video->setShowPlayer(false);
        if (video->isLoadingAsset()) {
            waits = true;
            shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &CinefoldController::onNewVideoAssetAdded);
            // Entries of destroyed shapes are dropped before each insertion, which keeps the list
            // from growing with videos that never finished loading.
            std::erase_if(m_awaitedSelections, [](const auto& awaited) { return awaited.first.expired(); });
            m_awaitedSelections.emplace_back(shape, view);
        }
    }
    if (!waits)
        selectNew(view);
    redrawOnce(shape);
    return view;
}

CinefoldController::ShapeViewPtr CinefoldController::showGIFMedia(
    const std::string& logicalName, const std::vector<uint8_t>& bytes)
{
    auto view = timeline::ICinefoldController::showGIFMedia(logicalName, bytes);
    if (view && view->shape())
        redrawOnce(view->shape());
    return view;
}

// The redraw flag is cleared first, so listeners of the single SHAPE_UPDATED sent here already see
// it off. It is left off afterwards.
void CinefoldController::redrawOnce(const std::shared_ptr<riaFramework::data::IShape>& shape)
{
    shape->setShouldRedraw(false);
    auto updated = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    updated->shape = shape;
    shape->dispatchEvent(updated);
}

// Does nothing without a view or a selection manager, or when the drawing manager is not a
// DrawingManager with automatic selection on. Callers can therefore pass a null view.
void CinefoldController::selectNew(const ShapeViewPtr& view)
{
    auto drawing = std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(m_drawingManager);
    if (!view || !m_selectionManager || !drawing || !drawing->autoSelectShape())
        return;
    m_selectionManager->processSelection(riaFramework::managers::SelectionManager::ShapeViews{view});
    // A move by zero leaves the offset at nothing but still runs the move logic on the fresh
    // selection, which is what brings the shape onto the grid. It has to follow
    // processSelection().
    if (m_canvas && m_canvas->gridModel() && m_canvas->gridModel()->snapToGrid())
        moveShape(0, 0);
    if (auto* stage = m_canvas ? m_canvas->stage() : nullptr)
        stage->setFocus(std::dynamic_pointer_cast<platform::display::InteractiveObject>(m_canvas));
}

void CinefoldController::onNewVideoAssetAdded(platform::core::Event& event)
{
    auto* shape = dynamic_cast<riaFramework::data::IShape*>(event.currentTarget());
    if (!shape)
        return;
    // One-shot: the asset is awaited once per shape, and a later asset event must not select the
    // view again.
    shape->removeEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &CinefoldController::onNewVideoAssetAdded);
    ShapeViewPtr view;
    // One pass does two things: it picks up the view stored for this shape and drops the entry,
    // along with entries whose shape has died. If the view itself is gone, `view` stays null and
    // selectNew() returns at once.
    std::erase_if(m_awaitedSelections, [&](const auto& awaited) {
        auto held = awaited.first.lock();
        if (held.get() == shape)
            view = awaited.second.lock();
        return !held || held.get() == shape;
    });
    selectNew(view);
}

// The base decides first, and the loop below only hides, so a view the base has hidden is not
// brought back. Views that belong to no layer keep the base's choice, except the background.
void CinefoldController::setViewsVisibility(bool showAll)
{
    timeline::ICinefoldController::setViewsVisibility(showAll);
    if (!m_assetsCanvas)
        return;
    // Two sets are needed because a view may sit in several layers. With layers A and B and only A
    // shown, a view in B alone is hidden, while one in both A and B is in `shown` and left as it
    // is.
    std::set<const riaFramework::views::shapes::IShapeView*> shown;
    std::set<const riaFramework::views::shapes::IShapeView*> layered;
    const auto names = shownLayers();
    for (const auto& [name, layer] : m_assetsCanvas->layersMap())
        for (const auto& view : m_assetsCanvas->layerShapes(name).value_or(riaFramework::views::ArtCanvas::ShapeViews{})) {
            layered.insert(view.get());
            if (std::find(names.begin(), names.end(), name) != names.end())
                shown.insert(view.get());
        }
    const auto background = m_assetsCanvas->backgroundView();
    for (const auto& view : m_assetsCanvas->shapeViewList()) {
        auto* object = view ? view->displayObject() : nullptr;
        if (object && (view == background || (layered.count(view.get()) && !shown.count(view.get()))))
            object->setVisible(false);
    }
}

std::vector<std::string> CinefoldController::shownLayers() const
{
    std::vector<std::string> shown;
    if (!m_assetsCanvas)
        return shown;
    // The order comes from currentLayers() and the filter from layers(). With current layers a, b,
    // c and a canvas holding only c and a, the result is a, c.
    const auto layers = m_assetsCanvas->layers();
    for (const auto& name : m_assetsCanvas->currentLayers())
        if (layers.count(name))
            shown.push_back(name);
    return shown;
}

bool CinefoldController::isDraggingAllowed(const std::string& logicalName) const
{
    if (shownLayers().empty())
        return false;
    // A null model fails both casts, so a name that yields no model is refused like one of another
    // kind.
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalName(logicalName);
    if (!std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model)
        && !std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model))
        return false;
    const auto& active = data::ModelLocator::getInstance().activeClip();
    return active && active->contentType() == ContentTypeConstants::SVG;
}

void CinefoldController::onCanvasDragEnter(DragEvent& event)
{
    // Further enter events during the same drag are ignored, so the listeners below are added once
    // per drag. endDrag() opens the way for the next one.
    if (m_dragStarted)
        return;
    auto* root = m_canvas ? m_canvas->stage() : nullptr;
    if (root) {
        // The stage is remembered weakly, so endDrag() can take the listener off the same stage
        // even if the canvas has left it, and does nothing if the stage is gone.
        auto stage = std::dynamic_pointer_cast<platform::core::EventDispatcher>(root->shared_from_this());
        m_dragStage = stage;
        stage->addEventListener(PointerEvent::POINTER_UP, this, &CinefoldController::onDragStageMouseUp);
    }
    if (m_canvas)
        m_canvas->addEventListener(PointerEvent::POINTER_LEAVE, this, &CinefoldController::onDragCanvasLeave);
    // Both flags are set before the medium is checked, so a refused drag also counts as started
    // until the pointer is released or leaves the canvas.
    m_dragStarted = true;
    m_isMouseDown = true;

    auto media = draggedMedia(event.dragSource().get());
    if (media && isDraggingAllowed(media->logicalName))
        platform::ui::DragManager::instance().acceptDragDrop(event.currentTarget());
}

// May be called with no drag running, as the destructor does. The pressed flag is cleared only if
// a drag had set it, so an ordinary press is not cut short.
void CinefoldController::endDrag()
{
    if (auto stage = m_dragStage.lock())
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &CinefoldController::onDragStageMouseUp);
    m_dragStage.reset();
    if (m_canvas)
        m_canvas->removeEventListener(PointerEvent::POINTER_LEAVE, this, &CinefoldController::onDragCanvasLeave);
    if (m_dragStarted)
        m_isMouseDown = false;
    m_dragStarted = false;
}

void CinefoldController::centerShape(riaFramework::data::ShapeBasic& shape)
{
    if (!m_assetsCanvas)
        return;
    // Centring reuses the drop logic: the middle of the canvas is set as the drop point, for
    // example 400, 300 on a canvas of 800 by 600, and the shape is then corrected to it. The drop
    // point stays set afterwards.
    setDropPoint(Point{m_assetsCanvas->width() / 2, m_assetsCanvas->height() / 2});
    correctDropPosition(shape);
}

void CinefoldController::onShapeAdded(CanvasEvent& event)
{
    timeline::ICinefoldController::onShapeAdded(event);
    // Runs after the base handler so that the badge ends up hidden whatever the base did with it.
    if (m_canvas && event.shapeView)
        m_canvas->hideLock(event.shapeView);
}

void CinefoldController::onShapeMouseDown(CanvasEvent& event)
{
    timeline::ICinefoldController::onShapeMouseDown(event);
    // Passes the press on to the controller's own listeners. A clone is sent because the original
    // event is still being handled.
    dispatchEvent(event.clone());
}

void CinefoldController::onCanvasMouseDown(PointerEvent& event)
{
    // The selection is read before the base handler runs, since the base may change it. Only a
    // video that was already the sole selected view arms a click; with two views selected the size
    // test fails and nothing is armed.
    auto pressed = ownerView(getShapeView(dynamic_cast<platform::display::DisplayObject*>(event.target()), &event));
    auto video = pressed ? std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(pressed->shape()) : nullptr;
    if (video && m_selectionManager) {
        const auto& selected = m_selectionManager->selectedShapeViews();
        if (selected.size() == 1 && selected.front() == pressed)
            m_pendingVideoClick = video;
    }
    timeline::ICinefoldController::onCanvasMouseDown(event);
}

void CinefoldController::onCanvasMouseMove(PointerEvent& event)
{
    timeline::ICinefoldController::onCanvasMouseMove(event);
    // A move between press and release turns the click into a drag, so the release no longer
    // raises VIDEO_CLICKED.
    m_pendingVideoClick.reset();
}

void CinefoldController::onCanvasMouseUp(PointerEvent& event)
{
    // The member is emptied before the event goes out, so a listener that causes another release
    // does not raise the click twice. The base sees the release after the listeners have run.
    if (auto video = std::move(m_pendingVideoClick)) {
        m_pendingVideoClick.reset();
        dispatchEvent(foundation::utils::BasicEvent::make(VIDEO_CLICKED, platform::core::Variant::native(video)));
    }
    timeline::ICinefoldController::onCanvasMouseUp(event);
}

void CinefoldController::onAfterCommandInvoke(foundation::riaFramework::events::CommandEvent& event)
{
    timeline::ICinefoldController::onAfterCommandInvoke(event);
    const auto shown = shownLayers();
    if (shown.empty())
        return;
    // m_assetsCanvas needs no null check here: shownLayers() is empty without a canvas and the
    // method has returned. Only the first shown layer is marked, and a null layer is skipped.
    const auto layers = m_assetsCanvas->layers();
    if (auto found = layers.find(shown.front()); found != layers.end() && found->second)
        found->second->setHasChanged(true);
}

void CinefoldController::onCanvasShapeAdd(CanvasEvent& event)
{
    auto view = event.shapeView;
    auto shape = view ? view->shape() : nullptr;
    auto asset = std::dynamic_pointer_cast<riaFramework::data::IShapeAsset>(shape);
    if (!asset)
        return;
    // A shape still loading cannot be placed yet, so it is parked until its asset arrives. One
    // whose asset is in goes straight to the playhead, and shapes that carry no asset were dropped
    // above.
    if (asset->isLoadingAsset()) {
        shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &CinefoldController::onPlacedShapeAssetAdded);
        std::erase_if(m_awaitedShapes, [](const auto& awaited) { return awaited.expired(); });
        m_awaitedShapes.push_back(shape);
        return;
    }
    placeAtPlayhead(view);
}

void CinefoldController::onPlacedShapeAssetAdded(platform::core::Event& event)
{
    auto* shape = dynamic_cast<riaFramework::data::IShape*>(event.currentTarget());
    if (!shape)
        return;
    shape->removeEventListener(ShapeEvent::SHAPE_ASSET_ADDED, this, &CinefoldController::onPlacedShapeAssetAdded);
    std::erase_if(m_awaitedShapes, [shape](const auto& awaited) { return awaited.expired() || awaited.lock().get() == shape; });
    if (!m_assetsCanvas)
        return;
    // The event gives only the shape, so its view is looked up on the canvas. If the shape has
    // left the canvas while loading, no view matches and nothing is placed.
    for (const auto& view : m_assetsCanvas->shapeViewList())
        if (view && view->shape().get() == shape) {
            placeAtPlayhead(view);
            return;
        }
}

double CinefoldController::playheadPosition() const
{
    const auto shown = shownLayers();
    if (shown.empty())
        return 0;
    // The marker can be negative, and a cast to unsigned would turn -1 into 4294967295, so it is
    // raised to 0 for the lookup.
    const int32_t marker = data::ModelLocator::getInstance().markerPosition();
    const auto* clips = kernel::syncronization::BufferChannels::getInstance().getClipsAtTime(
        static_cast<uint32_t>(std::max(marker, 0)), ContentTypeConstants::SVG);
    if (!clips)
        return 0;
    for (const auto& element : *clips) {
        auto clip = std::dynamic_pointer_cast<kernel::content::MediaClip>(element);
        // A layer's name is matched with the clip's uid. With the marker at 5000, a clip starting
        // at 3000 and an in point of 500, the result is 2000 + 500 = 2500. A marker before the
        // start counts as 0, giving the in point.
        if (clip && clip->uid() == shown.front())
            return std::max(static_cast<double>(marker) - clip->startTime(), 0.0) + clip->inPoint();
    }
    return 0;
}

void CinefoldController::placeAtPlayhead(const ShapeViewPtr& view)
{
    // A missing view or display object is skipped, so callers need not check for either.
    if (auto* display = view ? view->displayObject() : nullptr)
        riaFramework::views::ArtCanvas::updateSpritePosition(*display, playheadPosition());
}

}  // namespace applications::cinefold::controllers
