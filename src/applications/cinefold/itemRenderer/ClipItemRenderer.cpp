/*
 * Draws one clip on the timeline with its background, thumbnail, waveform, texts and envelope
 * line, and keeps that line and the clip in step. Data may arrive before or after the children
 * exist, so the envelope setup and the waveform address work in either order. Edits on the line go
 * through the resource viewer to the clip, and changes announced by the clip come back to the
 * line, with a flag that breaks the circle. Trimming suspends the context menu and the waveform
 * capture until the pointer is released.
 */
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"

#include "applications/cinefold/controls/levelLine/LevelLine.h"
#include "applications/cinefold/controls/levelLine/LevelLineEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/gui/timeline/SimpleArrowButton.h"
#include "applications/cinefold/itemRenderer/SMILItemRendererProxy.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/common/gui/waveform/Waveform.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/geom/Matrix.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ContextMenuEvent.h"
#include "platform/ui/ContextMenuItem.h"
#include "platform/ui/ContextMenuManager.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/ToolTipManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace applications::cinefold::itemRenderer {

using controls::levelLine::LevelLine;
using controls::levelLine::LevelLineEvent;
using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::events::MediaClipEvent;
using kernel::transitions::TransitionMediaClip;
using platform::core::ErrorEvent;
using platform::core::EventTypes;
using platform::display::PointerEvent;
using CursorManager = ::gui::utils::AdvancedCursorManager;

namespace {

// Applies fn to red, green and blue in turn, cuts the fraction and clamps to 0..255. Bits above
// the lower 24 are dropped. Darkening 0x804020 by 50 gives 0x402010.
uint32_t mapChannels(uint32_t color, double (*fn)(double, double), double percent)
{
    uint32_t result = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double channel = fn(static_cast<double>((color >> shift) & 0xFF), percent);
        result |= static_cast<uint32_t>(std::clamp(std::trunc(channel), 0.0, 255.0)) << shift;
    }
    return result;
}

// Copies the points themselves and not just the pointers, so that later changes to the originals
// do not show in the copy. Null entries are left out.
std::vector<std::shared_ptr<platform::display::geom::Point>> copyOf(
    const std::vector<std::shared_ptr<platform::display::geom::Point>>& points)
{
    std::vector<std::shared_ptr<platform::display::geom::Point>> copy;
    for (const auto& point : points)
        if (point)
            copy.push_back(std::make_shared<platform::display::geom::Point>(*point));
    return copy;
}

}  // namespace

uint32_t ClipItemRenderer::darken(uint32_t color, double percent)
{
    return mapChannels(color, [](double channel, double p) { return channel * (100 - p) / 100; }, percent);
}

// Moves each channel the given percentage of its way to 255: a channel of 55 lightened by 60
// becomes 175.
uint32_t ClipItemRenderer::lighten(uint32_t color, double percent)
{
    return mapChannels(color, [](double channel, double p) { return channel + (255 - channel) * p / 100; }, percent);
}

ClipItemRenderer::ClipItemRenderer()
{
    // The menu is attached in createChildren(), because shared_from_this() cannot be used during
    // construction.
    m_contextMenu = std::make_shared<platform::ui::ContextMenu>();
    configureContextMenu();
}

ClipItemRenderer::~ClipItemRenderer()
{
    // Clip, envelope line, waveform and menu items are shared objects that may live on, so each
    // has to forget this renderer.
    m_reload.cancel();
    listenToClip(false);
    if (m_levelLine)
        m_levelLine->removeEventListener(LevelLineEvent::UPDATED_POINTS, this, &ClipItemRenderer::onUpdatedPoints);
    if (m_waveform) {
        m_waveform->removeEventListener(EventTypes::COMPLETE, this, &ClipItemRenderer::onWaveformLoaded);
        m_waveform->removeEventListener(ErrorEvent::IO_FAILURE, this, &ClipItemRenderer::onWaveformFailed);
        m_waveform->removeEventListener(ErrorEvent::SECURITY_FAILURE, this, &ClipItemRenderer::onWaveformFailed);
    }
    // Relies on the order set in configureContextMenu(): the edit item is first, the delete item
    // second.
    for (const auto& item : m_contextMenuItems)
        item->removeEventListener(platform::ui::ContextMenuEvent::MENU_ITEM_CHOSEN, this,
            item == m_contextMenuItems.front() ? &ClipItemRenderer::onEditChosen : &ClipItemRenderer::onDeleteChosen);
}

