/*
 * Shows the shape views of one slide and keeps their order, layers, listeners and decorations in
 * step. Most work goes to helper objects that the constructor creates with a reference to the
 * canvas, and the methods here form the common entrance to them. Views come in through addShape
 * and go out through removeShape, which run the helpers in matching steps and announce the change
 * by events. An arrange event leads back into onShapeArrangeChange, which pins the mask,
 * background, grid and cursor to their places among the children. While theme shapes are being
 * updated, adding and removing stay silent. Shape data is read back through the lookups, with
 * shapes that have no view merged in.
 */
#include "riaFramework/views/ArtCanvas.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/Sprite.h"
#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/CanvasChrome.h"
#include "riaFramework/views/CanvasFocus.h"
#include "riaFramework/views/CanvasLookups.h"
#include "riaFramework/views/CanvasPlayback.h"
#include "riaFramework/views/CanvasShapeWiring.h"
#include "riaFramework/views/CanvasShapesWithoutView.h"
#include "riaFramework/views/CanvasViewLists.h"
#include "riaFramework/views/CanvasWrapChecks.h"
#include "riaFramework/views/CanvasZOrder.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/MouseCursor.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "platform/display/PointerEvent.h"

#include <algorithm>
#include <numeric>

namespace riaFramework::views {

using platform::display::DisplayObject;
using canvasViews::displayOf;
using canvasViews::isBackground;
using platform::display::PointerEvent;
using shapes::IShapeView;

// The canvas finds its slide through a shared pointer to itself. That pointer does not exist
// during construction or destruction, nor for a canvas that no shared_ptr owns, and the result is
// then null. The const is cast away because the lookup works with a pointer to a non-const canvas.
std::shared_ptr<data::ISlideData> ArtCanvas::slideOfCanvas() const
{
    auto slideManager = m_factory ? m_factory->slideManager() : nullptr;
    auto self = std::dynamic_pointer_cast<ArtCanvas>(std::const_pointer_cast<DisplayObject>(weak_from_this().lock()));
    if (!slideManager || !self)
        return nullptr;
    return slideManager->getSlideByView(self);
}

// The helpers are created first, since the calls in the body already go through them. Virtual
// calls made from here reach this class's own versions, even when a derived canvas is being built.
ArtCanvas::ArtCanvas(double width, double height)
    : m_originalWidth(width)
    , m_originalHeight(height)
    , m_zOrder(std::make_unique<CanvasZOrder>(*this))
    , m_layers(std::make_unique<CanvasLayers>(*this))
    , m_chrome(std::make_unique<CanvasChrome>(*this))
    , m_wiring(std::make_unique<CanvasShapeWiring>(*this))
    , m_focus(std::make_unique<CanvasFocus>(*this))
    , m_shapesWithoutView(std::make_unique<CanvasShapesWithoutView>())
    , m_wrapChecks(std::make_unique<CanvasWrapChecks>(*this))
{
    createLayers();
    setWidth(width);
    setHeight(height);
    // Must be registered before createBackground: adding the background goes through addShape,
    // whose arrange event is handled here.
    addEventListener(events::CanvasEvent::SHAPE_ARRANGE_CHANGE, this, &ArtCanvas::onArrangeEvent);
    setTabFocusEnabled(false);
    setTabChildren(false);
    createBackground();
    addEventListener(DisplayObject::ATTACHED, m_focus.get(), &CanvasFocus::onTreeChanged);
    addEventListener(DisplayObject::DETACHED, m_focus.get(), &CanvasFocus::onTreeChanged);
    addMask();
    m_chrome->displayUpdate();
}

ArtCanvas::~ArtCanvas()
{
    // Shapes and views may outlive the canvas (another slide shows them): they keep no listener of it.
    ShapeViews views = m_zOrder->locked();
    // The views are gathered into a separate list, so taking listeners off cannot disturb the
    // lists of the drawing order. The helpers are still alive here because members are destroyed
    // after the destructor's body.
    views.insert(views.end(), m_zOrder->unlocked().begin(), m_zOrder->unlocked().end());
    for (const auto& view : views) {
        m_wiring->removeShapeListeners(view);
        m_wiring->removePassThroughs(view);
    }
}

void ArtCanvas::setFactory(std::shared_ptr<factories::FrameworkFactory> value)
{
    m_factory = std::move(value);
    // The command manager is read from the factory once and kept, so it changes only with another
    // call of this method. A null factory clears it too.
    m_commandManager = m_factory ? m_factory->commandManager() : nullptr;
}

std::string ArtCanvas::playerMode() const
{
    return m_playerMode ? *m_playerMode : enums::PlayerMode::NORMAL();
}

// ---- drawing order (CanvasZOrder) ----

ArtCanvas::ShapeViews ArtCanvas::graphicsViews() const { return m_zOrder->graphicsViews(); }
void ArtCanvas::setGraphicsViews(const ShapeViews& views) { m_zOrder->setGraphicsViews(views); }
bool ArtCanvas::themeShapesAreUpdating() const { return m_zOrder->themeShapesAreUpdating(); }
void ArtCanvas::setThemeShapesAreUpdating(bool value) { m_zOrder->setThemeShapesAreUpdating(value); }

ArtCanvas::Items ArtCanvas::graphicsData() const
{
    Items items;
    for (const auto& view : graphicsViews())
        items.push_back(displayOf(view));
    return items;
}

// Items that are null or not shape views are dropped and the rest keep their order, so the list
// read back can be shorter than the one given.
void ArtCanvas::setGraphicsData(Items items)
{
    ShapeViews views;
    for (const auto& item : items)
        if (auto view = std::dynamic_pointer_cast<IShapeView>(item))
            views.push_back(view);
    setGraphicsViews(views);
}

// Files the view in the drawing order, wires it, places it among the children and then announces
// it. A null view, or one without a display object, changes nothing. The index is a wish: the
// drawing order turns it into the position that place then uses.
void ArtCanvas::addShape(const ViewPtr& view, int index, bool fromDocument)
{
    auto display = displayOf(view);
    if (!view || !display)
        return;
    auto shape = view->shape();
    // The inventory records the shape together with its slide, which is found through the factory,
    // so a canvas without one registers nothing.
    if (m_factory && shape) {
        data::ShapesInventory::instance().addElement(shape, slideOfCanvas());
    }
    m_wiring->addPassThroughs(view);
    const int at = m_zOrder->file(view, index);
    const bool background = isBackground(view);
    // A background gets no shape listeners; its arrival is told by a background update event
    // instead.
    if (background)
        updateBackground(view);
    else
        addShapeListeners(view);
    m_zOrder->place(view, at);
    // Locking comes after placing because it moves a view that is already filed and then puts the
    // badge on it. The background is left out, as lockShape would refuse it anyway.
    if (!background && shape && shape->isLocked())
        lockShape(view);

    // During a theme update the arrange event, the picture start and the add event are all
    // skipped. Whoever sets that flag therefore gets no pinning of mask, background and grid from
    // here and has to arrange the canvas afterwards.
    if (!themeShapesAreUpdating()) {
        // Raised before the add event, so listeners of the latter find the children already in
        // their final order.
        raiseArrangeEvent();
        CanvasPlayback::startPicture(view);
        auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_ADD);
        event->shapeView = view;
        event->deserializeShape = fromDocument;
        dispatchEvent(event);
    }
    // Registration does not depend on the theme flag. A group needs the second call because its
    // inner views do not pass through addShape here.
    if (m_registerActions) {
        registerActionsForView(view);
        if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view))
            registerActionsInsideGroup(view);
    }
}

