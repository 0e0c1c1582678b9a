/*
 * Shows one of up to three pictures for a slider thumb, chosen by the skin's state. The styles are
 * read once, on the first state change or measuring, and the pictures are then kept as children
 * and switched by visibility. The size follows the normal picture, so the thumb does not change
 * its measure when another picture appears.
 */
#include "projects/cinefoldMobile/skins/MobileSliderThumbSkin.h"

#include "platform/ui/ClassFactory.h"
#include "platform/ui/HSliderTrackSkin.h"
#include "platform/ui/SkinState.h"
#include "projects/cinefoldMobile/skins/SkinStyles.h"

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

MobileSliderThumbSkin::MobileSliderThumbSkin()
{
    setStates(platform::ui::HSliderTrackSkin::buttonStates());
}

void MobileSliderThumbSkin::readStyles()
{
    if (m_stylesRead)
        return;
    // Latches even when no style is defined; styles that change later are not picked up. Normal
    // and pressed pictures are made here, while for the over picture just the class is kept.
    m_stylesRead = true;
    auto normal = hostStyle(*this, "thumbNormalClass");
    if (normal.isSet())
        m_normalClass = normal.classFactory();
    auto pressed = hostStyle(*this, "thumbPressedClass");
    if (pressed.isSet())
        m_pressedClass = pressed.classFactory();
    auto over = hostStyle(*this, "thumbOverClass");
    if (over.isSet())
        m_overClass = over.classFactory();
    if (m_normalClass) {
        m_normal = m_normalClass->newInstance();
        addChild(m_normal);
    }
    if (m_pressedClass) {
        m_pressed = m_pressedClass->newInstance();
        addChild(m_pressed);
    }
}

// Returns the first picture that exists and is visible. After showPictures at most one is visible;
// null results, for example, when the state calls for the normal picture and no normal class is
// defined.
std::shared_ptr<platform::display::DisplayObject> MobileSliderThumbSkin::shownPicture() const
{
    for (const auto* picture : {&m_over, &m_pressed, &m_normal})
        if (*picture && (*picture)->visible())
            return *picture;
    return nullptr;
}

void MobileSliderThumbSkin::showPictures()
{
    readStyles();
    const auto& state = currentState();
    // A state without its own picture falls back to the normal one: OVER without an over class
    // shows normal, and so do UP and DISABLED.
    const bool over = state == SkinState::OVER && m_overClass;
    // Made on the first OVER and kept afterwards, so later visits only switch its visibility.
    if (over && !m_over) {
        m_over = m_overClass->newInstance();
        addChild(m_over);
    }
    const bool pressed = state == SkinState::DOWN && m_pressed;
    if (m_over)
        m_over->setVisible(over);
    if (m_pressed)
        m_pressed->setVisible(pressed && !over);
    if (m_normal)
        m_normal->setVisible(!over && !pressed);
    invalidateSize();
    invalidateDisplayList();
}

void MobileSliderThumbSkin::stateChanged(const std::string& oldState, const std::string& newState)
{
    Skin::stateChanged(oldState, newState);
    showPictures();
}

void MobileSliderThumbSkin::measure()
{
    readStyles();
    // The normal picture's size at the time, whatever picture is shown.
    setMeasuredWidth(m_normal ? m_normal->width() : 0);
    setMeasuredHeight(m_normal ? m_normal->height() : 0);
}

void MobileSliderThumbSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // Hidden pictures are placed as well. One larger than the skin sticks out evenly: 30 wide in
    // 20 gives x = -5.
    for (const auto* picture : {&m_normal, &m_pressed, &m_over})
        if (*picture) {
            (*picture)->setX((unscaledWidth - (*picture)->width()) / 2);
            (*picture)->setY((unscaledHeight - (*picture)->height()) / 2);
        }
}

}  // namespace projects::cinefoldMobile::skins