void ClipItemRenderer::configureContextMenu()
{
    m_contextMenu->hideBuiltInItems();
    auto edit = std::make_shared<platform::ui::ContextMenuItem>(CaptionManager::getCaption("EditCustomContextMenu"), false);
    auto remove =
        std::make_shared<platform::ui::ContextMenuItem>(CaptionManager::getCaption("DeleteCustomContextMenu"), false);
    edit->addEventListener(platform::ui::ContextMenuEvent::MENU_ITEM_CHOSEN, this, &ClipItemRenderer::onEditChosen);
    remove->addEventListener(platform::ui::ContextMenuEvent::MENU_ITEM_CHOSEN, this, &ClipItemRenderer::onDeleteChosen);
    // The list is kept as a member so that the items can be put back after a trim has emptied the
    // menu.
    m_contextMenuItems = {edit, remove};
    m_contextMenu->setCustomItems(m_contextMenuItems);
}

// A menu choice is only passed on as an event of this renderer; whoever listens does the editing
// or deleting.
void ClipItemRenderer::onEditChosen(platform::core::Event&)
{
    dispatchEvent(platform::core::Event::make(EDIT_SMILCLIP_CONTEXT_MENU));
}

void ClipItemRenderer::onDeleteChosen(platform::core::Event&)
{
    dispatchEvent(platform::core::Event::make(DELETE_SMILCLIP_CONTEXT_MENU));
}

SMILItemRenderer::ArrowButtonPtr ClipItemRenderer::createArrowButton(const std::string& orientation)
{
    return std::make_shared<gui::SimpleArrowButton>(orientation);
}

void ClipItemRenderer::createChildren()
{
    SMILItemRenderer::createChildren();
    // The style is read once, even if the children are created again. An unset one arrives as NaN
    // and leaves the default padding.
    if (!m_preventStyleInitialization) {
        m_preventStyleInitialization = true;
        const double padding = getStyle("thumbPadding").toNumber();
        if (!std::isnan(padding))
            m_padding = padding;
    }
    m_mask = std::make_shared<platform::display::Sprite>();
    m_mask->setName("mask");
    addChildAt(m_mask, 0);
    setMask(m_mask);
    // Drawn alone through its mask in any case: the stage keeps those pixels while nothing inside changes.
    setCacheAsBitmap(true);

    m_waveform = std::make_shared<common::gui::waveform::Waveform>();
    m_waveform->setAlpha(0.7);
    m_waveform->addEventListener(EventTypes::COMPLETE, this, &ClipItemRenderer::onWaveformLoaded);
    m_waveform->addEventListener(ErrorEvent::IO_FAILURE, this, &ClipItemRenderer::onWaveformFailed);
    m_waveform->addEventListener(ErrorEvent::SECURITY_FAILURE, this, &ClipItemRenderer::onWaveformFailed);
    // Taking the border frame's index puts the waveform directly beneath the frame.
    addChildAt(m_waveform, getChildIndex(m_borderFrame.get()));

    createEditButtons();

    m_levelLine = std::make_shared<LevelLine>();
    m_levelLine->move(2, 2);
    m_levelLine->setEnabled(false);
    // Data given before the children existed: the line takes its points before it joins the renderer, so that
    // they are made away from the display list.
    const bool configured = m_clip && setUpLevelLine();
    if (m_levelLine)
        addChild(m_levelLine);

    auto self = std::static_pointer_cast<platform::display::InteractiveObject>(shared_from_this());
    platform::ui::ContextMenuManager::instance().setContextMenu(self, m_contextMenu);
    platform::ui::ToolTipManager::instance().setToolTip(*this, CaptionManager::getCaption("TipClip"));
    if (configured)
        announceLevelLine();
    // A waveform address given before the children existed.
    if (!m_waveformUrl.empty())
        m_waveform->setSource(m_waveformUrl);
}

// Data and envelope

