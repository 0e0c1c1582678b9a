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
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, "splitEnabled", !value, value));
}

}  // namespace projects::cinefoldMobile::views
