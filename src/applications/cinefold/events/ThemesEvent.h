/*
 * Defines the notices about the current theme, each with the theme before and the theme after the
 * change. Both themes are set at construction and can be read but not replaced through the public
 * interface.
 */
#pragma once

#include "applications/cinefold/data/IThemeData.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace applications::cinefold::events {

// A change of the theme catalogue's current theme; neither bubbles nor can be cancelled.
class ThemesEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::ThemesEvent", platform::core::Event)
public:
    // The string says "showing" where the constant says "initializing"; listeners should use the
    // constant.
    static inline const std::string THEMES_INITIALIZING = "themesShowing";
    static inline const std::string THEMES_APPLY = "themesApply";
    static inline const std::string THEMES_CANCEL = "themesCancel";
    static inline const std::string THEMES_CHANGED = "themesChanged";

    ThemesEvent(std::string type, data::IThemeDataPtr oldTheme, data::IThemeDataPtr newTheme)
        : Event(std::move(type))
        , m_oldTheme(std::move(oldTheme))
        , m_newTheme(std::move(newTheme))
    {
    }

    const data::IThemeDataPtr& oldTheme() const { return m_oldTheme; }
    const data::IThemeDataPtr& newTheme() const { return m_newTheme; }

    // Copy construction takes over the base event's part as well, and the copy shares the same two
    // theme objects.
    std::shared_ptr<platform::core::Event> clone() const override { return std::make_shared<ThemesEvent>(*this); }

private:
    data::IThemeDataPtr m_oldTheme;
    data::IThemeDataPtr m_newTheme;
};

}  // namespace applications::cinefold::events
