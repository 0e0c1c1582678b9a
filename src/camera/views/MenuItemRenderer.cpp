/*
 * Fits a list row to a menu entry: the base class runs first in both overrides, then the entry's
 * label and the fixed header height replace its results.
 */
#include "camera/views/MenuItemRenderer.h"

#include "applications/cinefold/gui/Settings.h"
#include "camera/views/MobileMenu.h"

namespace camera::views {

MenuItemRenderer::MenuItemRenderer()
{
    setPercentWidth(100);
}

void MenuItemRenderer::setData(const platform::core::Variant& value)
{
    LabelItemRenderer::setData(value);
    if (auto item = value.asNative<MenuItem>())
        setLabel(item->label);
}

void MenuItemRenderer::measure()
{
    LabelItemRenderer::measure();
    setMeasuredHeight(applications::cinefold::gui::Settings::HEADER_HEIGHT);
}

}  // namespace camera::views
