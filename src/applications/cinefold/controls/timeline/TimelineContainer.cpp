/*
 * Lays the clips of one layer out as renderers along a time axis and turns pointer and drag input
 * into item events. Renderers are made and placed late: once the visible range is known, a slot in
 * indexToRenderer may be null, or hold a renderer marked unplaced, until its clip comes into sight
 * or is asked for. While a renderer is off the display, a placeholder keeps its place among the
 * children. A drag runs from press through dragStart, dragOver and dragDrop to the release, and
 * the drop itself changes no items: it dispatches an ItemEvent for listeners to act on. Scale
 * comes from the ModelLocator and the viewer's width, so positions follow from clip times at the
 * present zoom.
 */
#include "applications/cinefold/controls/timeline/TimelineContainer.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/gui/timeline/CustomCursorManager.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/itemRenderer/SMILItemRenderer.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/EditorFlags.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/UIBitmap.h"
#include "gui/controls/media/MediaInfo.h"
#include "gui/controls/Orientation.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/controls/layout/LayoutTarget.h"
#include "gui/events/ItemEvent.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/resources/ResourceManager.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ContextMenuItem.h"
#include "platform/ui/ContextMenuManager.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"
#include "services/rpc/models/ContentItem.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::timeline {

using ::gui::events::ItemEvent;
using ::gui::utils::AdvancedCursorManager;
using itemRenderer::SMILItemRenderer;
using kernel::content::MediaClip;
using kernel::dataModel::DataItem;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;
using platform::display::PointerEvent;
using platform::display::geom::Point;
using platform::ui::DragEvent;
using platform::ui::DragManager;
using platform::ui::UIComponentPtr;

namespace {

const std::string VIDEO_LAYER = "VIDEO_LAYER";
const std::string SVG_LAYER = "SVG_LAYER";
const std::string RECORD_AUDIO_LAYER = "RECORD_AUDIO_LAYER";
const std::string CONTENT_IMAGE = "content_image";
const std::string CONTENT_IMAGE_TRANSITION = "content_image_transition";
const std::string CONTENT_SOUND = "content_sound";
const std::string SOUND_THUMB = "imgSoundThumb";
const std::string COMMON_ASSETS = "CommonAssets";
const std::string PICTURE_LOCALE = "no_NO";

// Only the first dragged item is looked at. A drag without a source, without a list under "items"
// or with an empty list gives an empty Variant, which the callers' casts then turn into null.
Variant firstDragged(const DragEvent& event)
{
    auto source = event.dragSource();
    if (!source)
        return {};
    const Variant items = source->dataForFormat("items");
    if (!(items.isArray() || items.isList()) || items.asArray().empty())
        return {};
    return items.asArray().front();
}

// NaN stands for a drag without a source. It compares false with everything, so a caller that
// needs a number has to test for it first.
double dragNumber(const DragEvent& event, const std::string& format)
{
    auto source = event.dragSource();
    return source ? source->dataForFormat(format).toNumber() : std::nan("");
}

// Null both for an item that is no DataItem and for one whose data is no MediaClip, so callers
// need a single test.
TimelineContainer::MediaClipPtr clipOf(const Variant& item)
{
    auto dataItem = item.asNative<DataItem>();
    return dataItem ? std::dynamic_pointer_cast<MediaClip>(dataItem->data()) : nullptr;
}

std::shared_ptr<kernel::dataModel::AbstractModel> modelFor(const std::string& logicalName)
{
    return logicalName.empty() ? nullptr
                               : ObjectFactory::getObjectByLogicalNameAs<kernel::dataModel::AbstractModel>(logicalName);
}

// A transition is an image model with a transition name; a plain picture has that name empty.
bool isTransitionModel(const std::shared_ptr<kernel::dataModel::AbstractModel>& model)
{
    auto image = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model);
    return image && !image->transition().empty();
}

// The stage's pointer release clears the resize cursor too, while the release on the pressed part
// leaves it.
void removeDragModes(bool resize)
{
    auto& cursors = AdvancedCursorManager::instance();
    if (resize)
        cursors.removeMode(AdvancedCursorManager::H_RESIZE_DRAGGING);
    cursors.removeMode(AdvancedCursorManager::DRAGGING);
    cursors.removeMode(AdvancedCursorManager::DRAGGING_COPY);
    cursors.removeMode(AdvancedCursorManager::DRAGGING_LINK);
    cursors.removeMode(AdvancedCursorManager::DRAGGING_REJECT);
    cursors.removeMode(gui::CustomCursorManager::LEVEL_ADJUST);
}

// Whether every renderer stands at its clip's place with its clip's width.
template <class ClipRendererOf, class KnownUnplaced>
bool atHome(const std::vector<UIComponentPtr>& renderers, const platform::display::DisplayObjectContainer* track,
    ClipRendererOf clipRendererOf, KnownUnplaced knownUnplaced)
{
    // Slots without a renderer and slots known to be unplaced cannot be in the wrong place, so
    // they do not force a layout.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const auto& renderer = renderers[i];
        if (!renderer || knownUnplaced(i))
            continue;
        auto* clipRenderer = clipRendererOf(renderer.get(), i);
        // An unmade or unplaced renderer is put at its clip's place when it is made or placed.
        if (clipRenderer && renderer->parent() != track && clipRenderer->unplaced())
            continue;
        // The explicit or measured width is compared as well, because the layout works from that
        // one and not from the drawn width. A renderer that is no clip renderer has no home to
        // compare with, so it makes the answer false.
        if (!clipRenderer || renderer->x() != clipRenderer->homeX() || renderer->width() != clipRenderer->clipWidth()
            || renderer->getExplicitOrMeasuredWidth() != renderer->width())
            return false;
    }
    return true;
}

}  // namespace

TimelineContainer::TimelineContainer() : m_highlighter(std::make_shared<platform::display::Shape>())
{
    // The highlighter is a child from the start but hidden; dragOver shows it, and dragOut or
    // dragDrop hides it.
    setApplicationState(APPLICATION_STATE);
    m_highlighter->setVisible(false);
    addChild(m_highlighter);
}

TimelineContainer::~TimelineContainer()
{
    listenOnStage(false);
    if (m_layerData)
        m_layerData->removeEventListener(
            platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &TimelineContainer::onLayerPropertyChange);
}

// Layer and colours

void TimelineContainer::setLayerData(std::shared_ptr<data::LayerData> value)
{
    // The listener moves from the old layer to the new one, so changes to a layer this track no
    // longer shows do not reach it.
    const auto type = platform::core::PropertyChangeEvent::PROPERTY_CHANGE;
    if (m_layerData)
        m_layerData->removeEventListener(type, this, &TimelineContainer::onLayerPropertyChange);
    m_layerData = std::move(value);
    if (!m_layerData)
        return;
    m_layerData->addEventListener(type, this, &TimelineContainer::onLayerPropertyChange);
    // A negative colour means the layer has none, and the track keeps the colour it had.
    const double color = m_layerData->color();
    if (color >= 0)
        setRendererBackgroundColor(static_cast<uint32_t>(color));
}

std::string TimelineContainer::resourceId() const
{
    return m_layerData ? m_layerData->id() : std::string();
}

std::string TimelineContainer::type() const
{
    return m_layerData ? m_layerData->type() : std::string();
}

bool TimelineContainer::overlapping() const
{
    return m_layerData && m_layerData->overlapping();
}

void TimelineContainer::setRendererBackgroundColor(uint32_t value)
{
    m_rendererBackgroundColor = value;
    // Slots still empty are passed over: makeRenderer and commitProperties give a new renderer the
    // current colour.
    for (const auto& made : indexToRenderer)
        if (auto* renderer = dynamic_cast<SMILItemRenderer*>(made.get()))
            renderer->setBackgroundColor(value);
}

uint32_t TimelineContainer::getBackgroundColorFor(const Variant&) const
{
    return m_rendererBackgroundColor;
}

ITimelineResourceViewer* TimelineContainer::resourceViewer() const
{
    // The viewer is the owner of the track's owner. Null at either step means the track is not
    // built into a viewer, and the scale is then 0.
    auto* container = dynamic_cast<platform::ui::UIComponent*>(owner());
    if (!container)
        return nullptr;
    return dynamic_cast<ITimelineResourceViewer*>(container->owner());
}

double TimelineContainer::pixelsPerMs() const
{
    auto* view = resourceViewer();
    // Zero stands for an unknown scale, which callers must test before they divide or place
    // anything. With a factor of 0.0001 and a viewer 1000 pixels wide the result is 0.1, so a clip
    // of 5000 ms is 500 pixels wide.
    return view ? data::ModelLocator::getInstance().scaleFactor() * view->viewerWidth() : 0;
}

int32_t TimelineContainer::timeAt(double pixels) const
{
    const double perMs = pixelsPerMs();
    // Written as a negated comparison so that a scale that is NaN is caught along with 0.
    if (!(perMs > 0))
        return 0;
    // Clamped before the cast, because converting a double outside the int32 range is undefined.
    // At 0.1 pixels per ms, 250 pixels give 2500 ms.
    return static_cast<int32_t>(std::clamp(std::trunc(pixels / perMs), -2147483648.0, 2147483647.0));
}

SMILItemRenderer* TimelineContainer::clipRendererAt(int index) const
{
    return dynamic_cast<SMILItemRenderer*>(rendererForItem(index).get());
}