// Undoes addShape: listeners and pass-throughs go first, then the entry in the drawing order, then
// the place among the children. The events come last, when the view is already out.
void ArtCanvas::removeShape(const ViewPtr& view)
{
    if (!view)
        return;
    auto shape = view->shape();
    // This happens before the parent check, so the shape leaves the inventory even when its view
    // is not a child of this canvas.
    if (shape)
        data::ShapesInventory::instance().deleteElement(shape);
    auto display = displayOf(view);
    // A second call for the same view ends here, which keeps the remove events from being sent
    // twice.
    if (!display || display->parent() != this)
        return;
    if (auto playable = std::dynamic_pointer_cast<data::IPlayableShape>(view))
        playable->stop();
    removeShapeListeners(view);
    m_wiring->removePassThroughs(view);
    m_zOrder->unfile(view);
    if (isBackground(view))
        removeBackground();
    m_zOrder->unplace(view);
    if (!themeShapesAreUpdating()) {
        // Two audiences are told: first those who listen on the shape itself, then those who
        // listen on the canvas. A view without a shape raises only the canvas event.
        if (shape) {
            auto shapeEvent = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_REMOVE);
            shapeEvent->shape = shape;
            shapeEvent->shapeView = view;
            shape->dispatchEvent(shapeEvent);
        }
        auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_REMOVE);
        event->shapeView = view;
        dispatchEvent(event);
        // A removed image is rewound to time 0. The local display pointer keeps it alive although
        // the canvas has let go of it.
        if (std::dynamic_pointer_cast<shapes::ShapeViewImage>(view))
            updateSpritePosition(*display, 0);
    }
}

