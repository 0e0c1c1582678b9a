/*
 * Puts the application into interactive full screen on each activation, by first going to the
 * normal state and then, after FULL_SCREEN_DELAY, to full screen.
 */
#include "projects/cinefoldMobile/utils/FullscreenManager.h"

#include "platform/core/Error.h"
#include "platform/core/Listener.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Application.h"

namespace projects::cinefoldMobile::utils {

namespace {

// Locks the root anew on each call, since the application or its stage may be gone when the
// delayed call runs.
void setState(const std::weak_ptr<platform::ui::Application>& root, const std::string& state)
{
    auto app = root.lock();
    auto* stage = app ? app->stage() : nullptr;
    if (!stage)
        return;
    try {
        stage->setDisplayState(state);
    } catch (const platform::Error&) {
        // full screen is not allowed here; the window stays as it is
    }
}

}  // namespace

void FullscreenManager::ensureFullScreen(const std::shared_ptr<platform::ui::Application>& root)
{
    // The listener is stored on the root itself, so capturing the shared pointer would make a
    // cycle that keeps the root alive.
    std::weak_ptr<platform::ui::Application> weak = root;
    root->addListener(platform::runtime::Application::APP_ACTIVATED, platform::core::Listener::of([weak](platform::core::Event&) {
        auto app = weak.lock();
        if (!app || !app->stage())
            return;
        setState(weak, platform::display::Stage::NORMAL);
        platform::runtime::Scheduler::callAfter(FULL_SCREEN_DELAY,
            [weak] { setState(weak, platform::display::Stage::FULL_SCREEN_INTERACTIVE); });
    }));
}

}  // namespace projects::cinefoldMobile::utils