TimelineContainer::MediaClipPtr TimelineContainer::clipAt(int index) const
{
    if (!dataProvider() || index < 0 || index >= static_cast<int>(dataProvider()->length()))
        return nullptr;
    return clipOf(dataProvider()->getItemAt(index));
}

// A cheap look at a clip for passes over all slots: it reads the stored item by reference and
// takes no shared ownership. The pointer is therefore good only while the list keeps the item.
const MediaClip* TimelineContainer::clipSeenAt(int index) const
{
    const auto& list = dataProvider();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->length())
        return nullptr;
    const Variant& item = (*list)[static_cast<std::size_t>(index)];
    // The test is for exactly DataItem, which makes the static cast below valid; an item of a
    // derived type gives null here, though clipAt may still find its clip.
    if (item.kind() != Variant::Kind::NATIVE || *item.asNativeRecord().type != typeid(DataItem))
        return nullptr;
    const auto* dataItem = static_cast<const DataItem*>(item.asNativeRecord().pointer.get());
    return dataItem ? dynamic_cast<const MediaClip*>(dataItem->data().get()) : nullptr;
}

// Items and renderers

void TimelineContainer::addItemAt(const Variant& item, int index, const BitmapDataPtr& picture,
    const platform::codecs::Bytes& bytes, const std::string& waveformURL)
{
    const auto clip = clipOf(item);
    foundation::utils::logging::CustomLogger::getInstance(this).debug(ADDING_ITEM
        + (clip ? clip->logicalName() + " " + clip->contentType() : std::string()) + " at " + std::to_string(index));
    // The base class inserts the item first, and the clip is counted as used after that. Items
    // that hold no clip are not counted.
    SequenceContainer::addItemAt(item, index, picture, bytes, waveformURL);
    auto& used = UsedClipsManager::getInstance();
    if (clip && used.initialized())
        used.addClip(clip->logicalName());
}

void TimelineContainer::createRendererAndInvalidate(const Variant& item, int index, const BitmapDataPtr& picture,
    const platform::codecs::Bytes& bytes, const std::string& waveformURL)
{
    // Invalidation is left off here, because the renderer is completed by hand in the lines that
    // follow.
    itemAdded(item, index, false);
    if (auto renderer = rendererForItem(index)) {
        if (auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get()))
            clipRenderer->setBackgroundColor(getBackgroundColorFor(item));
        renderer->setHeight(height() - borderThickness());
        addEventsToRenderer(renderer);
    }
    // A renderer added to the display could cover the highlighter, so it is brought to the top
    // again.
    raiseHighlighter();
    updateThumb(index, picture, bytes, waveformURL);
    // The item now fills the place that the drag had opened, so the gap is closed by forgetting
    // the drag target.
    _dragTargetIdx = std::nan("");
    if (updateItems)
        updateItems(*this);
}

void TimelineContainer::removeItemAt(int index)
{
    // An index outside the list, or a track without a list, changes nothing.
    if (!dataProvider() || index < 0 || index >= static_cast<int>(dataProvider()->length()))
        return;
    const Variant item = dataProvider()->removeItemAt(index);
    // Fetched while the slot still exists, since itemRemoved takes the slot away. The menu
    // listeners are bound to this track and must not stay on a renderer that leaves it.
    if (auto renderer = madeRendererAt(index)) {
        renderer->removeEventListener(EDIT_SMILCLIP_CONTEXT_MENU, this, &TimelineContainer::onEditClipContextMenu);
        renderer->removeEventListener(DELETE_SMILCLIP_CONTEXT_MENU, this, &TimelineContainer::onDeleteClipContextMenu);
    }
    itemRemoved(item, index, false);
    // The counterpart of the count in addItemAt, under the same conditions: the item holds a clip
    // and the manager is initialized.
    auto& used = UsedClipsManager::getInstance();
    if (const auto clip = clipOf(item); clip && used.initialized())
        used.deleteClip(clip->logicalName());
    if (updateItems)
        updateItems(*this);
}

void TimelineContainer::addEventsToRenderer(const UIComponentPtr& renderer)
{
    // Double clicks reach the track from whatever part of the renderer is hit.
    renderer->setDoubleClickEnabled(true);
    renderer->addEventListener(EDIT_SMILCLIP_CONTEXT_MENU, this, &TimelineContainer::onEditClipContextMenu);
    renderer->addEventListener(DELETE_SMILCLIP_CONTEXT_MENU, this, &TimelineContainer::onDeleteClipContextMenu);
}

void TimelineContainer::onEditClipContextMenu(platform::core::Event&)
{
    // The renderer's request is raised again as an event of the track, so listeners need to know
    // only the track.
    dispatchEvent(platform::core::Event::make(EDIT_TimelineCLIP_CONTEXT_MENU));
}

void TimelineContainer::onDeleteClipContextMenu(platform::core::Event&)
{
    dispatchEvent(platform::core::Event::make(DELETE_TimelineCLIP_CONTEXT_MENU));
}

void TimelineContainer::setSelectedRendererIndex(int index)
{
    _selectedRendererIndex = index;
}

UIComponentPtr TimelineContainer::selectedRenderer() const
{
    // NaN means that nothing is selected; it is tested first because it cannot be cast to an
    // index.
    return std::isnan(_selectedRendererIndex) ? nullptr : rendererForItem(static_cast<int>(_selectedRendererIndex));
}

void TimelineContainer::commitProperties()
{
    // Read before the base class runs, since its own commit may reset these flags.
    const bool rebuild = m_itemRendererChanged || m_dataProviderChanged;
    SequenceContainer::commitProperties();
    // Done once, when the track first has a parent: the area two levels up goes to the front of
    // the views that bound the drag proxy, ahead of those given to addProxyView.
    if (!m_firstProxyViewAdded && parent()) {
        m_firstProxyViewAdded = true;
        if (auto* area = parent()->parent())
            m_dragProxyViews.insert(m_dragProxyViews.begin(),
                std::static_pointer_cast<platform::display::DisplayObject>(area->shared_from_this()));
    }
    // After a rebuild the made renderers are new, so each needs its thumbnail, colour and
    // listeners again. Empty slots are skipped, as makeRenderer does the same work when it fills
    // them.
    if (rebuild) {
        for (int i = numRenderers() - 1; i >= 0; --i) {
            const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
            if (!renderer)
                continue;
            showThumbnailFor(renderer);
            if (auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get()))
                clipRenderer->setBackgroundColor(m_rendererBackgroundColor);
            addEventsToRenderer(renderer);
        }
        updateDisplay(true);
    }
    raiseHighlighter();
}

void TimelineContainer::showThumbnailFor(const UIComponentPtr& renderer)
{
    auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get());
    const auto clip = clipRenderer ? clipRenderer->clip() : nullptr;
    if (!clip)
        return;
    auto model = ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(clip->logicalName());
    if (!model)
        return;
    const std::string& contentType = model->contentType();
    // Matched by substring, so each type containing "content_sound" takes the sound path below;
    // the rest are treated as pictures or videos.
    if (contentType.find(CONTENT_SOUND) == std::string::npos) {
        if (!model->thumbnailURL().empty()) {
            // Without a picture yet the renderer loads the address itself.
            if (auto picture = model->thumbnailBitmapData())
                clipRenderer->setThumbBitmap(picture);
        } else if (contentType == CONTENT_IMAGE && gui::Settings::IMAGE_NOT_AVAILABLE) {
            // A picture without an address gets the stock bitmap, which is also stored in the
            // model so that other users of the model find it.
            auto shown = gui::Settings::IMAGE_NOT_AVAILABLE->newInstanceAs<platform::display::DisplayObject>();
            if (auto* bitmap = dynamic_cast<platform::display::Bitmap*>(shown.get()); bitmap && bitmap->bitmapData()) {
                model->setThumbnailBitmapData(bitmap->bitmapData());
                clipRenderer->setThumbBitmap(bitmap->bitmapData());
            }
        }
        return;
    }
    // A sound shows its waveform if it has an address for one, otherwise the shared sound picture.
    auto sound = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model);
    if (sound && !sound->waveFormURL().empty()) {
        clipRenderer->loadWaveForm(sound->waveFormURL());
    } else if (auto picture = platform::resources::ResourceManager::getInstance().getPicture(
                   COMMON_ASSETS, SOUND_THUMB, PICTURE_LOCALE)) {
        clipRenderer->setThumbBitmap(picture);
    }
}

void TimelineContainer::updateThumb(
    int index, const BitmapDataPtr& picture, const platform::codecs::Bytes&, const std::string& waveformURL)
{
    // Tested before the renderer is fetched, so a call that brings neither picture nor waveform
    // does not ask for one.
    if (!picture && waveformURL.empty())
        return;
    auto renderer = rendererForItem(index);
    if (!renderer)
        return;
    // A waveform wins when both are given.
    if (!waveformURL.empty()) {
        if (auto* tile = dynamic_cast<::gui::controls::itemRenderers::AbstractItemRenderer*>(renderer.get()))
            tile->loadWaveForm(waveformURL);
    } else if (picture) {
        if (auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get()))
            clipRenderer->setThumbBitmap(picture);
    }
}

void TimelineContainer::inPointThumbnail(int index, const BitmapDataPtr& picture)
{
    if (auto* clipRenderer = clipRendererAt(index))
        clipRenderer->setThumbBitmap(picture);
}

