/*
 * Keeps the numbers, state and captions of the bubble and puts it on screen as a popup. Setters,
 * state changes and caption events all end in render(), which a subclass overrides. The listener
 * sits on the one caption set held and moves along when that set is replaced.
 */
#include "TransformTool/Types/TransformInfoBubbleBase.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/PopUpManager.h"

namespace TransformTool::Types {

using platform::core::PropertyChangeEvent;

TransformInfoBubbleBase::TransformInfoBubbleBase()
{
    m_labels->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &TransformInfoBubbleBase::onLabelsChange);
}

TransformInfoBubbleBase::~TransformInfoBubbleBase()
{
    // The caption set is shared and can outlive the bubble, so a listener left on it would point
    // to a destroyed object.
    m_labels->removeEventListener(
        PropertyChangeEvent::PROPERTY_CHANGE, this, &TransformInfoBubbleBase::onLabelsChange);
}

void TransformInfoBubbleBase::show()
{
    if (m_showing || !m_showTransformToolInfo)
        return;
    auto& popUps = platform::ui::PopUpManager::instance();
    // The fallback parent is used just when there is no application root; otherwise the popup gets
    // a null parent and the root serves for the stage check alone.
    auto parent = popUps.applicationRoot() ? nullptr : m_popUpParent.lock();
    auto root = popUps.applicationRoot() ? popUps.applicationRoot() : parent;
    // Returning before m_showing is set lets a later show() try again once a stage exists.
    if (!root || !root->stage())
        return;
    setVisible(true);
    // Needs the bubble to be owned by a shared_ptr already, or shared_from_this() throws.
    popUps.addPopUp(shared_from_this(), parent, false);
    m_showing = true;
}

void TransformInfoBubbleBase::hide()
{
    if (!m_showing)
        return;
    setVisible(false);
    platform::ui::PopUpManager::instance().removePopUp(shared_from_this());
    m_showing = false;
}

void TransformInfoBubbleBase::setTransformInfoLabels(const TransformInfoLabelsPtr& labels)
{
    if (!labels || labels == m_labels)
        return;
    // Must come before the assignment, while m_labels still refers to the old set.
    m_labels->removeEventListener(
        PropertyChangeEvent::PROPERTY_CHANGE, this, &TransformInfoBubbleBase::onLabelsChange);
    m_labels = labels;
    m_labels->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &TransformInfoBubbleBase::onLabelsChange);
    render();
}

void TransformInfoBubbleBase::setState(const std::string& state)
{
    if (state == m_state)
        return;
    m_state = state;
    render();
}

// Renders even when the value is unchanged, unlike setState().
void TransformInfoBubbleBase::setValue(double& field, double value)
{
    field = value;
    render();
}

void TransformInfoBubbleBase::onLabelsChange(platform::core::Event&)
{
    render();
}

}  // namespace TransformTool::Types
