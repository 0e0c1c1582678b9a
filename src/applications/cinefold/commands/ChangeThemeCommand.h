#pragma once

#include "applications/cinefold/data/ThemeData.h"
#include "foundation/riaFramework/commands/CommandBase.h"
#include "platform/core/Listener.h"

#include <memory>

namespace platform::core {
class Event;
}

namespace applications::cinefold::data {
class ModelLocator;
}
namespace applications::cinefold::managers {
class ThemesManager;
}
namespace applications::cinefold::timeline {
class ITimelineEditor;
}

namespace applications::cinefold::commands {

// Makes a theme the catalogue's current one and shows it once its overlays and music are ready, or
// removes what is shown when the theme is none; records a usage event for each change. A command held
// by a shared pointer keeps itself alive while it waits for the catalogue.
class ChangeThemeCommand : public foundation::riaFramework::commands::CommandBase,
                           public std::enable_shared_from_this<ChangeThemeCommand> {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::ChangeThemeCommand",
        foundation::riaFramework::commands::CommandBase)
public:
    ChangeThemeCommand(managers::ThemesManager& themeManager, data::ThemeDataPtr newTheme,
        std::shared_ptr<timeline::ITimelineEditor> editor = nullptr);
    ~ChangeThemeCommand() override;

    // Remembers the catalogue's current theme as the one to restore.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    void setOldTheme(data::ThemeDataPtr theme) { m_oldTheme = std::move(theme); }
    // Whether it waits for the catalogue's completion event.
    bool isWaiting() const { return m_waiting; }

private:
    void changeTo(const data::ThemeDataPtr& theme);
    void listen();
    void stopListening();
    void onThemeLoaded(platform::core::Event& event);
    void refreshTransition();

    data::ThemeDataPtr m_newTheme;
    data::ThemeDataPtr m_oldTheme;
    managers::ThemesManager* m_themeManager;
    std::shared_ptr<timeline::ITimelineEditor> m_editor;
    data::ModelLocator* m_modelLocator;
    platform::core::Listener m_listener;
    bool m_waiting = false;
    bool m_keptAlive = false;
};

}  // namespace applications::cinefold::commands
