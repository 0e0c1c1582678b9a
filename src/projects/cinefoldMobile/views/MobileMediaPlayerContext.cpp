/*
 * Stores the split switch first and sends its two notices afterwards, so listeners already read
 * the new state.
 */
#include "projects/cinefoldMobile/views/MobileMediaPlayerContext.h"

#include "gui/controls/MediaPlayerEvent.h"
#include "platform/core/PropertyChangeEvent.h"

namespace projects::cinefoldMobile::views {

void MobileMediaPlayerContext::setSplitEnabled(bool value)
{
    if (value == m_splitEnabled)
        return;
    m_splitEnabled = value;
    dispatchEvent(gui::controls::MediaPlayerEvent::make(gui::controls::MediaPlayerEvent::SPLIT_ENABLED));
    auto* source = static_cast<platform::core::EventDispatcher*>(this);
    // Past the check above, the old value can only be !value.
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(source, "splitEnabled", !value, value));
}

}  // namespace projects::cinefoldMobile::views