void TimelineContainer::raiseHighlighter()
{
    // The last child is drawn on top. If the highlighter is already a child it is moved there;
    // otherwise adding it puts it last.
    if (m_highlighter->parent() == this)
        setChildIndex(m_highlighter.get(), numChildren() - 1);
    else
        addChild(m_highlighter);
}

// Sizes and layout

void TimelineContainer::drawBackground(double width, double height)
{
    // A clear hit area, so that drags over the empty part of the track reach it.
    auto& g = graphics();
    // The fill has alpha 0: it cannot be seen but still gives the track a shape that the pointer
    // can hit.
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, width, height);
    g.endFill();
    // The highlighter covers the same rectangle and is redrawn at each change of size, so showing
    // it later needs no drawing.
    auto& h = m_highlighter->graphics();
    h.clear();
    h.beginFill(HIGHLIGHTER_COLOR, HIGHLIGHTER_ALPHA);
    h.drawRect(0, 0, width, height);
    h.endFill();
}

void TimelineContainer::layoutContents(double, double height)
{
    // Empty slots have nothing to resize; makeRenderer gives a later renderer the height of that
    // moment.
    for (const auto& renderer : indexToRenderer)
        if (renderer)
            renderer->setHeight(height - borderThickness());
    updateDisplay(true);
}

void TimelineContainer::updateSize(int index)
{
    // Works on the renderer already made for the slot and does nothing without one.
    auto* renderer = dynamic_cast<SMILItemRenderer*>(madeRendererAt(index).get());
    if (!renderer)
        return;
    // The lines below place the renderer, so the mark has to go, or later passes would skip it as
    // unplaced.
    setUnplaced(*renderer, static_cast<std::size_t>(index), false);
    // Updates are held back while position and width change one after the other, and validateNow
    // then lays the renderer out once with both.
    renderer->setPreventUpdate(true);
    const double x = renderer->homeX();
    renderer->setX(x);
    renderer->setWidth(renderer->clipWidth());
    // A tween may still own this renderer. Start and end are set to the same values so that it
    // cannot pull the renderer back: a clip at 2000 ms and 0.1 pixels per ms gets 200 for both x
    // and startX.
    if (auto* target = animator->targetFor(madeRendererAt(index))) {
        target->x = target->startX = x;
        target->unscaledWidth = target->startUnscaledWidth = renderer->width();
    }
    renderer->setPreventUpdate(false);
    renderer->validateNow();
}

void TimelineContainer::updateTotalSize()
{
    for (int i = 0; i < numRenderers(); ++i)
        updateSize(i);
}

void TimelineContainer::updateDisplay(bool defer)
{
    // With the visible range known, a renderer off the display is measured and placed only when it shows or is
    // asked for; one the tween may still hold is left to it.
    const bool lazy = m_rangeKnown && containerLayout() == ::gui::controls::Orientation::HORIZONTAL;
    for (int i = numRenderers() - 1; i >= 0; --i) {
        const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
        if (!renderer || (lazy && knownUnplaced(static_cast<std::size_t>(i))))
            continue;  // an unplaced renderer is off the display: it stays unplaced
        if (auto* clipRenderer = clipRendererOf(renderer.get(), static_cast<std::size_t>(i))) {
            // A renderer off the display stays unmeasured if it is already unplaced, if the last
            // tween has let go of its targets, or if it never got a target, being fresh or placed
            // at once. In the remaining case a running tween may still move it, so it is measured
            // like the visible ones.
            if (lazy && renderer->parent() != this
                && (clipRenderer->unplaced() || !m_targetsHeld || m_fresh.count(clipRenderer) != 0
                    || m_placedAtOnce.count(clipRenderer) != 0)) {
                leaveUnplaced(renderer, *clipRenderer, static_cast<std::size_t>(i));
                continue;
            }
            // Measured here and now: nothing is left for the validation pass to measure.
            clipRenderer->doMeasure();
            clipRenderer->setWidth(clipRenderer->clipWidth());
        } else {
            // A renderer that is no clip renderer has no clip width to take, so its size comes
            // from the normal measuring pass.
            renderer->invalidateSize();
            renderer->validateSize();
        }
    }
    animator->invalidateLayout(defer);
}

void TimelineContainer::updateDisplayWithoutRendererDisplacement()
{
    // Whether a gap was open is noted before the target is cleared, because closing a gap moves
    // renderers even if they all stand where they should.
    const bool gap = !std::isnan(_dragTargetIdx);
    _dragTargetIdx = std::nan("");
    // After a zoom's tween every renderer already stands where this layout would put it.
    if (!gap && atHome(indexToRenderer, this,
                    [this](const platform::ui::UIComponent* r, std::size_t slot) { return clipRendererOf(r, slot); },
                    [this](std::size_t slot) { return knownUnplaced(slot); }))
        return;
    updateDisplay(true);
}


double TimelineContainer::finalWidth() const
{
    if (indexToRenderer.empty())
        return 0;
    // If the last slot has no placed renderer, the width comes from the clip's times instead, so
    // the track's length does not depend on what has been made. Start 8000 ms and length 2000 ms
    // at 0.1 pixels per ms give 1000.
    if (!indexToRenderer.back() || unplaced(indexToRenderer.back().get())) {
        const auto extent = clipExtent(numRenderers() - 1);
        return extent ? extent->first + extent->second : 0;
    }
    const auto& last = *indexToRenderer.back();
    return last.x() + last.getExplicitOrMeasuredWidth();
}

void TimelineContainer::setVisibleRange(double scroll, double viewportWidth)
{
    // From the first call on, the track works lazily; before it, each slot gets its renderer at
    // once.
    m_rangeKnown = true;
    m_rangeLeft = scroll;
    m_rangeRight = scroll + viewportWidth;
}

bool TimelineContainer::meetsVisibleRange(double left, double width) const
{
    // Both edges count as visible: with a range of 100 to 900, a clip from 40 to 100 still meets
    // it. While the range is unknown everything does.
    return !m_rangeKnown || (left + width >= m_rangeLeft && left <= m_rangeRight);
}

const std::vector<TimelineContainer::SlotTiming>& TimelineContainer::slotTimings() const
{
    // The times are kept between scroll steps. They hold only while no item was added or removed,
    // no clip changed its timing, the list is the same object and the number of slots agrees; if
    // one of these fails, the whole table is built anew.
    const auto slots = static_cast<std::size_t>(numRenderers());
    if (m_slotTimingsValid && m_slotTimingsAt == MediaClip::timingChanges() && m_slotTimingsOf == dataProvider().get()
        && m_slotTimings.size() == slots)
        return m_slotTimings;
    m_slotTimings.assign(slots, SlotTiming{});
    // A slot without a clip keeps its default entry. The table stores milliseconds and not pixels,
    // so a zoom does not make it stale.
    for (std::size_t i = 0; i < slots; ++i)
        if (const MediaClip* clip = clipSeenAt(static_cast<int>(i)))
            m_slotTimings[i] = {true, clip->startTime(), clip->totalDuration()};
    m_slotTimingsValid = true;
    m_slotTimingsAt = MediaClip::timingChanges();
    m_slotTimingsOf = dataProvider().get();
    return m_slotTimings;
}

void TimelineContainer::adjustVirtualLayout(double scroll, double viewportWidth)
{
    // The range is stored first, because the tests below and the renderers made on the way use it.
    setVisibleRange(scroll, viewportWidth);
    const double perMs = pixelsPerMs();
    const auto& timings = slotTimings();
    // Judges a slot by its clip's times, without needing a renderer. Without a clip or a scale the
    // answer is no.
    const auto meets = [&](int index) {
        const SlotTiming& timing = timings[static_cast<std::size_t>(index)];
        return timing.clip && perMs > 0 && meetsVisibleRange(timing.start * perMs, timing.length * perMs);
    };
    for (int i = numRenderers() - 1; i >= 0; --i) {
        // An empty slot is filled only if its clip is in sight; if it is not, or if no renderer
        // could be made, there is nothing to show or hide.
        if (!indexToRenderer[static_cast<std::size_t>(i)] && (!meets(i) || !makeRenderer(i)))
            continue;
        const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
        // An unplaced renderer's own x and width are out of date, so its clip decides whether it
        // is wanted, and it is placed before its position is read.
        if (unplaced(renderer.get(), static_cast<std::size_t>(i))) {
            if (!meets(i))
                continue;
            placeUnplaced(i);
        }
        // From here the actual position counts, which in the middle of a tween may differ from the
        // clip's place. The swap is made only if the present state is the wrong one.
        const bool inside = meetsVisibleRange(renderer->x(), renderer->width());
        if (inside != (renderer->parent() == this))
            showRenderer(static_cast<std::size_t>(i), inside);
    }
}

