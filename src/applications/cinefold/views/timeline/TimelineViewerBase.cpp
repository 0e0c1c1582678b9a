/*
 * Keeps a column of layer headers beside the tracks view, both inside one vertically scrolled
 * content component, and draws the grid and background around them. A full rebuild is only marked
 * by invalidate() or setResourceViewer() and happens in the next commitProperties(), while
 * removeLayerAt(), addLayer() and addNewLayerAt() change single rows at once. The header list, the
 * content's children and the tracks are matched by position, so a change to one is carried to the
 * others and followed by renumber(). Sizes then flow from the headers to the content, from there
 * to the tracks view, and last to the grid and the playhead.
 */
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"

#include "applications/cinefold/commands/timeline/DeleteLayerCommand.h"
#include "applications/cinefold/controls/layerSoundControl/ILayerSoundControl.h"
#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/IRulerViewerBase.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/kernel/instance/InstanceConstants.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/geom/Matrix.h"
#include "platform/ui/Group.h"
#include "platform/ui/ScrollPolicy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace applications::cinefold::views {

using controls::ILayerSoundControl;
using gui::Settings;

namespace {

// A number style, or the fallback when it is missing or not a number.
double numberStyle(const platform::ui::StyleValue& value, double fallback)
{
    // Both tests are needed: a value can be set and still not be a number.
    const double number = value.toNumber();
    return value.isSet() && !std::isnan(number) ? number : fallback;
}

// A list style of numbers, or the fallback when it is missing or holds anything but numbers.
std::vector<double> numbersStyle(const platform::ui::StyleValue& value, const std::vector<double>& fallback)
{
    if (value.isUnset())
        return fallback;
    std::vector<double> numbers;
    for (const auto& item : value.toList()) {
        const double number = item.toNumber();
        // One bad item rejects the whole list, so a list is never used with entries dropped and
        // the rest shifted to other positions.
        if (!item.isSet() || std::isnan(number))
            return fallback;
        numbers.push_back(number);
    }
    return numbers.empty() ? fallback : numbers;
}

// Reads the list as numbers and keeps the low 24 bits of each, so a leading alpha byte falls away:
// 4278190335 (0xFF0000FF) becomes 255 (0x0000FF). Negative numbers become 0. An empty list passed
// as the fallback marks a missing or bad style.
std::vector<uint32_t> colorsStyle(const platform::ui::StyleValue& value, const std::vector<uint32_t>& fallback)
{
    std::vector<double> none;
    const auto numbers = numbersStyle(value, none);
    if (numbers.empty())
        return fallback;
    std::vector<uint32_t> colors;
    for (const double number : numbers)
        colors.push_back(number < 0 ? 0 : static_cast<uint32_t>(std::fmod(number, 16777216.0)));
    return colors;
}

}  // namespace

TimelineViewerBase::TimelineViewerBase()
    : m_smilManager(managers::SMILManagerRegistry::instance().smil()),
      m_layerManager(managers::LayerManager::getInstance())
{
    addEventListener(platform::ui::UIComponent::RESIZE, this, &TimelineViewerBase::onResize);
    if (m_smilManager)
        m_smilManager->addEventListener(events::SMILManagerEvent::UPDATE_PEAK, this, &TimelineViewerBase::onUpdatePeak);
}

TimelineViewerBase::~TimelineViewerBase()
{
    removeEventListener(platform::ui::UIComponent::RESIZE, this, &TimelineViewerBase::onResize);
    if (m_smilManager)
        m_smilManager->removeEventListener(
            events::SMILManagerEvent::UPDATE_PEAK, this, &TimelineViewerBase::onUpdatePeak);
    // The group exists only once createChildren() has run.
    if (m_contentGroup)
        m_contentGroup->removeEventListener(
            platform::ui::UIComponent::VALIDATED, this, &TimelineViewerBase::onContentUpdated);
    // Headers are shared and may outlive this view, so they must not keep a listener that points
    // to it.
    for (const auto& header : m_layerControllers)
        removeLayerListeners(header);
}

