/*
 * Lays a transparent, clickable layer with a play/pause picture over a player's media container
 * and turns clicks into play or pause calls. Once the player view reports its creation, the layer
 * is built and the play state and the container's size are watched; setUsePlayPauseImage puts the
 * layer on the container or takes it off. Two things drive the picture's opacity: play state and
 * preloading set it directly through setShowImage, while pointer movement and the idle timer run
 * the two fades. The watched objects are held weakly, so that teardown touches just those still
 * alive.
 */
#include "applications/cinefold/controllers/PlayPauseImageController.h"

#include "gui/controls/IMediaContainer.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Fade.h"
#include "platform/ui/Group.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIComponent.h"

namespace applications::cinefold::controllers {

using gui::controls::MediaPlayerEvent;
using platform::display::DisplayObject;
using platform::display::PointerEvent;
using platform::ui::UIComponent;

// The player interface is not itself a display object, so the view is found by a cast; without
// one, no creation event is awaited, and the layer is first made when the overlay is added.
// createPlayPauseImage is not called here, because a virtual call in a constructor would not reach
// a subclass's override.
PlayPauseImageController::PlayPauseImageController(gui::controls::IMediaPlayer* mediaPlayer)
    : m_mediaPlayer(mediaPlayer),
      m_idleTimer(std::make_unique<platform::runtime::Timer>(IDLE_DELAY, 1)),
      m_fadeIn(std::make_unique<platform::ui::Fade>()),
      m_fadeOut(std::make_unique<platform::ui::Fade>())
{
    if (auto* view = dynamic_cast<DisplayObject*>(mediaPlayer)) {
        m_view = view->weak_from_this();
        view->addEventListener(UIComponent::CREATED, this, &PlayPauseImageController::onPlayerCreationComplete);
    }
    // The timer has a repeat count of 1, so each start leads to one dimming at most; onMouseMove
    // starts it again.
    m_idleTimer->addEventListener(platform::runtime::TimerEvent::TICK, this, &PlayPauseImageController::onIdle);
    m_fadeIn->setDuration(FADE_DURATION);
    m_fadeIn->setAlphaTo(1);
    m_fadeIn->addEventListener(platform::ui::Fade::EFFECT_END, this, &PlayPauseImageController::onFadeInEnd);
    m_fadeOut->setDuration(FADE_DURATION);
    m_fadeOut->setAlphaFrom(1);
    m_fadeOut->setAlphaTo(DIMMED_ALPHA);
}

// Works from the weak pointers rather than m_mediaPlayer, which is not owned and may already be
// gone. The timer and the fades are stopped and unsubscribed before their members are destroyed,
// so none of them calls back into a half-destroyed object.
PlayPauseImageController::~PlayPauseImageController()
{
    if (auto view = m_view.lock())
        view->removeEventListener(UIComponent::CREATED, this, &PlayPauseImageController::onPlayerCreationComplete);
    if (auto context = m_watchedContext.lock())
        context->removeEventListener(
            MediaPlayerEvent::PLAY_STATE_CHANGED, this, &PlayPauseImageController::onPlayStateChanged);
    if (auto surface = m_watchedContainer.lock())
        surface->removeEventListener(UIComponent::RESIZE, this, &PlayPauseImageController::onContainerResize);
    if (auto surface = m_movementContainer.lock())
        surface->removeEventListener(PointerEvent::POINTER_MOVE, this, &PlayPauseImageController::onMouseMove);
    if (m_playPauseBackground)
        m_playPauseBackground->removeEventListener(
            PointerEvent::CLICK, this, &PlayPauseImageController::onPlayPauseSpriteMouseClick);
    m_idleTimer->stop();
    m_idleTimer->removeEventListener(platform::runtime::TimerEvent::TICK, this, &PlayPauseImageController::onIdle);
    m_fadeIn->stop();
    m_fadeOut->stop();
    m_fadeIn->removeEventListener(platform::ui::Fade::EFFECT_END, this, &PlayPauseImageController::onFadeInEnd);
}

// Looked up on each call and never cached. Null without a player, or when its media container is
// not a UIComponent, so callers must check.
std::shared_ptr<UIComponent> PlayPauseImageController::container() const
{
    return m_mediaPlayer ? std::dynamic_pointer_cast<UIComponent>(m_mediaPlayer->mediaContainer()) : nullptr;
}

std::shared_ptr<gui::controls::IMediaPlayerContext> PlayPauseImageController::context() const
{
    if (!m_mediaPlayer || !m_mediaPlayer->controller())
        return nullptr;
    return m_mediaPlayer->controller()->context();
}

// A player without a controller or a context counts as not playing.
bool PlayPauseImageController::isPlaying() const
{
    auto playerContext = context();
    return playerContext && playerContext->playState() == gui::controls::MediaPlayerConstants::STATE_PLAY;
}

// Can be reached first from the creation event or from addPlayPause; the early return keeps one
// layer, and with it one click listener, however often it is called.
void PlayPauseImageController::makeBackground()
{
    if (m_playPauseBackground)
        return;
    m_playPauseBackground = std::make_shared<UIComponent>();
    // Taps on the picture land on the layer.
    m_playPauseBackground->setMouseChildren(false);
    m_playPauseBackground->addEventListener(
        PointerEvent::CLICK, this, &PlayPauseImageController::onPlayPauseSpriteMouseClick);
    // A null picture is allowed: the layer then still takes clicks, and the methods that use the
    // picture test for it.
    m_playPause = createPlayPauseImage();
    if (m_playPause)
        m_playPauseBackground->addChild(m_playPause);
    m_fadeIn->setTarget(m_playPause);
    m_fadeOut->setTarget(m_playPause);
}

void PlayPauseImageController::onPlayerCreationComplete(platform::core::Event&)
{
    makeBackground();
    // Needs the picture, so it follows makeBackground; before that, setShowImage would return
    // without effect.
    setShowImage(true);
    drawBackground();
    centerPicture();
    if (auto playerContext = context()) {
        playerContext->addEventListener(
            MediaPlayerEvent::PLAY_STATE_CHANGED, this, &PlayPauseImageController::onPlayStateChanged);
        // Remembered because context() may return a different object, or none, by the time the
        // listener has to be removed.
        m_watchedContext = playerContext;
    }
    if (auto surface = container()) {
        surface->addEventListener(UIComponent::RESIZE, this, &PlayPauseImageController::onContainerResize);
        m_watchedContainer = surface;
    }
}

void PlayPauseImageController::onContainerResize(platform::core::Event&)
{
    drawBackground();
    centerPicture();
}

void PlayPauseImageController::centerPicture()
{
    // Needs both the picture and a surface. With a surface 640 wide and a picture 80 wide, x
    // becomes (640 - 80) / 2 = 280; a picture wider than the surface gets a negative x and
    // overhangs equally on both sides.
    auto surface = container();
    if (!m_playPause || !surface)
        return;
    // A component picture takes its own measured size.
    if (auto component = std::dynamic_pointer_cast<UIComponent>(m_playPause)) {
        // The size must be settled before the width and height are read below; a component not yet
        // laid out would be centred by a stale size.
        component->initialize();
        component->validateNow();
        component->setActualSize(component->getExplicitOrMeasuredWidth(), component->getExplicitOrMeasuredHeight());
        component->validateNow();
    }
    m_playPause->setX((surface->width() - m_playPause->width()) / 2);
    m_playPause->setY((surface->height() - m_playPause->height()) / 2);
}

std::shared_ptr<DisplayObject> PlayPauseImageController::createPlayPauseImage()
{
    // The picture's class comes from the style sheet, so a theme can replace it. Null when the
    // declaration or the class is absent.
    auto declaration = platform::ui::StyleManager::instance().getStyleDeclaration("#icons");
    if (!declaration)
        return nullptr;
    auto factory = declaration->getStyle("playPauseImage").classFactory();
    return factory ? factory->newInstance() : nullptr;
}

void PlayPauseImageController::drawBackground()
{
    auto surface = container();
    if (!m_playPauseBackground || !surface)
        return;
    auto& surfaceGraphics = m_playPauseBackground->graphics();
    // Clearing first matters on a resize: otherwise the old rectangle would remain, and after
    // shrinking the clickable area would still reach beyond the surface.
    surfaceGraphics.clear();
    // Colour 0 at opacity 0: nothing is seen, but the filled rectangle gives the layer its extent
    // for clicks.
    surfaceGraphics.beginFill(0, 0);
    surfaceGraphics.drawRect(0, 0, surface->width(), surface->height());
    surfaceGraphics.endFill();
}

bool PlayPauseImageController::showImage() const
{
    // Any opacity above zero counts as shown, so a picture dimmed to 0.3 still does.
    return m_playPause && m_playPause->alpha() != 0;
}

void PlayPauseImageController::setShowImage(bool value)
{
    if (!m_playPause)
        return;
    // The play state decides the opacity; a running fade would undo it.
    stopFades();
    // Preloading wins over the request: true gives 0.5 normally but 0 while preloading, and false
    // gives 0 in both cases.
    m_playPause->setAlpha(value && !m_preloading ? SHOWN_ALPHA : 0);
}

void PlayPauseImageController::setPreloading(bool value)
{
    // Must be stored before the call below, which reads it to choose the opacity.
    m_preloading = value;
    setShowImage(!m_preloading);
}

void PlayPauseImageController::setUsePlayPauseImage(bool value)
{
    m_usePlayPauseImage = value;
    // Acts only when the wish differs from m_added, so repeated calls neither add the layer twice
    // nor remove it twice. If there was no container, m_added stays false and a later call with
    // true tries again.
    if (!value && m_added) {
        removePlayPause();
    } else if (value && !m_added) {
        addPlayPause();
        if (!showImage())
            setShowImage(true);
    }
}

void PlayPauseImageController::clean()
{
    if (m_added)
        removePlayPause();
}

void PlayPauseImageController::addPlayPause()
{
    auto surface = container();
    if (!surface)
        return;
    makeBackground();
    // A Group takes the layer as an element, other containers take it as a display child;
    // removePlayPause makes the same distinction from the layer's actual parent.
    if (auto group = std::dynamic_pointer_cast<platform::ui::Group>(surface))
        group->addElement(m_playPauseBackground);
    else
        surface->addChild(m_playPauseBackground);
    drawBackground();
    centerPicture();
    // Only a fully opaque picture is dimmed here. One just set to 0.5 by setShowImage keeps that
    // opacity.
    if (m_playPause && m_playPause->alpha() == 1)
        dim();
    surface->addEventListener(PointerEvent::POINTER_MOVE, this, &PlayPauseImageController::onMouseMove);
    // The surface listened to is remembered, so removal reaches it even if the player has since
    // changed its container.
    m_movementContainer = surface;
    m_added = true;
}

// Callers check m_added first. That flag is set only after makeBackground, which is why the layer
// is used here without a null test.
void PlayPauseImageController::removePlayPause()
{
    if (auto parent = m_playPauseBackground->parent()) {
        if (auto group = dynamic_cast<platform::ui::Group*>(parent))
            group->removeElement(m_playPauseBackground);
        else
            parent->removeChild(m_playPauseBackground);
    }
    if (auto surface = m_movementContainer.lock())
        surface->removeEventListener(PointerEvent::POINTER_MOVE, this, &PlayPauseImageController::onMouseMove);
    m_movementContainer.reset();
    m_added = false;
}

void PlayPauseImageController::onMouseMove(platform::core::Event&)
{
    // Movement events come in quick succession; the flag lets a running fade-in continue instead
    // of restarting it with each one.
    if (m_playPause && !m_fadingIn) {
        m_fadeOut->stop();
        m_fadingIn = true;
        m_fadeIn->play();
    }
    // Each movement restarts the full delay. With movements at 0 ms and 1500 ms, the picture dims
    // at 3500 ms, not at 2000 ms.
    m_idleTimer->reset();
    m_idleTimer->start();
}

void PlayPauseImageController::onFadeInEnd(platform::core::Event&)
{
    m_fadingIn = false;
}

void PlayPauseImageController::onIdle(platform::core::Event&)
{
    dim();
}

void PlayPauseImageController::dim()
{
    if (!m_playPause)
        return;
    // Both fades drive the same opacity, so the brightening one must stop before the dimming one
    // plays.
    m_fadeIn->stop();
    m_fadeOut->play();
}

void PlayPauseImageController::stopFades()
{
    m_fadeIn->stop();
    m_fadeOut->stop();
}

void PlayPauseImageController::onPlayPauseSpriteMouseClick(platform::core::Event&)
{
    // Does nothing until the player has a controller and that controller has one of its own.
    // Preloading blocks only the start: if m_shouldPause is set, a click still pauses.
    auto playerController = m_mediaPlayer ? m_mediaPlayer->controller() : nullptr;
    if (!playerController || !playerController->controller())
        return;
    if (m_shouldPause)
        playerController->play(false);
    else if (!m_preloading)
        playerController->play(true);
}

void PlayPauseImageController::onPlayStateChanged(platform::core::Event&)
{
    // m_shouldPause is what the next click will do, so it is true while playing. A stop during
    // preloading changes neither the flag nor the picture; setPreloading sets the opacity when
    // preloading ends.
    if (isPlaying()) {
        setShouldPause(true);
        setShowImage(false);
    } else if (!m_preloading) {
        setShouldPause(false);
        setShowImage(true);
    }
}

}  // namespace applications::cinefold::controllers
