/*
 * Fills named layers on the current slide's canvas and dispatches an event naming each layer that
 * is done. A new layer is first entered in the canvas's layer map. It is then filled from a
 * picture, from a video whose announcement waits for the asset, or from a drawing that the slide
 * loader populates and onSlidePopulated reports. Layers and owner records live in the canvas, so
 * without a current slide the layer and owner operations leave everything as it is. What the
 * manager holds itself is the recorded canvas size, the videos still loading and the slide it
 * listens to.
 */
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"

#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/timeline/ICinefoldController.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/DisplayObjectContainer.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/loaders/LoadData.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewBackground.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::managers {

using foundation::utils::logging::CustomLogger;
using riaFramework::data::IShape;
using riaFramework::data::LayerObject;
using riaFramework::data::ShapeVideo;
using riaFramework::loaders::ContentDrawingLoader;
using riaFramework::loaders::LoadData;
using riaFramework::views::shapes::IShapeView;

namespace {

std::shared_ptr<platform::display::DisplayObject> displayOf(const std::shared_ptr<IShapeView>& view)
{
    return std::dynamic_pointer_cast<platform::display::DisplayObject>(view);
}

// A background view lets what lies under it show: its colour layer and its mask draw nothing.
void clearBackgroundColour(const std::shared_ptr<IShapeView>& view)
{
    // Callers may pass any view: one that is not a background, or a null pointer, fails the cast
    // and is left untouched.
    auto background = std::dynamic_pointer_cast<riaFramework::views::shapes::IShapeViewBackground>(view);
    if (!background)
        return;
    // The colour layer is taken to be child 0, so code that changes the child order of a
    // background view must keep it first.
    if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view))
        if (container->numChildren() > 0)
            if (auto colour = container->getChildAt(0))
                colour->setAlpha(0);
    if (auto mask = background->backgroundMask())
        mask->setAlpha(0);
}

// The event is dispatched on the shape itself, so it reaches whoever listens to that shape. Null
// is accepted because updateLayer passes on view->shape() without testing it.
void requestQuickDraw(const std::shared_ptr<IShape>& shape)
{
    if (!shape)
        return;
    auto event = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
    event->shape = shape;
    event->quickDraw = true;
    shape->dispatchEvent(event);
}

// The shape chooses the visitor's overload through accept(), and the result is left in the
// visitor. As the visitor is a shared instance, the view has to be read straight after the visit,
// before another shape is visited. The shape must not be null.
std::shared_ptr<IShapeView> viewOf(const std::shared_ptr<IShape>& shape)
{
    auto visitor = riaFramework::factories::Visitor::instance();
    shape->accept(*visitor);
    return visitor->view();
}

}  // namespace

MovieSlideManager::MovieSlideManager(riaFramework::factories::FrameworkFactory* factory,
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager)
    : timeline::IMovieSlideManager(factory, std::move(commandManager))
{
    recordCanvasSize();
}

MovieSlideManager::~MovieSlideManager()
{
    // The slide is held weakly and may be gone already. If it is still alive it must lose this
    // listener, or a later load would call into a destroyed manager.
    if (auto slide = m_listenedSlide.lock())
        slide->removeEventListener(ContentDrawingLoader::POPULATE_FINISHED, this, &MovieSlideManager::onSlidePopulated);
    // The map owns its shapes, so each one is still valid here. A shape may live on in its view,
    // which is why the listener has to go.
    for (auto& [key, entry] : m_loadingMap)
        entry.first->removeEventListener(
            riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED, this, &MovieSlideManager::onVideoAssetAdded);
}

void MovieSlideManager::recordCanvasSize()
{
    // Without a factory the former numbers stay, which are 0 by 0 at first. The casts drop any
    // fraction, so 640.9 would be recorded as 640.
    if (!m_factory)
        return;
    m_canvasWidth = static_cast<int32_t>(m_factory->canvasWidth());
    m_canvasHeight = static_cast<int32_t>(m_factory->canvasHeight());
}

// A canvas that is not null implies a current slide. getLayerThumbnail relies on this when it uses
// the slide after testing only the canvas.
std::shared_ptr<riaFramework::views::ArtCanvas> MovieSlideManager::canvas() const
{
    auto slide = currentSlide();
    return slide ? slide->view() : nullptr;
}

