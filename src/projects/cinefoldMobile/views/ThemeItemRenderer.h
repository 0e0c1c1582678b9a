#pragma once

#include "platform/ui/IconItemRenderer.h"

#include <string>

namespace projects::cinefoldMobile::views {

// One entry of the theme list: the icon held by the style whose name is the style "icon"'s text followed by
// the entry's title without blanks (or, without one, followed by DEFAULT_ICON), centred at the top, and the
// label in capitals centred below it; a selected entry with an icon is framed.
class ThemeItemRenderer : public platform::ui::IconItemRenderer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::ThemeItemRenderer", platform::ui::IconItemRenderer)
public:
    static constexpr double PADDING = 5;
    static constexpr double GAP = 7;
    static constexpr double HIGHLIGHT_THICKNESS = 2;
    static constexpr uint32_t HIGHLIGHT_COLOR = 0x03B0F0;
    static constexpr double HIGHLIGHT_ALPHA = 0.8;
    static inline const std::string DEFAULT_ICON = "Default";

    ThemeItemRenderer();

    // The entry's title: a group's, else the record's "title".
    static std::string titleOf(const platform::core::Variant& item);

protected:
    void commitProperties() override;
    void measure() override;
    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;

private:
    bool hasIcon() const;
};

}  // namespace projects::cinefoldMobile::views
