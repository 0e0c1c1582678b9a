#pragma once

#include "projects/cinefoldMobile/dashboard/NewProjectItemRenderer.h"

namespace camera::skins {

// The home screen's new-project tile: a plain "addProjectButton" without text, a project tile's width,
// and the project tile's ground under a black dashed outline that marks it as no project.
class NewProjectItemRenderer : public projects::cinefoldMobile::dashboard::NewProjectItemRenderer {
    PLATFORM_CLASS_NAME("camera.skins::NewProjectItemRenderer", projects::cinefoldMobile::dashboard::NewProjectItemRenderer)
public:
    static constexpr double DASH = 6;
    static constexpr double DASH_GAP = 4;

    NewProjectItemRenderer() = default;

protected:
    std::shared_ptr<platform::ui::UIComponent> createAddButton() override;
    double projectWidth() const override;
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
};

}  // namespace camera::skins