// Nests the content in a group that serves as the scrolled viewport. The content holds the tracks
// view and the headers and carries the grid lines, so they all scroll together.
void TimelineViewerBase::createChildren()
{
    Scroller::createChildren();
    m_content = std::make_shared<platform::ui::UIComponent>();
    m_contentGroup = std::make_shared<platform::ui::Group>();
    m_contentGroup->addElement(m_content);
    setViewport(m_contentGroup);
    // The tracks view scrolls sideways by itself.
    setHorizontalScrollPolicy(platform::ui::ScrollPolicy::OFF);
    verticalScrollBar()->setTabEnabled(false);
    getStyles();
    // Registered after the styles are read, because the handler sizes the content with the grid
    // line thickness.
    m_contentGroup->addEventListener(platform::ui::UIComponent::VALIDATED, this, &TimelineViewerBase::onContentUpdated);
}

void TimelineViewerBase::getStyles()
{
    m_gridLineColor = getStyle("gridLineColor").toColor(DEFAULT_GRID_LINE_COLOR);
    m_gridLineAlpha = numberStyle(getStyle("gridLineAlpha"), 1);
    // Negative sizes are raised to 0. A thickness of 0 also leaves out the vertical line in
    // updateDisplayList().
    m_gridLineThickness = std::max(0.0, numberStyle(getStyle("gridLineThickness"), 1));
    m_thumbnailHeight = std::max(0.0, numberStyle(getStyle("thumbnailHeight"), DEFAULT_THUMBNAIL_HEIGHT));
    m_layerColors = colorsStyle(getStyle("layerColors"), DEFAULT_LAYER_COLORS);
    m_layerWidthDifference = numberStyle(getStyle("layerWidthDifference"), DEFAULT_LAYER_WIDTH_DIFFERENCE);
    // Colour, alpha and ratio at the same position describe one gradient stop, so the three
    // defaults have two entries each.
    m_fillColors = colorsStyle(getStyle("fillColors"), {0x767676, 0x565656});
    m_fillAlphas = numbersStyle(getStyle("fillAlphas"), {1, 1});
    m_gradientRatios = numbersStyle(getStyle("gradientRatios"), {0, 255});
}

void TimelineViewerBase::setResourceViewer(std::shared_ptr<BaseResourceViewer> value)
{
    m_resourceViewer = std::move(value);
    if (!m_resourceViewer)
        return;
    m_resourceViewer->setOwner(this);
    // With layers already present the headers are rebuilt at the next commit; with none, nothing
    // is marked until invalidate() is called.
    if (!m_layerManager.layers().empty()) {
        m_renderersDirty = true;
        invalidateProperties();
    }
}

void TimelineViewerBase::invalidate()
{
    if (!m_resourceViewer)
        return;
    m_renderersDirty = true;
    invalidateProperties();
}

// The order matters: updateLayers() replaces the headers, and updateLayerControllers() then gives
// the new ones their tracks, colours and titles. The second step is skipped until
// updateLayerControllers() has been called once from elsewhere.
void TimelineViewerBase::commitProperties()
{
    Scroller::commitProperties();
    if (m_renderersDirty)
        updateLayers();
    invalidateSize();
    if (m_tracksBuilt)
        updateLayerControllers();
    updateScrollBar();
}

// Callers take null to mean that the layer gets no header.
TimelineViewerBase::HeaderPtr TimelineViewerBase::createLayerSoundControl(
    const std::shared_ptr<data::LayerData>&, int32_t)
{
    return nullptr;
}

void TimelineViewerBase::setRecordLayer(const HeaderPtr& header)
{
    if (header && header->layerData())
        header->layerData()->setPreciseType(managers::SMILManagerConstants::RECORD_AUDIO_LAYER);
}

void TimelineViewerBase::removeLayerListeners(const HeaderPtr& header)
{
    if (header)
        header->removeEventListener(
            platform::display::PointerEvent::CLICK, this, &TimelineViewerBase::onLayerSoundControlClick);
}

