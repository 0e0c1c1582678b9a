/*
 * Puts a border picture from a style behind the text of the toolkit's input and stretches it to
 * the skin's size at each layout. Without that style the drawn box stays visible, but the text is
 * still moved to the front.
 */
#include "projects/cinefoldMobile/skins/MobileTextInputSkin.h"

#include "platform/text/TextField.h"
#include "platform/ui/ClassFactory.h"

namespace projects::cinefoldMobile::skins {

MobileTextInputSkin::MobileTextInputSkin() = default;

MobileTextInputSkin::~MobileTextInputSkin() = default;

void MobileTextInputSkin::createChildren()
{
    TextInputSkin::createChildren();
    if (auto factory = getStyle(BORDER_STYLE).classFactory()) {
        // The picture takes the place of the drawn box, which stays at the bottom unseen.
        if (numChildren() > 0)
            getChildAt(0)->setVisible(false);
        // Index 1 is just above the hidden box: box and text become box, border, text.
        m_border = factory->newInstance();
        addChildAt(m_border, 1);
    }
    const auto& field = textDisplay();
    // Must follow the border's insertion, since the last index depends on the final number of
    // children.
    setChildIndex(field.get(), numChildren() - 1);
}

void MobileTextInputSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    TextInputSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    if (m_border) {
        m_border->setX(0);
        m_border->setY(0);
        m_border->setWidth(unscaledWidth);
        m_border->setHeight(unscaledHeight);
    }
}

}  // namespace projects::cinefoldMobile::skins