void TimelineContainer::showRenderer(std::size_t index, bool shown)
{
    const auto& renderer = indexToRenderer[index];
    auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get());
    // One placeholder is kept for each renderer and used again at each change between shown and
    // hidden.
    auto& placeholder = m_placeholders[renderer.get()];
    // Children up to a renderer's own index are mostly its fellows: look there before searching.
    auto childIndex = [this, index](const platform::display::DisplayObject* child) {
        // The guess is clamped to the last child and then checked. It misses when a child was
        // moved, as selectClip does with a selected renderer, and the full search takes over.
        const int at = std::min(static_cast<int>(index), numChildren() - 1);
        return at >= 0 && getChildAt(at).get() == child ? at : getChildIndex(child);
    };
    if (!shown) {
        if (!placeholder)
            placeholder = std::make_shared<platform::display::Sprite>();
        const int at = childIndex(renderer.get());
        if (clipRenderer)
            clipRenderer->setOffDisplay(true);
        // The placeholder takes exactly the child index that the renderer leaves, so the stacking
        // order survives the swap.
        removeChildAt(at);
        addChildAt(placeholder, at);
    } else if (placeholder && placeholder->parent() == this) {
        // Shown only where the present scale puts it.
        placeUnplaced(static_cast<int>(index));
        const int at = childIndex(placeholder.get());
        if (clipRenderer)
            clipRenderer->setOffDisplay(false);
        removeChildAt(at);
        addChildAt(renderer, at);
    }
}

void TimelineContainer::itemAdded(const Variant& item, int index, bool invalidate)
{
    // A new slot shifts those behind it, so the cached times and the cached entry of each slot are
    // both declared stale.
    m_slotTimingsValid = false;
    ++m_slotsAt;
    // A clip out of sight gets no renderer yet: its slot waits until the clip comes into sight or is asked for.
    const auto clip = clipOf(item);
    // During createItemRenderers the scale read once for the pass is used.
    const double perMs = m_passPerMs ? *m_passPerMs : pixelsPerMs();
    // A renderer is made at once when the range, the factory, the clip or the scale is missing,
    // because then nothing can tell that the clip is out of sight, or when the clip does meet the
    // range.
    if (!m_rangeKnown || !itemRenderer() || !clip || !(perMs > 0)
        || meetsVisibleRange(clip->startTime() * perMs, clip->totalDuration() * perMs)) {
        // The count is compared because the base class might add no renderer. The new one is noted
        // as fresh: it has no place yet from which a tween could start.
        const int before = numRenderers();
        SequenceContainer::itemAdded(item, index, invalidate);
        if (numRenderers() > before)
            m_fresh.insert(indexToRenderer[static_cast<std::size_t>(
                index < 0 ? numRenderers() - 1 : std::min(index, numRenderers() - 1))].get());
        return;
    }
    const int slot = index < 0 ? numRenderers() : std::min(index, numRenderers());
    // The empty slot keeps indexToRenderer in step with the items. A negative index appends, and
    // one past the end is cut to the end.
    indexToRenderer.insert(indexToRenderer.begin() + slot, nullptr);
    if (invalidate) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void TimelineContainer::createItemRenderers()
{
    m_slotTimingsValid = false;
    ++m_slotsAt;
    // Nothing in the pass changes the scale: it is read once, not for each item.
    m_passPerMs = pixelsPerMs();
    SequenceContainer::createItemRenderers();
    // Dropped after the pass, so that a later itemAdded reads the scale that holds then.
    m_passPerMs.reset();
}

UIComponentPtr TimelineContainer::makeRenderer(int index)
{
    // Refuses a slot that is already filled, so an existing renderer is never replaced here. An
    // index outside the slots or the list, or a missing factory, also gives null.
    if (index < 0 || index >= numRenderers() || indexToRenderer[static_cast<std::size_t>(index)] || !itemRenderer()
        || !dataProvider() || index >= static_cast<int>(dataProvider()->length()))
        return nullptr;
    auto renderer = itemRenderer()->newInstanceAs<platform::ui::UIComponent>();
    if (!renderer)
        return nullptr;
    const Variant item = dataProvider()->getItemAt(index);
    // The slot is filled before the set-up, so code called from there that looks the index up
    // finds this renderer.
    indexToRenderer[static_cast<std::size_t>(index)] = renderer;
    setUpItemRenderer(renderer, index, item);
    auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get());
    if (clipRenderer) {
        // The renderer begins off the display, with a placeholder standing in for it;
        // adjustVirtualLayout swaps it in when it is in sight.
        clipRenderer->setOffDisplay(true);
        clipRenderer->setBackgroundColor(getBackgroundColorFor(item));
    }
    renderer->setHeight(height() - borderThickness());
    addEventsToRenderer(renderer);
    showThumbnailFor(renderer);
    // The placeholder stands among the made renderers in the order of the items.
    int slot = 0;
    // Only filled slots have a child, so they are counted and not the items. With renderers at
    // items 0 and 3, the placeholder for item 4 goes to child 2.
    for (int i = 0; i < index; ++i)
        slot += indexToRenderer[static_cast<std::size_t>(i)] ? 1 : 0;
    auto placeholder = std::make_shared<platform::display::Sprite>();
    m_placeholders[renderer.get()] = placeholder;
    addChildAt(placeholder, std::min(slot, numChildren()));
    raiseHighlighter();
    if (clipRenderer) {
        clipRenderer->doMeasure();
        clipRenderer->setWidth(clipRenderer->clipWidth());
    }
    // Placed directly and without a tween: it was not on the display before, so there is no
    // movement to show.
    placeAtOnce(renderer, homeX(*renderer));
    return renderer;
}

std::optional<std::pair<double, double>> TimelineContainer::clipExtent(int index) const
{
    // Left edge and width in pixels, taken from the clip's times. Nothing is returned for a slot
    // without a clip or while the scale is unknown; callers must not read that as a width of 0.
    const auto clip = clipAt(index);
    const double perMs = pixelsPerMs();
    if (!clip || !(perMs > 0))
        return std::nullopt;
    return std::make_pair(clip->startTime() * perMs, clip->totalDuration() * perMs);
}

std::optional<std::pair<double, double>> TimelineContainer::unmadeExtent(int index) const
{
    // Answers only for slots whose renderer is missing or unplaced. For a placed one the result is
    // empty, since its own position is the one to use.
    const auto& renderer = indexToRenderer[static_cast<std::size_t>(index)];
    if (renderer && !unplaced(renderer.get()))
        return std::nullopt;
    return containerLayout() == ::gui::controls::Orientation::HORIZONTAL ? clipExtent(index) : std::nullopt;
}

void TimelineContainer::rendererAskedFor(int index)
{
    // Whoever asks for a renderer may read its position or size, so an unplaced one is brought up
    // to date first.
    placeUnplaced(index);
}

void TimelineContainer::itemRemoved(const Variant& item, int index, bool invalidate)
{
    m_slotTimingsValid = false;
    ++m_slotsAt;
    // Held here so that the renderer outlives its removal by the base class and the clean-up below
    // can still use it.
    auto renderer = madeRendererAt(index);
    SequenceContainer::itemRemoved(item, index, invalidate);
    if (!renderer)
        return;
    // These sets are keyed by address. An entry left behind could be taken for a new renderer that
    // happens to get the same address.
    m_fresh.erase(renderer.get());
    m_placedAtOnce.erase(renderer.get());
    m_known.erase(renderer.get());
    if (auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get())) {
        // Both marks are reset, so that the renderer carries no state from this track if it is
        // kept elsewhere.
        clipRenderer->setUnplaced(false);
        clipRenderer->setOffDisplay(false);
    }
    auto found = m_placeholders.find(renderer.get());
    if (found == m_placeholders.end())
        return;
    // A renderer that was hidden has its placeholder on the display instead, and that child has to
    // go as well.
    if (found->second && found->second->parent() == this)
        removeChild(found->second);
    m_placeholders.erase(found);
}

void TimelineContainer::generateLayout()
{
    // Until the view has told its visible range every renderer takes the tween.
    if (!m_rangeKnown || containerLayout() != ::gui::controls::Orientation::HORIZONTAL) {
        // All renderers take part in the base class's layout, so none is left fresh or placed at
        // once, and the tween is taken to hold their targets.
        SequenceContainer::generateLayout();
        m_fresh.clear();
        m_placedAtOnce.clear();
        noteTargetsHeld();
        return;
    }
    using ::gui::controls::layout::LayoutTarget;
    const int n = numRenderers();
    bool tweened = false;
    for (int i = 0; i < n; ++i) {
        const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
        // Empty and unplaced slots have nothing on the display to move and are placed later from
        // the times of their clip.
        if (!renderer || unplaced(renderer.get(), static_cast<std::size_t>(i)))
            continue;
        const double x = layoutX(i, *renderer);
        const bool fresh = m_fresh.count(renderer.get()) != 0;
        // Neither kind has a target in the animator yet, so it can be placed directly even while a
        // tween is running.
        const bool untargeted = fresh || m_placedAtOnce.count(renderer.get()) != 0;
        // Only what shows now or at the end moves through the tween; a new renderer has no place yet.
        const bool inView = renderer->parent() == this
            && ((!fresh && meetsVisibleRange(renderer->x(), renderer->width()))
                || meetsVisibleRange(x, renderer->getExplicitOrMeasuredWidth()));
        // A target the tween may still hold is left to it.
        if (!inView && (untargeted || !m_targetsHeld)) {
            // Out of sight and off the display: only the mark is set, and the measuring waits
            // until the renderer is needed.
            if (auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get());
                clipRenderer && renderer->parent() != this) {
                leaveUnplaced(renderer, *clipRenderer, static_cast<std::size_t>(i));
                continue;
            }
            // Reached by a renderer that still stands on the display, or that is no clip renderer
            // and so cannot be marked.
            placeAtOnce(renderer, x);
            // Out of sight at its new place too: off the display before it is ever drawn there.
            if (renderer->parent() == this)
                showRenderer(static_cast<std::size_t>(i), false);
            continue;
        }
        // The tween starts from where the renderer stands now, so a new layout in the middle of a
        // movement does not make it jump.
        auto* target = targetFromCurrentPlace(renderer);
        if (!target)
            continue;
        // From here the renderer has a target, so it leaves both sets, and later passes leave it
        // to the tween while that runs.
        if (untargeted) {
            m_fresh.erase(renderer.get());
            // A renderer that already stands in its track moves from there instead of growing in.
            if (m_placedAtOnce.erase(renderer.get()))
                target->state = LayoutTarget::TARGET_STATE_POSITIONED;
        }
        // A placed renderer takes its new size at once and is laid out once at it; the tween only moves it.
        if (!fresh && target->state == LayoutTarget::TARGET_STATE_POSITIONED) {
            renderer->setActualSize(target->unscaledWidth, target->unscaledHeight);
            // Start and end size are made equal, so the tween has no size left to change.
            target->startUnscaledWidth = target->unscaledWidth;
            target->startUnscaledHeight = target->unscaledHeight;
        }
        target->x = x;
        target->y = 0;
        target->onlyPosTween = false;
        target->cacheAsBitmap = false;
        tweened = true;
    }
    // If nothing was handed to the tween, no completion needs to be awaited.
    if (tweened)
        noteTargetsHeld();
}