// Rebuilds the header column from the layer manager: the old headers are detached, cleaned up and
// dropped, then one is requested for each layer in order. The flag is cleared first, and without
// content the method ends there.
void TimelineViewerBase::updateLayers()
{
    m_renderersDirty = false;
    if (!m_content)
        return;
    // The tracks view stays at child 0, below the headers, and is spared by the removal loop that
    // starts from the end and stops at this count.
    int keep = 0;
    if (m_resourceViewer) {
        if (m_resourceViewer->parent() != m_content.get())
            m_content->addChildAt(m_resourceViewer, 0);
        else
            m_content->setChildIndex(m_resourceViewer.get(), 0);
        keep = 1;
    }
    // Going backwards keeps the remaining indexes valid while children are removed.
    for (int i = m_content->numChildren() - 1; i >= keep; --i) {
        if (auto header = std::dynamic_pointer_cast<ILayerSoundControl>(m_content->getChildAt(i)))
            removeLayerListeners(header);
        m_content->removeChildAt(i);
    }
    for (const auto& header : m_layerControllers)
        header->cleanup();
    m_layerControllers.clear();
    // The selected header has just been dropped, so the selection must not keep it.
    setSelectedLayer(nullptr);

    const auto& configurator = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    const bool recording = configurator
        && configurator->hasFeature(foundation::kernel::instance::InstanceConstants::AUDIO_RECORDING);
    const auto lastAudio = m_layerManager.getLastLayerId(managers::SMILManagerConstants::AUDIO_LAYER);
    const auto layers = m_layerManager.layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& layer = layers[i];
        const auto header = createLayerSoundControl(layer, static_cast<int32_t>(i));
        if (header) {
            m_content->addChild(header);
            prepareLayer(header);
            m_layerControllers.push_back(header);
        }
        // With audio recording on, only the last audio layer carries the recording type. If layers
        // A, B and C are audio and B was marked, C gets the mark and B loses it. Other layer types
        // are left alone.
        if (!recording || layer->type() != managers::SMILManagerConstants::AUDIO_LAYER)
            continue;
        if (lastAudio && layer->id() == *lastAudio) {
            if (header)
                setRecordLayer(header);
        } else if (layer->preciseType() == managers::SMILManagerConstants::RECORD_AUDIO_LAYER) {
            layer->setPreciseType("");
        }
    }
}

// 0 is a valid colour, black; negative, infinite and NaN values mean that the layer has none.
bool TimelineViewerBase::hasOwnColor(double color)
{
    // -1 read back from a project document as an unsigned 32-bit number counts as none too.
    return std::isfinite(color) && color >= 0 && color != 4294967295.0;
}

// Pairs header n with track n and brings colour and title in line with the layer data. From the
// first call on, each commit repeats it.
void TimelineViewerBase::updateLayerControllers()
{
    m_tracksBuilt = true;
    const auto tracks = m_resourceViewer ? m_resourceViewer->timelines()
                                         : std::vector<std::shared_ptr<timeline::TimelineContainer>>{};
    for (std::size_t n = m_layerControllers.size(); n-- > 0;) {
        const auto& header = m_layerControllers[n];
        // A header without a matching track keeps the container it has.
        if (n < tracks.size())
            header->setTimelineContainer(tracks[n]);
        const auto layer = header->layerData();
        if (!layer)
            continue;
        // The layer's own colour is cut to 24 bits. Otherwise the palette entry at the header's
        // position is used, and 0 past the palette's end.
        if (hasOwnColor(layer->color()))
            header->setLayerColor(static_cast<uint32_t>(std::fmod(layer->color(), 16777216.0)));
        else
            header->setLayerColor(n < m_layerColors.size() ? m_layerColors[n] : 0);
        // A stored label wins over the header's title; an empty one is filled from the title, so
        // both agree afterwards.
        if (!layer->label().empty())
            header->setTitle(layer->label());
        else
            layer->setLabel(header->title());
    }
    updateResourceViewerHeight();
}