void ArtCanvas::arrangeCollection() { m_zOrder->arrangeCollection(); }
void ArtCanvas::setItemIndex(const ViewPtr& view, int index) { m_zOrder->setItemIndex(view, index); }
int ArtCanvas::getItemIndex(const ViewPtr& view) const { return m_zOrder->getItemIndex(view); }
int ArtCanvas::indexOf(const ViewPtr& view) const { return m_zOrder->indexOf(view); }
void ArtCanvas::bringToFront(const ViewPtr& view) { m_zOrder->bringToFront(view); }
void ArtCanvas::sendToBack(const ViewPtr& view) { m_zOrder->sendToBack(view); }
void ArtCanvas::bringForward(const ViewPtr& view, int steps) { m_zOrder->bringForward(view, steps); }
void ArtCanvas::sendBackward(const ViewPtr& view, int index) { m_zOrder->sendBackward(view, index); }
const ArtCanvas::ShapeViews& ArtCanvas::lockedShapeViews() const { return m_zOrder->locked(); }
const ArtCanvas::ShapeViews& ArtCanvas::unlockedShapeViews() const { return m_zOrder->unlocked(); }
// The index counts unlocked views only: three of them give 2 and none gives -1. The cast comes
// before the subtraction because an unsigned size of 0 would wrap around.
int ArtCanvas::getHighestContentIndex() const { return static_cast<int>(m_zOrder->unlocked().size()) - 1; }
std::shared_ptr<IShapeView> ArtCanvas::backgroundView() const { return m_zOrder->backgroundView(); }
std::shared_ptr<DisplayObject> ArtCanvas::backgroundShapeView() const { return displayOf(backgroundView()); }

// The view is not used; layer, index and action decide the answer.
int ArtCanvas::arrangeAllowedIndex(const std::string& layer, const ViewPtr&, int index, const std::string& action) const
{
    return m_layers->arrangeAllowedIndex(layer, index, action);
}

// The drawing order is changed first and the badge shown second; unlockShape follows the same
// sequence. Backgrounds are refused in both, so they carry no badge through this path.
void ArtCanvas::lockShape(const ViewPtr& view)
{
    if (!view || isBackground(view))
        return;
    m_zOrder->lock(view);
    showLock(view);
}

void ArtCanvas::unlockShape(const ViewPtr& view, int z)
{
    if (!view || isBackground(view))
        return;
    m_zOrder->unlock(view, z);
    hideLock(view);
}

void ArtCanvas::raiseArrangeEvent()
{
    dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_ARRANGE_CHANGE));
}

// Adapter for the event system, which hands over a reference. The method behind it takes a pointer
// so that it can also be called without an event, as childrenCreated does.
void ArtCanvas::onArrangeEvent(platform::core::Event& event)
{
    onShapeArrangeChange(&event);
}

// Brings the children into the order mask 0, background 1, grid 2, shapes, cursor last. For
// background, shape, mask, grid, cursor, the mask moves to 0 and pushes background and shape up by
// one; the background is then in place, and the grid moves to 2 below the shape.
void ArtCanvas::onShapeArrangeChange(platform::core::Event*)
{
    // Each child already in its place stays untouched: this runs after every added view.
    const auto& cursor = m_focus->mouseCursor();
    const auto& mask = m_chrome->mask();
    const auto& grid = m_chrome->grid();
    // The cursor goes first. Once it is last, the later moves happen below it and leave it on top.
    // The parent check also guarantees at least one child, so the index cannot be -1.
    if (cursor && cursor->parent() == this && getChildAt(numChildren() - 1) != cursor)
        setChildIndex(cursor.get(), numChildren() - 1);
    // The mask has to settle before the background and the grid, because moving it to 0 shifts the
    // children that were below it.
    if (mask && mask->parent() == this && getChildAt(0) != mask)
        setChildIndex(mask.get(), 0);
    if (numChildren() >= 2) {
        // The background is recognised by its name, so a view that replaces it must be called
        // "background" to be pinned here. With a background at 0 and no mask, the next child drops
        // below it.
        const bool inPlace = getChildAt(1)->name() == "background" && getChildAt(0)->name() != "background";
        if (!inPlace)
            if (auto background = getChildByName("background"))
                setChildIndex(background.get(), 1);
    }
    if (numChildren() >= 3 && grid && grid->parent() == this && getChildAt(2) != grid)
        setChildIndex(grid.get(), 2);
}