void MovieSlideManager::createNewSlide()
{
    if (!m_factory)
        return;
    auto slide = m_factory->createSlideData({}, {}, {});
    if (!slide)
        return;
    // Only the newest slide is listened to. onSlidePopulated marks layers on the current canvas,
    // so an event from an earlier slide would be matched against the wrong layers.
    if (auto old = m_listenedSlide.lock())
        old->removeEventListener(ContentDrawingLoader::POPULATE_FINISHED, this, &MovieSlideManager::onSlidePopulated);
    slide->addEventListener(ContentDrawingLoader::POPULATE_FINISHED, this, &MovieSlideManager::onSlidePopulated);
    m_listenedSlide = slide;
    if (auto view = slide->view())
        view->setFilters({});
    // The slide joins the collection before it becomes the current one, and the controller is
    // adjusted last.
    addSlide(slide, false);
    setCurrentSlide(slide);
    if (auto editor = std::dynamic_pointer_cast<riaFramework::controllers::EditorController>(slide->controller()))
        editor->setEnableMultipleSelection(false);
}

// ---- layers ----

std::shared_ptr<LayerObject> MovieSlideManager::layerFor(
    const std::string& layerName, const std::string& owner, bool useThumbnails)
{
    // Finds or makes the layer entry; null comes back only when there is no canvas. The owner and
    // thumbnail flag apply to a new entry alone, so updateLayer and cloneLayer set the owner again
    // themselves.
    auto art = canvas();
    if (!art)
        return nullptr;
    auto& layers = art->layersMap();
    auto found = layers.find(layerName);
    if (found != layers.end())
        return found->second;
    auto layer = std::make_shared<LayerObject>();
    layer->setName(layerName);
    layer->setOwner(owner);
    layer->setUseThumbnails(useThumbnails);
    layers[layerName] = layer;
    return layer;
}

void MovieSlideManager::createLayer(
    const std::string& logicalName, const std::string& layerName, const std::string& owner, bool useThumbnails)
{
    createLayer(logicalName, layerName, owner, useThumbnails, true);
}

void MovieSlideManager::createLayer(const std::string& logicalName, const std::string& layerName,
    const std::string& owner, bool useThumbnails, bool populate)
{
    // The layer is registered before `populate` is looked at, so a call with it off still leaves
    // an empty, named layer behind.
    if (!layerFor(layerName, owner, useThumbnails)) {
        // Nothing can be filled: a caller waiting for the layer is told it is over.
        CustomLogger::getInstance(this).error("No movie slide for the layer " + layerName);
        if (populate)
            dispatchPopulated(layerName);
        return;
    }
    if (!populate)
        return;
    // With no model under the name, the layer stays registered and empty, and no event follows.
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalName(logicalName);
    if (!model)
        return;
    auto drawing = std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(model);
    if (!drawing) {
        CustomLogger::getInstance(this).error("Not a drawing: " + logicalName + "; the layer " + layerName + " stays empty");
        dispatchPopulated(layerName);
        return;
    }
    // The picture name is tested before the asset name, so a drawing that carries both becomes a
    // picture layer. Only a drawing with neither goes to the slide loader.
    if (!drawing->imageLogicalName().empty()) {
        addPictureLayer(drawing->imageLogicalName(), layerName);
        return;
    }
    if (!drawing->assetLogicalName().empty()) {
        addVideoLayer(drawing->assetLogicalName(), layerName);
        return;
    }
    auto loader = m_factory ? m_factory->slideLoader() : nullptr;
    if (!loader) {
        CustomLogger::getInstance(this).error("No slide loader for the layer " + layerName);
        dispatchPopulated(layerName);
        return;
    }
    // A drawing nobody has read yet is read once here; later layers of it copy the same shapes.
    if (drawing->shapes().isNullOrUndefined())
        loader->deserializeSVGModel(drawing);
    // Nothing is announced here. The slide's POPULATE_FINISHED event leads to onSlidePopulated,
    // which reads the layer name from the load record and dispatches the announcement.
    loader->populateSlide(currentSlide(), drawing, false, true, layerName);
}

void MovieSlideManager::addToLayer(const std::string& layerName, const std::shared_ptr<IShape>& shape)
{
    // The view goes onto the layer before the redraw is requested. The request is sent even when
    // the canvas or the view is missing.
    auto art = canvas();
    auto view = viewOf(shape);
    if (art && view)
        art->addShapeToLayer(layerName, view);
    requestQuickDraw(shape);
}

void MovieSlideManager::addPlaceholderBackground(const std::string& layerName)
{
    // The recorded size is used, not the canvas's present one. Zero stroke and fill values,
    // together with clearBackgroundColour, keep the background from hiding what lies under it.
    auto background = std::make_shared<riaFramework::data::ShapeBackground>(m_canvasWidth, m_canvasHeight);
    background->setIsLocked(true);
    background->setStroke(riaFramework::utils::FormattingUtils::createStroke(0x000000, 0, 0));
    background->setFill(riaFramework::utils::FormattingUtils::createFill(0, {0xFFFFFF}, 0));
    auto view = viewOf(background);
    clearBackgroundColour(view);
    if (auto art = canvas(); art && view)
        art->addShapeToLayer(layerName, view);
    requestQuickDraw(background);
}