void TimelineContainer::placeAtOnce(const UIComponentPtr& renderer, double x)
{
    // The target is removed first; otherwise a running tween would overwrite the position set
    // here.
    animator->removeTarget(renderer);
    m_fresh.erase(renderer.get());
    // Remembered so that generateLayout knows two things: the renderer has no target, and it has a
    // place from which it can move instead of growing in.
    m_placedAtOnce.insert(renderer.get());
    auto m = renderer->matrix();
    m.tx = x;
    m.ty = 0;
    // The scale is set back to 1 because a tween that was cut short may have left the renderer
    // partly grown.
    m.a = 1;
    m.d = 1;
    renderer->setMatrix(m);
    renderer->setActualSize(renderer->getExplicitOrMeasuredWidth(), renderer->getExplicitOrMeasuredHeight());
}

double TimelineContainer::layoutX(int index, const platform::ui::UIComponent& renderer) const
{
    const int n = numRenderers();
    // A gap is open only for a target among the existing slots. With four slots and target 2,
    // slots 2 and 3 move right by GAP_SIZE while 0 and 1 stay; target 4, behind the last, moves
    // nothing, and neither does NaN.
    const bool gap = n > 0 && !std::isnan(_dragTargetIdx) && _dragTargetIdx >= 0 && _dragTargetIdx < n;
    return (gap && index >= _dragTargetIdx ? GAP_SIZE : 0) + homeX(renderer);
}

SMILItemRenderer* TimelineContainer::unplaced(const platform::ui::UIComponent* renderer, std::size_t slot) const
{
    // The cached entry of the slot answers without touching the renderer, but only if it belongs
    // to the renderer asked about.
    if (slot != NO_SLOT && knownUnplaced(slot) && m_knownSlots[slot].renderer == renderer)
        return m_knownSlots[slot].known.clipRenderer;
    // Only a renderer off the display can be unplaced: one on it needs no cast.
    if (!renderer || renderer->parent() == this)
        return nullptr;
    auto* clipRenderer = clipRendererOf(renderer, slot);
    return clipRenderer && clipRenderer->unplaced() ? clipRenderer : nullptr;
}

SMILItemRenderer* TimelineContainer::clipRendererOf(const platform::ui::UIComponent* renderer, std::size_t slot) const
{
    if (!renderer)
        return nullptr;
    // The result of the cast is kept even if it is null, so a renderer of another kind is not cast
    // again each time. The weak pointer shows later whether the object at this address is still
    // the same one.
    const auto learn = [renderer](KnownRenderer& known) {
        known.life = renderer->weak_from_this();
        known.clipRenderer = dynamic_cast<SMILItemRenderer*>(const_cast<platform::ui::UIComponent*>(renderer));
    };
    if (slot < indexToRenderer.size()) {
        // A different number of slots makes the entries unreliable, so raising the count declares
        // all of them stale at once.
        if (m_knownSlots.size() != indexToRenderer.size()) {
            m_knownSlots.resize(indexToRenderer.size());
            ++m_slotsAt;
        }
        KnownSlot& entry = m_knownSlots[slot];
        // An entry holds only for the same renderer, the same state of the slots and a renderer
        // that really sits in this slot.
        if (entry.renderer != renderer || entry.at != m_slotsAt || indexToRenderer[slot].get() != renderer) {
            entry.renderer = renderer;
            learn(entry.known);
            entry.unplaced = entry.known.clipRenderer && entry.known.clipRenderer->unplaced();
            // A renderer that is not in this slot gets 0, so the next call learns the entry again
            // instead of trusting it.
            entry.at = indexToRenderer[slot].get() == renderer ? m_slotsAt : 0;
        }
        return entry.known.clipRenderer;
    }
    // An entry of a renderer gone (whose address another may take) no longer holds.
    if (m_known.size() > 2 * indexToRenderer.size() + 64)
        std::erase_if(m_known, [](const auto& entry) { return entry.second.life.expired(); });
    // For callers that give no slot, the result is found by address. A new entry has an empty weak
    // pointer, which counts as expired, so new and reused addresses are both learned here.
    KnownRenderer& known = m_known[renderer];
    if (known.life.expired())
        learn(known);
    return known.clipRenderer;
}

bool TimelineContainer::knownUnplaced(std::size_t slot) const
{
    // False means only that the cache cannot vouch for the slot, not that the renderer is placed;
    // callers then go on to look at the renderer itself.
    if (slot >= m_knownSlots.size() || m_knownSlots.size() != indexToRenderer.size())
        return false;
    const KnownSlot& entry = m_knownSlots[slot];
    return entry.unplaced && entry.at == m_slotsAt && entry.renderer == indexToRenderer[slot].get();
}

void TimelineContainer::setUnplaced(SMILItemRenderer& clipRenderer, std::size_t slot, bool value)
{
    // The mark lives in the renderer and is copied into the slot's entry. Changing it anywhere but
    // here would let the two disagree, and knownUnplaced would answer from the old copy.
    clipRenderer.setUnplaced(value);
    if (slot < indexToRenderer.size() && clipRendererOf(indexToRenderer[slot].get(), slot) == &clipRenderer)
        m_knownSlots[slot].unplaced = value;
}

void TimelineContainer::leaveUnplaced(const UIComponentPtr& renderer, SMILItemRenderer& clipRenderer, std::size_t slot)
{
    // Already unplaced means that the steps below were done before.
    if (clipRenderer.unplaced())
        return;
    setUnplaced(clipRenderer, slot, true);
    // Placed at once when it is placed: it moves from there in a later tween.
    animator->removeTarget(renderer);
    m_fresh.erase(renderer.get());
    m_placedAtOnce.insert(renderer.get());
}

void TimelineContainer::placeUnplaced(int index)
{
    // The index must be that of an existing slot, as it is not checked here. An empty slot or a
    // placed renderer is left alone.
    const auto& renderer = indexToRenderer[static_cast<std::size_t>(index)];
    auto* clipRenderer = unplaced(renderer.get(), static_cast<std::size_t>(index));
    if (!clipRenderer)
        return;
    // The mark goes first, then the renderer is measured at the present scale and placed,
    // including the shift of an open gap.
    setUnplaced(*clipRenderer, static_cast<std::size_t>(index), false);
    clipRenderer->doMeasure();
    clipRenderer->setWidth(clipRenderer->clipWidth());
    placeAtOnce(renderer, layoutX(index, *renderer));
}

void TimelineContainer::noteTargetsHeld()
{
    m_targetsHeld = true;
    // Each layout gets its own number. If layout 8 starts before the completion of layout 7 is
    // reported, the callback of 7 finds 8 and leaves the flag set, since the newer tween still
    // holds its targets. The weak pointer guards the captured this if the track is destroyed
    // first.
    const uint64_t serial = ++m_layoutSerial;
    // Every target has let go once the tween stops after this layout.
    ::gui::controls::layout::LayoutEngine::getInstance().addCallbackHandler(
        ::gui::controls::layout::LayoutEngine::EVENT_ONCOMPLETE, [this, serial, alive = std::weak_ptr<char>(m_alive)] {
            if (!alive.expired() && serial == m_layoutSerial)
                m_targetsHeld = false;
        });
}

// Selection

void TimelineContainer::selectClip(const MediaClipPtr& clip, bool selected)
{
    // Without a clip, or without a clip renderer at the clip's index, nothing is changed.
    if (!clip)
        return;
    const int index = static_cast<int>(clip->index());
    auto renderer = rendererForItem(index);
    auto* clipRenderer = dynamic_cast<SMILItemRenderer*>(renderer.get());
    if (!clipRenderer)
        return;
    // The editor's renderer carries its menu, also before it is first shown; others have it from the manager.
    auto* withMenu = dynamic_cast<itemRenderer::ClipItemRenderer*>(clipRenderer);
    if (auto menu = withMenu ? withMenu->contextMenu() : platform::ui::ContextMenuManager::instance().contextMenu(renderer.get())) {
        const auto& items = menu->customItems();
        // The whole menu follows the selection, and the first entry is then narrowed: it stays on
        // for video layers, and on an SVG layer only for a clip that the viewer calls a text
        // graphic.
        for (const auto& item : items)
            item->setEnabled(selected);
        if (selected && !items.empty()) {
            const std::string layerType = m_layerData ? type() : clip->layerType();
            auto* view = resourceViewer();
            items.front()->setEnabled(
                layerType == VIDEO_LAYER || (layerType == SVG_LAYER && view && view->isTextGraphic(clip)));
        }
    }
    // The selected renderer is drawn above its neighbours. The highlighter has to be raised after
    // this, or the renderer would cover it.
    if (selected && renderer->parent() == this)
        setChildIndex(renderer.get(), std::max(0, numChildren() - 1));
    raiseHighlighter();
    clipRenderer->setSelected(selected);
}