void TimelineViewerBase::updateResourceViewerHeight()
{
    if (m_resourceViewer)
        m_resourceViewer->changeTimelineHeight(m_layerControllers);
}

// Takes the value by copy and sends the change event only on a real change, so repeated selection
// of the same header stays silent.
void TimelineViewerBase::setSelectedLayer(HeaderPtr value)
{
    if (value == m_selectedLayer)
        return;
    m_selectedLayer = std::move(value);
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, "selectedLayer", {}, {}));
}

// Sets the selected flag on every header, so the previous selection is cleared in the same pass.
// An empty or unknown id leaves nothing selected.
void TimelineViewerBase::selectLayer(const std::string& layerId)
{
    HeaderPtr selected;
    for (const auto& header : m_layerControllers) {
        const bool match = !layerId.empty() && header->layerData() && header->layerData()->id() == layerId;
        header->setSelected(match);
        if (match)
            selected = header;
    }
    setSelectedLayer(selected);
}

void TimelineViewerBase::onLayerSoundControlClick(platform::display::PointerEvent& click)
{
    HeaderPtr header;
    // The listener sits on the header, so the current target identifies it even when the click
    // landed on a part inside it. The cast makes both sides pointers to the same base.
    for (const auto& candidate : m_layerControllers)
        if (static_cast<platform::core::IEventDispatcher*>(candidate.get()) == click.currentTarget())
            header = candidate;
    if (!header || !header->layerData())
        return;
    // Read before selectLayer() changes it: a click on a header that is already selected is not
    // passed on to the tracks view.
    const bool wasUnselected = !header->selected();
    selectLayer(header->layerData()->id());
    if (wasUnselected && m_resourceViewer)
        m_resourceViewer->selectLayer(header->index(), shouldFocus(header, click));
}

// Does not remove anything directly; it hands a command the view, the header's index and the
// header itself.
void TimelineViewerBase::onRemoveLayerClicked(platform::display::PointerEvent*)
{
    if (!m_selectedLayer)
        return;
    const auto manager = m_resourceViewer ? m_resourceViewer->commandManager() : nullptr;
    if (!manager) {
        foundation::utils::logging::CustomLogger::getInstance(this).error(
            "No command manager to remove the selected layer with");
        return;
    }
    // Needs the view to be owned by a shared_ptr, since the command receives a shared pointer to
    // it.
    auto self = std::static_pointer_cast<TimelineViewerBase>(shared_from_this());
    manager->invokeCommand(std::make_shared<commands::DeleteLayerCommand>(
        self, m_selectedLayer->index(), m_selectedLayer));
}

// Takes a header and its track out and closes the gap; an index out of range does nothing. The
// local shared pointer keeps the header alive after it leaves the list.
void TimelineViewerBase::removeLayerAt(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_layerControllers.size())
        return;
    const auto header = m_layerControllers[static_cast<std::size_t>(index)];
    // Rows below move up by the header and one grid line. With headers 40 high and a line of 1 at
    // y 0, 41 and 82, removing index 1 moves the last from 82 to 41.
    const double shift = header->height() + m_gridLineThickness;
    for (std::size_t n = static_cast<std::size_t>(index) + 1; n < m_layerControllers.size(); ++n)
        m_layerControllers[n]->setY(m_layerControllers[n]->y() - shift);

    header->setSelected(false);
    m_layerControllers.erase(m_layerControllers.begin() + index);
    if (m_content && header->parent() == m_content.get())
        m_content->removeChild(header);
    // The column's width state is remembered for addLayer(), which may put the same header back
    // after the column was toggled. Entries refer to headers weakly, so those whose header is gone
    // are dropped here.
    std::erase_if(m_removedCollapsed, [](const auto& entry) { return entry.first.expired(); });
    m_removedCollapsed[header] = m_collapsedOnHorizontal;
    if (m_selectedLayer == header)
        setSelectedLayer(nullptr);

    // Runs after the header has left the list, so the heights passed on cover the remaining rows.
    if (m_resourceViewer && header->layerData()) {
        m_resourceViewer->removeTimeline(header->layerData()->id());
        updateResourceViewerHeight();
    }

    // Selection goes to the row that moved into the gap, or to the new last row: removing index 2
    // of 3 picks min(2, 1) = 1. When no row is left, the empty id clears the selection.
    HeaderPtr next;
    if (!m_layerControllers.empty())
        next = m_layerControllers[std::min(static_cast<std::size_t>(index), m_layerControllers.size() - 1)];
    selectLayer(next && next->layerData() ? next->layerData()->id() : std::string());
    if (next && next->stage())
        next->stage()->setFocus(next);

    // Indexes are set again only after the erase, so they match the closed-up list.
    renumber();
    updateScrollBar();
    invalidateDisplayList();
}

