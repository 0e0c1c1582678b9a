/*
 * Draws an icon-and-label button and tracks its pressed look by hand. A press sets the down flag
 * and hooks the stage for the release, which clears the flag and unhooks again. Clicks go to an
 * optional handler, while listeners added from outside work independently of it. Layout is
 * computed once per size and remembered.
 */
#include "projects/cinefoldMobile/dashboard/ProjectItemRendererButton.h"

#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "projects/cinefoldMobile/dashboard/DashboardSettings.h"

#include <cmath>

namespace projects::cinefoldMobile::dashboard {

ProjectItemRendererButton::ProjectItemRendererButton()
{
    setPercentHeight(100);
    // The style is looked up when the function is called, not at construction. Without the
    // declaration the source stays empty and the button has no picture from it.
    setIconFunction([](const platform::core::Variant&) {
        IconSource source;
        if (auto declaration = platform::ui::StyleManager::instance().getStyleDeclaration(".dashboardIcons"))
            source.pictureClass = declaration->getStyle("addProject").classFactory();
        return source;
    });
    addEventListener("click", this, &ProjectItemRendererButton::onClick);
    addEventListener(platform::display::PointerEvent::POINTER_DOWN, this, &ProjectItemRendererButton::onPointerDown);
}

ProjectItemRendererButton::~ProjectItemRendererButton()
{
    removeEventListener("click", this, &ProjectItemRendererButton::onClick);
    removeEventListener(platform::display::PointerEvent::POINTER_DOWN, this, &ProjectItemRendererButton::onPointerDown);
    // A button destroyed in mid-press would otherwise leave the stage with a listener to a dead
    // object.
    if (auto pressStage = m_pressStage.lock())
        pressStage->removeEventListener(platform::display::PointerEvent::POINTER_UP, this, &ProjectItemRendererButton::onStagePointerUp);
}

// Pressed from the press until the pointer goes up anywhere.
void ProjectItemRendererButton::onPointerDown(platform::core::Event&)
{
    setDown(true);
    // The release is awaited on the stage because the pointer may have left the button by then.
    // The stage is remembered weakly, so the button does not keep it alive, and the listener is
    // later removed from this same stage even if the button has since been taken off it.
    if (auto* pressStage = stage()) {
        auto shared = pressStage->shared_from_this();
        shared->addEventListener(platform::display::PointerEvent::POINTER_UP, this, &ProjectItemRendererButton::onStagePointerUp);
        m_pressStage = shared;
    }
}

void ProjectItemRendererButton::onStagePointerUp(platform::core::Event&)
{
    if (auto pressStage = m_pressStage.lock())
        pressStage->removeEventListener(platform::display::PointerEvent::POINTER_UP, this, &ProjectItemRendererButton::onStagePointerUp);
    m_pressStage.reset();
    setDown(false);
}

void ProjectItemRendererButton::setData(const platform::core::Variant& value)
{
    IconItemRenderer::setData(value);
    if (!value.isNull() && !value.isUndefined())
        setLabel(value.get("name").toString());
}

void ProjectItemRendererButton::onClick(platform::core::Event& event)
{
    if (m_clickHandler)
        m_clickHandler(event);
}

void ProjectItemRendererButton::measure()
{
    IconItemRenderer::measure();
    setMeasuredWidth(DashboardSettings::PROJECT_WIDTH);
}

void ProjectItemRendererButton::drawBackground(double unscaledWidth, double unscaledHeight)
{
    graphics().beginFill(down() ? PRESSED_COLOR : COLOR);
    graphics().drawRect(0, 0, unscaledWidth, unscaledHeight);
    graphics().endFill();
}

void ProjectItemRendererButton::layoutContents(double unscaledWidth, double unscaledHeight)
{
    // The remembered sizes start as NaN, which equals nothing, so the first layout always runs.
    if (unscaledWidth == m_laidOutWidth && unscaledHeight == m_laidOutHeight)
        return;
    m_laidOutWidth = unscaledWidth;
    m_laidOutHeight = unscaledHeight;
    const auto& icon = iconDisplay();
    const double iconWidth = icon ? icon->preferredWidth() : 0;
    const double iconHeight = icon ? icon->preferredHeight() : 0;
    const auto& label = labelDisplay();
    const bool hasLabel = label && !label->text().empty();
    const double labelHeight = hasLabel ? label->preferredHeight() : 0;
    // Icon, gap and label are centred as one block; without a label the gap drops out too. With an
    // icon 48 high, a label 20 high and a tile of 200, the block is 78, top is 61 and the label
    // starts at 61 + 48 + 10 = 119.
    const double block = iconHeight + (hasLabel ? GAP + labelHeight : 0);
    const double top = std::round((unscaledHeight - block) / 2);
    if (icon) {
        icon->setActualSize(iconWidth, iconHeight);
        icon->move(std::round((unscaledWidth - iconWidth) / 2), top);
    }
    if (label) {
        // An empty label is hidden and gets height 0.
        label->setVisible(hasLabel);
        label->setStyle("textAlign", "center");
        label->setActualSize(unscaledWidth, labelHeight);
        label->move(0, top + iconHeight + GAP);
    }
}

}  // namespace projects::cinefoldMobile::dashboard