void ClipItemRenderer::setData(const platform::core::Variant& value)
{
    // The old clip is released first, so nothing it sends while the data changes reaches this
    // renderer.
    listenToClip(false);
    SMILItemRenderer::setData(value);
    configureLevelLine();
}

// The clip listened to is remembered apart from m_clip, so the listeners come off the right object
// even after m_clip has changed. Existing listeners are removed first in either case, so repeated
// calls with true do not pile up.
void ClipItemRenderer::listenToClip(bool on)
{
    if (m_listenedClip) {
        m_listenedClip->removeEventListener(
            MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT, this, &ClipItemRenderer::onClipGraphPoints);
        m_listenedClip->removeEventListener(MediaClipEvent::LOCK_GRAPH_EVENT, this, &ClipItemRenderer::onClipLock);
        m_listenedClip.reset();
    }
    if (on && m_clip) {
        m_listenedClip = m_clip;
        m_listenedClip->addEventListener(
            MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT, this, &ClipItemRenderer::onClipGraphPoints);
        m_listenedClip->addEventListener(MediaClipEvent::LOCK_GRAPH_EVENT, this, &ClipItemRenderer::onClipLock);
    }
}

// Setup and announcement are separate steps because createChildren() has to add the line to the
// display list between them.
void ClipItemRenderer::configureLevelLine()
{
    if (setUpLevelLine())
        announceLevelLine();
}

// Returns true only when the line exists and has taken over the clip's layer type, range, points
// and lock. Without a clip or a property graph the line is removed; before the children exist
// there is no line to fill.
bool ClipItemRenderer::setUpLevelLine()
{
    if (!m_clip || !m_clip->propertyGraph()) {
        dropLevelLine();
        return false;
    }
    if (!m_levelLine)
        return false;
    m_levelLine->setEnabled(true);
    m_levelLine->setLayerType(m_clip->layerType());
    m_levelLine->setDomain(m_clip->inPoint(), m_clip->outPoint());
    m_levelLine->setLogicalPoints(m_clip->graphPoints());
    m_levelLine->setLocked(m_clip->isLocked());
    return true;
}

// Call this only after setUpLevelLine() returned true, since the line is used without a test. The
// proxy event hands the line to listeners that do not know this renderer.
void ClipItemRenderer::announceLevelLine()
{
    m_levelLine->addEventListener(LevelLineEvent::UPDATED_POINTS, this, &ClipItemRenderer::onUpdatedPoints);
    listenToClip(true);
    SMILItemRendererProxy::getInstance().dispatchEvent(
        foundation::utils::BasicEvent::make(LEVEL_CONTROL_ADDED, platform::core::Variant::native(m_levelLine)));
}

void ClipItemRenderer::dropLevelLine()
{
    if (!m_levelLine)
        return;
    m_levelLine->removeEventListener(LevelLineEvent::UPDATED_POINTS, this, &ClipItemRenderer::onUpdatedPoints);
    // The line can be dropped before it was ever added, when createChildren() finds a clip without
    // a graph.
    if (m_levelLine->parent() == this)
        removeChild(m_levelLine);
    m_levelLine.reset();
}

void ClipItemRenderer::onUpdatedPoints(platform::core::Event&)
{
    if (!m_clip || !m_levelLine)
        return;
    // The local reference keeps the same clip for the event, whatever the viewer's call does to
    // m_clip.
    const auto clip = m_clip;
    // The event sent below also reaches onClipGraphPoints() here. The flag stops it from writing
    // the points back into the line that has just produced them.
    m_preventEvents = true;
    if (auto* viewer = resourceViewer())
        viewer->updateControlPoints(clip, m_levelLine->logicalPoints(), copyOf(clip->graphPoints()));
    clip->dispatchEvent(MediaClipEvent::make(MediaClipEvent::UPDATE_GRAPH_POINTS_EVENT));
    m_preventEvents = false;
}

void ClipItemRenderer::onClipGraphPoints(platform::core::Event& event)
{
    if (m_preventEvents || !m_clip)
        return;
    // The clip may have lost its graph since the line was set up, and then the line goes too.
    if (!m_clip->propertyGraph()) {
        dropLevelLine();
        return;
    }
    if (m_levelLine && event.target() == static_cast<platform::core::IEventDispatcher*>(m_clip.get())) {
        // The range is refreshed with the points because the in and out points may have moved as
        // well.
        m_levelLine->setDomain(m_clip->inPoint(), m_clip->outPoint());
        m_levelLine->setLogicalPoints(m_clip->graphPoints());
    }
}

