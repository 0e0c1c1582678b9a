/*
 * Puts a touch button in place of the base class's picture and keeps it in step with presses, play
 * state and content type. The base creates the overlay layer and calls createPlayPauseImage for
 * its picture; presses reach the layer, and the handlers here pass them on to the button. The base
 * still handles the click that toggles playback, so this code adds just the pressed look, the icon
 * state and the hiding for drawings. Handlers fetch the button and the context anew on each event
 * and check them for null before use.
 */
#include "applications/cinefold/controllers/MobilePlayPauseImageController.h"

#include "applications/mobile/controls/PlayPauseMobileIconButton.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/ui/UIComponent.h"

namespace applications::cinefold::controllers {

using gui::controls::MediaPlayerConstants;
using gui::controls::MediaPlayerEvent;
using mobile::controls::PlayPauseMobileIconButton;
using platform::display::PointerEvent;

namespace {
const std::string DRAWING = "content_drawing";
}

MobilePlayPauseImageController::MobilePlayPauseImageController(gui::controls::IMediaPlayer* mediaPlayer)
    : PlayPauseImageController(mediaPlayer)
{
}

// The base destructor removes just its own handlers, so the ones added here must go first, while
// the layer still exists. The release handlers are removed too, because destruction can come
// between a press and its release.
MobilePlayPauseImageController::~MobilePlayPauseImageController()
{
    if (auto layer = playPauseBackground()) {
        layer->removeEventListener(PointerEvent::POINTER_DOWN, this, &MobilePlayPauseImageController::onPress);
        layer->removeEventListener(PointerEvent::POINTER_UP, this, &MobilePlayPauseImageController::onRelease);
        layer->removeEventListener(PointerEvent::POINTER_OUT, this, &MobilePlayPauseImageController::onRelease);
    }
    if (auto context = m_updateContext.lock())
        context->removeEventListener(MediaPlayerEvent::UPDATE, this, &MobilePlayPauseImageController::onUpdate);
}

// Null until the base has made the layer and its picture, so callers test the result.
std::shared_ptr<PlayPauseMobileIconButton> MobilePlayPauseImageController::button() const
{
    return std::dynamic_pointer_cast<PlayPauseMobileIconButton>(playPause());
}

std::shared_ptr<platform::display::DisplayObject> MobilePlayPauseImageController::createPlayPauseImage()
{
    auto playPauseButton = std::make_shared<PlayPauseMobileIconButton>();
    playPauseButton->setStyleName(BUTTON_STYLE_NAME);
    // Taps land on the overlay layer.
    playPauseButton->setMouseEnabled(false);
    // With its children switched off too, no part of the button can become the event target, which
    // onPress and onRelease require to be the layer itself.
    playPauseButton->setMouseChildren(false);
    return playPauseButton;
}

void MobilePlayPauseImageController::onPlayerCreationComplete(platform::core::Event& event)
{
    // The base call must come first: it makes the layer that the press listener is added to.
    PlayPauseImageController::onPlayerCreationComplete(event);
    if (auto layer = playPauseBackground())
        layer->addEventListener(PointerEvent::POINTER_DOWN, this, &MobilePlayPauseImageController::onPress);
    if (auto playerContext = context()) {
        playerContext->addEventListener(MediaPlayerEvent::UPDATE, this, &MobilePlayPauseImageController::onUpdate);
        // Kept weakly so that the destructor unsubscribes from this very context, even if the
        // player has another one by then.
        m_updateContext = playerContext;
    }
}

void MobilePlayPauseImageController::setShouldPause(bool value)
{
    // The base keeps the flag that its click handler reads; without this call a tap would no
    // longer know whether to pause. The button gets the current play state: true, meaning the
    // media plays, gives STATE_PLAY.
    PlayPauseImageController::setShouldPause(value);
    if (auto playPauseButton = button())
        playPauseButton->setState(value ? MediaPlayerConstants::STATE_PLAY : MediaPlayerConstants::STATE_PAUSE);
}

void MobilePlayPauseImageController::onPress(platform::core::Event& event)
{
    auto layer = playPauseBackground();
    if (event.target() != layer.get())
        return;
    // Release listeners exist only between a press and its end, so a pointer that merely crosses
    // the layer never reaches the button as a release.
    layer->addEventListener(PointerEvent::POINTER_UP, this, &MobilePlayPauseImageController::onRelease);
    layer->addEventListener(PointerEvent::POINTER_OUT, this, &MobilePlayPauseImageController::onRelease);
    if (auto playPauseButton = button())
        playPauseButton->onPress(event);
}

void MobilePlayPauseImageController::onRelease(platform::core::Event& event)
{
    auto layer = playPauseBackground();
    if (event.target() != layer.get())
        return;
    // Whichever comes first, up or out, removes both listeners, so one press gives the button one
    // release.
    layer->removeEventListener(PointerEvent::POINTER_UP, this, &MobilePlayPauseImageController::onRelease);
    layer->removeEventListener(PointerEvent::POINTER_OUT, this, &MobilePlayPauseImageController::onRelease);
    if (auto playPauseButton = button())
        playPauseButton->onRelease(event);
}

void MobilePlayPauseImageController::onUpdate(platform::core::Event&)
{
    auto playPauseButton = button();
    auto playerContext = context();
    if (!playPauseButton || !playerContext)
        return;
    const bool drawing = playerContext->model() && playerContext->model()->contentType() == DRAWING;
    // Runs on each update, so the flag records that the hiding was done here. For example, a
    // drawing sets the flag and hides the button; the next update with another content type, or
    // with no model, shows it once and clears the flag; later updates leave the visibility alone.
    if (drawing) {
        playPauseButton->setVisible(false);
        playPauseButton->setIncludeInLayout(false);
        m_hiddenForDrawing = true;
    } else if (m_hiddenForDrawing) {
        playPauseButton->setVisible(true);
        playPauseButton->setIncludeInLayout(true);
        m_hiddenForDrawing = false;
    }
}

}  // namespace applications::cinefold::controllers
