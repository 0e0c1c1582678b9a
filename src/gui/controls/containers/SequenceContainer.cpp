/*
 * Turns pointer and drag events into item events, and keeps the data list and the renderers in
 * step. A press picks the item and, in the editor state, arms a drag; the first move hands a drag
 * source to DragManager. While the drag hovers, the insertion index in _dragTargetIdx opens a gap,
 * and the drop dispatches a move or copy event without touching the data. The owner then calls the
 * add, remove or move methods, which clear or reuse that state. Hit tests and layout both work
 * from home positions, so the two agree on where an item lies.
 */
#include "gui/controls/containers/SequenceContainer.h"

#include "gui/controls/Orientation.h"
#include "gui/controls/UIBitmap.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "gui/controls/itemRenderers/SequenceItemRenderer.h"
#include "gui/controls/layout/LayoutTarget.h"
#include "gui/events/ItemEvent.h"
#include "gui/interfaces/IHomePosition.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"

#include <cmath>
#include <tuple>

namespace gui::controls::containers {

using gui::events::ItemEvent;
using platform::core::Variant;
using platform::display::PointerEvent;
using platform::display::geom::Point;
using platform::ui::DragEvent;
using platform::ui::DragManager;
using platform::ui::UIComponent;
using platform::ui::UIComponentPtr;

// Events are enabled by default at this point, so a new container starts out subscribed. The
// handlers are registered as member pointers, and a subclass that overrides a virtual one gets the
// call without subscribing again.
SequenceContainer::SequenceContainer()
{
    setDoubleClickEnabled(true);
    subscribeToEvents();
}

SequenceContainer::~SequenceContainer()
{
    unsubscribeFromEvents();
}

// A value that is neither horizontal nor vertical is returned as it stands: findItemAt() then
// matches nothing, generateLayout() leaves x and y of the targets alone, and measure() sizes as
// for a row.
std::string SequenceContainer::containerLayout() const
{
    const auto value = getStyle("containerLayout");
    return value.isUnset() ? Orientation::HORIZONTAL : value.toText();
}

void SequenceContainer::setContainerLayout(const std::string& value)
{
    if (value.empty())
        clearStyle("containerLayout");
    else
        setStyle("containerLayout", value);
}

void SequenceContainer::subscribeToEvents()
{
    // The flag is read here alone. Switching it off later does not detach listeners that are
    // already on; unsubscribeFromEvents() has to be called for that.
    if (!m_enableEvents)
        return;
    m_subscribed = true;
    addEventListener(PointerEvent::POINTER_DOWN, this, &SequenceContainer::onPress);
    // Leaving the container's area disarms a press just as letting go does, so a later move with
    // no new press starts no drag.
    addEventListener(PointerEvent::POINTER_OUT, this, &SequenceContainer::onRelease);
    addEventListener(PointerEvent::POINTER_UP, this, &SequenceContainer::onRelease);
    addEventListener(PointerEvent::DOUBLE_CLICK, this, &SequenceContainer::onDoubleClick);
    addEventListener(DragEvent::DRAG_ENTER, this, &SequenceContainer::dragEnter);
    addEventListener(DragEvent::DRAG_OVER, this, &SequenceContainer::dragOver);
    addEventListener(DragEvent::DRAG_LEAVE, this, &SequenceContainer::dragOut);
    addEventListener(DragEvent::DRAG_DROP, this, &SequenceContainer::dragDrop);
    addEventListener(DragEvent::DRAG_END, this, &SequenceContainer::dragComplete);
}

void SequenceContainer::unsubscribeFromEvents()
{
    m_subscribed = false;
    removeEventListener(PointerEvent::POINTER_DOWN, this, &SequenceContainer::onPress);
    removeEventListener(PointerEvent::POINTER_OUT, this, &SequenceContainer::onRelease);
    removeEventListener(PointerEvent::POINTER_UP, this, &SequenceContainer::onRelease);
    removeEventListener(PointerEvent::DOUBLE_CLICK, this, &SequenceContainer::onDoubleClick);
    // This listener is not added by subscribeToEvents() but by onPress(), so it may still be on if
    // the container is unsubscribed between a press and the first move.
    removeEventListener(PointerEvent::POINTER_MOVE, this, &SequenceContainer::dragStart);
    removeEventListener(DragEvent::DRAG_ENTER, this, &SequenceContainer::dragEnter);
    removeEventListener(DragEvent::DRAG_OVER, this, &SequenceContainer::dragOver);
    removeEventListener(DragEvent::DRAG_LEAVE, this, &SequenceContainer::dragOut);
    removeEventListener(DragEvent::DRAG_DROP, this, &SequenceContainer::dragDrop);
    removeEventListener(DragEvent::DRAG_END, this, &SequenceContainer::dragComplete);
}

// While the gap is open a renderer stands up to 60 pixels away from its home. Reading the home
// keeps hit tests steady during the tween; a renderer that reports no home is taken where it
// stands.
double SequenceContainer::homeX(const UIComponent& renderer)
{
    if (auto* home = dynamic_cast<const gui::interfaces::IHomePosition*>(&renderer))
        return home->homeX();
    return renderer.x();
}

double SequenceContainer::homeY(const UIComponent& renderer)
{
    if (auto* home = dynamic_cast<const gui::interfaces::IHomePosition*>(&renderer))
        return home->homeY();
    return renderer.y();
}

// Stage coordinates are the same whichever child the event hit, so converting them gives one frame
// for pointer, home positions and drag offsets.
Point SequenceContainer::pointerIn(double stageX, double stageY) const
{
    return globalToLocal(Point(stageX, stageY));
}

// Scans in index order and returns the first match, so a point on the shared edge of two renderers
// belongs to the earlier one. A point between two renderers, in the spacing, matches none and
// gives the count, which for an insertion means the end.
int SequenceContainer::findItemAt(double x, double y, bool insertion)
{
    const int n = numRenderers();
    const std::string layout = containerLayout();
    const bool row = layout == Orientation::HORIZONTAL;
    if (!row && layout != Orientation::VERTICAL)
        return n;
    const double coordinate = row ? x : y;
    for (int i = 0; i < n; ++i) {
        double start = 0;
        double size = 0;
        // The extent is asked for before the renderer, because a made renderer that is not yet
        // laid out at the present scale would report a stale place.
        if (const auto extent = unmadeExtent(i)) {
            std::tie(start, size) = *extent;
        } else if (const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)]) {
            start = row ? homeX(*renderer) : homeY(*renderer);
            size = row ? renderer->width() : renderer->height();
        } else {
            continue;
        }
        if (!insertion) {
            if (coordinate >= start && coordinate <= start + size)
                return i;
        } else {
            // The nearer half decides the side. With start 100 and size 80, a coordinate of 120
            // gives i and 160 gives i + 1; exactly 140 passes both tests and gives i, as this one
            // comes first.
            if (coordinate >= start && coordinate <= start + size / 2)
                return i;
            if (coordinate >= start + size / 2 && coordinate <= start + size)
                return i + 1;
        }
    }
    return n;
}

