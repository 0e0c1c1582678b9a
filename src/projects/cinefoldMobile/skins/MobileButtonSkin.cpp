/*
 * Keeps a border picture and an icon in step with the button's state and lays them out with a
 * label. createChildren and stateChanged both go through updatePictures, which turns the state
 * into style names and calls swap when a name differs from the last one used. The border lies at
 * the bottom, the icon above it and the label on top.
 */
#include "projects/cinefoldMobile/skins/MobileButtonSkin.h"

#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "platform/ui/SkinnableComponent.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

MobileButtonSkin::MobileButtonSkin()
{
    setStates(ShellStyles::buttonStates());
}

MobileButtonSkin::~MobileButtonSkin() = default;

std::string MobileButtonSkin::borderStyleFor(const std::string& state, bool hasOver)
{
    // A selected button at rest shares the pressed picture.
    if (state == SkinState::DOWN || state == SkinState::UP_AND_SELECTED || state == SkinState::DOWN_AND_SELECTED)
        return "skinDown";
    // Without the fallback, a host with no "skinOver" picture would lose its border on hover,
    // since swap returns null for a style that has no factory.
    if (state == SkinState::OVER)
        return hasOver ? "skinOver" : "skinUp";
    if (state == SkinState::DISABLED)
        return "skinDisabled";
    return "skinUp";
}

std::string MobileButtonSkin::iconStyleFor(const std::string& state)
{
    return state == SkinState::DOWN || state == SkinState::UP_AND_SELECTED || state == SkinState::DOWN_AND_SELECTED
        ? "iconDown"
        : "icon";
}

void MobileButtonSkin::createChildren()
{
    Skin::createChildren();
    m_label = std::make_shared<platform::ui::Label>();
    m_label->setStyle("textAlign", "center");
    addChild(m_label);
    setPart("labelDisplay", m_label);
    updatePictures();
}

void MobileButtonSkin::stateChanged(const std::string&, const std::string&)
{
    updatePictures();
    invalidateDisplayList();
}

std::shared_ptr<platform::display::DisplayObject> MobileButtonSkin::swap(
    std::shared_ptr<platform::display::DisplayObject> old, const std::string& style, int index)
{
    // The old picture leaves first, so index counts the children that remain. The shared pointer
    // held in old keeps it alive during the removal.
    if (old && old->parent())
        old->parent()->removeChild(old.get());
    auto* host = hostComponent();
    auto factory = host ? host->getStyle(style).classFactory() : nullptr;
    if (!factory)
        return nullptr;
    auto picture = factory->newInstance();
    addChildAt(picture, std::min(index, numChildren()));
    return picture;
}

void MobileButtonSkin::updatePictures()
{
    auto* host = hostComponent();
    // A state change that comes before the label exists leaves the remembered names untouched, so
    // the call in createChildren still makes the first pictures.
    if (!host || !m_label)
        return;
    const std::string& state = currentState();
    const std::string border = borderStyleFor(state, host->getStyle("skinOver").isSet());
    if (border != m_borderStyle) {
        m_borderStyle = border;
        m_border = swap(m_border, border, 0);
    }
    const std::string icon = iconStyleFor(state);
    if (icon != m_iconStyle) {
        m_iconStyle = icon;
        // Index 1 is just above the border; with no border the icon goes to 0, still below the
        // label.
        m_icon = swap(m_icon, icon, m_border ? 1 : 0);
    }
}

void MobileButtonSkin::measure()
{
    auto* host = hostComponent();
    auto up = host ? host->getStyle("skinUp").classFactory() : nullptr;
    if (up) {
        // A new picture is measured instead of m_border, because updateDisplayList stretches
        // m_border to the button's current size, which would then come back as the measured one.
        auto fresh = up->newInstance();
        setMeasuredWidth(fresh->width());
        setMeasuredHeight(fresh->height());
        return;
    }
    // With no picture the label decides: 60 by 14 gives 80 by 22.
    setMeasuredWidth(m_label ? m_label->preferredWidth() + 20 : 0);
    setMeasuredHeight(m_label ? m_label->preferredHeight() + 8 : 0);
}

void MobileButtonSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    if (m_border) {
        m_border->setX(0);
        m_border->setY(0);
        m_border->setWidth(unscaledWidth);
        m_border->setHeight(unscaledHeight);
    }
    double labelLeft = 0;
    if (m_icon) {
        m_icon->setX(10);
        m_icon->setY(std::floor((unscaledHeight - m_icon->height()) / 2));
        // In a button 100 by 40, an icon 24 by 16 sits at x 10, y 12; the label starts at 34 and
        // is 66 wide, with its text centred in that rest.
        labelLeft = 10 + m_icon->width();
    }
    if (m_label) {
        // Validated first so that the preferred height belongs to the current text and styles.
        m_label->validateNow();
        const double textHeight = m_label->preferredHeight();
        m_label->move(labelLeft, std::floor((unscaledHeight - textHeight) / 2));
        m_label->setActualSize(std::max(0.0, unscaledWidth - labelLeft), textHeight);
    }
}

}  // namespace projects::cinefoldMobile::skins