// Admission

bool TimelineContainer::isDraggingAllowed(const std::string& logicalName, bool, bool) const
{
    // Without a layer there are no rules to ask, so everything is refused.
    if (!m_layerData)
        return false;
    // A name without a media model is refused: there is no content type to admit.
    const auto model = modelFor(logicalName);
    if (!model || !m_layerData->isTypeAllowed(model->contentType()))
        return false;
    // A transition needs a clip to belong to, so an empty track refuses it even if the layer
    // allows the type.
    return !(isTransitionModel(model) && numElements() == 0);
}

bool TimelineContainer::layerSupports(const std::string& logicalName) const
{
    return m_layerData && m_layerData->preciseType() != RECORD_AUDIO_LAYER && isDraggingAllowed(logicalName);
}

bool TimelineContainer::startedHere(const DragEvent& event) const
{
    // Both sides are compared as InteractiveObject, because the address of the track itself may
    // differ from that of this base.
    return event.dragInitiator().get() == static_cast<const platform::display::InteractiveObject*>(this);
}

// An empty name is how a drag is refused: allowDrag accepts nothing without one. The dragged item
// may be a clip from a track, a medium from a list or a file, and they are tried in that order.
std::string TimelineContainer::getLogicalNameForDrag(const DragEvent& event) const
{
    const Variant first = firstDragged(event);
    if (auto item = first.asNative<DataItem>()) {
        const auto clip = std::dynamic_pointer_cast<MediaClip>(item->data());
        if (!clip)
            return {};
        // Clips of a video layer stay on their own track.
        if (startedHere(event) || clip->layerType() != VIDEO_LAYER)
            return clip->logicalName();
        return {};
    }
    if (auto media = first.asNative<::gui::controls::media::MediaInfo>())
        return media->logicalName;
    if (auto file = applications::cms::models::CMSFile::fromVariant(first))
        return file->data() ? file->data()->logicalName() : std::string();
    return {};
}

void TimelineContainer::dragEnter(DragEvent& event)
{
    allowDrag(event, DragManager::MOVE);
    // The start event is raised once for each drag that began here, however often the pointer
    // enters again; dragStart and dragComplete reset the flag.
    if (!startedHere(event) || m_startDragRaised)
        return;
    m_startDragRaised = true;
    dispatchEvent(std::make_shared<ItemEvent>(
        ItemEvent::ITEM_START_DRAG, _dragStartIdx, ItemEvent::NONE, ItemEvent::NONE, firstDragged(event)));
}

void TimelineContainer::allowDrag(DragEvent& event, const std::string&)
{
    // Entering starts with a move whatever was passed in; dragOver replaces it according to the
    // keys held.
    _dragAction = DragManager::MOVE;
    auto& manager = DragManager::instance();
    const std::string name = getLogicalNameForDrag(event);
    if (startedHere(event))
        event.setAction(_dragAction);
    if (!name.empty() && isDraggingAllowed(name)) {
        // The minimum is set only for a medium this track accepts, so a refused one cannot leave a
        // limit behind.
        updateMinDropDuration(event);
        manager.acceptDragDrop(static_cast<platform::core::IEventDispatcher*>(this));
    }
    // Feedback is shown only if the manager really took this track as its target, so that it does
    // not overwrite that of another.
    if (manager.dropTarget().get() == static_cast<platform::display::InteractiveObject*>(this))
        manager.showFeedback(_dragAction);
}

void TimelineContainer::updateMinDropDuration(DragEvent& event)
{
    const Variant first = firstDragged(event);
    // A transition already in use needs neighbours as long as itself plus the minimum clip length:
    // one of 1000 ms asks for 1000 ms more than that minimum. Another clip leaves the limit as it
    // is, and a transition fresh from the library asks for twice the minimum.
    if (auto transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clipOf(first))) {
        m_minDropDuration = static_cast<int32_t>(transition->totalDuration() + MediaClip::MINIMUM_DURATION);
        return;
    }
    if (first.asNative<DataItem>())
        return;
    if (isTransitionModel(modelFor(getLogicalNameForDrag(event))))
        m_minDropDuration = static_cast<int32_t>(2 * MediaClip::MINIMUM_DURATION);
}

std::vector<TimelineContainer::MediaClipPtr> TimelineContainer::findNeighborsAt(double x) const
{
    // Finds the one or two clips that a drop at x would touch. A clip from 100 to 300 has its
    // middle at 200: at 150 the answer is the clip before it and itself, at 250 itself and the one
    // after. Neighbours missing at the ends are left out.
    const int n = numRenderers();
    for (int i = 0; i < n; ++i) {
        const auto& made = indexToRenderer[static_cast<std::size_t>(i)];
        auto* renderer = dynamic_cast<SMILItemRenderer*>(made.get());
        const auto clip = renderer ? renderer->clip() : clipAt(i);
        if (!clip)
            continue;
        const auto extent = made ? std::optional<std::pair<double, double>>() : clipExtent(i);
        if (!made && !extent)
            continue;
        // A clip renderer is asked for its home and not its present x, so that a running tween or
        // a dragged clip does not change the answer.
        const double left = renderer ? renderer->homeX() : made ? made->x() : extent->first;
        const double width = renderer ? renderer->clipWidth() : made ? made->width() : extent->second;
        const double right = left + width;
        if (x >= left && x <= left + width / 2) {
            std::vector<MediaClipPtr> out;
            if (auto before = clipAt(i - 1))
                out.push_back(before);
            out.push_back(clip);
            return out;
        }
        if (x > left + width / 2 && x <= right) {
            std::vector<MediaClipPtr> out{clip};
            if (auto after = clipAt(i + 1))
                out.push_back(after);
            return out;
        }
        // To the right of a clip with no right neighbour, that clip alone is touched.
        if (x >= right && !clip->rightClip())
            return {clip};
    }
    return {};
}

bool TimelineContainer::isDropAllowed() const
{
    // No minimum means that no transition is being dragged, so lengths do not matter.
    if (m_minDropDuration == NO_MINIMUM)
        return true;
    const double x = _dragMousePos ? _dragMousePos->x : 0;
    const auto neighbours = findNeighborsAt(x);
    // A transition among the neighbours settles the question before the lengths are compared.
    for (const auto& clip : neighbours)
        if (dynamic_cast<kernel::transitions::TransitionMediaClip*>(clip.get()))
            return true;
    // With no neighbours the answer is yes, as nothing is too short.
    return std::all_of(neighbours.begin(), neighbours.end(),
        [&](const MediaClipPtr& clip) { return static_cast<int64_t>(clip->totalDuration()) >= m_minDropDuration; });
}

// Drag over, out and drop

int TimelineContainer::findItemAt(double x, double y, bool insertion)
{
    // Left of the track counts as its first place.
    if (x < 0)
        return 0;
    // On an overlapping track the insertion place is the first slot that starts at or after x.
    // With starts at 0, 200 and 500, x = 250 gives 2 and x = 600 gives 3, which is behind the
    // last. A slot without an extent counts as -1 and is passed over.
    if (insertion && overlapping()) {
        const int n = numRenderers();
        for (int i = 0; i < n; ++i) {
            const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
            const auto extent = renderer ? std::optional<std::pair<double, double>>() : clipExtent(i);
            if ((renderer ? homeX(*renderer) : extent ? extent->first : -1) >= x)
                return i;
        }
        return n;
    }
    return SequenceContainer::findItemAt(x, y, insertion);
}

void TimelineContainer::dragOver(DragEvent& event)
{
    auto& cursors = AdvancedCursorManager::instance();
    std::string action;
    // Shift is tested first, so holding both keys copies.
    if (event.shiftKey()) {
        cursors.addMode(AdvancedCursorManager::DRAGGING_COPY);
        action = DragManager::COPY;
    } else if (event.ctrlKey()) {
        cursors.addMode(AdvancedCursorManager::DRAGGING_LINK);
        action = DragManager::LINK;
    } else {
        cursors.removeMode(AdvancedCursorManager::DRAGGING_COPY);
        cursors.removeMode(AdvancedCursorManager::DRAGGING_LINK);
        cursors.addMode(AdvancedCursorManager::DRAGGING);
        action = DragManager::MOVE;
    }
    // Must run before isDropAllowed, which reads the pointer position stored here. A refusal then
    // replaces the feedback just shown.
    showDragFeedback(event, action);
    m_highlighter->setVisible(true);
    if (!isDropAllowed())
        DragManager::instance().showFeedback(DragManager::NONE);
    listenOnStage(true);
}

