/*
 * Carries out the state changes that the editor's views listen for: zoom, active clip and marker
 * position. Each setter stores its value before dispatching, so listeners that read the model see
 * the new state. Marker moves reuse a single event object, with a clone for nested moves.
 */
#include "applications/cinefold/data/ModelLocator.h"

#include "applications/cinefold/events/SelectionEvent.h"
#include "foundation/utils/logging/CustomLogger.h"

namespace applications::cinefold::data {

using foundation::utils::logging::CustomLogger;

// The marker's one event, made ready for its next dispatch instead of being copied at every move.
class ModelLocator::MarkerEvent : public platform::core::Event {
public:
    MarkerEvent() : Event(MARKER_POSITION_CHANGE) {}
    void reset() { resetDispatchState(); }
};

ModelLocator& ModelLocator::getInstance()
{
    // Created on the first call and shared by all later ones.
    static ModelLocator model;
    return model;
}

ModelLocator::ModelLocator() : m_markerEvent(std::make_shared<MarkerEvent>())
{
}

ModelLocator::~ModelLocator() = default;

void ModelLocator::setZoom(double value)
{
    // Saved before the overwrite, so a zoomChange listener can compare both values; going from 100
    // to 200 leaves oldZoom() at 100.
    m_oldZoom = m_zoom;
    m_zoom = value;
    dispatchEvent(platform::core::Event::make(ZOOM_CHANGE));
}

void ModelLocator::setActiveClip(kernel::content::MediaClipPtr value)
{
    if (value == m_activeClip)
        return;
    // Either side may be null: clearing the selection only deselects, and a first selection only
    // selects.
    if (m_activeClip) {
        m_activeClip->setSelected(false);
        CustomLogger::getInstance(this).debug("Deselecting clip " + m_activeClip->label() + " " + m_activeClip->logicalName());
    }
    m_activeClip = value;
    if (m_activeClip) {
        m_activeClip->setSelected(true);
        CustomLogger::getInstance(this).debug("Selecting clip " + m_activeClip->label() + " " + m_activeClip->logicalName());
    }
    // m_previousClip still holds the clip that was active before this call; it moves on to the new
    // one after the dispatch.
    dispatchEvent(std::make_shared<events::SelectionEvent>(events::SelectionEvent::SELECTION_CHANGE, m_previousClip, value));
    m_previousClip = std::move(value);
}

void ModelLocator::setMarkerPosition(int32_t value)
{
    if (value < 0)
        return;
    m_markerPosition = value;
    dispatchMarkerPositionChange();
}

void ModelLocator::setMarkerPositionNoDispatch(int32_t value)
{
    if (value < 0)
        return;
    m_markerPosition = value;
    if (ALWAYS_DISPATCH_MARKER_POSITION_CHANGE)
        dispatchMarkerPositionChange();
}

void ModelLocator::dispatchMarkerPositionChange()
{
    // A move announced from a listener of the one in flight gets a copy.
    if (m_markerEvent->eventPhase() != platform::core::Event::NONE) {
        dispatchEvent(m_markerEvent->clone());
        return;
    }
    // The same object has been dispatched before, so its dispatch state is cleared before it goes
    // out again.
    m_markerEvent->reset();
    dispatchEvent(m_markerEvent);
}

}  // namespace applications::cinefold::data
