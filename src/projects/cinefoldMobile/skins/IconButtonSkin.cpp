/*
 * Shows an icon over a label and turns the icon while the host is working. State changes and
 * property commits both go through updateIcon, which sets the fade, the label colour and the icon
 * for the current state. Commits also start or stop the frame listener, with m_spinning recording
 * whether it is attached. The icon is placed by spinStep while turning and by updateDisplayList
 * otherwise.
 */
#include "projects/cinefoldMobile/skins/IconButtonSkin.h"

#include "foundation/MatrixTransformer.h"
#include "projects/cinefoldMobile/components/IWorkingButton.h"

#include "platform/display/Shape.h"
#include "platform/runtime/FrameSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "platform/ui/SkinnableComponent.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

IconButtonSkin::IconButtonSkin() : m_background(std::make_shared<platform::display::Shape>())
{
    setStates(ShellStyles::buttonStates());
}

IconButtonSkin::~IconButtonSkin()
{
    // The flag is true exactly while the frame listener is attached, so it tells whether there is
    // one to remove.
    if (m_spinning)
        removeEventListener(platform::runtime::FrameSource::FRAME, this, &IconButtonSkin::onFrame);
}

double IconButtonSkin::styleNumber(const std::string& name, double fallback) const
{
    auto* host = hostComponent();
    if (!host)
        return fallback;
    auto value = host->getStyle(name);
    double number = value.toNumber();
    // An unset style and one that does not convert to a number both give the fallback, so NaN
    // never reaches the layout sums.
    return value.isSet() && !std::isnan(number) ? number : fallback;
}

// An unpressed but selected button counts as down too, and so takes the "iconDown" and "downColor"
// styles.
bool IconButtonSkin::isDownState() const
{
    const auto& state = currentState();
    return state == SkinState::UP_AND_SELECTED || state == SkinState::DOWN || state == SkinState::DOWN_AND_SELECTED;
}

void IconButtonSkin::createChildren()
{
    Skin::createChildren();
    addChildAt(m_background, 0);
    m_label = std::make_shared<platform::ui::Label>();
    m_label->setWordWrap(true);
    m_label->setStyle("textAlign", "center");
    addChild(m_label);
    setPart("labelDisplay", m_label);
    updateIcon();
}

void IconButtonSkin::stateChanged(const std::string&, const std::string&)
{
    updateIcon();
    invalidateDisplayList();
}

void IconButtonSkin::updateIcon()
{
    auto* host = hostComponent();
    if (!host)
        return;
    setAlpha(host->enabled() ? 1 : DISABLED_ALPHA);
    const bool down = isDownState();
    const std::string styleName = down ? "iconDown" : "icon";
    // A state change can arrive before createChildren has made the label; createChildren calls
    // this method again once it exists.
    if (m_label) {
        auto color = host->getStyle(down ? "downColor" : "color");
        if (color.isSet())
            m_label->setStyle("color", platform::ui::StyleValue::color(color.toColor()));
    }
    auto value = host->getStyle(styleName);
    // A button without a pressed picture keeps its normal icon while down.
    if (!value.isSet() && down)
        value = host->getStyle("icon");
    auto factory = value.classFactory();
    // The key joins the factory's name and the style asked for, so a fallback from "iconDown" to
    // "icon" still counts as a change and builds a new instance.
    const std::string key = factory ? factory->name() + "|" + styleName : std::string();
    // An unchanged key is enough only if the icon exists or there is no factory to make one from.
    if (key == m_iconStyle && (m_icon || !factory))
        return;
    if (m_icon && m_icon->parent())
        m_icon->parent()->removeChild(m_icon.get());
    m_icon.reset();
    m_iconStyle = key;
    if (factory) {
        m_icon = factory->newInstance();
        addChild(m_icon);
    }
}