void ClipItemRenderer::onClipLock(platform::core::Event&)
{
    if (!m_clip)
        return;
    const bool locked = m_clip->isLocked();
    if (m_levelLine)
        m_levelLine->setLocked(locked);
    // For the handles made by createArrowButton(), hiding the arrow brings up the limit picture
    // and keeps the resize cursor from being added on hover.
    for (const auto& handle : {m_leftArrow, m_rightArrow})
        if (handle)
            handle->setShowArrow(!locked);
}

// Waveform

void ClipItemRenderer::loadWaveForm(const std::string& url)
{
    // A reload still waiting would only repeat the request, so it is cancelled. The address is
    // kept for createChildren() and for later retries.
    m_reload.cancel();
    m_waveformUrl = url;
    if (m_waveform)
        m_waveform->setSource(url);
}

void ClipItemRenderer::onWaveformLoaded(platform::core::Event&)
{
    // A success makes the full number of retries available again and clears the clip's reload
    // flag, without which onWaveformFailed() does not retry.
    m_reloadingAttempts = 0;
    if (m_clip && m_clip->reloadThumbnail())
        m_clip->setReloadThumbnail(false);
}

void ClipItemRenderer::onWaveformFailed(platform::core::Event&)
{
    if (!m_clip || !m_clip->reloadThumbnail())
        return;
    // With a limit of N, the first N failures each schedule a reload, and the next one logs the
    // warning and gives up.
    if (m_reloadingAttempts >= MAXIMUM_RELOAD_ATTEMPTS) {
        CustomLogger::getInstance(this).warn("No waveform after " + std::to_string(m_reloadingAttempts)
            + " reloads, none is shown: " + m_waveformUrl);
        return;
    }
    ++m_reloadingAttempts;
    // The callback holds a weak token beside the raw pointer and tests it first, so it does not
    // touch a renderer that has been destroyed.
    m_reload = platform::runtime::Scheduler::callAfter(RELOAD_TIME, [this, alive = std::weak_ptr<char>(m_alive)] {
        if (!alive.expired())
            loadWaveForm(m_waveformUrl);
    });
}

// Drawing

void ClipItemRenderer::deriveEnvelopeColor()
{
    // A colour so dark that 60 percent darkening leaves pure black is lightened instead, to keep a
    // contrast. 0x020202 darkens to 0 and so becomes 0x999999; 0x030303 still gives 0x010101.
    m_darkestColor = darken(m_backgroundColor, 60);
    m_switchColors = m_darkestColor == 0;
    if (m_switchColors)
        m_darkestColor = lighten(m_backgroundColor, 60);
    if (m_levelLine)
        m_levelLine->setHighlightColor(envelopeHighlightColor());
}

void ClipItemRenderer::drawBackground(double width, double height)
{
    // The colour may have been set since the last redraw: the envelope's highlight follows it.
    deriveEnvelopeColor();
    auto& g = m_backgroundFrame->graphics();
    // A transition is split along the diagonal from top right to bottom left, with the upper
    // triangle lighter than the lower one. The quarter turn makes both gradients run vertically,
    // and its sign reverses them when the transition is selected.
    if (auto* transition = dynamic_cast<TransitionMediaClip*>(m_clip.get())) {
        platform::display::geom::Matrix box;
        box.createGradientBox(width, height, (transition->selected() ? -1 : 1) * M_PI / 2);
        const std::vector<double> alphas = {1, 1};
        const std::vector<double> ratios = {0, 255};
        g.beginGradientFill("linear", {darken(m_backgroundColor, 30), darken(m_backgroundColor, 50)}, alphas, ratios, box);
        g.moveTo(0, 0);
        g.lineTo(width, 0);
        g.lineTo(0, height);
        g.lineTo(0, 0);
        g.endFill();
        g.beginGradientFill("linear", {darken(m_backgroundColor, 60), darken(m_backgroundColor, 80)}, alphas, ratios, box);
        g.moveTo(width, height);
        g.lineTo(width, 0);
        g.lineTo(0, height);
        g.lineTo(width, height);
        g.endFill();
        if (m_thumbSprite)
            m_thumbSprite->setBlendMode(platform::display::BlendMode::SCREEN);
    } else {
        // An ordinary clip shows its selection through a denser fill of the same colour.
        g.beginFill(m_backgroundColor, selected() ? 0.75 : 0.5);
        g.drawRect(0, 0, width, height);
        g.endFill();
        if (m_thumbSprite)
            m_thumbSprite->setBlendMode(platform::display::BlendMode::NORMAL);
    }
    drawMask(width, height);
}

