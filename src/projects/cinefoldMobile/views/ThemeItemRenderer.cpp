/*
 * Draws a theme entry as an icon with its title in capitals below, and a frame round the icon when
 * selected. The icon function set in the constructor derives a style name from the title and takes
 * the picture from that style. commitProperties sets the text, measure asks for room for the
 * stacked parts, and layoutContents places them and draws the frame.
 */
#include "projects/cinefoldMobile/views/ThemeItemRenderer.h"

#include "applications/cinefold/data/ThemeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cctype>

namespace projects::cinefoldMobile::views {

namespace {

// Turns a title into part of a style name: "Old Film" gives "OldFilm". The cast is needed because
// isspace is undefined for negative char values.
std::string withoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

// Works byte by byte, so in the default C locale only the letters a to z change.
std::string capitals(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ThemeItemRenderer::ThemeItemRenderer()
{
    setIconFunction([this](const platform::core::Variant& item) {
        IconSource source;
        // The style "icon" gives the prefix of the style names that hold the icon pictures; a title
        // without its own picture takes the prefix's DEFAULT_ICON one.
        const std::string prefix = getStyle("icon").toText();
        // With the prefix "theme" and the title "Old Film" the style looked up is "themeOldFilm".
        // With an empty prefix the title alone is the name, and the default picture is not tried.
        source.pictureClass = getStyle(prefix + withoutBlanks(titleOf(item))).classFactory();
        if (!source.pictureClass && !prefix.empty())
            source.pictureClass = getStyle(prefix + DEFAULT_ICON).classFactory();
        return source;
    });
}

// A theme group is asked first, then a "title" property of a plain object; anything else gives an
// empty title.
std::string ThemeItemRenderer::titleOf(const platform::core::Variant& item)
{
    if (auto group = item.asNative<applications::cinefold::data::ThemeGroup>())
        return group->title();
    if (item.isObject())
        if (auto title = item.get("title"); !title.isNullOrUndefined())
            return title.toString();
    return {};
}

// True only if the icon exists, is visible and has a width, so measure and layoutContents agree on
// whether to leave room for it.
bool ThemeItemRenderer::hasIcon() const
{
    return iconDisplay() && iconDisplay()->visible() && iconLayoutWidth() > 0;
}

void ThemeItemRenderer::commitProperties()
{
    IconItemRenderer::commitProperties();
    // A group shows its title.
    std::string text = label();
    if (auto group = data().asNative<applications::cinefold::data::ThemeGroup>())
        text = group->title();
    if (const auto& display = labelDisplay())
        display->setText(capitals(text));
}

void ThemeItemRenderer::measure()
{
    IconItemRenderer::measure();
    const auto& text = labelDisplay();
    // The label stands under the icon, not beside it: the entry is as high as both.
    const double stacked = (hasIcon() ? PADDING + iconLayoutHeight() : 0) + GAP
        + (text && !text->text().empty() ? text->getExplicitOrMeasuredHeight() : 0);
    // The base height may be the larger one and is kept then. If PADDING were 5 and GAP 2, an icon
    // 40 high over a label of 12 would need 5 + 40 + 2 + 12 = 59.
    setMeasuredHeight(std::max(measuredHeight() + GAP, stacked));
    setMeasuredMinHeight(std::max(measuredMinHeight() + GAP, stacked));
    // The icon is widened on both sides to leave room for the selection frame; the wider of icon
    // and label sets the entry's width.
    const double iconWidth = hasIcon() ? iconLayoutWidth() + 2 * HIGHLIGHT_THICKNESS : 0;
    const double labelWidth = text && !text->text().empty() ? text->getExplicitOrMeasuredWidth() : 0;
    const double width = std::max(iconWidth, labelWidth) + PADDING;
    setMeasuredWidth(width);
    setMeasuredMinWidth(width);
}

void ThemeItemRenderer::drawBackground(double, double)
{
    // Only the selection frame, drawn once the icon is placed.
}

void ThemeItemRenderer::layoutContents(double width, double)
{
    // Without an icon this stays 0, and the label moves up to GAP from the top.
    double bottom = 0;
    if (hasIcon()) {
        const auto& icon = iconDisplay();
        icon->setActualSize(iconLayoutWidth(), iconLayoutHeight());
        // Centred across the entry: an icon 60 wide in a width of 100 starts at 20.
        icon->move((width - icon->width()) / 2, PADDING);
        bottom = icon->y() + icon->height();
    }
    if (const auto& text = labelDisplay()) {
        text->setVisible(!text->text().empty());
        const double w = text->getExplicitOrMeasuredWidth();
        const double h = text->getExplicitOrMeasuredHeight();
        text->setActualSize(w, h);
        text->move((width - w) / 2, bottom + GAP);
    }
    // The frame copies the icon's final position and size, so it must follow the placing above. A
    // selected entry without an icon gets no frame.
    if (selected() && hasIcon()) {
        const auto& icon = iconDisplay();
        auto& pen = graphics();
        pen.lineStyle(4, HIGHLIGHT_COLOR, HIGHLIGHT_ALPHA);
        pen.drawRect(icon->x(), icon->y(), icon->width(), icon->height());
    }
}

}  // namespace projects::cinefoldMobile::views
