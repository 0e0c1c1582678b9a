/*
 * Switches the catalogue's theme in two stages, with undo. Execute and undo both go through
 * changeTo, which for a real theme starts listening and makes it current; applying it and
 * redrawing the transition wait for the manager's COMPLETE event. Changing to no theme has nothing
 * to wait for and finishes at once. The theme to go back to must be recorded before execute, by
 * initialize or setOldTheme, or undo merely removes the theme.
 */
#include "applications/cinefold/commands/ChangeThemeCommand.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/data/ThemeGroup.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "kernel/transitions/ITransitionManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/EventTypes.h"
#include "platform/core/Variant.h"

namespace applications::cinefold::commands {

using foundation::applications::cms::logging::EventTrackerFactory;
using foundation::applications::cms::logging::Events;

ChangeThemeCommand::ChangeThemeCommand(
    managers::ThemesManager& themeManager, data::ThemeDataPtr newTheme, std::shared_ptr<timeline::ITimelineEditor> editor)
    : m_newTheme(std::move(newTheme))
    , m_themeManager(&themeManager)
    , m_editor(std::move(editor))
    , m_modelLocator(&data::ModelLocator::getInstance())
{
}

// A command without a shared owner registers a listener on a bare this, which must come off here
// or the manager would call a destroyed object.
ChangeThemeCommand::~ChangeThemeCommand()
{
    // A waiting command that keeps itself alive ends only with the catalogue's listeners.
    if (!m_keptAlive)
        stopListening();
}

bool ChangeThemeCommand::initialize()
{
    m_oldTheme = m_themeManager->currentTheme();
    return true;
}

bool ChangeThemeCommand::execute()
{
    changeTo(m_newTheme);
    // The event carries the title of the theme's parent group, not of the theme itself; no theme
    // or no group gives empty text.
    auto group = m_newTheme ? m_newTheme->parent() : nullptr;
    EventTrackerFactory::instance().track(Events::CATEGORY_TIMELINE, Events::EVENT_APPLY_THEME,
        platform::core::Variant::object({{"theme", group ? group->title() : std::string()}}));
    return true;
}

bool ChangeThemeCommand::unExecute()
{
    changeTo(m_oldTheme);
    return true;
}

void ChangeThemeCommand::changeTo(const data::ThemeDataPtr& theme)
{
    // The listener goes on before setCurrentTheme, so a completion event raised inside that call
    // is still heard.
    if (theme)
        listen();
    else
        m_themeManager->removeTheme();
    m_themeManager->setCurrentTheme(theme);
    if (!theme)
        refreshTransition();
}

void ChangeThemeCommand::listen()
{
    // One listener serves overlapping changes: if undo restores another theme while the first
    // still loads, the pending wait is reused and onThemeLoaded applies whichever theme is current
    // by then.
    if (m_waiting)
        return;
    m_waiting = true;
    // A command owned by a shared pointer stays alive until the catalogue completes.
    auto self = weak_from_this().lock();
    m_keptAlive = self != nullptr;
    // The stored callback owns the command here, and stopListening ends that ownership by removing
    // the callback.
    if (self)
        m_listener = m_themeManager->addEventListener(
            platform::core::EventTypes::COMPLETE, [self](platform::core::Event& event) { self->onThemeLoaded(event); });
    else
        m_listener = m_themeManager->addEventListener(
            platform::core::EventTypes::COMPLETE, [this](platform::core::Event& event) { onThemeLoaded(event); });
}

void ChangeThemeCommand::stopListening()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_keptAlive = false;
    m_themeManager->removeEventListener(platform::core::EventTypes::COMPLETE, m_listener);
    m_listener = {};
}

void ChangeThemeCommand::onThemeLoaded(platform::core::Event&)
{
    // The listener may hold the last reference to this command.
    auto keep = weak_from_this().lock();
    // Listening stops before the theme is applied, so a COMPLETE event raised by the calls below
    // does not enter this method again.
    stopListening();
    // The marker position is handed over first, then the shown theme is taken down before the
    // current one is applied.
    m_themeManager->setCurrentPosition(m_modelLocator->markerPosition());
    m_themeManager->removeTheme();
    m_themeManager->applyTheme(m_themeManager->currentTheme());
    refreshTransition();
}

void ChangeThemeCommand::refreshTransition()
{
    if (!m_editor)
        return;
    auto clip = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(m_modelLocator->activeClip());
    auto viewer = m_editor->resourceViewer();
    auto manager = viewer ? viewer->transitionManager() : nullptr;
    if (!clip || !manager)
        return;
    // Turns the marker's timeline position into a position within the clip's media: marker 5000,
    // clip start 3000 and in point 200 give 2200. The cast makes the arithmetic run in double, so
    // a marker at 1000 gives -1800 instead of wrapping.
    const double offset = static_cast<double>(m_modelLocator->markerPosition()) - clip->startTime() + clip->inPoint();
    manager->applyTransition(clip, offset);
}

}  // namespace applications::cinefold::commands
