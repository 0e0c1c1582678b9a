#pragma once

#include "applications/cinefold/data/ThemeData.h"
#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::cinefold::data {

// A titled group of theme presets, handed out one after another by a cycling index.
class ThemeGroup {
    PLATFORM_CLASS_NAME("applications.cinefold.data::ThemeGroup")
public:
    explicit ThemeGroup(std::string title = {}) : m_title(std::move(title)) {}

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const std::vector<ThemeDataPtr>& themes() const { return m_themes; }
    void setThemes(std::vector<ThemeDataPtr> themes) { m_themes = std::move(themes); }
    void addTheme(ThemeDataPtr theme) { m_themes.push_back(std::move(theme)); }

    // Steps the index on, back to 0 once it reaches the number of themes, and returns it: 0, 1, ..., 0.
    int32_t next();
    // The title: how lists show a group.
    std::string toString() const { return m_title; }

private:
    std::string m_title;
    int32_t m_currentIndex = -1;
    std::vector<ThemeDataPtr> m_themes;
};

using ThemeGroupPtr = std::shared_ptr<ThemeGroup>;

}  // namespace applications::cinefold::data