void TimelineContainer::showDragFeedback(DragEvent& event, const std::string& action)
{
    _dragAction = action;
    DragManager::instance().showFeedback(action);
    const Point p = pointerIn(event.stageX(), event.stageY());
    const int target = findItemAt(p.x, p.y, true);
    // Compared before the target is overwritten; the layout is started again only if the gap has
    // to move.
    const bool sameTarget = !std::isnan(_dragTargetIdx) && target == _dragTargetIdx;
    _dragTargetIdx = target;
    _dragMousePos = p;
    // The track where the drag began owns the proxy, so it is asked to line the proxy up with the
    // top of this one.
    if (auto* source = dynamic_cast<TimelineContainer*>(event.dragInitiator().get()))
        source->snapToTimeline(localToGlobal(Point(0, 0)).y);
    // The distance from the dragged clip's left edge to the pointer, put into the drag by the
    // track that started it. Media from elsewhere may have none, and then the pointer itself
    // counts.
    const double c = dragNumber(event, "correctedDragPosition");
    const double correction = std::isnan(c) ? 0 : c;
    // Sequence tracks and links report an index, overlapping tracks a pixel position. The listener
    // tells the two apart by whether the event has a position.
    if (action == DragManager::LINK || !overlapping()) {
        int index = findItemAt(std::max(p.x - correction, 0.0), p.y, true);
        double old = -1;
        if (startedHere(event)) {
            old = dragNumber(event, "index");
            // The dragged clip still occupies its old slot, so a place to its right is one lower
            // once it is lifted out: from 1 to a target of 3 becomes 2.
            if (old < index)
                --index;
        }
        dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_DRAG, index, old));
    } else {
        dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_DRAG, _dragStartIdx, ItemEvent::NONE, p.x - correction));
    }
    processLayoutAnimation(event, sameTarget);
}

void TimelineContainer::processLayoutAnimation(DragEvent&, bool sameTarget)
{
    // Only sequence tracks open a gap at the target, and only a changed target moves it.
    if (!overlapping() && !sameTarget)
        animator->invalidateLayout();
}

void TimelineContainer::dragOut(DragEvent&)
{
    // Closes the gap when the pointer leaves, and hides the highlight with it.
    _dragTargetIdx = std::nan("");
    animator->invalidateLayout();
    m_highlighter->setVisible(false);
}

void TimelineContainer::dragDrop(DragEvent& event)
{
    m_highlighter->setVisible(false);
    auto source = event.dragSource();
    if (!source)
        return;
    const double dragged = dragNumber(event, "correctedDragPosition");
    double c = std::isnan(dragged) ? 0 : dragged;
    const Point p = pointerIn(event.stageX(), event.stageY());
    // An overlapping track is searched at the clip's left edge, since that decides its start. A
    // sequence track is searched at the pointer, as dragOver did for the gap.
    int target = overlapping() ? findItemAt(std::max(p.x - c, 0.0), p.y, true) : findItemAt(p.x, p.y, true);
    _dragTargetIdx = target;
    const std::string action = _dragAction;
    const bool moveOrLink = action == DragManager::MOVE || action == DragManager::LINK;
    const double sourceIndex = dragNumber(event, "index");

    if (startedHere(event)) {
        // Written into the drag itself, so whoever reads the source after the drop can tell which
        // track took it.
        source->addData(Variant::native(std::static_pointer_cast<TimelineContainer>(shared_from_this())), "target");
        // Lifting the clip out of its old slot lowers the places behind it by one; a copy leaves
        // the original where it is and needs no shift.
        if (overlapping() && moveOrLink && sourceIndex < target)
            --target;
        DragManager::instance().showFeedback(action);
        if (std::isnan(sourceIndex))
            return;
        const int s = static_cast<int>(sourceIndex);
        if (moveOrLink) {
            // The renderer is put where it was let go, so the layout that follows moves it from
            // there and not from its old place. A clip that stood at 100, was pressed at 120 and
            // is dropped at 320 goes to 300.
            if (auto renderer = rendererForItem(s); renderer && _dragPosStart && _dragMouseStart) {
                const double x = _dragPosStart->x + (p.x - _dragMouseStart->x);
                auto m = renderer->matrix();
                m.tx = x;
                m.ty = 0;
                renderer->setMatrix(m);
                if (auto* layoutTarget = animator->targetFor(renderer)) {
                    layoutTarget->x = layoutTarget->startX = x;
                    layoutTarget->y = layoutTarget->startY = 0;
                }
            }
            DragManager::instance().setProxyVisible(false);
        }
        if (!overlapping()) {
            if (moveOrLink) {
                // The same correction for a sequence track: clip 1 dropped at 3 ends at 2. Dropped
                // at 2 it ends at 1, where it already is, so no move is dispatched; the gap is
                // closed and the attempt is logged as not successful.
                const int moved = target > s ? target - 1 : target;
                if (moved != s) {
                    dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_MOVE, moved, s, -1));
                } else {
                    _dragTargetIdx = std::nan("");
                    animator->invalidateLayout();
                    namespace logging = foundation::applications::cms::logging;
                    logging::EventTrackerFactory::instance().track(logging::Events::CATEGORY_TIMELINE,
                        logging::Events::EVENT_MOVE_CLIP, Variant::object({{"success", Variant(false)}}));
                }
            } else if (action == DragManager::COPY) {
                dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_COPY, target, s));
            }
            return;
        }
        // For a drag of its own the track takes its current correction and not the number carried
        // in the drag.
        c = dragCorrection();
        double start = 0;
        if (p.x - c >= 0) {
            auto* view = resourceViewer();
            // A snapped start wins over the one computed from the pixels, so the clip lands
            // exactly on the edge that the playhead showed. A left edge before the track's
            // beginning gives 0.
            const auto snapped = view ? view->snapping() : std::nullopt;
            start = snapped ? *snapped : timeAt(p.x - c);
        }
        if (action == DragManager::MOVE)
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_MOVE, target, s, start));
        else if (action == DragManager::COPY)
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_COPY, target, s, start));
        else if (action == DragManager::LINK)
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_MOVE, target, s, -1));
        return;
    }

    const Variant first = firstDragged(event);
    std::shared_ptr<::gui::controls::media::MediaInfo> media;
    auto item = first.asNative<DataItem>();
    if (item) {
        // The other track put its own correction into the drag.
    } else if ((media = first.asNative<::gui::controls::media::MediaInfo>())) {
    } else if (auto file = applications::cms::models::CMSFile::fromVariant(first)) {
        // A file is wrapped as media information, so from here on it is handled like an item from
        // a media list.
        media = std::make_shared<::gui::controls::media::MediaInfo>(
            file->data() ? file->data()->logicalName() : std::string(), file->name());
    } else {
        return;
    }
    double start = 0;
    // Sequence tracks keep 0, because the order of the items decides there. No snapping is asked
    // for with a drag from outside.
    if (overlapping() && p.x - c >= 0)
        start = timeAt(p.x - c);
    std::string logicalName;
    // Something not yet on a track is new whichever key is held; a link only changes the start to
    // -1.
    if (media) {
        if (action == DragManager::LINK)
            start = -1;
        logicalName = media->logicalName;
        dispatchEvent(
            std::make_shared<ItemEvent>(ItemEvent::ITEM_NEW, target, -1, start, Variant::native(media)));
    } else {
        const auto clip = clipOf(first);
        logicalName = clip ? clip->logicalName() : std::string();
        // For a clip from another track, move and link are sent as new items that carry the
        // dragged item along, while a copy names only its source index.
        if (action == DragManager::MOVE)
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_NEW, target, sourceIndex, start, first));
        else if (action == DragManager::COPY)
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_COPY, target, sourceIndex, start));
        else if (action == DragManager::LINK)
            dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_NEW, target, sourceIndex, -1, first));
    }
    // Runs after the item events, so the flags are set once the listeners have had the drop.
    setHelpFlags(logicalName);
}

void TimelineContainer::setHelpFlags(const std::string& logicalName) const
{
    auto context = std::dynamic_pointer_cast<applications::cms::models::AbstractCMSContext>(
        applications::cms::CMSApplication::context());
    auto state = context ? context->dashboardState() : nullptr;
    const auto model = modelFor(logicalName);
    // Without a dashboard state or a known model there is nothing to record.
    if (!state || !model)
        return;
    using applications::cms::models::EditorFlags;
    // A transition is an image model too. It is kept out of the first branch here so that it
    // reaches the last one and sets its own flag.
    const bool transition = model->contentType() == CONTENT_IMAGE_TRANSITION;
    if (std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model)
        || (std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model) && !transition)) {
        // The first video or picture sets one flag, and the next finds it set and sets the other.
        state->setFlag(state->getFlag(EditorFlags::ADD_VIDEO_TO_TIMELINE) ? EditorFlags::ADD_ANOTHER_VIDEO_TO_TIMELINE
                                                                          : EditorFlags::ADD_VIDEO_TO_TIMELINE,
            true);
    } else if (std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model)) {
        state->setFlag(EditorFlags::ADD_AUDIO_TO_TIMELINE, true);
    } else if (std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model)) {
        state->setFlag(EditorFlags::ADD_TRANSITION_TO_TIMELINE, true);
    }
}

// Press, drag start and release

