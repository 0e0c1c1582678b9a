/*
 * Stores each new value before raising its notice, so a listener that reads the context back sees
 * the state it is being told about. Only the sequence-view notice carries the value itself; for
 * the others the listener has to ask the getter.
 */
#include "applications/cinefold/views/CompositeMediaPlayerContext.h"

#include "gui/controls/MediaPlayerEvent.h"

namespace applications::cinefold::views {

using gui::controls::MediaPlayerEvent;

void CompositeMediaPlayerContext::setImage(kernel::content::NewContentImagePtr value)
{
    m_image = std::move(value);
    dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::IMAGE_CHANGED));
}

void CompositeMediaPlayerContext::setInPointEnabled(bool value)
{
    m_inPointEnabled = value;
    dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::IN_POINT_ENABLED));
}

void CompositeMediaPlayerContext::setOutPointEnabled(bool value)
{
    m_outPointEnabled = value;
    dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::OUT_POINT_ENABLED));
}

void CompositeMediaPlayerContext::setMultipleLayersVisible(bool value)
{
    m_multipleLayersVisible = value;
    dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::MULTIPLE_LAYERS, value));
}

}  // namespace applications::cinefold::views