// Puts an existing header in at the index it carries and restores its track, as the counterpart of
// removeLayerAt().
void TimelineViewerBase::addLayer(const HeaderPtr& header)
{
    if (!header)
        return;
    // The index may no longer fit the list: 5 with three headers becomes 3, and a negative one
    // becomes 0.
    const auto at = static_cast<std::size_t>(
        std::clamp<int64_t>(header->index(), 0, static_cast<int64_t>(m_layerControllers.size())));
    if (m_content) {
        // Child 0 is the tracks view when it sits in the content, so header positions there are
        // one higher than in the list.
        const int offset = m_resourceViewer && m_resourceViewer->parent() == m_content.get() ? 1 : 0;
        m_content->addChildAt(header, std::min(static_cast<int>(at) + offset, m_content->numChildren()));
    }
    m_layerControllers.insert(m_layerControllers.begin() + static_cast<std::ptrdiff_t>(at), header);

    if (at > 0) {
        const auto& above = m_layerControllers[at - 1];
        header->setY(above->y() + above->height() + m_gridLineThickness);
    }
    // Rows at or below the header's y make room. With heights of 40 and a line of 1, a header
    // placed at 41 pushes the row that stood at 41 down to 82.
    const double shift = header->height() + m_gridLineThickness;
    for (const auto& other : m_layerControllers)
        if (other != header && other->y() >= header->y())
            other->setY(other->y() + shift);

    // A header taken out while the column had the other width gets the present one.
    const auto removed = m_removedCollapsed.find(header);
    // A header with no entry in the map counts as having the full width.
    const bool wasCollapsed = removed != m_removedCollapsed.end() && removed->second;
    if (removed != m_removedCollapsed.end())
        m_removedCollapsed.erase(removed);
    // Narrows only when some width would remain. A header whose state at removal matches the
    // column's present state is left as it is.
    if (m_collapsedOnHorizontal && !wasCollapsed && header->width() > m_layerWidthDifference)
        narrow(header, true);
    else if (!m_collapsedOnHorizontal && wasCollapsed)
        narrow(header, false);

    renumber();
    updateScrollBar();
    invalidateDisplayList();
    if (m_resourceViewer) {
        // The header still holds its track, which goes back in before the heights are recomputed
        // from the list.
        if (const auto track = header->timelineContainer())
            m_resourceViewer->addTimeline(track);
        updateResourceViewerHeight();
    }
}

// Makes the track and the header for a layer that is already in the layer manager; the index
// refers to the manager's list, and one out of range does nothing.
void TimelineViewerBase::addNewLayerAt(int32_t index)
{
    const auto& layers = m_layerManager.layers();
    if (index < 0 || static_cast<std::size_t>(index) >= layers.size())
        return;
    const auto layer = layers[static_cast<std::size_t>(index)];
    // The track is made first, so that the tracks view can supply it to the new header further
    // down.
    if (m_resourceViewer)
        m_resourceViewer->addNewTimelineAt(index);
    const auto header = createLayerSoundControl(layer, index);
    if (!header)
        return;
    if (m_resourceViewer) {
        const auto tracks = m_resourceViewer->timelines();
        if (layer->index() < tracks.size())
            header->setTimelineContainer(tracks[layer->index()]);
    }
    if (m_content) {
        const int offset = m_resourceViewer && m_resourceViewer->parent() == m_content.get() ? 1 : 0;
        m_content->addChildAt(header, std::min(index + offset, m_content->numChildren()));
    }
    prepareLayer(header);
    updateLayerPositioning(header);
    // The header is made at full width, so a collapsed column has to narrow it here.
    if (m_collapsedOnHorizontal) {
        header->setWidth(header->width() - m_layerWidthDifference);
        updateResourceViewerHeight();
        header->setIsCollapsedOnHorizontal(true);
    }
    renumber();
    updateScrollBar();
}