void ArtCanvas::followWraps(const std::shared_ptr<shapes::ShapeViewTLFEditor>& view) { m_wrapChecks->follow(view); }

// ---- layers (CanvasLayers) ----

ArtCanvas::Layers ArtCanvas::layers() const { return m_layers->layers(); }
// Gives the live map, so changes made through it change the canvas, while layers() returns a copy
// of the map. The same difference holds between currentLayersList and currentLayers.
ArtCanvas::Layers& ArtCanvas::layersMap() { return m_layers->layers(); }
std::vector<std::string> ArtCanvas::currentLayers() const { return m_layers->currentLayers(); }
std::vector<std::string>& ArtCanvas::currentLayersList() { return m_layers->currentLayers(); }

const std::shared_ptr<ArtCanvas::LayerHierarchy>& ArtCanvas::layerHierarchy() const
{
    return m_layers->layerHierarchy();
}

void ArtCanvas::setLayerHierarchy(std::shared_ptr<LayerHierarchy> value)
{
    m_layers->setLayerHierarchy(std::move(value));
}

void ArtCanvas::createLayer(const std::string& name) { m_layers->createLayer(name); }

void ArtCanvas::addShapeToLayer(const std::string& name, const ViewPtr& view, int index, bool visible)
{
    m_layers->addShapeToLayer(name, view, index, visible);
}

void ArtCanvas::removeShapeFromLayer(const std::string& name, const ViewPtr& view)
{
    m_layers->removeShapeFromLayer(name, view);
}

void ArtCanvas::removeShapesFromLayer(const std::string& name, bool includeBackgrounds)
{
    m_layers->removeShapesFromLayer(name, includeBackgrounds);
}

void ArtCanvas::removeAllLayers() { m_layers->removeAllLayers(); }
void ArtCanvas::hideLayer(const std::string& name) { m_layers->hideLayer(name); }
void ArtCanvas::hideAllLayers() { m_layers->hideAllLayers(); }

void ArtCanvas::showLayer(const std::string& name, bool keepOthers, bool record)
{
    m_layers->showLayer(name, keepOthers, record);
}

void ArtCanvas::updateLayer(const std::string& name, const ShapeViews& views, bool cloneShapes)
{
    m_layers->updateLayer(name, views, cloneShapes);
}

// ---- queries (CanvasLayers, CanvasLookups, CanvasShapesWithoutView) ----

std::optional<ArtCanvas::ShapeViews> ArtCanvas::layerShapes(const std::string& name) const
{
    return m_layers->layerShapes(name);
}

std::optional<ArtCanvas::ShapeViews> ArtCanvas::getViewsForLayer(const std::string& name) const
{
    return layerShapes(name);
}

ArtCanvas::Shapes ArtCanvas::getShapesFromViews(const ShapeViews& views) { return CanvasLookups::shapesOf(views); }

std::optional<ArtCanvas::Shapes> ArtCanvas::getShapesForLayer(const std::string& name) const
{
    auto views = layerShapes(name);
    if (!views)
        return std::nullopt;
    // Shapes that have no view are merged in here. The name limits them to this layer;
    // shapeDataList passes null instead because it reads the canvas as a whole.
    return m_shapesWithoutView->placeIn(getShapesFromViews(*views), &name);
}

std::optional<ArtCanvas::Shapes> ArtCanvas::getShapesForLayerExceptBackground(const std::string& name) const
{
    auto shapes = getShapesForLayer(name);
    // Erasing keeps the order of the remaining shapes. A missing layer stays nullopt and does not
    // turn into an empty list.
    if (shapes)
        std::erase_if(*shapes, [](const auto& shape) {
            return std::dynamic_pointer_cast<data::ShapeBackground>(shape) != nullptr;
        });
    return shapes;
}

std::string ArtCanvas::getLayerFromShape(const std::shared_ptr<data::IShape>& shape, bool throughParents) const
{
    return m_layers->getLayerFromShape(shape, throughParents);
}

