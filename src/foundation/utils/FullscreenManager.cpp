#include "foundation/utils/FullscreenManager.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/display/FullScreenEvent.h"
#include "platform/display/Stage.h"

namespace foundation::utils {

using platform::display::FullScreenEvent;
using platform::display::Stage;

namespace {

std::shared_ptr<FullscreenManager>& instanceSlot()
{
    static std::shared_ptr<FullscreenManager> instance;
    return instance;
}

}  // namespace

FullscreenManager::~FullscreenManager()
{
    forwardStageEvents(false);
}

const std::shared_ptr<FullscreenManager>& FullscreenManager::instance()
{
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_shared<FullscreenManager>();
    return slot;
}

void FullscreenManager::setInstance(std::shared_ptr<FullscreenManager> manager)
{
    instanceSlot() = std::move(manager);
}

void FullscreenManager::setStage(const std::shared_ptr<Stage>& stage)
{
    const bool forwarding = m_forwarding;
    forwardStageEvents(false);
    m_stage = stage;
    if (forwarding)
        forwardStageEvents(true);
}

void FullscreenManager::enterFullscreen()
{
    if (!m_useStageDisplayState) {
        m_simulated = true;
        dispatchFullScreen(true);
        return;
    }
    auto stage = m_stage.lock();
    if (!stage) {
        logging::CustomLogger::getInstance(this).warn("Full screen needs the application's stage");
        return;
    }
    forwardStageEvents(true);
    try {
        stage->setDisplayState(Stage::FULL_SCREEN);
    } catch (const platform::Error& error) {
        if (error.errorID() != Stage::FULL_SCREEN_REFUSED_ERROR_ID)
            return;
        using kernel::captions::CaptionManager;
        logging::CustomLogger::getInstance(this).warn(
            CaptionManager::getCaption("FullScreenNotAllowedErrorMessage", "Kernel"),
            CaptionManager::getCaption("FullScreenNotAllowedErrorTitle", "Kernel"));
    }
}

void FullscreenManager::exitFullscreen()
{
    if (!m_useStageDisplayState) {
        m_simulated = false;
        dispatchFullScreen(false);
        return;
    }
    forwardStageEvents(false);
    auto stage = m_stage.lock();
    if (!stage)
        return;
    const bool wasFullScreen = stage->displayState() == Stage::FULL_SCREEN;
    stage->setDisplayState(Stage::NORMAL);
    // The stage's own event is not passed on; the leave is announced once here, so that whoever
    // showed something in full screen can take it back.
    if (wasFullScreen)
        dispatchFullScreen(false);
}

void FullscreenManager::toggleFullscreen()
{
    if (isInFullscreen())
        exitFullscreen();
    else
        enterFullscreen();
}

bool FullscreenManager::isInFullscreen() const
{
    if (m_simulated)
        return true;
    auto stage = m_stage.lock();
    return stage && stage->displayState() == Stage::FULL_SCREEN;
}

void FullscreenManager::onStageFullScreen(platform::core::Event& event)
{
    auto* stageEvent = dynamic_cast<FullScreenEvent*>(&event);
    dispatchFullScreen(stageEvent && stageEvent->fullScreen());
}

void FullscreenManager::forwardStageEvents(bool on)
{
    auto stage = m_stage.lock();
    if (on == m_forwarding || !stage) {
        if (!stage)
            m_forwarding = false;
        return;
    }
    if (on)
        stage->addEventListener(FullScreenEvent::FULL_SCREEN, this, &FullscreenManager::onStageFullScreen);
    else
        stage->removeEventListener(FullScreenEvent::FULL_SCREEN, this, &FullscreenManager::onStageFullScreen);
    m_forwarding = on;
}

void FullscreenManager::dispatchFullScreen(bool fullScreen)
{
    dispatchEvent(std::make_shared<FullScreenEvent>(FullScreenEvent::FULL_SCREEN, fullScreen));
}

}  // namespace foundation::utils