void ClipItemRenderer::drawMask(double width, double height)
{
    if (!m_mask)
        return;
    auto& g = m_mask->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 1);
    // The width is one pixel short, so the last column of the clip is masked out.
    g.drawRoundRect(0, 0, width - 1, height, CORNER, CORNER);
    g.endFill();
}

void ClipItemRenderer::layoutContents(double width, double height)
{
    SMILItemRenderer::layoutContents(width, height);
    if (!m_clip)
        return;
    if (m_levelLine) {
        m_levelLine->setDomain(m_clip->inPoint(), m_clip->outPoint());
        // The line sits 2 pixels in from the top left, so taking off 4 leaves the same margin on
        // the far sides. Clips smaller than 4 pixels get size 0 rather than a negative one.
        m_levelLine->setActualSize(std::max(0.0, width - 4), std::max(0.0, height - 4));
        m_levelLine->invalidateDisplayList();
    }
    // Until the size has settled, the waveform keeps its previous size and position, while the
    // other parts follow each layout.
    if (sizeSettled(width))
        layoutAfterTween(width, height);
    layoutThumbnail(width, height);
    layoutTexts();
}

// At 10 pixels per time unit, a medium of length 60 with its in point at 5 gives a strip 600 wide
// at x = -50; the mask cuts off what lies outside the clip.
void ClipItemRenderer::layoutAfterTween(double, double)
{
    // The strip shows the whole medium, shifted so that the in point lies at the left edge.
    if (!m_clip || !m_waveform)
        return;
    m_waveform->setActualSize(timeToPixel(m_clip->duration()), height());
    m_waveform->setX(-timeToPixel(m_clip->inPoint()));
}

void ClipItemRenderer::layoutThumbnail(double width, double height)
{
    if (!m_thumbSprite || m_thumbSprite->numChildren() == 0)
        return;
    // The picture fills the height between the paddings and keeps its proportions. With height 60,
    // padding 4 and a 160 x 120 picture, it is 52 high and about 69.3 wide; in a clip 100 wide it
    // lands at x = 15, y = 4.
    double thumbHeight = this->height() - 2 * m_padding;
    if (dynamic_cast<TransitionMediaClip*>(m_clip.get()))
        thumbHeight -= 20;
    const auto picture = m_thumbSprite->getChildAt(0);
    const double pictureWidth = picture->width();
    const double pictureHeight = picture->height();
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes, before the divisions below.
    if (!(pictureWidth > 0) || !(pictureHeight > 0) || !(thumbHeight > 0))
        return;
    const double holderWidth = thumbHeight * (pictureWidth / pictureHeight);
    m_thumbSprite->setScaleX(holderWidth / pictureWidth);
    m_thumbSprite->setScaleY(thumbHeight / pictureHeight);
    // Cuts to a whole number and halves it by a shift, so positions fall on whole pixels: 30.7
    // gives 15. A picture wider than the clip gives a negative value, rounded down: -5 gives -3.
    // The clamp keeps the conversion within the integer range.
    auto half = [](double value) {
        const double cut = std::trunc(value);
        const auto whole = static_cast<int32_t>(std::clamp(cut, -2147483648.0, 2147483647.0));
        return static_cast<double>(whole >> 1);
    };
    m_thumbSprite->setX(half(width - holderWidth));
    m_thumbSprite->setY(half(height - thumbHeight));
}

