#include "applications/cinefold/views/timeline/ViewportGroup.h"

#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/events/ScrollEvent.h"

#include <memory>

namespace applications::cinefold::views {

ViewportGroup::ViewportGroup()
{
    addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &ViewportGroup::onPropertyChange);
}

ViewportGroup::~ViewportGroup()
{
    removeEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &ViewportGroup::onPropertyChange);
}

void ViewportGroup::onPropertyChange(platform::core::Event& event)
{
    // The group announces a change of its scroll position only when the value differs.
    if (event.target() != static_cast<platform::core::IEventDispatcher*>(this) ||
        static_cast<platform::core::PropertyChangeEvent&>(event).property() != "horizontalScrollPosition")
        return;
    dispatchEvent(std::make_shared<riaFramework::events::ScrollEvent>(riaFramework::events::ScrollEvent::UPDATE_SCROLL));
}

}  // namespace applications::cinefold::views