bool ArtCanvas::isShapeInLayer(const std::shared_ptr<data::IShape>& shape, const std::string& name,
    bool throughParents) const
{
    return m_layers->isShapeInLayer(shape, name, throughParents);
}

int ArtCanvas::getCountFromLayers(const std::vector<std::string>& names) const
{
    return m_layers->getCountFromLayers(names);
}

std::vector<std::string> ArtCanvas::getShapesLogicalNameFromLayer(const std::string& name) const
{
    return m_layers->getShapesLogicalNameFromLayer(name);
}

ArtCanvas::VideoViews ArtCanvas::getVideosFromLayer(const std::string& name) const
{
    return CanvasLookups::videosOf(layerShapes(name).value_or(ShapeViews{}));
}

ArtCanvas::VideoViews ArtCanvas::getVideosFromDisplayList() const { return CanvasLookups::videosOf(graphicsViews()); }

// Collects layer by layer in the order of the map, which need not be the drawing order. Duplicates
// are not filtered out.
ArtCanvas::VideoViews ArtCanvas::getAllVideos() const
{
    VideoViews videos;
    for (const auto& [name, layer] : m_layers->layers()) {
        auto own = getVideosFromLayer(name);
        videos.insert(videos.end(), own.begin(), own.end());
    }
    return videos;
}

// The base of the lookups by UID, shape, logical name and property. Unlike graphicsViews it is not
// limited to the top level, so shapes inside groups can be found too.
ArtCanvas::ShapeViews ArtCanvas::allViews() const
{
    return views::FeedbackUtils::allViewsFromSlideViews(graphicsViews());
}

std::shared_ptr<data::IShape> ArtCanvas::getShapeByUID(const std::string& uid) const
{
    return CanvasLookups::shapeByUID(allViews(), uid);
}

ArtCanvas::ViewPtr ArtCanvas::getViewForShape(const std::shared_ptr<data::IShape>& shape) const
{
    // A null shape is answered without a search, so it cannot match a view that has no shape.
    return shape ? CanvasLookups::viewForShape(allViews(), shape) : nullptr;
}

ArtCanvas::ViewPtr ArtCanvas::getViewByLogicalName(const std::string& name) const
{
    return CanvasLookups::viewByLogicalName(allViews(), name);
}

ArtCanvas::Shapes ArtCanvas::getShapesByPropertyValue(const std::string& property, const std::string& value,
    bool topLevelOnly) const
{
    return CanvasLookups::shapesByPropertyValue(topLevelOnly ? graphicsViews() : allViews(), property, value);
}

// Returns a copy of the child list, so a caller may add or remove children while walking it.
std::vector<std::shared_ptr<DisplayObject>> ArtCanvas::children() const { return *childList(); }
ArtCanvas::ShapeViews ArtCanvas::shapeViewList() const { return graphicsViews(); }

// Copies the text of a view back into its shape. The view must not be null. Empty markup is not
// written, so a view without text does not wipe what the shape holds.
void ArtCanvas::updateTextContainers(const ViewPtr& view)
{
    auto container = std::dynamic_pointer_cast<data::ITextContainer>(view->shape());
    auto text = std::dynamic_pointer_cast<shapes::ITextView>(view);
    if (!container || !text)
        return;
    // A shape that already holds the view's markup is left alone: its text-changed round trip lays the view out again.
    auto markup = text->htmlText();
    if (!markup.empty() && markup != container->htmlText())
        container->setHtmlText(markup);
}

// Not const because reading has an effect: each text view first writes its markup into its shape,
// so the returned data matches what is shown. Views without a shape are passed over.
ArtCanvas::Shapes ArtCanvas::shapeDataList()
{
    Shapes shapes;
    for (const auto& view : graphicsViews()) {
        updateTextContainers(view);
        if (auto shape = view->shape())
            shapes.push_back(shape);
    }
    return m_shapesWithoutView->placeIn(std::move(shapes), nullptr);
}

void ArtCanvas::keepShapeWithoutView(const std::string& layer, std::shared_ptr<data::IShape> shape,
    const std::shared_ptr<data::IShape>& readAfter)
{
    m_shapesWithoutView->keep(layer, std::move(shape), readAfter);
}