void SequenceContainer::onPress(PointerEvent& event)
{
    const Point p = pointerIn(event.stageX(), event.stageY());
    const int i = findItemAt(p.x, p.y);
    // The count stands for no item: a press beside the renderers neither changes the selection nor
    // arms a drag.
    if (i >= numRenderers())
        return;
    // Written straight to the field, so the selection flags in the data stay as they are; the
    // click event tells the owner which item was hit.
    _selectedRendererIndex = i;
    if (!m_applicationState.empty() && platform::core::toLowerCase(m_applicationState) == EDITOR_STATE) {
        _isMouseActive = true;
        addEventListener(PointerEvent::POINTER_MOVE, this, &SequenceContainer::dragStart);
    }
    dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_CLICK, i));
}

void SequenceContainer::onRelease(PointerEvent&)
{
    _isMouseActive = false;
    removeEventListener(PointerEvent::POINTER_MOVE, this, &SequenceContainer::dragStart);
}

void SequenceContainer::dragStart(PointerEvent& event)
{
    if (!_isMouseActive)
        return;
    // Removed before anything else, so one press starts at most one drag even when the moves keep
    // coming.
    removeEventListener(PointerEvent::POINTER_MOVE, this, &SequenceContainer::dragStart);
    const Point p = pointerIn(event.stageX(), event.stageY());
    const int s = findItemAt(p.x, p.y);
    _dragStartIdx = s;
    const auto renderer = rendererForItem(s);
    if (!renderer)
        return;
    _dragImage = createDragProxyImage(renderer);
    _dragMouseStart = p;
    // Going through global coordinates gives the renderer's corner in container coordinates even
    // if it is nested deeper or scaled.
    const Point corner = renderer->localToGlobal(Point(0, 0));
    _dragPosStart = globalToLocal(corner);

    auto source = std::make_shared<platform::ui::DragSource>();
    source->addData(Variant::array({dataProvider() ? dataProvider()->getItemAt(s) : Variant()}), "items");
    source->addData(Variant(static_cast<double>(s)), "index");
    source->addData(Variant(dragCorrection()), "correctedDragPosition");
    // The corner is passed negated and doDrag() negates it again: a renderer at x 120 gives the
    // offset -120, and the image starts at 120, right over the renderer.
    doDrag(source, event, _dragImage, -_dragPosStart->x, -_dragPosStart->y, m_dragProxyAlpha);
}

