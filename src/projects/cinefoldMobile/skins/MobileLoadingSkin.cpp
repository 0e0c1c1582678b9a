/*
 * Shows a spinner and a title on a rounded box and keeps the title in step with its host. Setting
 * the host starts listening for property changes; a changed title invalidates the properties, and
 * the next commit copies the text and asks for measuring and layout. Layout then works from left
 * to right, since the content group starts where the spinner ends and the label takes its width
 * from the group.
 */
#include "projects/cinefoldMobile/skins/MobileLoadingSkin.h"

#include "applications/cms/loading/Loading.h"
#include "gui/controls/PreloadingAnimatedSprite.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Graphics.h"
#include "platform/ui/Group.h"
#include "platform/ui/StyleableTextField.h"

#include <cmath>

namespace projects::cinefoldMobile::skins {

MobileLoadingSkin::MobileLoadingSkin() = default;

MobileLoadingSkin::~MobileLoadingSkin()
{
    // Takes the listener off the host, which would otherwise keep a callback into a destroyed
    // skin. The host must still be alive here, because the pointer to it does not own it.
    watchHost(nullptr);
}

void MobileLoadingSkin::setHostComponent(platform::ui::SkinnableComponent* host)
{
    SkinnableContainerSkin::setHostComponent(host);
    watchHost(host);
}

// Moves the listener from the former host to the new one. The old one is removed first, so setting
// the same host twice leaves one listener. A host that is not a Loading, or null, ends with
// nothing watched.
void MobileLoadingSkin::watchHost(platform::ui::SkinnableComponent* host)
{
    if (m_watched)
        m_watched->removeEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this,
            &MobileLoadingSkin::onHostPropertyChange);
    m_watched = dynamic_cast<applications::cms::loading::Loading*>(host) ? host : nullptr;
    if (m_watched)
        m_watched->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this,
            &MobileLoadingSkin::onHostPropertyChange);
}

void MobileLoadingSkin::onHostPropertyChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<platform::core::PropertyChangeEvent*>(&event);
    // The text is not set here but in commitProperties, so several changes before the next commit
    // cost one update.
    if (change && change->property() == "loadingTitle")
        invalidateProperties();
}

std::shared_ptr<gui::controls::PreloadingAnimatedSprite> MobileLoadingSkin::createPreloader()
{
    return std::make_shared<gui::controls::PreloadingAnimatedSprite>(12, 13, 0x666666, 5, 16, 5, 5);
}

std::shared_ptr<platform::ui::StyleableTextField> MobileLoadingSkin::createLabel()
{
    auto label = std::make_shared<platform::ui::StyleableTextField>();
    label->setMultiline(false);
    label->setWordWrap(true);
    label->setEditable(false);
    label->setSelectable(false);
    return label;
}

void MobileLoadingSkin::createChildren()
{
    SkinnableContainerSkin::createChildren();
    m_preloader = createPreloader();
    addChild(m_preloader);
    m_label = createLabel();
    contentGroup()->addElement(m_label);
}

void MobileLoadingSkin::commitProperties()
{
    SkinnableContainerSkin::commitProperties();
    auto* loading = dynamic_cast<applications::cms::loading::Loading*>(hostComponent());
    // Comparing first avoids a new layout when some other property caused the commit. The label is
    // null until createChildren has run.
    if (loading && m_label && m_label->text() != loading->loadingTitle()) {
        m_label->setText(loading->loadingTitle());
        invalidateSize();
        invalidateDisplayList();
    }
}

void MobileLoadingSkin::measure()
{
    // The size is fixed and does not grow with the title; a long title has to wrap within the
    // width it gets.
    setMeasuredWidth(MEASURED_WIDTH);
    setMeasuredHeight(MEASURED_HEIGHT);
}

// The panel behind spinner and title, so the blocker reads on any ground.
void MobileLoadingSkin::drawBox(double width, double height)
{
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, BOX_BORDER_COLOR);
    g.beginFill(BOX_COLOR, BOX_ALPHA);
    g.drawRoundRect(0, 0, width, height, BOX_CORNER, BOX_CORNER);
    g.endFill();
    g.lineStyle();
}

void MobileLoadingSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    SkinnableContainerSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    drawBox(unscaledWidth, unscaledHeight);
    // Both coordinates use half the height: at 400 by 120 the spinner is placed at (60, 60), and
    // if it is 40 wide the group starts at 100 and is 300 wide.
    m_preloader->setX(unscaledHeight / 2);
    m_preloader->setY(unscaledHeight / 2);
    const double groupX = m_preloader->x() + m_preloader->width();
    auto group = contentGroup();
    group->move(groupX, 0);
    group->setActualSize(std::max(0.0, unscaledWidth - groupX), unscaledHeight);
    // Leaves 20 px free beside the text, 280 in the example above, and never goes below 0 in a
    // narrow skin.
    const double labelWidth = std::max(0.0, group->width() - 20);
    m_label->setExplicitWidth(labelWidth);
    // The text height depends on where the lines wrap, so the new width must be set and validated
    // before the height is read.
    m_label->validateNow();
    const double textHeight = m_label->textHeight();
    // Relative to the content group, which is as high as the skin: a text 30 high in 120 goes to y
    // = 45. Rounding down keeps it on a whole pixel.
    m_label->move(0, std::floor((unscaledHeight - textHeight) / 2));
    m_label->setActualSize(labelWidth, m_label->preferredHeight());
}

}  // namespace projects::cinefoldMobile::skins