// Gives shapes that share a tab index their own numbers and returns the reading order. Tab indexes
// 2, 2, 5, 1 sort to positions 3, 0, 1, 2 with the numbers 1, 2, 2, 5. Free between 1 and 4 are 3
// and 4, so the second shape holding 2 gets 3 and the 4 stays unused.
ArtCanvas::TabOrder ArtCanvas::correctsTabIndexes()
{
    const auto list = shapeDataList();
    std::vector<std::size_t> sort(list.size());
    std::iota(sort.begin(), sort.end(), 0);
    // The sort must be stable: among equal numbers the shape that comes first in the list stays
    // first and so keeps its number.
    std::stable_sort(sort.begin(), sort.end(),
        [&](std::size_t a, std::size_t b) { return list[a]->tabIndex() < list[b]->tabIndex(); });
    // A snapshot of the numbers before any change. The loop below compares against it, so with 2,
    // 2, 2 the third shape is still seen as a duplicate after the second has been renumbered.
    std::vector<int32_t> start;
    for (auto at : sort)
        start.push_back(list[at]->tabIndex());
    // The numbers no shape holds, from one walk along the sorted indexes.
    std::vector<int32_t> free;
    std::size_t held = 0;
    for (int32_t number = 1; number <= static_cast<int32_t>(list.size()); ++number) {
        // Skips numbers already passed, including repeats and those below 1. Since held only moves
        // forward, the whole walk is linear.
        while (held < start.size() && start[held] < number)
            ++held;
        if (held == start.size() || start[held] != number)
            free.push_back(number);
    }
    std::size_t next = 0;
    // The free numbers suffice: n shapes with k distinct numbers leave at least n - k of 1 to n
    // unused, and n - k is the count of duplicates.
    for (std::size_t i = 1; i < sort.size(); ++i)
        if (start[i] == start[i - 1] && next < free.size())
            list[sort[i]]->setTabIndex(free[next++]);
    TabOrder order;
    for (auto at : sort)
        order.shapes.push_back(list[at]);
    // The order reflects the numbers read before the renumbering; the positions refer to the list
    // from shapeDataList.
    order.sort = std::move(sort);
    return order;
}

// ---- background, mask, grid, lock badges, thumbnails and copies (CanvasChrome) ----

void ArtCanvas::createBackground() { addBackground(m_chrome->makeBackground()); }
// The background takes the normal way in through addShape, which tells it apart and skips
// listeners and locking for it.
void ArtCanvas::addBackground(const ViewPtr& view) { addShape(view); }

void ArtCanvas::updateBackground(const ViewPtr& view)
{
    auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::BACKGROUND_UPDATE);
    event->shapeView = view;
    dispatchEvent(event);
}

// Sends the same event as updateBackground but sets no view on it, which is how listeners can tell
// that the background has gone.
void ArtCanvas::removeBackground()
{
    dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::BACKGROUND_UPDATE));
}

// The whole canvas area takes hits, even where nothing is drawn. The left and top edges belong to
// it, the right and bottom ones do not: at width 960, x = 959.5 is inside by this test and x = 960
// is not.
bool ArtCanvas::hitTestContent(double x, double y) const
{
    return BasicSurface::hitTestContent(x, y) || (x >= 0 && y >= 0 && x < width() && y < height());
}

void ArtCanvas::createChildren()
{
    FocusableComponent::createChildren();
    m_chrome->readGridStyles();
}

void ArtCanvas::childrenCreated()
{
    FocusableComponent::childrenCreated();
    // The constructor has already asked for the mask; here the grid joins the children, so the
    // order is pinned again at the end. The call is direct, as no shape was added that would raise
    // the arrange event.
    addMask();
    m_chrome->createGrid();
    onShapeArrangeChange();
}

void ArtCanvas::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    FocusableComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    m_chrome->displayUpdate();
}

