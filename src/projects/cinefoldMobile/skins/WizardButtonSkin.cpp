/*
 * Draws a wizard button: a label, an optional header above it, a 2 px line and, while pressed, a
 * coloured band. The header text comes from the host through IWizardButton; commitProperties makes
 * its label when there is first something to show, and measuring and layout then ask headerShown
 * which of two arrangements applies. Layout also stores the band and line positions in members.
 */
#include "projects/cinefoldMobile/skins/WizardButtonSkin.h"

#include "projects/cinefoldMobile/components/IWizardButton.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include "platform/display/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "platform/ui/SkinnableComponent.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

WizardButtonSkin::WizardButtonSkin() : m_background(std::make_shared<platform::display::Shape>())
{
    setStates(ShellStyles::buttonStates());
}

WizardButtonSkin::~WizardButtonSkin() = default;

// The cast gives null for a missing host as well as for one that is not an IWizardButton, and both
// count as having no header.
std::string WizardButtonSkin::hostHeader() const
{
    auto* wizard = dynamic_cast<const components::IWizardButton*>(hostComponent());
    return wizard ? wizard->header() : std::string();
}

// Both tests are needed: the header label is made late, and it stays in place when the host's
// header becomes empty again.
bool WizardButtonSkin::headerShown() const
{
    return m_header && !hostHeader().empty();
}

bool WizardButtonSkin::pressed() const
{
    return currentState() == SkinState::DOWN || currentState() == SkinState::SELECTED;
}

void WizardButtonSkin::createChildren()
{
    Skin::createChildren();
    addChildAt(m_background, 0);
    m_label = std::make_shared<platform::ui::Label>();
    m_label->setStyle("textAlign", "center");
    addChild(m_label);
    setPart("labelDisplay", m_label);
}

void WizardButtonSkin::stateChanged(const std::string&, const std::string&)
{
    // The state changes the band but no text or size, so a new layout is enough and nothing is
    // measured again.
    invalidateDisplayList();
}

void WizardButtonSkin::commitProperties()
{
    Skin::commitProperties();
    auto* host = hostComponent();
    if (!host)
        return;
    // The host's header styles are copied once, when the label is made. The line in
    // updateDisplayList reads headerColor and headerAlpha afresh at each layout.
    if (!m_header && !hostHeader().empty()) {
        m_header = std::make_shared<platform::ui::Label>();
        m_header->setStyle("textAlign", "center");
        if (auto size = host->getStyle("headerFontSize"); size.isSet())
            m_header->setStyle("fontSize", size);
        if (auto color = host->getStyle("headerColor"); color.isSet())
            m_header->setStyle("color", platform::ui::StyleValue::color(color.toColor()));
        if (auto alpha = host->getStyle("headerAlpha"); alpha.isSet())
            m_header->setAlpha(alpha.toNumber());
        addChild(m_header);
    }
    if (m_header)
        m_header->setText(hostHeader());
    // Set on the skin itself, so a disabled button fades as a whole, with texts, band and line.
    setAlpha(host->enabled() ? 1 : 0.3);
    invalidateSize();
    invalidateDisplayList();
}

void WizardButtonSkin::measure()
{
    setMeasuredHeight(utils::LumacutCameraSettings::WIZARD_BUTTON_HEIGHT);
    // The wider text decides, plus 20 px: a label of 70 and a header of 100 give 120. A header
    // label that is not shown does not count.
    double width = m_label ? m_label->preferredWidth() + 20 : 0;
    if (headerShown())
        width = std::max(width, m_header->preferredWidth() + 20);
    setMeasuredWidth(width);
}

void WizardButtonSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    const bool withHeader = headerShown();
    if (m_header) {
        m_header->setVisible(withHeader);
        // Validated before its preferred size is read, so that the size belongs to the current
        // text and styles.
        m_header->validateNow();
        const double textHeight = m_header->preferredHeight();
        const double width = m_header->preferredWidth() + 6;
        // The header ends 5 px above the middle: in a height of 80, a text 14 high goes to 40 - 14
        // - 5 = 21 and ends at 35.
        m_header->move(std::floor((unscaledWidth - width) / 2), unscaledHeight * 0.5 - textHeight - 5);
        m_header->setActualSize(width, textHeight);
    }
    if (m_label) {
        m_label->validateNow();
        const double textHeight = m_label->preferredHeight();
        const double width = m_label->preferredWidth() + 6;
        // Below a header the label starts 5 px under the middle, at 45 in a height of 80. Alone it
        // is centred, so a text 14 high starts at 33.
        const double y = withHeader ? unscaledHeight * 0.5 + 5 : unscaledHeight / 2 - textHeight / 2;
        m_label->move(std::floor((unscaledWidth - width) / 2), y);
        m_label->setActualSize(width, textHeight);
    }

    auto* host = hostComponent();
    const uint32_t lineColor = host ? host->getStyle("headerColor").toColor(0xFFFFFF) : 0xFFFFFF;
    const auto alphaStyle = host ? host->getStyle("headerAlpha") : platform::ui::StyleValue();
    // Testing isSet lets a defined alpha of 0 hide the line, while an undefined one means opaque.
    const double lineAlpha = alphaStyle.isSet() ? alphaStyle.toNumber() : 1;
    auto& g = m_background->graphics();
    g.clear();
    if (pressed()) {
        // The band begins below the line and reaches the bottom: in a height of 80 it covers 42 to
        // 80 with a header and 2 to 80 without.
        m_bandTop = withHeader ? unscaledHeight * 0.5 + 2 : 2;
        m_bandHeight = withHeader ? unscaledHeight * 0.5 - 2 : unscaledHeight - 2;
        g.beginFill(PRESSED_COLOR);
        g.drawRect(0, m_bandTop, unscaledWidth, m_bandHeight);
    } else {
        m_bandTop = 0;
        m_bandHeight = 0;
        // Fully transparent, so nothing is seen, but the shape still spans the whole button while
        // it is not pressed.
        g.beginFill(0xFFFFFF, 0);
        g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    }
    g.endFill();
    // With a header the line lies across the middle, from 39 to 41 in a height of 80; without one
    // it runs along the top edge.
    m_lineY = withHeader ? unscaledHeight * 0.5 - 1 : 0;
    g.beginFill(lineColor, lineAlpha);
    g.drawRect(0, m_lineY, unscaledWidth, 2);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
