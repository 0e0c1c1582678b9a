#include "applications/mobile/controls/MobileIconButton.h"

#include "foundation/MatrixTransformer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PointerEvent.h"

#include <algorithm>

namespace applications::mobile::controls {

using platform::display::DisplayObject;
using platform::display::PointerEvent;

MobileIconButton::MobileIconButton()
{
    addEventListener(PointerEvent::POINTER_DOWN, this, &MobileIconButton::onPress);
}

MobileIconButton::~MobileIconButton()
{
    removeEventListener(PointerEvent::POINTER_DOWN, this, &MobileIconButton::onPress);
    removeEventListener(PointerEvent::POINTER_UP, this, &MobileIconButton::onRelease);
    removeEventListener(PointerEvent::POINTER_OUT, this, &MobileIconButton::onRelease);
}

std::shared_ptr<DisplayObject> MobileIconButton::createIcon(const std::string& styleKey)
{
    auto style = getStyle(styleKey);
    if (!style.classFactory())
        return nullptr;
    auto picture = style.classFactory()->newInstance();
    if (!picture)
        return nullptr;
    picture->setVisible(false);
    if (auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(picture))
        bitmap->setSmoothing(true);
    return picture;
}

void MobileIconButton::includeInSize(const std::shared_ptr<DisplayObject>& picture)
{
    if (!picture)
        return;
    m_pictureWidth = std::max(m_pictureWidth, picture->width());
    m_pictureHeight = std::max(m_pictureHeight, picture->height());
}

void MobileIconButton::createChildren()
{
    UIComponent::createChildren();
    for (auto* slot : {&m_touchBackground, &m_upBackground, &m_touchIcon, &m_upIcon}) {
        const std::string& key = slot == &m_touchBackground ? TOUCH_BACKGROUND
            : slot == &m_upBackground                      ? UP_BACKGROUND
            : slot == &m_touchIcon                         ? TOUCH_ICON
                                                           : UP_ICON;
        *slot = createIcon(key);
        if (*slot) {
            addChild(*slot);
            includeInSize(*slot);
        }
    }
    updateIcon(false);
    if (auto style = getStyle(DRAW_BACKGROUND); style.isSet())
        m_drawBackground = style.toBoolean();
    if (auto style = getStyle(BACKGROUND_COLOR); style.isSet())
        m_backgroundColor = style.toColor();
    if (auto style = getStyle(BACKGROUND_ALPHA); style.isSet())
        m_backgroundAlpha = style.toNumber();
    if (auto style = getStyle(BACKGROUND_SHAPE); style.isSet())
        m_backgroundShape = style.toText();
}

void MobileIconButton::measure()
{
    setMeasuredWidth(m_pictureWidth);
    setMeasuredHeight(m_pictureHeight);
}

void MobileIconButton::updateIcon(bool pressed)
{
    for (const auto& picture : {m_touchBackground, m_touchIcon})
        if (picture)
            picture->setVisible(pressed);
    for (const auto& picture : {m_upBackground, m_upIcon})
        if (picture)
            picture->setVisible(!pressed);
}

void MobileIconButton::updateDisplayList(double w, double h)
{
    if (w != m_layoutWidth || h != m_layoutHeight) {
        m_layoutWidth = w;
        m_layoutHeight = h;
    }
    drawBackground(w, h);
    centerComponents();
}

void MobileIconButton::drawBackground(double w, double h)
{
    if (!m_drawBackground)
        return;
    graphics().clear();
    if (m_backgroundShape == RECT) {
        graphics().beginFill(m_backgroundColor, m_backgroundAlpha);
        graphics().drawRect(0, 0, w, h);
        graphics().endFill();
    } else if (m_backgroundShape == CIRCLE) {
        graphics().beginFill(m_backgroundColor, m_backgroundAlpha);
        graphics().drawCircle(w / 2, h / 2, std::min(w / 2, h / 2));
        graphics().endFill();
    }
}

void MobileIconButton::centerComponent(const std::shared_ptr<DisplayObject>& picture)
{
    if (!picture)
        return;
    picture->setX((width() - picture->width()) / 2);
    picture->setY((height() - picture->height()) / 2);
}

void MobileIconButton::centerComponents()
{
    for (const auto& picture : {m_touchBackground, m_upBackground, m_touchIcon, m_upIcon})
        centerComponent(picture);
    if (m_iconRotation != 0) {
        turnIcon(m_touchIcon);
        turnIcon(m_upIcon);
    }
}

void MobileIconButton::onPress(platform::core::Event&)
{
    updateIcon(true);
    if (m_watchingRelease)
        return;
    m_watchingRelease = true;
    addEventListener(PointerEvent::POINTER_UP, this, &MobileIconButton::onRelease);
    addEventListener(PointerEvent::POINTER_OUT, this, &MobileIconButton::onRelease);
}

void MobileIconButton::onRelease(platform::core::Event&)
{
    m_watchingRelease = false;
    removeEventListener(PointerEvent::POINTER_UP, this, &MobileIconButton::onRelease);
    removeEventListener(PointerEvent::POINTER_OUT, this, &MobileIconButton::onRelease);
    updateIcon(false);
}

void MobileIconButton::setEnabled(bool value)
{
    UIComponent::setEnabled(value);
    setAlpha(value ? 1 : DISABLED_ALPHA);
    setMouseEnabled(value);
    setMouseChildren(value);
}

void MobileIconButton::setIconRotation(double degrees)
{
    m_iconRotation = degrees;
    turnIcon(m_touchIcon);
    turnIcon(m_upIcon);
}

void MobileIconButton::turnIcon(const std::shared_ptr<DisplayObject>& icon)
{
    if (!icon)
        return;
    icon->setRotation(0);
    centerComponent(icon);
    const auto own = icon->getRect(icon.get());
    auto matrix = icon->matrix();
    foundation::MatrixTransformer::rotateAroundInternalPoint(
        matrix, own.x + own.width / 2, own.y + own.height / 2, m_iconRotation);
    icon->setMatrix(matrix);
}

}  // namespace applications::mobile::controls