void MovieSlideManager::centre(IShape& shape)
{
    auto slide = currentSlide();
    // Only a ShapeBasic can be placed; other shapes keep their position. The shape needs its final
    // size before this call, since centring depends on it.
    auto* basic = dynamic_cast<riaFramework::data::ShapeBasic*>(&shape);
    if (!slide || !basic)
        return;
    if (auto movie = std::dynamic_pointer_cast<timeline::ICinefoldController>(slide->controller())) {
        movie->centerShape(*basic);
        return;
    }
    // Another editing controller places it as a drop on the middle of the canvas.
    auto editor = std::dynamic_pointer_cast<riaFramework::controllers::EditorController>(slide->controller());
    auto art = canvas();
    if (!editor || !art)
        return;
    // On a canvas of 640 by 360 the drop point is (320, 180). The controller then corrects the
    // shape's position from that point, so the point has to be set first.
    editor->setDropPoint(riaFramework::controllers::EditorController::Point{art->width() / 2, art->height() / 2});
    editor->correctDropPosition(*basic);
}

void MovieSlideManager::addPictureLayer(const std::string& pictureName, const std::string& layerName)
{
    addPlaceholderBackground(layerName);
    auto picture = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ImageModel>(
        pictureName);
    // A missing picture is logged but does not end the method. A shape of 0 by 0 still joins the
    // layer under the picture's name, and the layer is announced as usual.
    if (!picture)
        CustomLogger::getInstance(this).error("No picture " + pictureName + " for the layer " + layerName);
    auto shape = std::make_shared<riaFramework::data::ShapeImage>(
        0, 0, picture ? picture->orgWidth() : 0, picture ? picture->orgHeight() : 0);
    recordCanvasSize();
    centre(*shape);
    shape->setLogicalName(pictureName);
    addToLayer(layerName, shape);
    // Announced as soon as the shape is placed, without waiting for an asset event as a video
    // layer does.
    dispatchPopulated(layerName);
}

void MovieSlideManager::addVideoLayer(const std::string& videoName, const std::string& layerName)
{
    addPlaceholderBackground(layerName);
    auto video = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(videoName);
    if (!video) {
        // Nothing would ever load: the layer keeps its background and is filled as it stands.
        CustomLogger::getInstance(this).error("No video " + videoName + " for the layer " + layerName);
        dispatchPopulated(layerName);
        return;
    }
    auto shape = std::make_shared<ShapeVideo>();
    // The size comes from the video model and must be set before centre() runs, because the shape
    // is created without one.
    shape->setWidth(video->floatObstacleModel().orgWidth());
    shape->setHeight(video->floatObstacleModel().orgHeight());
    shape->setShowPlayer(false);
    recordCanvasSize();
    centre(*shape);
    shape->setLogicalName(videoName);
    // The entry and the listener must exist before addToLayer makes the view, since the asset
    // event can arrive during that call and onVideoAssetAdded ignores shapes it doesn't find here.
    // The entry also keeps the shape alive while it loads. The raw pointer serves only as the key
    // for matching the event's target.
    m_loadingMap[shape.get()] = {shape, std::make_shared<LoadData>(currentSlide(), nullptr, 1, false, false, layerName)};
    shape->addEventListener(
        riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED, this, &MovieSlideManager::onVideoAssetAdded);
    // A view that reports its video at once (one that cannot load it) is announced once it is on the layer.
    m_placing = shape.get();
    // Reset for each video, because an earlier one that arrived while being placed leaves the flag
    // set.
    m_arrivedWhilePlacing = false;
    addToLayer(layerName, shape);
    // From here on, an asset event for this shape is announced by onVideoAssetAdded itself.
    m_placing = nullptr;
    // True when the asset event came inside addToLayer. The handler only set the flag then, so the
    // announcement follows here, with the view already on the layer.
    if (m_arrivedWhilePlacing)
        dispatchPopulated(layerName);
}

