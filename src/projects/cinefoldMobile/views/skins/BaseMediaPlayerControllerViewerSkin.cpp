/*
 * Draws the trim controls and turns finger drags into changes of the host's player context. A
 * press on the track, the playhead or a handle starts listening on the stage, moves are converted
 * to percentages of the skin's width, and the release ends the listening. The playhead merely
 * sends a request, while the handles write their percentage to the context. Changes come back as
 * context events that invalidate the display, so the layout takes its positions from the context
 * and not from the finger.
 */
#include "projects/cinefoldMobile/views/skins/BaseMediaPlayerControllerViewerSkin.h"

#include "applications/mobile/controls/MobileIconButton.h"
#include "gui/controls/IMediaControllerViewer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>

namespace projects::cinefoldMobile::views::skins {

using applications::mobile::controls::MobileIconButton;
using gui::controls::MediaPlayerEvent;
using platform::display::PointerEvent;

BaseMediaPlayerControllerViewerSkin::BaseMediaPlayerControllerViewerSkin() = default;

BaseMediaPlayerControllerViewerSkin::~BaseMediaPlayerControllerViewerSkin()
{
    // Listeners are registered with a raw this pointer, so each one has to be removed before the
    // skin goes away. Children are tested for null because createChildren() may never have run.
    unwatchStage();
    if (m_context)
        BaseMediaPlayerControllerViewerSkin::unwatchContext();
    if (m_trackBackground)
        m_trackBackground->removeEventListener(PointerEvent::POINTER_DOWN, this, &BaseMediaPlayerControllerViewerSkin::onPlayheadDown);
    if (m_playhead)
        m_playhead->removeEventListener(PointerEvent::POINTER_DOWN, this, &BaseMediaPlayerControllerViewerSkin::onPlayheadDown);
    for (const auto& handle : {m_inButton, m_outButton})
        if (handle)
            handle->removeEventListener(PointerEvent::POINTER_DOWN, this, &BaseMediaPlayerControllerViewerSkin::onHandleDown);
}

void BaseMediaPlayerControllerViewerSkin::setHostComponent(platform::ui::SkinnableComponent* host)
{
    // The old context must be released while m_context still points to it. The call is virtual, so
    // a derived skin drops its own listeners at the same moment.
    if (m_context)
        unwatchContext();
    Skin::setHostComponent(host);
    auto* viewer = dynamic_cast<gui::controls::IMediaControllerViewer*>(host);
    // A null host, or one that is not a controls viewer, leaves the skin without a context; layout
    // then places everything at 0 %.
    m_context = viewer ? viewer->context() : nullptr;
    if (!m_context)
        return;
    for (const auto* type : {&MediaPlayerEvent::IN_POINT_PERCENTAGE_CHANGED, &MediaPlayerEvent::OUT_POINT_PERCENTAGE_CHANGED,
             &MediaPlayerEvent::PLAYHEAD_CHANGED})
        m_context->addEventListener(*type, this, &BaseMediaPlayerControllerViewerSkin::onRelayout);
}

void BaseMediaPlayerControllerViewerSkin::unwatchContext()
{
    for (const auto* type : {&MediaPlayerEvent::IN_POINT_PERCENTAGE_CHANGED, &MediaPlayerEvent::OUT_POINT_PERCENTAGE_CHANGED,
             &MediaPlayerEvent::PLAYHEAD_CHANGED})
        m_context->removeEventListener(*type, this, &BaseMediaPlayerControllerViewerSkin::onRelayout);
}

void BaseMediaPlayerControllerViewerSkin::onRelayout(platform::core::Event&)
{
    invalidateDisplayList();
}

uint32_t BaseMediaPlayerControllerViewerSkin::hostColor(const std::string& key) const
{
    auto* host = hostComponent();
    // Black when there is no host.
    return host ? host->getStyle(key).toColor(0) : 0;
}

double BaseMediaPlayerControllerViewerSkin::hostAlpha(const std::string& key) const
{
    auto* host = hostComponent();
    const auto value = host ? host->getStyle(key) : platform::ui::StyleValue();
    // An unset alpha means fully opaque, so a missing style does not hide the shape.
    return value.isSet() ? value.toNumber() : 1;
}

std::shared_ptr<platform::display::Sprite> BaseMediaPlayerControllerViewerSkin::makeBar(uint32_t color, double alpha) const
{
    // Presses pass through to the track below.
    auto bar = std::make_shared<platform::display::Sprite>();
    bar->setMouseEnabled(false);
    bar->graphics().beginFill(color, alpha);
    // The bar is a unit square, so its scale factors are its size in pixels.
    bar->graphics().drawRect(0, 0, 1, 1);
    bar->graphics().endFill();
    return bar;
}

void BaseMediaPlayerControllerViewerSkin::createChildren()
{
    Skin::createChildren();
    m_holder = std::make_shared<platform::ui::UIComponent>();
    addElement(m_holder);

    m_trackBackground = std::make_shared<platform::display::Sprite>();
    auto& pen = m_trackBackground->graphics();
    // The invisible fill covers the full playhead height, which gives the thin track a press area
    // that is easier to hit.
    pen.beginFill(0, 0);
    pen.drawRect(0, 0, 1, m_playheadHeight);
    pen.endFill();
    pen.beginFill(hostColor("trackBackgroundColor"), hostAlpha("trackBackgroundAlpha"));
    // The visible strip is centred in that area: with heights 30 and 4 it starts at (30 - 4) / 2 =
    // 13 and ends at 17.
    pen.drawRect(0, (m_playheadHeight - m_trackBackgroundHeight) / 2, 1, m_trackBackgroundHeight);
    pen.endFill();
    m_trackBackground->addEventListener(PointerEvent::POINTER_DOWN, this, &BaseMediaPlayerControllerViewerSkin::onPlayheadDown);
    // The order of adding is the stacking order: track, bars, playhead, and then the two handles
    // above the whole holder.
    m_holder->addChild(m_trackBackground);

    m_inBackground = makeBar(hostColor("inBackgroundColor"), hostAlpha("inBackgroundAlpha"));
    m_outBackground = makeBar(hostColor("outBackgroundColor"), hostAlpha("outBackgroundAlpha"));
    for (const auto& bar : {m_inBackground, m_outBackground})
        m_holder->addChild(bar);

    m_playhead = std::make_shared<platform::ui::Button>();
    m_playhead->setStyleName("playheadButton");
    m_playhead->addEventListener(PointerEvent::POINTER_DOWN, this, &BaseMediaPlayerControllerViewerSkin::onPlayheadDown);
    m_holder->addChild(m_playhead);

    m_inButton = std::make_shared<MobileIconButton>();
    m_inButton->setStyleName("inButton");
    m_outButton = std::make_shared<MobileIconButton>();
    m_outButton->setStyleName("outButton");
    for (const auto& handle : {m_inButton, m_outButton}) {
        handle->addEventListener(PointerEvent::POINTER_DOWN, this, &BaseMediaPlayerControllerViewerSkin::onHandleDown);
        addElement(handle);
    }
}

double BaseMediaPlayerControllerViewerSkin::xOf(double percent) const
{
    // 25 % of a 400 pixel wide skin is x = 100.
    return percent * width() / 100;
}

void BaseMediaPlayerControllerViewerSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    graphics().clear();
    layoutContents(width, height);
}