void TimelineContainer::onPress(PointerEvent& event)
{
    const Point p = pointerIn(event.stageX(), event.stageY());
    // The hit is tested before the base class handles the press, which may change the layout or
    // the selection. The base version is called by name to get the clip under the pointer and not
    // an insertion place.
    const bool hit = SequenceContainer::findItemAt(p.x, p.y) < numRenderers();
    SequenceContainer::onPress(event);
    // Follows the base handler, because prepareDrag reads the selected index to find out whether
    // the clip is locked.
    if (hit)
        prepareDrag(event);
}

void TimelineContainer::prepareDrag(PointerEvent& event)
{
    const auto clip = clipAt(selectedRendererIndex());
    const bool locked = clip && clip->isLocked();
    // With the flag down, dragStart returns at once, so a locked clip can be selected but not
    // dragged. The release is still listened for.
    if (locked)
        _isMouseActive = false;
    auto* part = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (!part || part == this)
        return;
    auto shared = part->shared_from_this();
    // An earlier press may not have seen its release; its listener is taken off before the new
    // part is remembered.
    if (auto previous = m_pressedPart.lock())
        previous->removeEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onRelease);
    m_pressedPart = shared;
    shared->addEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onRelease);
    if (auto* stage = this->stage()) {
        // The pointer may be let go outside the pressed part, and then only the stage hears of it.
        // The stage is remembered so that listenOnStage can take the listener off again.
        stage->addEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onStageMouseUp);
        m_listenedStage = std::static_pointer_cast<platform::display::DisplayObject>(stage->shared_from_this());
    }
    if (!locked)
        AdvancedCursorManager::instance().addMode(AdvancedCursorManager::DRAGGING);
}

double TimelineContainer::dragCorrection() const
{
    // The proxy is held at its middle, so the clip's left edge lies half a proxy to the left of
    // the pointer: a proxy 80 pixels wide with the pointer at 300 puts it at 260.
    return m_proxyWidth / 2;
}

void TimelineContainer::dragStart(PointerEvent& event)
{
    if (!_isMouseActive)
        return;
    // One drag per press; the arming listener stays until the release.
    _isMouseActive = false;
    const Point p = pointerIn(event.stageX(), event.stageY());
    const int s = SequenceContainer::findItemAt(p.x, p.y);
    _dragStartIdx = s;
    // A press beside the clips finds no renderer, and no drag begins.
    const auto renderer = rendererForItem(s);
    if (!renderer)
        return;
    if (auto* tile = dynamic_cast<::gui::controls::itemRenderers::AbstractItemRenderer*>(renderer.get()))
        _dragImage = tile->createProxy();
    else
        _dragImage = createDragProxyImage(renderer);
    const auto pixels = _dragImage ? _dragImage->bitmapData() : nullptr;
    // The manager limits the proxy's side, so the correction has to be worked out from the width
    // that is really shown.
    m_proxyWidth = pixels ? std::min<double>(pixels->width(), DragManager::MAX_PROXY_SIDE) : 0;
    // Pointer and clip position at the start, both in the track's coordinates; dragDrop uses their
    // difference to keep the clip under the pointer at the same spot.
    _dragMouseStart = p;
    _dragPosStart = globalToLocal(renderer->localToGlobal(Point(0, 0)));
    m_startDragRaised = false;

    auto source = std::make_shared<platform::ui::DragSource>();
    // These three formats are what firstDragged and dragNumber read, in this track or in another
    // that takes the drop.
    source->addData(Variant::array({dataProvider() ? dataProvider()->getItemAt(s) : Variant()}), "items");
    source->addData(Variant(static_cast<double>(s)), "index");
    source->addData(Variant(dragCorrection()), "correctedDragPosition");
    doDrag(source, event, _dragImage, m_proxyWidth / 2 - p.x, -_dragPosStart->y, dragProxyAlpha());

    auto& manager = DragManager::instance();
    // If the manager did not begin the drag, m_dragging stays false, so the release does not
    // announce the end of a drag that was never announced.
    if (!manager.isDragging() || !manager.dragProxy())
        return;
    if (!m_alwaysShowDragThumbnail) {
        std::vector<platform::display::geom::Rectangle> clip;
        // The proxy is shown only over the given views. Views that are gone or off the stage are
        // skipped, and corners are taken in global coordinates because the views have different
        // parents.
        for (const auto& weak : m_dragProxyViews) {
            auto view = weak.lock();
            if (!view || !view->stage())
                continue;
            const Point corner = view->localToGlobal(Point(0, 0));
            clip.emplace_back(corner.x, corner.y, view->width(), view->height());
        }
        manager.setProxyClip(clip);
    }
    m_dragging = true;
    if (auto context = applications::cms::CMSApplication::context())
        context->dispatchEvent(std::make_shared<events::ContextEvent>(events::ContextEvent::STATE_DRAGGING_START,
            dataProvider() ? dataProvider()->getItemAt(selectedRendererIndex()) : Variant(), OWNER_TYPE));
    listenOnStage(true);
}

void TimelineContainer::listenOnStage(bool on)
{
    // Both listeners come off the remembered stage first, even when switching on. dragOver calls
    // this again and again, and a single pair remains.
    if (auto previous = m_listenedStage.lock()) {
        previous->removeEventListener(PointerEvent::POINTER_MOVE, this, &TimelineContainer::onStageMouseMove);
        previous->removeEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onStageMouseUp);
        m_listenedStage.reset();
    }
    auto* stage = this->stage();
    if (!on || !stage)
        return;
    stage->addEventListener(PointerEvent::POINTER_MOVE, this, &TimelineContainer::onStageMouseMove);
    stage->addEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onStageMouseUp);
    m_listenedStage = std::static_pointer_cast<platform::display::DisplayObject>(stage->shared_from_this());
}

void TimelineContainer::onStageMouseMove(PointerEvent&)
{
    auto& manager = DragManager::instance();
    // The feedback shown last tells whether the place under the pointer refuses the drop; the
    // proxy is then hidden unless it is meant to be seen throughout.
    const bool refused = manager.getFeedback() == DragManager::NONE;
    manager.setProxyVisible(!refused || m_alwaysShowDragThumbnail);
    if (refused)
        AdvancedCursorManager::instance().addMode(AdvancedCursorManager::DRAGGING_REJECT);
    else
        AdvancedCursorManager::instance().removeMode(AdvancedCursorManager::DRAGGING_REJECT);
}

void TimelineContainer::onStageMouseUp(PointerEvent&)
{
    listenOnStage(false);
    removeDragModes(true);
    // The end is announced only by the track that announced the start, and only once.
    if (m_dragging) {
        m_dragging = false;
        if (auto context = applications::cms::CMSApplication::context())
            context->dispatchEvent(std::make_shared<events::ContextEvent>(events::ContextEvent::STATE_DRAGGING_END,
                Variant::native(std::static_pointer_cast<TimelineContainer>(shared_from_this())), OWNER_TYPE));
    }
    // No drop follows a refusal, so the gap and the highlight are cleared here. This must come
    // before the minimum is reset below, as the test depends on it.
    if (!isDropAllowed()) {
        _dragTargetIdx = std::nan("");
        animator->invalidateLayout();
        m_highlighter->setVisible(false);
    }
    // Cleared at every release, so that a later drag of other media is not held to a transition's minimum.
    m_minDropDuration = NO_MINIMUM;
}

void TimelineContainer::onRelease(PointerEvent&)
{
    // A release without a drag disarms dragStart, so later pointer movement does not begin one.
    _isMouseActive = false;
    if (auto part = m_pressedPart.lock())
        part->removeEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onRelease);
    m_pressedPart.reset();
    removeDragModes(false);
}

void TimelineContainer::onDoubleClick(PointerEvent& event)
{
    const Point p = pointerIn(event.stageX(), event.stageY());
    // An index equal to the number of slots means that the empty part of the track was hit, and no
    // event is sent.
    const int i = SequenceContainer::findItemAt(p.x, p.y);
    if (i < numRenderers())
        dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_DOUBLE_CLICK, i));
}

void TimelineContainer::dragComplete(DragEvent& event)
{
    // The end event pairs with the start event of dragEnter: a drag that never entered this track
    // raised no start and gets no end.
    if (startedHere(event) && m_startDragRaised) {
        m_startDragRaised = false;
        dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_END_DRAG));
    }
    _isMouseActive = false;
    platform::ui::CursorManager::instance().removeAllCursors();
}

void TimelineContainer::snapToTimeline(double globalY)
{
    auto& manager = DragManager::instance();
    auto proxy = manager.dragProxy();
    // Moves the proxy only for a drag that this track began and while the proxy shows. Only the
    // height changes; x keeps following the pointer.
    if (!proxy || !proxy->visible() || manager.dragInitiator().get() != static_cast<platform::display::InteractiveObject*>(this))
        return;
    manager.moveProxy(proxy->x(), globalY);
}

void TimelineContainer::addProxyView(const DisplayObjectPtr& view)
{
    if (view)
        m_dragProxyViews.push_back(view);
}

void TimelineContainer::cleanup()
{
    // Takes off the listeners that hold a pointer to this track on the stage, on the pressed part
    // and on the layer. The layer itself stays set, and calling this twice does no harm.
    listenOnStage(false);
    if (auto part = m_pressedPart.lock())
        part->removeEventListener(PointerEvent::POINTER_UP, this, &TimelineContainer::onRelease);
    m_pressedPart.reset();
    if (m_layerData)
        m_layerData->removeEventListener(
            platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &TimelineContainer::onLayerPropertyChange);
}

}  // namespace applications::cinefold::timeline
