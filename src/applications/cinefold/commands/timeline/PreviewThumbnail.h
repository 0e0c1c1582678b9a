#pragma once

#include "platform/core/Listener.h"

#include <functional>
#include <memory>

namespace platform::display {
class BitmapData;
class DisplayObject;
}
namespace applications::cinefold::views {
class ICompositeMediaContainer;
}

namespace applications::cinefold::commands {

// Thumbnails of the preview's display object, as the timeline commands take them.
class PreviewThumbnail {
public:
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;
    using Object = std::shared_ptr<platform::display::DisplayObject>;

    ~PreviewThumbnail();

    // The container's video when it shows one, else its picture, else none.
    static Object shownObject(const views::ICompositeMediaContainer* container);
    // The object drawn from its natural size scaled to fill THUMBNAIL_WIDTH x THUMBNAIL_HEIGHT.
    static Bitmap fill(const platform::display::DisplayObject& object);
    // The object drawn at its natural size, then reduced to fit THUMBNAIL_WIDTH x THUMBNAIL_HEIGHT.
    static Bitmap fit(const platform::display::DisplayObject& object);

    // Runs `capture` now, or, for a video whose frames may not be captured yet, once its "policyCheckChanged"
    // arrives. A wait still pending is dropped by the next call and by the destructor.
    void whenCapturable(const Object& object, std::function<void()> capture);

private:
    void stopWaiting();

    Object m_waitingOn;
    platform::core::Listener m_listener;
};

}  // namespace applications::cinefold::commands
