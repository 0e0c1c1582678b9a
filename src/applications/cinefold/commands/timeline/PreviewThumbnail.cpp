// First: the player headers name the toolkit's gui::controls unqualified.
#include "applications/cinefold/views/ICompositeMediaContainer.h"

#include "applications/cinefold/commands/timeline/PreviewThumbnail.h"

#include "applications/cinefold/gui/Settings.h"
#include "foundation/utils/BitmapUtils.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/NewContentImage.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/geom/Rectangle.h"

namespace applications::cinefold::commands {

namespace {

constexpr const char* OWNER = "applications.cinefold.commands::PreviewThumbnail";

// Undoes the display scale: a width of 320 at scale 0.5 is 640 at natural size. A scale of zero
// cannot be divided out, so the size is returned as it is.
double natural(double size, double scale)
{
    return scale != 0 ? size / scale : size;
}

}  // namespace

// The listener's callback captures this, so it must not outlive the object.
PreviewThumbnail::~PreviewThumbnail()
{
    stopWaiting();
}

PreviewThumbnail::Object PreviewThumbnail::shownObject(const views::ICompositeMediaContainer* container)
{
    if (!container)
        return nullptr;
    if (auto video = std::dynamic_pointer_cast<platform::display::DisplayObject>(container->video()))
        return video;
    return container->image();
}

PreviewThumbnail::Bitmap PreviewThumbnail::fill(const platform::display::DisplayObject& object)
{
    const double width = gui::Settings::THUMBNAIL_WIDTH;
    const double height = gui::Settings::THUMBNAIL_HEIGHT;
    return foundation::utils::BitmapUtils::captureBitmap(OWNER, object,
        static_cast<int>(natural(object.width(), object.scaleX())),
        static_cast<int>(natural(object.height(), object.scaleY())), {0, 0, width, height});
}

PreviewThumbnail::Bitmap PreviewThumbnail::fit(const platform::display::DisplayObject& object)
{
    const double width = natural(object.width(), object.scaleX());
    const double height = natural(object.height(), object.scaleY());
    // Captures at full size and scales down in a second step, unlike fill(), which draws straight
    // into the thumbnail rectangle. The result is checked for null because the resize dereferences
    // it.
    const auto full = foundation::utils::BitmapUtils::captureBitmap(OWNER, object, static_cast<int>(width),
        static_cast<int>(height), {0, 0, width, height});
    if (!full)
        return nullptr;
    return foundation::utils::BitmapUtils::resizeImage(
        *full, gui::Settings::THUMBNAIL_WIDTH, gui::Settings::THUMBNAIL_HEIGHT, true);
}

void PreviewThumbnail::whenCapturable(const Object& object, std::function<void()> capture)
{
    stopWaiting();
    const auto video = std::dynamic_pointer_cast<kernel::content::ContentVideo>(object);
    if (!video || video->policyCheck()) {
        capture();
        return;
    }
    m_waitingOn = object;
    // The event itself is taken as the go-ahead; policyCheck() is not asked again.
    m_listener = video->addEventListener("policyCheckChanged", [this, capture](platform::core::Event&) {
        // stopWaiting() drops the listener and may destroy this lambda with its captures, so the
        // callback is copied to a local first. Waiting ends before it runs, so the callback may
        // itself call whenCapturable().
        auto run = capture;
        stopWaiting();
        run();
    });
}

void PreviewThumbnail::stopWaiting()
{
    // With nothing pending the cast gives null and the fields are just cleared, so no caller has
    // to test for a wait. m_waitingOn keeps the video alive until its listener is removed.
    if (const auto video = std::dynamic_pointer_cast<kernel::content::ContentVideo>(m_waitingOn); video && m_listener)
        video->removeEventListener("policyCheckChanged", m_listener);
    m_waitingOn.reset();
    m_listener = {};
}

}  // namespace applications::cinefold::commands