void MovieSlideManager::onVideoAssetAdded(platform::core::Event& event)
{
    // An event from a shape that is not in the map is ignored, so a shape already dealt with can't
    // be announced twice.
    auto* source = dynamic_cast<ShapeVideo*>(event.currentTarget());
    auto found = source ? m_loadingMap.find(source) : m_loadingMap.end();
    if (found == m_loadingMap.end())
        return;
    // Both pointers are copied because erasing the entry below would otherwise release the shape
    // and the record while they are still in use.
    const auto shape = found->second.first;
    const auto record = found->second.second;
    shape->removeEventListener(
        riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED, this, &MovieSlideManager::onVideoAssetAdded);
    // The count starts at 1, so the first arrival brings it to 0 and the method goes on to the
    // announcement.
    record->setLoadCount(record->loadCount() - 1);
    m_loadingMap.erase(found);
    if (record->loadCount() > 0)
        return;
    // While addVideoLayer is still placing this very shape, the announcement is left to it. Any
    // other shape is announced at once.
    if (source == m_placing)
        m_arrivedWhilePlacing = true;
    else
        dispatchPopulated(record->layerName());
}

void MovieSlideManager::onSlidePopulated(platform::core::Event& event)
{
    // Only a BasicEvent whose detail holds a LoadData can name a layer; anything else is dropped.
    auto* basic = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    auto record = basic ? basic->detail().asNative<LoadData>() : nullptr;
    if (!record)
        return;
    const std::string name = record->layerName();
    // The flag is set before the announcement, so listeners find the layer marked as populated. A
    // layer removed during the load is skipped here, but its name is still announced.
    if (auto art = canvas()) {
        auto& layers = art->layersMap();
        if (auto layer = layers.find(name); layer != layers.end())
            layer->second->setPopulated(true);
    }
    dispatchPopulated(name);
}

void MovieSlideManager::dispatchPopulated(const std::string& layerName)
{
    auto event = std::make_shared<serialization::SerializationEvent>(serialization::SerializationEvent::POPULATE_FINISHED);
    event->layer = layerName;
    dispatchEvent(event);
}

void MovieSlideManager::removeLayer(const std::string& layerName, const ShapeViews& views)
{
    auto art = canvas();
    if (!art)
        return;
    // Views {a, b, c} are removed as c, b, a. The map entry is erased only after that, while the
    // owner's record in the hierarchy stays.
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        art->removeShapeFromLayer(layerName, *view);
    art->layersMap().erase(layerName);
}

void MovieSlideManager::removeAllLayers()
{
    auto art = canvas();
    if (!art)
        return;
    art->removeAllLayers();
    // Layers and owner records are stored separately in the canvas, so clearing one does not clear
    // the other.
    removeAllLayerOwners();
}

void MovieSlideManager::updateLayer(const std::string& layerName, const ShapeViews& views, const std::string& owner)
{
    auto layer = layerFor(layerName, owner, false);
    auto art = canvas();
    if (!layer || !art)
        return;
    // layerFor leaves the owner of an existing layer alone, so a layer that has moved to another
    // owner is updated here.
    layer->setOwner(owner);
    for (const auto& view : views) {
        if (!view)
            continue;
        art->addShapeToLayer(layerName, view);
        // A bubble is initialized only after its view has joined the layer.
        if (auto bubble = std::dynamic_pointer_cast<riaFramework::data::bubbles::IBubble>(view->shape()))
            bubble->initialize();
        clearBackgroundColour(view);
    }
    // A second pass, so that no redraw is requested until all the views are on the layer and their
    // backgrounds are cleared.
    for (const auto& view : views)
        if (view)
            requestQuickDraw(view->shape());
}

void MovieSlideManager::cloneLayer(const std::string& layerName, const ShapeViews& views, const std::string& owner)
{
    auto art = canvas();
    if (!art)
        return;
    // Must be read before layerFor, which creates the entry and would make every layer look as if
    // it had existed.
    const bool existed = art->layersMap().count(layerName) > 0;
    auto layer = layerFor(layerName, owner, false);
    // Only a layer made here is marked as populated; an existing one keeps its flag. The layer
    // can't be null, as the canvas was tested above.
    if (!existed)
        layer->setPopulated(true);
    layer->setOwner(owner);
    if (auto loader = m_factory ? m_factory->slideLoader() : nullptr) {
        // The layer receives copies of the shapes and not the views passed in. The loop below
        // hides everything on the layer, including views that were there before the copies.
        auto copies = loader->cloneShapes(riaFramework::views::ArtCanvas::getShapesFromViews(views));
        loader->populateSlideWithShapes(currentSlide(), copies, layerName);
        // The copies join hidden, whatever the loader does with views it makes.
        for (const auto& view : art->layerShapes(layerName).value_or(ShapeViews{}))
            if (auto display = displayOf(view))
                display->setVisible(false);
    }
    // Sent even when there is no slide loader, so a caller waiting for this layer still gets its
    // answer.
    dispatchPopulated(layerName);
}

