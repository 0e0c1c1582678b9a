/*
 * Fills the skin with one background colour and stretches the content group over it. The
 * background shape exists from construction and the group from createChildren on, which is why
 * layout tests the group alone.
 */
#include "projects/cinefoldMobile/skins/MobilePanelSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/Group.h"

namespace projects::cinefoldMobile::skins {

MobilePanelSkin::MobilePanelSkin() : m_background(std::make_shared<platform::display::Shape>()) {}

MobilePanelSkin::~MobilePanelSkin() = default;

void MobilePanelSkin::createChildren()
{
    Skin::createChildren();
    // Index 0 keeps the background behind the content added next.
    addChildAt(m_background, 0);
    m_contentGroup = std::make_shared<platform::ui::Group>();
    addElement(m_contentGroup);
    setPart("contentGroup", m_contentGroup);
}

void MobilePanelSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    if (m_contentGroup) {
        m_contentGroup->move(0, 0);
        m_contentGroup->setActualSize(unscaledWidth, unscaledHeight);
    }
    drawBackground(unscaledWidth, unscaledHeight);
}

// Starts with a clear, so an override that adds to the same shape must call this first or lose
// what it drew.
void MobilePanelSkin::drawBackground(double unscaledWidth, double unscaledHeight)
{
    auto& g = m_background->graphics();
    g.clear();
    g.beginFill(backgroundColor());
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