std::shared_ptr<gui::controls::UIBitmap> SequenceContainer::createDragProxyImage(const UIComponentPtr& renderer)
{
    return std::make_shared<gui::controls::UIBitmap>(
        std::static_pointer_cast<platform::display::DisplayObject>(renderer), platform::display::Bitmap::SNAP_NEVER);
}

// How far into the renderer it was grabbed, along x: pressed at 150 with the corner at 120 gives
// 30. It is 0 until a drag has recorded both points.
double SequenceContainer::dragCorrection() const
{
    if (!_dragMouseStart || !_dragPosStart)
        return 0;
    return _dragMouseStart->x - _dragPosStart->x;
}

void SequenceContainer::doDrag(const std::shared_ptr<platform::ui::DragSource>& dragSource, const PointerEvent& event,
    const std::shared_ptr<gui::controls::UIBitmap>& image, double xOffset, double yOffset, double imageAlpha)
{
    auto self = std::dynamic_pointer_cast<platform::display::InteractiveObject>(shared_from_this());
    // The offsets lead from the image to the container's origin: the image starts at minus them.
    try {
        DragManager::instance().doDrag(self, dragSource, event, image, -xOffset, -yOffset, imageAlpha);
    } catch (const platform::Error&) {
        // Off the stage no drag can start.
    }
}

// doDrag() names this container as the initiator, so comparing addresses tells its own drags from
// those begun elsewhere. The cast picks the base subobject that the initiator pointer refers to.
bool SequenceContainer::startedHere(const DragEvent& event) const
{
    return event.dragInitiator().get() == static_cast<const platform::display::InteractiveObject*>(this);
}

void SequenceContainer::dragEnter(DragEvent& event)
{
    allowDrag(event, DragManager::MOVE);
    // The pointer may leave and come back during one drag; the flag lets the start event out once,
    // and dragComplete() resets it.
    if (!startedHere(event) || m_dragStarted)
        return;
    m_dragStarted = true;
    Variant first;
    if (auto source = event.dragSource())
        first = source->dataForFormat("items").at(0);
    dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_START_DRAG, _dragStartIdx, ItemEvent::NONE,
        ItemEvent::NONE, first));
}

void SequenceContainer::allowDrag(DragEvent& event, const std::string& action)
{
    _dragAction = action;
    if (!startedHere(event))
        return;
    auto& manager = DragManager::instance();
    manager.acceptDragDrop(static_cast<platform::core::IEventDispatcher*>(this));
    event.setAction(_dragAction);
    manager.showFeedback(_dragAction);
}