// Inserts the header into the list. A layer with sound goes right after the last video layer: with
// two video headers and one audio header, it lands at index 2, before the audio one. Any other
// layer, or one with no video header to follow, goes to the front.
void TimelineViewerBase::updateLayerPositioning(const HeaderPtr& header)
{
    std::size_t at = 0;
    if (header->layerData() && header->layerData()->hasSound())
        if (const auto lastVideo = m_layerManager.getLastLayerId(managers::SMILManagerConstants::VIDEO_LAYER))
            for (std::size_t n = 0; n < m_layerControllers.size(); ++n)
                if (m_layerControllers[n]->layerData() && m_layerControllers[n]->layerData()->id() == *lastVideo) {
                    at = n + 1;
                    break;
                }
    m_layerControllers.insert(m_layerControllers.begin() + static_cast<std::ptrdiff_t>(at), header);
}

// Subtracts or adds the same difference, so collapsing and then expanding restores the width. It
// does not check the current state; callers must not narrow a header twice.
void TimelineViewerBase::narrow(const HeaderPtr& header, bool collapse)
{
    header->setWidth(header->width() + (collapse ? -m_layerWidthDifference : m_layerWidthDifference));
    header->setIsCollapsedOnHorizontal(collapse);
}

void TimelineViewerBase::onAllChangedHorizontal(platform::display::PointerEvent*)
{
    const bool collapse = !m_collapsedOnHorizontal;
    for (const auto& header : m_layerControllers)
        narrow(header, collapse);
    // updateDisplayList() moves the tracks view and the vertical line left by this amount, which
    // is 0 while the column is expanded.
    m_differenceOnHorizontal = collapse ? m_layerWidthDifference : 0;
    updateResourceViewerHeight();
    m_collapsedOnHorizontal = collapse;
    // Sent after the flag has changed, so listeners find the new state.
    dispatchEvent(std::make_shared<controls::LayerSoundEvent>(controls::LayerSoundEvent::COLLAPSE_EXPAND_ON_HORIZONTAL));
    invalidateDisplayList();
}

void TimelineViewerBase::renumber()
{
    for (std::size_t n = 0; n < m_layerControllers.size(); ++n)
        m_layerControllers[n]->setIndex(static_cast<int32_t>(n));
}

// A missing or hidden bar takes no room and counts as 0.
double TimelineViewerBase::getVerticalScrollBarWidth() const
{
    const auto& bar = verticalScrollBar();
    return bar && bar->visible() ? bar->width() : 0;
}

// Sets the content's size, from which the scroller works. The height is all headers, one grid line
// for each, and the tracks view's horizontal bar if shown: three headers of 40, a line of 1 and a
// bar of 15 give 138. Without content it does nothing.
void TimelineViewerBase::updateScrollBar(platform::core::Event*)
{
    if (!m_content)
        return;
    double height = static_cast<double>(m_layerControllers.size()) * m_gridLineThickness;
    for (const auto& header : m_layerControllers)
        height += header->height();
    if (m_resourceViewer)
        if (const auto& bar = m_resourceViewer->horizontalScrollBar(); bar && bar->visible())
            height += bar->height();
    m_content->setWidth(width());
    m_content->setHeight(height);
}

