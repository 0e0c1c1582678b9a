/*
 * Carries a notice or request about a slide, with room for the slide and index before and after a
 * change. The slides can be given to the constructor, while the indexes are plain fields that a
 * sender sets afterwards. A clone is built through the constructor, which is why it has the slides
 * but not the indexes.
 */
#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::events {

// An event about one slide record, sent on the slide manager or on the slide record itself.
class SlideEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::SlideEvent", platform::core::Event)
public:
    using Slide = std::shared_ptr<data::SlideData>;

    static inline const std::string SAVE_SLIDE_FOR_RELOADING = "saveSlideForReloading";
    // The type strings mix underscores and camel case, and the text itself is the event's type, so
    // use the constants instead of retyping them.
    static inline const std::string UPDATE_BRANCHET_OPTIONS_AFTER_LOADING = "update_branchet_options_after_loading";
    static inline const std::string EXIT_CANVAS_EDIT_MODE = "exit_canvas_edit_mode";
    static inline const std::string CREATE_NEW_SLIDE = "create_new_slide";
    static inline const std::string THEME_CHANGED = "theme_changed";
    static inline const std::string SLIDE_READY = "slideReady";
    static inline const std::string UPDATE_ALL_SLIDES = "updateAllSlides";
    static inline const std::string OPEN_FEEDBACK_COMPONENT = "openFeedbackComponent";
    static inline const std::string UPDATE_SLIDE_POSITION = "updateSlidePosition";
    // FrameworkFactory::registerActionListeners ties this type to the enter trigger and SLIDE_EXIT
    // to the exit trigger.
    static inline const std::string SLIDE_ENTER = "slideEnter";
    static inline const std::string SLIDE_EXIT = "slideExit";
    static inline const std::string SLIDE_CHANGE = "slideChange";
    static inline const std::string SLIDE_ADD = "slideAdd";
    static inline const std::string SLIDE_ADD_AT = "slideAddAt";
    static inline const std::string SLIDE_DELETE = "slideDelete";
    static inline const std::string SLIDE_UPDATED = "slideUpdated";
    static inline const std::string SLIDE_UPDATE_PROPERTIES = "slideUpdateProperties";
    static inline const std::string SLIDE_MOVE = "slideMove";
    static inline const std::string SLIDE_MODE_CHANGE = "slideModeChange";
    static inline const std::string SLIDE_LINK_CHANGED = "slideLinkChanged";
    static inline const std::string RESET = "reset";
    static inline const std::string PLAY_FROM_BEGINNING = "playFromBeginning";
    static inline const std::string PLAY_FROM_CURRENT_SLIDE = "playFromCurrentSlide";
    static inline const std::string DEBUG_MODE = "debugMode";
    // A different type from SLIDE_DELETE, whose text is "slideDelete": a listener for one does not
    // receive the other.
    static inline const std::string DELETE_SLIDE = "deleteSlide";

    // The new slide comes before the old one.
    explicit SlideEvent(std::string type, bool bubbles = false, bool cancelable = false, Slide newSlideData = nullptr,
        Slide oldSlideData = nullptr);

    // Keeps both slides; the indexes return to 0.
    std::shared_ptr<platform::core::Event> clone() const override;

    // Null when the event names no new slide. The event shares ownership, so the slide outlives
    // its removal from elsewhere while the event exists.
    Slide newSlideData;
    Slide oldSlideData;
    // Not a constructor argument. Since 0 is both the default and a usable index, set it
    // explicitly whenever a receiver reads it.
    int32_t newIndex = 0;
    int32_t oldIndex = 0;
};

}  // namespace riaFramework::events