// The Shift key is read on each event, so the user can switch between moving and copying in
// mid-drag.
void SequenceContainer::dragOver(DragEvent& event)
{
    showDragFeedback(event, event.shiftKey() ? DragManager::COPY : DragManager::MOVE);
}

void SequenceContainer::showDragFeedback(DragEvent& event, const std::string& action)
{
    _dragAction = action;
    DragManager::instance().showFeedback(_dragAction);
    const Point p = pointerIn(event.stageX(), event.stageY());
    const int t = findItemAt(p.x, p.y, true);
    // The layout runs again only when the insertion index changes; otherwise each pointer move
    // would restart the tween. NaN means that no gap is open yet.
    if (std::isnan(_dragTargetIdx) || t != _dragTargetIdx) {
        _dragTargetIdx = t;
        animator->invalidateLayout();
    }
    _dragMousePos = p;
}

void SequenceContainer::dragOut(DragEvent&)
{
    // Cleared before the layout runs, since generateLayout() reads the index to decide whether to
    // open the gap.
    _dragTargetIdx = std::nan("");
    animator->invalidateLayout();
}

void SequenceContainer::dragDrop(DragEvent& event)
{
    const Point p = pointerIn(event.stageX(), event.stageY());
    const int t = findItemAt(p.x, p.y, true);
    _dragTargetIdx = t;
    auto source = event.dragSource();
    if (!startedHere(event) || !source)
        return;
    source->addData(Variant::native(std::dynamic_pointer_cast<SequenceContainer>(shared_from_this())), "target");
    // The drop counts only if its action is the one last shown to the user.
    if (event.action() != _dragAction)
        return;
    auto& manager = DragManager::instance();
    manager.showFeedback(_dragAction);
    const double index = source->dataForFormat("index").toNumber();
    if (std::isnan(index))
        return;
    const int s = static_cast<int>(index);

    if (_dragAction == DragManager::MOVE) {
        // Puts the real renderer where the drag image was let go, so that it glides from there to
        // its new place. A corner at 120, pressed at 150 and dropped at 300, lands at 270. Start
        // and end of the tween target are both set, or the next run would begin from the old
        // place.
        if (auto renderer = rendererForItem(s); renderer && _dragPosStart && _dragMouseStart) {
            const double x = _dragPosStart->x + (p.x - _dragMouseStart->x);
            const double y = _dragPosStart->y + (p.y - _dragMouseStart->y);
            auto m = renderer->matrix();
            m.tx = x;
            m.ty = y;
            renderer->setMatrix(m);
            if (auto* target = animator->targetFor(renderer)) {
                target->x = target->startX = x;
                target->y = target->startY = y;
            }
        }
        manager.setProxyVisible(false);
        // Taking the item out shifts those after it down by one. Dragging item 1 to insertion
        // index 3 gives 2; insertion indices 1 and 2 both give 1, its own place, so nothing moves.
        const int d = t > s ? t - 1 : t;
        if (d != s) {
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_MOVE, d, s));
        } else {
            // No owner will act on this drop, so the gap is closed here and the renderer sent
            // home. After a reported move the index stays set until moveItem() clears it.
            _dragTargetIdx = std::nan("");
            animator->invalidateLayout();
        }
    } else if (_dragAction == DragManager::COPY) {
        // The original stays in the list, so the insertion index needs no correction.
        dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_COPY, t));
    }
}

void SequenceContainer::dragComplete(DragEvent& event)
{
    // The end event is paired with the start event: a drag that never entered the container
    // reports neither.
    if (startedHere(event) && m_dragStarted) {
        m_dragStarted = false;
        dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_END_DRAG));
    }
    // The drag is over: a later move starts nothing until the next press.
    _isMouseActive = false;
    removeEventListener(PointerEvent::POINTER_MOVE, this, &SequenceContainer::dragStart);
    platform::ui::CursorManager::instance().removeAllCursors();
}