// Fits the tracks view into what is visible, after the content has its new size.
void TimelineViewerBase::sizeResourceViewer()
{
    updateScrollBar();
    if (!m_resourceViewer)
        return;
    const double viewWidth = width() - getVerticalScrollBarWidth();
    // The tracks view scrolls with the content, so its height grows by the scrolled distance to
    // keep its lower edge at the bottom of the view: 300 high and scrolled by 50 gives 350.
    const double viewHeight = height() + verticalScrollPosition();
    m_resourceViewer->setActualSize(std::max(0.0, viewWidth - m_resourceViewer->x()), std::max(0.0, viewHeight));
    m_resourceViewer->validateNow();
}

void TimelineViewerBase::onResize(platform::core::Event&)
{
    updateScrollBar();
}

void TimelineViewerBase::onUpdatePeak(platform::core::Event& event)
{
    updatePeak(event);
}

// New content measurements can change the room left for the tracks view, so it is fitted again
// after each validation of the group.
void TimelineViewerBase::onContentUpdated(platform::core::Event&)
{
    sizeResourceViewer();
}

void TimelineViewerBase::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Scroller::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_resourceViewer || !m_content)
        return;
    const double layerWidth = Settings::LAYER_CONTROL_WIDTH;
    const double t = m_gridLineThickness;
    const double d = m_differenceOnHorizontal;
    // The move comes first because sizeResourceViewer() subtracts the tracks view's x from the
    // width. If the column were 200 wide, with a line of 1 and a collapse of 60, x would be 141.
    m_resourceViewer->move(layerWidth + t - d, 0);
    sizeResourceViewer();
    drawBackground(unscaledWidth, unscaledHeight);

    auto& grid = m_content->graphics();
    grid.clear();
    grid.lineStyle(t, m_gridLineColor, m_gridLineAlpha);
    grid.moveTo(0, -1);
    grid.lineTo(unscaledWidth, -1);
    const auto n = static_cast<int32_t>(m_layerControllers.size());
    const double rowHeight = timelineHeight();
    for (int32_t i = n - 1; i >= 0; --i) {
        // Row i ends after i + 1 rows and i lines. With rows of 40 and a line of 1, three rows
        // give lines at 122, 81 and 40.
        const double y = (i + 1) * rowHeight + i * t;
        grid.moveTo(0, y);
        grid.lineTo(unscaledWidth, y);
    }
    // Ends at the last row's line: 3 * 40 + 2 * 1 = 122. With no rows it comes out as minus one
    // line, which is why the playhead's length is held at 0 or more.
    const double length = n * rowHeight + (n - 1) * t;
    if (t > 0 && n > 0)
        drawVerticalLine(length);
    if (const auto& ruler = m_resourceViewer->rulerViewer())
        ruler->drawMarker(Settings::RULER_HEIGHT, Settings::RULER_HEIGHT + Settings::MARKER_LAYER_HEIGHT + std::max(0.0, length));
}

void TimelineViewerBase::drawVerticalLine(double length)
{
    auto& grid = m_content->graphics();
    // Half the thickness centres the stroke in the gap between the headers and the tracks view.
    const double x = Settings::LAYER_CONTROL_WIDTH + m_gridLineThickness / 2 - m_differenceOnHorizontal;
    grid.lineStyle(m_gridLineThickness, m_gridLineColor, m_gridLineAlpha);
    grid.moveTo(x, 0);
    grid.lineTo(x, length);
}

// Fills the area right of the header column on the view's own graphics, apart from the grid, which
// is drawn on the content. The quarter turn makes the gradient run from top to bottom.
void TimelineViewerBase::drawBackground(double width, double height)
{
    auto& g = graphics();
    g.clear();
    platform::display::geom::Matrix matrix;
    matrix.createGradientBox(width, height, std::numbers::pi / 2, Settings::LAYER_CONTROL_WIDTH, -1);
    // Without arguments this turns the outline off, so the rectangle gets no border.
    g.lineStyle();
    g.beginGradientFill(platform::display::GradientFill::LINEAR, m_fillColors, m_fillAlphas, m_gradientRatios, matrix);
    g.drawRect(Settings::LAYER_CONTROL_WIDTH, -1, width, height);
    g.endFill();
}

}  // namespace applications::cinefold::views
