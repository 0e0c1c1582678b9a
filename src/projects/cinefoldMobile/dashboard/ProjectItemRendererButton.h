#pragma once

#include "platform/ui/IconItemRenderer.h"

#include <functional>

namespace projects::cinefoldMobile::dashboard {

// The generic add button of the dashboard's new-project tile: the ".dashboardIcons" icon "addProject"
// centred above its label (the data's name when it has data), over a white ground that turns pale blue
// while pressed.
class ProjectItemRendererButton : public platform::ui::IconItemRenderer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.dashboard::ProjectItemRendererButton", platform::ui::IconItemRenderer)
public:
    static constexpr double GAP = 10;
    static constexpr uint32_t PRESSED_COLOR = 0xA8DFF4;
    static constexpr uint32_t COLOR = 0xFFFFFF;
    using ClickHandler = std::function<void(platform::core::Event& event)>;

    ProjectItemRendererButton();
    ~ProjectItemRendererButton() override;

    const ClickHandler& clickHandler() const { return m_clickHandler; }
    void setClickHandler(ClickHandler handler) { m_clickHandler = std::move(handler); }
    void setData(const platform::core::Variant& value) override;

protected:
    void measure() override;
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

private:
    void onClick(platform::core::Event& event);
    void onPointerDown(platform::core::Event& event);
    void onStagePointerUp(platform::core::Event& event);

    ClickHandler m_clickHandler;
    std::weak_ptr<platform::display::DisplayObject> m_pressStage;
    double m_laidOutWidth = NaN;
    double m_laidOutHeight = NaN;
};

}  // namespace projects::cinefoldMobile::dashboard