void ArtCanvas::addMask() { m_chrome->addMask(); }
const std::shared_ptr<platform::display::Sprite>& ArtCanvas::maskChild() const { return m_chrome->mask(); }
std::string ArtCanvas::aspectRatio() const { return m_chrome->aspectRatio(); }
void ArtCanvas::setAspectRatio(const std::string& value) { m_chrome->setAspectRatio(value); }
ArtCanvas::Rectangle ArtCanvas::correctBounds() const { return m_chrome->correctBounds(); }
const std::string& ArtCanvas::gridType() const { return m_chrome->gridType(); }
void ArtCanvas::setGridType(const std::string& value) { m_chrome->setGridType(value); }
std::shared_ptr<TransformTool::GridModel> ArtCanvas::gridModel() const { return m_chrome->gridModel(); }
const std::shared_ptr<platform::display::Sprite>& ArtCanvas::gridChild() const { return m_chrome->grid(); }
void ArtCanvas::drawGrid(TransformTool::GridModel& model, const std::string& type) { m_chrome->drawGrid(model, type); }
void ArtCanvas::showGrid() { m_chrome->showGrid(); }
void ArtCanvas::hideGrid() { m_chrome->hideGrid(); }
void ArtCanvas::setGridIndex() { m_chrome->setGridIndex(); }
bool ArtCanvas::isShowGrid() const { return m_chrome->isShowGrid(); }
void ArtCanvas::setIsPlaying(bool value) { m_chrome->setIsPlaying(value); }
void ArtCanvas::setGraphicsAlpha(double value) { m_chrome->setGraphicsAlpha(value); }
uint32_t ArtCanvas::gridLinesColor() const { return m_chrome->gridLinesColor(); }
double ArtCanvas::gridLinesAlpha() const { return m_chrome->gridLinesAlpha(); }
double ArtCanvas::gridDashSize() const { return m_chrome->gridDashSize(); }
double ArtCanvas::gridLineSpacing() const { return m_chrome->gridLineSpacing(); }
std::shared_ptr<platform::display::BitmapData> ArtCanvas::createLockImage() { return m_chrome->createLockImage(); }
void ArtCanvas::showLock(const ViewPtr& view) { m_chrome->showLock(view); }
void ArtCanvas::hideLock(const ViewPtr& view) { m_chrome->hideLock(view); }

void ArtCanvas::resizeLockImage(DisplayObject& bitmap)
{
    bitmap.setWidth(LOCK_SIZE);
    bitmap.setHeight(LOCK_SIZE);
}

std::shared_ptr<platform::display::BitmapData> ArtCanvas::getThumb(double scale, const std::optional<Rectangle>& area)
{
    return m_chrome->getThumb(scale, area);
}

// Gives an empty canvas of the given size, with the background its constructor creates. Copying
// the content is left to clone, which relies on that background view.
std::shared_ptr<ArtCanvas> ArtCanvas::createCanvasClone(double width, double height) const
{
    return std::make_shared<ArtCanvas>(width, height);
}

// Copies position, scale, aspect ratio and shapes into the target. Children that are not shape
// views, such as mask and grid, are passed over, as are views without a shape.
void ArtCanvas::clone(ArtCanvas& target)
{
    target.setCanvasId(id());
    target.setX(x());
    target.setY(y());
    target.setScaleX(scaleX());
    target.setScaleY(scaleY());
    target.setAspectRatio(aspectRatio());
    auto clones = std::make_shared<ClonesMap>();
    // Works on a copy of the child list, so listeners that react to the target's events cannot
    // upset the loop.
    const auto children = *childList();
    for (const auto& child : children) {
        auto view = std::dynamic_pointer_cast<IShapeView>(child);
        auto shape = view ? view->shape() : nullptr;
        if (!shape)
            continue;
        auto copy = shape->clone();
        // Recorded before a view exists, so the map also holds copies for which no view was made.
        clones->set(shape, copy);
        // The target already has a background view, so the copy is put into that one instead of
        // adding a second. As addShape is bypassed, the add event has to be raised by hand.
        if (auto background = std::dynamic_pointer_cast<data::ShapeBackground>(copy)) {
            auto targetView = std::dynamic_pointer_cast<shapes::ShapeViewBackground>(target.backgroundView());
            if (!targetView)
                continue;
            targetView->setShape(background);
            targetView->zoomBackground(background->hotSpot());
            auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_ADD);
            event->shapeView = targetView;
            target.dispatchEvent(event);
            continue;
        }
        // The visitor is a shared instance that builds a view for the shape it is given, so its
        // view is fetched right after the visit, before the next shape replaces it.
        auto visitor = factories::Visitor::instance();
        copy->accept(*visitor);
        if (auto copyView = visitor->view())
            target.addShape(copyView);
    }
    // The map from originals to copies stays with the source canvas and replaces the one from an
    // earlier clone.
    m_clonesMap = clones;
}

// ---- animated content (CanvasPlayback) ----

void ArtCanvas::updateSpritePosition(DisplayObject& container, double time) { CanvasPlayback::seek(container, time); }
void ArtCanvas::startSpritePlayback(DisplayObject& container) { CanvasPlayback::play(container); }