void IconButtonSkin::commitProperties()
{
    Skin::commitProperties();
    updateIcon();
    auto* working = dynamic_cast<components::IWorkingButton*>(hostComponent());
    if (!working)
        return;
    if (working->working()) {
        // Commits repeat while the host is working; this test keeps the listener from being added
        // again and the turn from restarting.
        if (!m_spinning) {
            m_spinning = true;
            addEventListener(platform::runtime::FrameSource::FRAME, this, &IconButtonSkin::onFrame);
        }
    } else if (m_spinning) {
        stopSpin();
    }
}

void IconButtonSkin::onFrame(platform::core::Event&)
{
    spinStep();
}

void IconButtonSkin::stopSpin()
{
    // spinStep adds one before drawing, so starting from -1 makes this last step draw at 0
    // degrees, upright.
    m_turnAngle = -1;
    m_spinning = false;
    removeEventListener(platform::runtime::FrameSource::FRAME, this, &IconButtonSkin::onFrame);
    spinStep();
}

void IconButtonSkin::spinStep()
{
    m_turnAngle += 1;
    if (!m_icon)
        return;
    platform::display::geom::Matrix upright;
    // The turn is cleared before measuring, because a rotated object reports the size of its
    // bounding box, which would shift the centre from frame to frame.
    m_icon->setMatrix(upright);
    const double iconWidth = m_icon->width();
    const double iconHeight = m_icon->height();
    platform::display::geom::Matrix placed;
    placed.tx = std::floor((width() - iconWidth) / 2);
    placed.ty = std::floor((height() - iconHeight) / 2);
    // The matrix is built afresh at each step, so m_turnAngle is the full angle and not an
    // increment. For a 40 by 40 icon in a 100 by 100 button, the offset is 30, 30 and the pivot is
    // the icon's own point 20, 20.
    foundation::MatrixTransformer::rotateAroundInternalPoint(placed, iconWidth / 2, iconHeight / 2, m_turnAngle);
    m_icon->setMatrix(placed);
}

// The styled size, grown to the icon's where the density's picture is larger.
void IconButtonSkin::measure()
{
    setMeasuredWidth(std::max(styleNumber("width", 0), m_icon ? m_icon->width() : 0.0));
    setMeasuredHeight(std::max(styleNumber("height", 0), m_icon ? m_icon->height() : 0.0));
}

void IconButtonSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    const double padding = styleNumber("padding", 0);
    const double labelWidth = std::max(0.0, unscaledWidth - 2 * padding);
    double textHeight = 0;
    if (m_label) {
        m_label->setExplicitWidth(labelWidth);
        // The label wraps, so its height is known only after it has been validated at the new
        // width.
        m_label->validateNow();
        textHeight = m_label->text().empty() ? 0 : m_label->preferredHeight();
    }
    // The icon and the label under it are centred together, so that both stay inside the button.
    const double iconHeight = m_icon ? m_icon->height() : 0;
    // A short button narrows the gap rather than push the label out.
    const double gap = std::clamp(unscaledHeight - iconHeight - textHeight, 0.0, LABEL_GAP);
    const double block = iconHeight + (m_icon && textHeight > 0 ? gap + textHeight : 0);
    const double iconTop = std::floor((unscaledHeight - block) / 2);
    if (m_icon) {
        const double iconWidth = m_icon->width();
        // A turning icon is centred in the whole button, not in the block it forms with the label.
        if (m_spinning) {
            spinStep();
            m_turnAngle -= 1;  // a layout pass does not advance the turn
        } else {
            m_icon->setMatrix({});
            m_icon->setX(std::floor((unscaledWidth - iconWidth) / 2));
            m_icon->setY(iconTop);
        }
    }
    if (m_label) {
        // Without an icon the text alone is centred vertically.
        const double y = m_icon ? iconTop + iconHeight + gap : std::floor((unscaledHeight - textHeight) / 2);
        m_label->move(padding, y);
        m_label->setActualSize(labelWidth, textHeight + 4);
        m_label->setVisible(!m_label->text().empty());
    }
    auto& g = m_background->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
