/*
 * Defines the notice of a change of active clip, with both sides of the change, so a listener can
 * release the old clip and take up the new one without remembering the selection itself.
 */
#pragma once

#include "kernel/content/MediaClip.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace applications::cinefold::events {

// The active clip changed from oldClip to newClip; either may be none.
class SelectionEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::SelectionEvent", platform::core::Event)
public:
    static inline const std::string SELECTION_CHANGE = "selectionChange";

    // Takes both clips without defaults, so a raiser must pass null explicitly for a missing side.
    SelectionEvent(std::string type, kernel::content::MediaClipPtr oldClip, kernel::content::MediaClipPtr newClip,
        bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;

    kernel::content::MediaClipPtr oldClip;
    kernel::content::MediaClipPtr newClip;
};

}  // namespace applications::cinefold::events