void BaseMediaPlayerControllerViewerSkin::layoutContents(double width, double height)
{
    // Layout can be asked for before createChildren(); the holder stands for all the children made
    // there.
    if (!m_holder)
        return;
    const double playheadAt = m_context ? m_context->oldPlayhead() : 0;
    const double inAt = m_context ? m_context->percentageInPoint() : 0;
    const double outAt = m_context ? m_context->percentageOutPoint() : 0;

    m_playhead->setActualSize(m_playheadWidth, m_playheadHeight);
    // The playhead is centred on its percentage. At 25 % in a 400 by 200 area with the default
    // sizes, x is 100 - 15 = 85 and y is 200 - 30 - 2 = 168.
    m_playhead->move(playheadAt * width / 100 - m_playheadWidth / 2, height - m_playheadHeight - m_paddingBottom);

    // The track was drawn 1 pixel wide, so the scale equals the width; a negative width would
    // mirror it and is cut to 0.
    m_trackBackground->setScaleX(std::max(width, 0.0));
    m_trackBackground->setY(m_playhead->y() + m_playheadHeight / 2 - m_playheadHeight / 2);

    for (auto [handle, percent] : {std::pair{m_inButton.get(), inAt}, std::pair{m_outButton.get(), outAt}}) {
        const double w = handle->getExplicitOrMeasuredWidth();
        const double h = handle->getExplicitOrMeasuredHeight();
        handle->setActualSize(w, h);
        // The distance from the bottom is measured to the handle's centre: a 40 pixel high handle
        // in a height of 200 has its centre at 135 and its top at 115.
        handle->move(percent * width / 100 - w / 2, height - HANDLE_BOTTOM_DISTANCE - h / 2);
    }
    // The bars come last because a derived skin may place them by the track position set above.
    drawInBackground();
    drawOutBackground();
}

double BaseMediaPlayerControllerViewerSkin::pointerX(platform::core::Event& event) const
{
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    if (!pointer)
        return 0;
    // Stage coordinates are converted because the drag listeners sit on the stage, where the
    // pointer can be far from the skin's children.
    return globalToLocal({pointer->stageX(), pointer->stageY()}).x;
}

