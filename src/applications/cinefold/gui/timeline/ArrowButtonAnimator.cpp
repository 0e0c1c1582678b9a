/*
 * Turns pointer events on a trim handle into a fade, a resize cursor and a pressed state. Entering
 * and leaving go through setResizing(), which drives both cursor and fade. A press also listens on
 * the stage, because the release may happen away from the handle. The over and active flags
 * together decide when the cursor may be taken back.
 */
#include "applications/cinefold/gui/timeline/ArrowButtonAnimator.h"

#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/gui/timeline/IArrowButtonAnimatorTarget.h"
#include "applications/cinefold/utils/FlasherUtil.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Fade.h"

namespace applications::cinefold::gui {

using ::gui::utils::AdvancedCursorManager;
using platform::display::DisplayObject;
using platform::display::PointerEvent;

// This runs inside the handle's own constructor (see SimpleArrowButton), so nothing but display()
// is asked of the handle here.
ArrowButtonAnimator::ArrowButtonAnimator(IArrowButtonAnimatorTarget& arrowButton) : m_arrowButton(arrowButton)
{
    auto& handle = m_arrowButton.display();
    handle.addEventListener(PointerEvent::POINTER_ENTER, this, &ArrowButtonAnimator::onRollOver);
    handle.addEventListener(PointerEvent::POINTER_LEAVE, this, &ArrowButtonAnimator::onRollOut);
    handle.addEventListener(PointerEvent::POINTER_DOWN, this, &ArrowButtonAnimator::onPress);
}

ArrowButtonAnimator::~ArrowButtonAnimator()
{
    // The stage can outlive this object, so its listener has to go, and a running fade must not go
    // on with a handle that is being destroyed.
    stopListeningToStage();
    if (m_fade)
        m_fade->stop();
}

void ArrowButtonAnimator::playAnimation(bool reversed, bool animate)
{
    // The fade is made on first use and kept, which is why a later setFadeDuration() does not
    // change it.
    if (!m_fade) {
        // The handle owns the animator, so the fade's hold on it owns nothing; it ends with the fade.
        std::shared_ptr<DisplayObject> target(&m_arrowButton.display(), [](DisplayObject*) {});
        m_fade = std::make_shared<platform::ui::Fade>(target);
        m_fade->setAlphaFrom(0);
        m_fade->setAlphaTo(1);
        m_fade->setDuration(m_fadeDuration);
    }
    // Ending the previous run first lets the new one start from a finished state instead of
    // halfway through.
    m_fade->end();
    m_fade->play(reversed);
    if (!animate)
        m_fade->end();
}

void ArrowButtonAnimator::setResizing(bool value)
{
    // While the handle is pressed the resize cursor stays, even if the pointer slips off during a
    // drag; the stage release removes it later. The fade does not wait for that and plays out as
    // soon as the pointer leaves.
    m_isResizing = value;
    if (value && m_arrowButton.showArrow())
        AdvancedCursorManager::instance().addMode(AdvancedCursorManager::H_RESIZE);
    else if (!value && m_arrowButton.showArrow() && !m_isActive)
        AdvancedCursorManager::instance().removeMode(AdvancedCursorManager::H_RESIZE);
    if (m_arrowButton.visible() && !m_arrowButton.preventAnimation())
        playAnimation(!value);
}

bool ArrowButtonAnimator::hoverAllowed()
{
    // Without a workspace there is no other activity under way.
    auto context = applications::cms::CMSApplication::context();
    if (!context)
        return true;
    const auto& state = context->state();
    return state == applications::cms::models::AbstractCMSContext::IDLE || state == data::CinefoldStates::EDIT_CLIP;
}

void ArrowButtonAnimator::onRollOver(PointerEvent&)
{
    // The flag is recorded even where hovering is not allowed, because onStageRelease() relies on
    // it to know where the pointer is.
    m_isOver = true;
    if (hoverAllowed())
        setResizing(true);
}

void ArrowButtonAnimator::onRollOut(PointerEvent&)
{
    m_isOver = false;
    if (hoverAllowed())
        setResizing(false);
}

void ArrowButtonAnimator::onPress(PointerEvent&)
{
    auto& handle = m_arrowButton.display();
    if (m_arrowButton.flashOnSelection())
        utils::FlasherUtil::flash(handle.shared_from_this());
    m_isActive = true;
    auto* stage = handle.stage();
    // A stage still held from an earlier press means the release listener is in place, so a second
    // press does not add another.
    if (!stage || !m_listenedStage.expired())
        return;
    auto source = stage->shared_from_this();
    source->addEventListener(PointerEvent::POINTER_UP, this, &ArrowButtonAnimator::onStageRelease);
    m_listenedStage = source;
}

void ArrowButtonAnimator::onStageRelease(PointerEvent& event)
{
    // A release on the clip renderer itself leaves the handle pressed.
    auto* parent = m_arrowButton.display().parent();
    if (parent && event.target() == static_cast<platform::core::IEventDispatcher*>(parent))
        return;
    stopListeningToStage();
    // This must be cleared before setResizing(false), which keeps the cursor as long as the handle
    // is active. If the pointer is still over the handle, the cursor and the fade stay as they
    // are.
    m_isActive = false;
    if (!m_isOver)
        setResizing(false);
}

void ArrowButtonAnimator::stopListeningToStage()
{
    // The stage is held weakly and may be gone already. The reset lets the next press listen
    // again.
    if (auto stage = m_listenedStage.lock())
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &ArrowButtonAnimator::onStageRelease);
    m_listenedStage.reset();
}

}  // namespace applications::cinefold::gui