void SequenceContainer::addItemAt(const Variant& item, int index, const BitmapDataPtr& picture,
    const platform::codecs::Bytes& bytes, const std::string& waveformURL)
{
    if (!dataProvider())
        setDataProvider(std::make_shared<DataProvider>());
    if (index < 0)
        index = numElements();
    // The data goes in first, so that the index names the same item in the list when the renderer
    // is set up.
    dataProvider()->addItemAt(item, index);
    createRendererAndInvalidate(item, index, picture, bytes, waveformURL);
}

void SequenceContainer::createRendererAndInvalidate(const Variant& item, int index, const BitmapDataPtr& picture,
    const platform::codecs::Bytes& bytes, const std::string& waveformURL)
{
    // False holds back the layout run, letting the owner add several items and lay out once.
    itemAdded(item, index, false);
    // The new renderer takes the container's height less the border: 100 with a border of 2 gives
    // 98.
    if (auto renderer = rendererForItem(index))
        renderer->setHeight(height() - m_borderThickness);
    updateThumb(index, picture, bytes, waveformURL);
    _dragTargetIdx = std::nan("");
    if (updateItems)
        updateItems(*this);
}

void SequenceContainer::removeItemAt(int index)
{
    if (!dataProvider() || index < 0 || index >= numElements())
        return;
    const Variant item = dataProvider()->removeItemAt(index);
    itemRemoved(item, index, false);
    if (updateItems)
        updateItems(*this);
    // Selects the item that moved into the freed place, or the new last one. Of five items,
    // removing 2 selects 2 and removing 4 selects 3; removing a sole item gives -1.
    const int selected = index < numRenderers() ? index : index - 1;
    _selectedRendererIndex = selected;
    dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_SELECT, selected));
    animator->invalidateLayout();
}

// From A B C D, moving 0 to 2 gives B C A D. An invalid or equal pair leaves the order alone, but
// the gap is still cleared and updateItems still called. No layout is started here.
void SequenceContainer::moveItem(int fromIndex, int toIndex)
{
    if (fromIndex != toIndex && dataProvider() && fromIndex >= 0 && fromIndex < numElements() && toIndex >= 0
        && toIndex < numElements()) {
        const Variant item = dataProvider()->removeItemAt(fromIndex);
        dataProvider()->addItemAt(item, toIndex);
        if (fromIndex < numRenderers() && toIndex < numRenderers()) {
            // The slot is moved along with its item instead of being rebuilt, so the renderer
            // keeps its state and present place, from which the next layout can tween. The copied
            // pointer keeps it alive across the erase.
            auto renderer = indexToRenderer[static_cast<std::size_t>(fromIndex)];
            indexToRenderer.erase(indexToRenderer.begin() + fromIndex);
            indexToRenderer.insert(indexToRenderer.begin() + toIndex, renderer);
        }
    }
    _dragTargetIdx = std::nan("");
    if (updateItems)
        updateItems(*this);
}

// Measuring comes before the layout because the targets end at each renderer's own size. Unmade
// renderers are skipped, not created.
void SequenceContainer::updateDisplay(bool hold)
{
    for (int i = numRenderers() - 1; i >= 0; --i) {
        const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
        if (!renderer)
            continue;
        if (auto* tile = dynamic_cast<itemRenderers::SequenceItemRenderer*>(renderer.get())) {
            tile->doMeasure();
        } else {
            renderer->invalidateSize();
            renderer->validateSize();
        }
    }
    animator->invalidateLayout(hold);
}