void BaseMediaPlayerControllerViewerSkin::watchStage(bool playheadDrag)
{
    // Ends any earlier drag first, so two sets of move listeners never run together. This also
    // clears m_draggedHandle.
    unwatchStage();
    auto* current = stage();
    if (!current)
        return;
    // Moves and releases are taken from the stage so that the drag goes on when the finger leaves
    // the pressed child.
    auto shared = std::static_pointer_cast<platform::display::Stage>(current->shared_from_this());
    m_stage = shared;
    m_draggingPlayhead = playheadDrag;
    if (playheadDrag)
        shared->addEventListener(PointerEvent::POINTER_MOVE, this, &BaseMediaPlayerControllerViewerSkin::onPlayheadMove);
    else
        shared->addEventListener(PointerEvent::POINTER_MOVE, this, &BaseMediaPlayerControllerViewerSkin::onHandleMove);
    shared->addEventListener(PointerEvent::POINTER_UP, this, &BaseMediaPlayerControllerViewerSkin::onStageUp);
}

void BaseMediaPlayerControllerViewerSkin::unwatchStage()
{
    if (auto current = m_stage.lock()) {
        // Both move listeners are removed whichever kind of drag was running, so callers need not
        // know the mode.
        current->removeEventListener(PointerEvent::POINTER_MOVE, this, &BaseMediaPlayerControllerViewerSkin::onPlayheadMove);
        current->removeEventListener(PointerEvent::POINTER_MOVE, this, &BaseMediaPlayerControllerViewerSkin::onHandleMove);
        current->removeEventListener(PointerEvent::POINTER_UP, this, &BaseMediaPlayerControllerViewerSkin::onStageUp);
    }
    m_stage.reset();
    m_draggedHandle = nullptr;
}

void BaseMediaPlayerControllerViewerSkin::onPlayheadDown(platform::core::Event& event)
{
    watchStage(true);
    // Applied on the press as well, so a tap on the track moves the playhead without a drag.
    applyPlayheadPosition(event);
}

void BaseMediaPlayerControllerViewerSkin::onPlayheadMove(platform::core::Event& event)
{
    applyPlayheadPosition(event);
}

void BaseMediaPlayerControllerViewerSkin::applyPlayheadPosition(platform::core::Event& event)
{
    const double w = width();
    // Written as !(w > 0) so that a NaN width is rejected along with zero and negative ones before
    // the division.
    if (!m_context || !(w > 0))
        return;
    const double x = std::clamp(pointerX(event), 0.0, w);
    double percent = x * 100 / w;
    // The playhead stays within the trimmed range: in a width of 400, a pointer at 390 gives 97.5
    // %, and with the out point at 80 % the request is for 80.
    percent = std::max(m_context->percentageInPoint(), std::min(percent, m_context->percentageOutPoint()));
    if (percent != m_context->oldPlayhead())
        m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::CHANGE_PLAYHEAD, percent));
}

void BaseMediaPlayerControllerViewerSkin::onHandleDown(platform::core::Event& event)
{
    auto* handle = dynamic_cast<MobileIconButton*>(event.currentTarget());
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    if (!handle || !pointer)
        return;
    // watchStage() has to come before the handle is stored, because it resets m_draggedHandle.
    watchStage(false);
    m_draggedHandle = handle;
    const double within = handle->globalToLocal({pointer->stageX(), pointer->stageY()}).x;
    // Keeps the grip point under the finger: a press at 30 on a 40 pixel wide handle gives -10, so
    // moving the pointer to 210 puts the centre at 200 and the handle does not jump.
    m_dragOffset = handle->width() / 2 - within;
}

void BaseMediaPlayerControllerViewerSkin::onHandleMove(platform::core::Event& event)
{
    const double w = width();
    if (!m_context || !m_draggedHandle || !(w > 0))
        return;
    const double q = std::clamp(pointerX(event) + m_dragOffset, 0.0, w) * 100 / w;
    if (m_draggedHandle == m_inButton.get()) {
        // The comparison is strict, so the handles can't meet or cross; a move that would do so is
        // ignored and the last accepted percentage stays.
        if (q != m_context->percentageInPoint() && q < m_context->percentageOutPoint())
            m_context->setPercentageInPoint(q);
    } else if (m_draggedHandle == m_outButton.get()) {
        if (q != m_context->percentageOutPoint() && q > m_context->percentageInPoint())
            m_context->setPercentageOutPoint(q);
    }
}

void BaseMediaPlayerControllerViewerSkin::onStageUp(platform::core::Event&)
{
    unwatchStage();
}

}  // namespace projects::cinefoldMobile::views::skins
