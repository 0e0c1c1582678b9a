/*
 * Converts between marker time and pixels, and runs a drag from press to release. A press puts
 * move and release listeners on the stage; moves send scrubbing events with the time under the
 * pointer, and the release removes the listeners and sends the end event. The scale combines the
 * model locator's factor with the maximum width, so setMaximumWidth() has to come before
 * setMaxMs() and updatePosition() for their results to fit.
 */
#include "applications/cinefold/views/timeline/TimelineMarkerController.h"

#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/timeline/ScrubEvent.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::views {

using ::gui::utils::AdvancedCursorManager;
using events::ScrubEvent;
using platform::display::PointerEvent;

TimelineMarkerController::TimelineMarkerController(ITimelineMarker& view)
    : m_view(view), m_modelLocator(data::ModelLocator::getInstance())
{
    m_view.addEventListener(PointerEvent::POINTER_DOWN, this, &TimelineMarkerController::onMouseDown);
}

TimelineMarkerController::~TimelineMarkerController()
{
    stopListening();
    m_view.removeEventListener(PointerEvent::POINTER_DOWN, this, &TimelineMarkerController::onMouseDown);
}

double TimelineMarkerController::pixelsPerMs() const
{
    return m_modelLocator.scaleFactor() * m_maximumWidth;
}

void TimelineMarkerController::updatePosition()
{
    m_view.setX(std::floor(m_modelLocator.markerPosition() * pixelsPerMs()));
}

// The limit is kept in pixels at the present scale, so it must be set again after the scale or the
// maximum width changes.
void TimelineMarkerController::setMaxMs(uint32_t ms)
{
    m_maximumX = ms * pixelsPerMs();
}

int32_t TimelineMarkerController::timeAt(double x) const
{
    const double perMs = pixelsPerMs();
    // A zero or NaN scale fails this test and gives time 0. At 0.5 pixels per ms, x 1500 gives
    // 3000 ms; larger results stop at the int32_t limit, which keeps the cast in range.
    if (!(perMs > 0))
        return 0;
    return static_cast<int32_t>(std::min(std::trunc(x / perMs), 2147483647.0));
}

void TimelineMarkerController::setX(double x)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const double clamped = std::clamp(x, 0.0, std::max(0.0, m_maximumX));
    m_modelLocator.setMarkerPosition(timeAt(clamped));
    m_view.setX(std::floor(clamped));
}

int32_t TimelineMarkerController::timeInMS() const
{
    auto* parent = m_view.parent();
    double x = parent ? parent->mouseX() : m_view.mouseX() + m_view.x();
    x -= m_parentOffset;
    return timeAt(std::clamp(x, 0.0, std::max(0.0, m_maximumX)));
}

void TimelineMarkerController::onMouseDown(PointerEvent&)
{
    AdvancedCursorManager::instance().addMode(AdvancedCursorManager::DRAGGING);
    auto* stage = m_view.stage();
    // A stage still held means that a drag is under way, so the listeners are not registered
    // twice.
    if (!stage || !m_listenedStage.expired())
        return;
    auto source = stage->shared_from_this();
    // Listening on the stage keeps the drag going when the pointer leaves the marker.
    source->addEventListener(PointerEvent::POINTER_MOVE, this, &TimelineMarkerController::onMouseMove);
    source->addEventListener(PointerEvent::POINTER_UP, this, &TimelineMarkerController::onMouseUp);
    m_listenedStage = source;
}

void TimelineMarkerController::onMouseMove(PointerEvent&)
{
    m_dragging = true;
    if (auto context = applications::cms::CMSApplication::context())
        context->pushState(data::CinefoldStates::SCRUB);
    m_view.dispatchEvent(std::make_shared<ScrubEvent>(ScrubEvent::ON_SCRUBBING, timeInMS()));
}

void TimelineMarkerController::onMouseUp(PointerEvent&)
{
    // Cleared before the end event goes out, so its listeners see isDragging() as false. A press
    // without a move sends that event too.
    m_dragging = false;
    AdvancedCursorManager::instance().removeMode(AdvancedCursorManager::DRAGGING);
    stopListening();
    if (auto context = applications::cms::CMSApplication::context())
        context->popState(data::CinefoldStates::SCRUB);
    m_view.dispatchEvent(std::make_shared<ScrubEvent>(ScrubEvent::ON_SCRUB_END, timeInMS()));
}

void TimelineMarkerController::stopListening()
{
    // The stage is held weakly and may be gone by now; the reset below lets the next press
    // register again.
    if (auto stage = m_listenedStage.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &TimelineMarkerController::onMouseMove);
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &TimelineMarkerController::onMouseUp);
    }
    m_listenedStage.reset();
}

}  // namespace applications::cinefold::views
