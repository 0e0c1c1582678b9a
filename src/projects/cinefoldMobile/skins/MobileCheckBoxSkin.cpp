/*
 * Shows a check box as a box picture, an optional icon and a label, from left to right. Child
 * creation, property commits and state changes all end in updateBox, which swaps the box picture
 * when the wanted style name differs from m_boxStyle. The optional icon is looked up during
 * commits and, once found, is kept. measure and updateDisplayList share the same gaps, so a change
 * to one has to be matched in the other.
 */
#include "projects/cinefoldMobile/skins/MobileCheckBoxSkin.h"

#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "projects/cinefoldMobile/skins/SkinStyles.h"

#include "platform/ui/ClassFactory.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/ToggleButton.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

MobileCheckBoxSkin::MobileCheckBoxSkin()
{
    setStates(ShellStyles::buttonStates());
}

MobileCheckBoxSkin::~MobileCheckBoxSkin() = default;

std::string MobileCheckBoxSkin::boxStyleFor(const std::string& state, bool selected)
{
    // States other than the two pressed ones share the "Up" pictures; the disabled look comes from
    // stateAlpha instead.
    const bool down = state == SkinState::DOWN || state == SkinState::DOWN_AND_SELECTED;
    if (selected)
        return down ? "iconCheckedDown" : "iconCheckedUp";
    return down ? "iconUncheckedDown" : "iconUncheckedUp";
}

bool MobileCheckBoxSkin::hostSelected() const
{
    // A host that is not a ToggleButton counts as not selected.
    auto* host = dynamic_cast<platform::ui::ToggleButton*>(hostComponent());
    return host && host->selected();
}

double MobileCheckBoxSkin::stateAlpha() const
{
    return currentState() == SkinState::DISABLED ? DISABLED_ALPHA : 1;
}

void MobileCheckBoxSkin::createChildren()
{
    Skin::createChildren();
    m_label = std::make_shared<platform::ui::Label>();
    addElement(m_label);
    setPart("labelDisplay", m_label);
    updateBox();
}

void MobileCheckBoxSkin::commitProperties()
{
    Skin::commitProperties();
    addIconOnce();
    updateBox();
}

void MobileCheckBoxSkin::stateChanged(const std::string&, const std::string&)
{
    const double alpha = stateAlpha();
    setAlpha(alpha);
    if (m_label)
        m_label->setAlpha(alpha);
    updateBox();
    invalidateDisplayList();
}

void MobileCheckBoxSkin::addIconOnce()
{
    if (m_iconAdded || !hostComponent())
        return;
    auto factory = hostStyle(*this, "icon").classFactory();
    if (!factory)
        return;
    // Set once a factory is found, so an "icon" style that arrives late is still picked up by a
    // later commit, while later changes to it do not replace the picture.
    m_iconAdded = true;
    m_icon = factory->newInstance();
    addChild(m_icon);
    invalidateSize();
    invalidateDisplayList();
}

void MobileCheckBoxSkin::updateBox()
{
    if (!m_label || !hostComponent())
        return;
    const std::string style = boxStyleFor(currentState(), hostSelected());
    if (style != m_boxStyle) {
        m_boxStyle = style;
        if (m_box && m_box->parent())
            m_box->parent()->removeChild(m_box.get());
        // The old box goes even when the new style names no picture, so a box of the wrong state
        // is not left on show.
        m_box.reset();
        if (auto factory = hostStyle(*this, style).classFactory()) {
            m_box = factory->newInstance();
            // Index 0 keeps the box below the label and icon.
            addChildAt(m_box, 0);
        }
        invalidateSize();
        invalidateDisplayList();
    }
    if (m_box)
        m_box->setAlpha(stateAlpha());
}

void MobileCheckBoxSkin::measure()
{
    const double boxWidth = m_box ? m_box->width() : 0;
    const double boxHeight = m_box ? m_box->height() : 0;
    const bool hasLabel = m_label && !m_label->text().empty();
    // A box 20 wide and a label 60 wide make 20 + 5 + 60 = 85; an icon 16 wide adds 16 + 10,
    // making 111. An empty label adds neither its width nor its gap.
    double width = boxWidth + (hasLabel ? LABEL_GAP + m_label->preferredWidth() : 0);
    double height = std::max(boxHeight, hasLabel ? m_label->preferredHeight() : 0.0);
    if (m_icon) {
        width += m_icon->width() + ICON_GAP;
        height = std::max(height, m_icon->height());
    }
    setMeasuredWidth(std::ceil(width));
    setMeasuredHeight(std::ceil(height));
    setMeasuredMinWidth(boxWidth);
    setMeasuredMinHeight(boxHeight);
}

void MobileCheckBoxSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    double labelX = 0;
    if (m_box) {
        m_box->setX(0);
        m_box->setY(std::round((unscaledHeight - m_box->height()) / 2));
        labelX = m_box->width() + LABEL_GAP;
    }
    if (!m_label)
        return;
    const double labelHeight = m_label->preferredHeight();
    // Without an icon the label gets its preferred width or what is left, whichever is less: at a
    // width of 70 with a box of 20, a label of 60 gets 45.
    double labelWidth = std::max(0.0, std::min(m_label->preferredWidth(), unscaledWidth - labelX));
    if (m_icon) {
        m_icon->setX(labelX);
        m_icon->setY(std::round((unscaledHeight - m_icon->height()) / 2));
        // At a width of 111, with a box of 20 and an icon of 16, the icon is at 25, the label at
        // 51, and its width is 111 - 51 + 4 = 64.
        labelX += m_icon->width() + ICON_GAP;
        labelWidth = std::max(0.0, unscaledWidth - labelX + 4);
    }
    m_label->setActualSize(labelWidth, labelHeight);
    m_label->move(labelX, std::round((unscaledHeight - labelHeight) / 2));
}

}  // namespace projects::cinefoldMobile::skins
