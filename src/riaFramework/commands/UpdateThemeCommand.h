#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <memory>
#include <optional>
#include <string>

namespace kernel::contentModels {
class ThemeModel;
}
namespace riaFramework::data {
class SlideData;
}
namespace riaFramework::managers {
class IThemeSlideManager;
}

namespace riaFramework::commands {

// Replaces the views and the aspect ratio of a theme slide by those of a theme drawing whose shapes (natives
// holding an IShape) and canvas properties the drawing loader has read. Undo gives back the former ones. A theme
// without canvas properties leaves the aspect ratio as it is.
class UpdateThemeCommand : public CommandBaseSingle {
    PLATFORM_CLASS_NAME("riaFramework.commands::UpdateThemeCommand", CommandBaseSingle)
public:
    UpdateThemeCommand(std::shared_ptr<managers::IThemeSlideManager> slideManager,
        std::shared_ptr<kernel::contentModels::ThemeModel> themeModel);

    // Fails when the current slide is neither a theme slide nor linked to one.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    const Views& newShapes() const { return m_newShapes; }
    const Views& oldShapes() const { return m_oldShapes; }

private:
    void show(const Views& views, const std::optional<std::string>& aspectRatio);

    std::shared_ptr<managers::IThemeSlideManager> m_slideManager;
    std::shared_ptr<kernel::contentModels::ThemeModel> m_themeModel;
    std::shared_ptr<data::SlideData> m_slideData;
    Views m_newShapes;
    Views m_oldShapes;
    std::string m_oldAspectRatio = "normal";
    std::optional<std::string> m_newAspectRatio;
};

}  // namespace riaFramework::commands