void ClipItemRenderer::layoutTexts()
{
    if (!m_label || !m_duration || !m_textBackground)
        return;
    // The texts start to the right of the space taken by the left trim handle.
    const double x = gui::Settings::TRIM_ARROW_SIZE + TEXT_GAP;
    m_label->move(x, 4);
    const double labelHeight = m_label->textHeight();
    // The length goes under the name while both lines fit the clip's height (texts grow with the density
    // class, the tracks do not); else it follows the name on its line.
    const double below = 4 + labelHeight + 6;
    // With both texts 14 high, the second line starts at 24 and needs a clip height of at least
    // 42; at 41 the length moves beside the name, centred on it if it is the smaller text.
    if (below + m_duration->textHeight() + 4 <= height())
        m_duration->move(x, below);
    else
        m_duration->move(x + m_label->textWidth() + 12, 4 + std::max(0.0, labelHeight - m_duration->textHeight()) / 2);
    // The bands behind the texts are drawn again only when a text moved or changed size.
    const std::array<double, 8> bands = {m_label->x(), m_label->y(), m_label->textWidth(), labelHeight, m_duration->x(),
        m_duration->y(), m_duration->textWidth(), m_duration->textHeight()};
    // An exact comparison is enough here, because unchanged texts produce the same numbers again.
    if (bands == m_textBands)
        return;
    m_textBands = bands;
    auto& g = m_textBackground->graphics();
    g.clear();
    g.beginFill(0x000000, 0.75);
    // Each band reaches 2 pixels beyond its text on the left and 6 on the right.
    g.drawRoundRect(bands[0] - 2, bands[1] - 2, bands[2] + 8, bands[3] + 4, 2, 2);
    g.drawRoundRect(bands[4] - 2, bands[5] - 1, bands[6] + 8, bands[7] + 4, 2, 2);
    g.endFill();
}

// Trimming

void ClipItemRenderer::onArrowMouseDown(PointerEvent& event)
{
    // Comparing the state before and after the base handler shows whether this very press began a
    // trim; a press that starts none leaves everything below alone.
    const bool wasTrimming = isTrimming();
    SMILItemRenderer::onArrowMouseDown(event);
    if (wasTrimming || !isTrimming())
        return;
    // The right handle moves the end of the range and the left one its start, so the line is told
    // which end is being resized.
    if (m_levelLine)
        m_levelLine->startUpdate(m_activeArrow == m_rightArrow ? LevelLine::RESIZE_LAST : LevelLine::RESIZE_FIRST);
    if (m_waveform && !m_waveformUrl.empty())
        m_waveform->setCapturingEnabled(false);
    // The menu stays empty during the trim, so the clip cannot be deleted from it halfway;
    // onStageMouseUp() restores the items.
    m_contextMenu->setCustomItems({});
}

void ClipItemRenderer::onStageMouseUp(PointerEvent& event)
{
    // Read before the base handler runs, because that handler may end the trim. A release without
    // a trim has nothing to undo.
    const bool wasTrimming = isTrimming();
    SMILItemRenderer::onStageMouseUp(event);
    if (!wasTrimming)
        return;
    if (m_levelLine) {
        m_levelLine->stopUpdate();
        m_levelLine->setEnabled(true);
    }
    if (m_waveform && !m_waveformUrl.empty())
        m_waveform->setCapturingEnabled(true);
    m_contextMenu->setCustomItems(m_contextMenuItems);
}

// Pointer

void ClipItemRenderer::mouseOverHandler(PointerEvent& event)
{
    SMILItemRenderer::mouseOverHandler(event);
    // A locked clip, or one being trimmed, does not take the hover cursor.
    if (m_clip && !m_clip->isLocked() && !isTrimming())
        CursorManager::instance().addMode(CursorManager::HOVER);
}

void ClipItemRenderer::mouseOutHandler(PointerEvent& event)
{
    SMILItemRenderer::mouseOutHandler(event);
    // Removed without the conditions used on entry, since the clip may have been locked or a trim
    // begun in the meantime.
    CursorManager::instance().removeMode(CursorManager::HOVER);
}

void ClipItemRenderer::onFXMouseClick(PointerEvent& event)
{
    // The track gets a clone, because the original event is still being dispatched here. The click
    // therefore reaches the track before the viewer opens the clip for editing.
    if (auto* track = parent())
        track->dispatchEvent(event.clone());
    if (auto* viewer = resourceViewer())
        viewer->onEditClip();
}

}  // namespace applications::cinefold::itemRenderer