// A waveform address takes precedence over a picture, and with neither the renderer keeps what it
// shows. The bytes are ignored here.
void SequenceContainer::updateThumb(
    int index, const BitmapDataPtr& picture, const platform::codecs::Bytes&, const std::string& waveformURL)
{
    auto renderer = rendererForItem(index);
    if (!renderer)
        return;
    if (!waveformURL.empty()) {
        if (auto* tile = dynamic_cast<itemRenderers::AbstractItemRenderer*>(renderer.get()))
            tile->loadWaveForm(waveformURL);
    } else if (picture) {
        if (auto* tile = dynamic_cast<itemRenderers::SequenceItemRenderer*>(renderer.get()))
            tile->setThumbBitmap(picture);
    }
}

void SequenceContainer::updateTitle(const std::string& title, int index)
{
    // The cast of a null renderer is null too, so an index without a renderer is passed over like
    // one of another type.
    if (auto* tile = dynamic_cast<itemRenderers::SequenceItemRenderer*>(rendererForItem(index).get()))
        tile->updateTitle(title);
}

void SequenceContainer::generateLayout()
{
    const int n = numRenderers();
    // An insertion index equal to the count means the end, where there is nothing to push aside,
    // so no gap opens.
    const bool gap = n > 0 && !std::isnan(_dragTargetIdx) && _dragTargetIdx >= 0 && _dragTargetIdx < n;
    const std::string layout = containerLayout();
    for (int i = 0; i < n; ++i) {
        const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
        auto* target = renderer ? targetFromCurrentPlace(renderer) : nullptr;
        if (!target)
            continue;
        // With five renderers and index 2, those at 2, 3 and 4 shift by 60. The shift is added to
        // the home position, so repeated runs do not pile up for renderers that report one.
        const double offset = gap && i >= _dragTargetIdx ? GAP_SIZE : 0;
        if (layout == Orientation::HORIZONTAL) {
            target->x = offset + homeX(*renderer);
            target->y = 0;
        } else if (layout == Orientation::VERTICAL) {
            target->x = 0;
            target->y = offset + homeY(*renderer);
        }
        target->onlyPosTween = false;
        target->cacheAsBitmap = false;
    }
}

void SequenceContainer::measure()
{
    const int n = numRenderers();
    // An empty container keeps its last measured size.
    if (n == 0)
        return;
    double parentWidth = 0;
    double parentHeight = 0;
    if (auto* parentComponent = dynamic_cast<UIComponent*>(parent())) {
        parentWidth = parentComponent->width();
        // Across the layout the container takes the parent's size, or 0 without a parent. The
        // stage is asked for its stage size, as its plain width and height describe its contents.
        parentHeight = parentComponent->height();
    } else if (auto* parentStage = dynamic_cast<platform::display::Stage*>(parent())) {
        parentWidth = parentStage->stageWidth();
        parentHeight = parentStage->stageHeight();
    } else if (parent()) {
        parentWidth = parent()->width();
        parentHeight = parent()->height();
    }
    if (containerLayout() == Orientation::VERTICAL) {
        setMeasuredWidth(parentWidth);
        // There is one gap fewer than renderers: four of 100 with a gap of 10 measure 430.
        setMeasuredHeight(n * getRendererHeight() + (n - 1) * m_verticalGap);
    } else {
        setMeasuredWidth(n * getRendererWidth() + (n - 1) * m_horizontalGap);
        setMeasuredHeight(parentHeight);
    }
}

void SequenceContainer::layoutContents(double, double height)
{
    for (const auto& renderer : indexToRenderer)
        if (renderer)
            renderer->setHeight(height - m_borderThickness);
    // Held, so the new targets are registered without starting the tween engine from within a
    // layout pass.
    updateDisplay(true);
}

void SequenceContainer::getStyles()
{
    AbstractContainer::getStyles();
    const auto thickness = getStyle("borderThickness");
    // An unset or non-numeric thickness keeps the value read before, so NaN cannot reach the
    // height sums; clearing the style does not bring back 0.
    if (thickness.isSet() && !std::isnan(thickness.toNumber()))
        m_borderThickness = thickness.toNumber();
    const auto color = getStyle("borderColor");
    if (color.isSet())
        m_borderColor = color.toColor(m_borderColor);
}

}  // namespace gui::controls::containers