void ArtCanvas::updateClipPosition(const std::string& layer, double time)
{
    // An unknown layer counts as an empty list, so the call does nothing. Starting playback and
    // changing the alpha of a layer treat it the same way.
    CanvasPlayback::seekViews(layerShapes(layer).value_or(ShapeViews{}), time);
}

void ArtCanvas::startClipPlayback(const std::string& layer)
{
    CanvasPlayback::playViews(layerShapes(layer).value_or(ShapeViews{}));
}

// Stopping is done by seeking the layer's views back to time 0.
void ArtCanvas::stopClipPlayback(const std::string& layer) { updateClipPosition(layer, 0); }

void ArtCanvas::loadVideos(const std::string& layer)
{
    // Searched with find because indexing the map would create an entry for an unknown name.
    auto found = m_layers->layers().find(layer);
    if (found != m_layers->layers().end())
        CanvasPlayback::loadVideos(*found->second);
}

void ArtCanvas::changeLayerAlpha(const std::string& layer, double factor)
{
    CanvasPlayback::changeAlpha(layerShapes(layer).value_or(ShapeViews{}), factor);
}

// ---- actions, view listeners and pointer events (CanvasShapeWiring) ----

void ArtCanvas::registerActionsForView(const ViewPtr& view) { m_wiring->registerActionsForView(view); }
void ArtCanvas::registerActionsInsideGroup(const ViewPtr& group) { m_wiring->registerActionsInsideGroup(group); }

void ArtCanvas::registerAction(const std::shared_ptr<data::IActionable>&,
    const std::shared_ptr<data::interactions::IInteraction>&)
{
}

ArtCanvas::ViewPtr ArtCanvas::getShapeView(DisplayObject* object) { return CanvasShapeWiring::getShapeView(object); }
void ArtCanvas::addShapeListeners(const ViewPtr& view) { m_wiring->addShapeListeners(view); }
void ArtCanvas::addShapeViewVideoListeners(const ViewPtr& view) { m_wiring->addShapeViewVideoListeners(view); }
void ArtCanvas::removeShapeListeners(const ViewPtr& view) { m_wiring->removeShapeListeners(view); }
void ArtCanvas::removeShapeViewVideoListeners(const ViewPtr& view) { m_wiring->removeShapeViewVideoListeners(view); }
void ArtCanvas::onShapeMouseDown(platform::core::Event& event) { m_wiring->onShapeMouseDown(event); }
void ArtCanvas::onShapeMouseUp(platform::core::Event& event) { m_wiring->onShapeMouseUp(event); }
void ArtCanvas::onShapeEvent(platform::core::Event& event) { m_wiring->onShapeEvent(event); }

void ArtCanvas::registerGroupedShapesEvents(const ViewPtr& group, bool add)
{
    m_wiring->registerGroupedShapesEvents(group, add);
}

void ArtCanvas::removeShapeVisibilityChangeListeners(const ViewPtr& view)
{
    m_wiring->removeShapeVisibilityChangeListeners(view);
}

// ---- focus and the keyboard cursor (CanvasFocus) ----

void ArtCanvas::drawFocus(bool show)
{
    // Requests to show and to hide the focus both reach the base class only while the keyboard
    // cursor is shown.
    if (m_focus->cursorShown())
        FocusableComponent::drawFocus(show);
}

void ArtCanvas::showMouseCursor() { m_focus->showMouseCursor(); }
void ArtCanvas::hideMouseCursor() { m_focus->hideMouseCursor(); }
const std::shared_ptr<MouseCursor>& ArtCanvas::mouseCursor() const { return m_focus->mouseCursor(); }
std::shared_ptr<DisplayObject> ArtCanvas::accessibilityComponent() const { return m_focus->mouseCursor(); }
// The three move calls turn steps of the keyboard cursor into pointer down, move and up, so a drag
// by keyboard can run through the same events as one by mouse. They belong together in that order.
void ArtCanvas::beginMove(const Point& point) { m_focus->raiseCursorPointer(PointerEvent::POINTER_DOWN, point); }
void ArtCanvas::updateMove(const Point& point) { m_focus->raiseCursorPointer(PointerEvent::POINTER_MOVE, point); }
void ArtCanvas::endMove(const Point& point) { m_focus->raiseCursorPointer(PointerEvent::POINTER_UP, point); }

}  // namespace riaFramework::views