void MovieSlideManager::changeController(bool playerMode)
{
    for (int i = 0; i < slides().length(); ++i)
        if (auto slide = slides().getItemAt(i).asNative<riaFramework::data::SlideData>()) {
            if (playerMode)
                slide->switchToPlayerMode();
            else
                slide->switchFromPlayerMode();
        }
}

// ---- owners ----

MovieSlideManager::LayerHierarchy MovieSlideManager::layerHierarchy() const
{
    // The result is returned by value, with an empty hierarchy when there is no canvas or the
    // canvas has none.
    auto art = canvas();
    return art && art->layerHierarchy() ? *art->layerHierarchy() : LayerHierarchy{};
}

int32_t MovieSlideManager::countedViewsOf(const std::string& owner) const
{
    auto art = canvas();
    const auto& smil = SMILManagerRegistry::instance().smil();
    if (!art || !smil || !smil->dataProvider())
        return 0;
    // The unfiltered clip list: the sequence manager's filter stays as it is.
    std::vector<std::string> names;
    // A clip's uid is also the name of its canvas layer, so the uids gathered here can be passed
    // straight to the canvas for counting. Null entries and clips of other owners or content types
    // are left out.
    for (const auto& clip : smil->dataProvider()->source())
        if (clip && clip->layerId() == owner && clip->contentType() == services::rpc::enums::ContentTypeConstants::SVG)
            names.push_back(clip->uid());
    return art->getCountFromLayers(names);
}

void MovieSlideManager::addLayerOwnerToHierarchy(const std::string& owner, int index)
{
    auto art = canvas();
    if (!art)
        return;
    // Tested before the cast to unsigned below, where -1 would turn into 4294967295.
    if (index < 0) {
        CustomLogger::getInstance(this).warn("Owner " + owner + " refused at the position " + std::to_string(index));
        return;
    }
    auto& hierarchy = *art->layerHierarchy();
    if (hierarchy.count(owner))
        return;
    const auto at = static_cast<uint32_t>(index);
    int32_t count = 0;
    for (auto& [name, record] : hierarchy) {
        // The comparison must come before the increment. With A at 0, B at 1 and B's count 3,
        // inserting C at 1 with 2 views of its own gives C the count 5 and moves B to 2. If the
        // increment came first, A would reach 1 and match by mistake. When no owner holds the
        // position, the count stays 0.
        if (record.index == at)
            count = record.count + countedViewsOf(owner);
        if (record.index >= at)
            ++record.index;
    }
    hierarchy[owner] = {at, count};
}

void MovieSlideManager::removeLayerOwnerFromHierarchy(const std::string& owner)
{
    auto art = canvas();
    if (!art)
        return;
    auto& hierarchy = *art->layerHierarchy();
    auto found = hierarchy.find(owner);
    if (found == hierarchy.end())
        return;
    const auto index = found->second.index;
    // Closes the gap: with A at 0, B at 1 and C at 2, removing B moves C to 1. The counts are not
    // changed, and the removed record is skipped because its index is not greater than itself.
    for (auto& [name, record] : hierarchy)
        if (record.index > index)
            --record.index;
    hierarchy.erase(found);
}

void MovieSlideManager::removeAllLayerOwners()
{
    if (auto art = canvas())
        art->layerHierarchy()->clear();
}

// ---- thumbnails ----

std::shared_ptr<platform::display::BitmapData> MovieSlideManager::getLayerThumbnail(const std::string& layerName)
{
    auto slide = currentSlide();
    auto art = canvas();
    if (!art)
        return nullptr;
    // A copy of the list, taken before the hide and show calls below can change it. It is what the
    // canvas is restored from.
    const auto shown = art->currentLayers();
    if (auto controller = slide->controller())
        if (auto selection = controller->selectionManager())
            selection->clearSelection();
    art->hideAllLayers();
    art->showLayer(layerName, false, false);
    // The wanted layer is the only one showing at this moment, so the picture contains nothing
    // from the others.
    auto thumbnail = art->getThumb(THUMBNAIL_SCALE);
    art->hideLayer(layerName);
    // A single layer is shown again with the plain call, several with the extra flag for each. If
    // none was showing, the loop does nothing and all layers stay hidden.
    if (shown.size() == 1) {
        art->showLayer(shown.front());
    } else {
        for (const auto& name : shown)
            art->showLayer(name, true);
    }
    // Written back last, so the list matches the state before the call whatever the hide and show
    // calls did to it.
    art->currentLayersList() = shown;
    return thumbnail;
}

}  // namespace applications::cinefold::managers
