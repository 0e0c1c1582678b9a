/*
 * Keeps one row of the export list in step with its option in both directions. Changes of the
 * option only invalidate the row; commitProperties then copies its values into the controls and
 * adds or removes the private box, the Connect button and the spinner by the connection's state,
 * and updateDisplayList places them. User input goes the other way, through the check box handlers
 * into the option and through onConnect to a command. Controls made on demand are kept for reuse,
 * so separate flags tell whether the button and the spinner are children at the moment.
 */
#include "camera/views/ExportOptionItemRenderer.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSContext.h"
#include "applications/cms/commands/Commands.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "gui/controls/PreloadingAnimatedSprite.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/CheckBox.h"

#include <algorithm>
#include <cmath>

namespace camera::views {

using foundation::kernel::captions::CaptionManager;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using platform::ui::Button;
using platform::ui::CheckBox;

namespace {
const std::string VALUE_COMMIT = "valueCommitted";
}

ExportOptionItemRenderer::ExportOptionItemRenderer() = default;

// The option and the controls are shared pointers that can outlive the row, while the listeners
// are bound to this object, so they are taken off here.
ExportOptionItemRenderer::~ExportOptionItemRenderer()
{
    if (m_data)
        m_data->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportOptionItemRenderer::onOptionChange);
    if (m_checkBox)
        m_checkBox->removeEventListener(CheckBox::CHANGE, this, &ExportOptionItemRenderer::onCheckBoxChange);
    if (m_privateBox)
        m_privateBox->removeEventListener(VALUE_COMMIT, this, &ExportOptionItemRenderer::onPrivateCommitted);
    if (m_connect)
        m_connect->removeEventListener(Button::CLICK, this, &ExportOptionItemRenderer::onConnect);
}

void ExportOptionItemRenderer::setData(ExportOptionPtr value)
{
    // Setting the same option again must not subscribe a second time, or one change would call
    // onOptionChange twice.
    if (value == m_data)
        return;
    // The old option has to be released before the assignment, since its pointer is gone
    // afterwards.
    if (m_data)
        m_data->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportOptionItemRenderer::onOptionChange);
    m_data = std::move(value);
    if (m_data)
        m_data->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportOptionItemRenderer::onOptionChange);
    invalidateProperties();
    invalidateDisplayList();
}

void ExportOptionItemRenderer::setHideConnect(bool value)
{
    m_hideConnect = value;
    invalidateProperties();
}

std::shared_ptr<Button> ExportOptionItemRenderer::connectButton() const
{
    // The button object stays in m_connect after its removal from the row, so the flag decides,
    // not the pointer.
    return m_connectShown ? m_connect : nullptr;
}

std::shared_ptr<gui::controls::PreloadingAnimatedSprite> ExportOptionItemRenderer::spinner() const
{
    return m_spinnerShown ? m_spinner : nullptr;
}

void ExportOptionItemRenderer::onOptionChange(platform::core::Event&)
{
    invalidateProperties();
    invalidateDisplayList();
}

void ExportOptionItemRenderer::createChildren()
{
    UIComponent::createChildren();
    m_checkBox = std::make_shared<CheckBox>();
    m_checkBox->addEventListener(CheckBox::CHANGE, this, &ExportOptionItemRenderer::onCheckBoxChange);
    addChild(m_checkBox);
}

// Runs again for whatever changed, so each step compares the wanted state with the present one and
// adds or removes a child only on a difference.
void ExportOptionItemRenderer::commitProperties()
{
    UIComponent::commitProperties();
    if (!m_data || !m_checkBox)
        return;
    m_checkBox->setSelected(m_data->selected());
    m_checkBox->setLabel(m_data->name());
    m_checkBox->setStyleName(m_data->type());
    m_checkBox->setEnabled(m_data->enabled());

    const auto& connection = m_data->connection();
    // An option without a connection is neither known nor busy: it gets no side control here and
    // no spinner.
    const bool known = connection && connection->updated();
    if (known) {
        if (connection->active() && m_data->canBePrivate() && !m_privateBox) {
            m_privateBox = std::make_shared<CheckBox>();
            m_privateBox->setLabel(CaptionManager::getCaption("SharePrivately"));
            // The stored choice goes in before the listener is attached, so setting it does not
            // come back through onPrivateCommitted.
            m_privateBox->setSelected(m_data->isPrivate());
            m_privateBox->addEventListener(VALUE_COMMIT, this, &ExportOptionItemRenderer::onPrivateCommitted);
            addChild(m_privateBox);
        }
        if (!m_hideConnect) {
            if (!connection->active() && !m_connectShown) {
                // Label, style and listener are set once, at the first need; a later showing adds
                // the same button again.
                if (!m_connect) {
                    m_connect = std::make_shared<Button>();
                    m_connect->setLabel(CaptionManager::getCaption("Connect"));
                    m_connect->setStyleName("plainButton");
                    m_connect->addEventListener(Button::CLICK, this, &ExportOptionItemRenderer::onConnect);
                }
                addChild(m_connect);
                m_connectShown = true;
            } else if (connection->active() && m_connectShown) {
                removeChild(m_connect);
                m_connectShown = false;
            }
        }
    }
    // Stands outside the branch for a known state, so hiding takes effect even while the
    // connection is still being updated.
    if (m_hideConnect && m_connectShown) {
        removeChild(m_connect);
        m_connectShown = false;
    }
    // Privacy can be changed only for an option that is selected.
    if (m_privateBox)
        m_privateBox->setEnabled(m_data->selected());

    const bool busy = connection && !connection->updated();
    if (busy && !m_spinnerShown) {
        if (!m_spinner)
            m_spinner = std::make_shared<gui::controls::PreloadingAnimatedSprite>();
        addChild(m_spinner);
        m_spinnerShown = true;
    } else if (!busy && m_spinnerShown) {
        removeChild(m_spinner);
        m_spinnerShown = false;
    }
    invalidateDisplayList();
}

// The width is the check box plus the side control and a margin on both sides of it, such as 120 +
// 80 + 2 * 10 = 220; the spinner is not counted. The height is the fixed list item height,
// whatever the controls measure.
void ExportOptionItemRenderer::measure()
{
    UIComponent::measure();
    const double height = applications::cinefold::gui::Settings::LIST_ITEM_HEIGHT;
    double width = m_checkBox ? m_checkBox->getExplicitOrMeasuredWidth() : 0;
    if (auto* side = sideControl())
        width += side->getExplicitOrMeasuredWidth() + 2 * SIDE_MARGIN;
    setMeasuredWidth(width);
    setMeasuredHeight(height);
    setMeasuredMinHeight(height);
}

// The private box goes first when both exist, so measure and updateDisplayList deal with one side
// control at most.
platform::ui::UIComponent* ExportOptionItemRenderer::sideControl() const
{
    if (m_privateBox)
        return m_privateBox.get();
    return m_connectShown ? m_connect.get() : nullptr;
}

void ExportOptionItemRenderer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_checkBox)
        return;
    auto* side = sideControl();
    const double boxHeight = m_checkBox->getExplicitOrMeasuredHeight();
    // Centres the box vertically and serves as its left inset too: a box of 40 in a row of 60
    // gives 10. A box taller than the row gives 0 rather than a negative position.
    const double inset = std::max(0.0, std::round((unscaledHeight - boxHeight) / 2));
    double boxWidth = unscaledWidth - 16;
    if (side) {
        // Half the row, or as much of the room left of the side control as a longer label needs
        // (large text of the denser screens).
        const double room = unscaledWidth - 2 * SIDE_MARGIN - side->getExplicitOrMeasuredWidth() - inset;
        // With a row of 300, a side control of 80 and an inset of 10, room is 190 and the lower
        // bound 164. A label of 100 gets 164, one of 180 gets 180 and one of 250 is held to 190,
        // which ends 10 before the side control.
        boxWidth = std::max(unscaledWidth / 2 + 14, std::min(m_checkBox->getExplicitOrMeasuredWidth(), room));
    }
    m_checkBox->setActualSize(std::max(0.0, boxWidth), boxHeight);
    m_checkBox->move(inset, inset);
    if (side) {
        const double w = side->getExplicitOrMeasuredWidth();
        const double h = side->getExplicitOrMeasuredHeight();
        side->setActualSize(w, h);
        side->move(unscaledWidth - SIDE_MARGIN - w, std::round((unscaledHeight - h) / 2));
    }
    if (m_spinnerShown) {
        // Both coordinates come from the height, which keeps the spinner at the left end of the
        // row, over the check box's area.
        m_spinner->setX(unscaledHeight / 2);
        m_spinner->setY(unscaledHeight / 2);
    }
}

void ExportOptionItemRenderer::onCheckBoxChange(platform::core::Event&)
{
    if (m_data)
        m_data->setSelected(m_checkBox->selected());
}

void ExportOptionItemRenderer::onPrivateCommitted(platform::core::Event&)
{
    if (m_data)
        m_data->setIsPrivate(m_privateBox->selected());
}

void ExportOptionItemRenderer::onConnect(platform::core::Event&)
{
    // The option may have been replaced or cleared since the button was shown, so both pointers
    // are tested again.
    if (!m_data || !m_data->connection())
        return;
    const auto& connection = m_data->connection();
    using foundation::applications::cms::logging::Events;
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(
        Events::CATEGORY_SHARE, Events::EVENT_CONNECT_TO_SOCIAL_NETWORK, Variant::object({{"name", connection->name()}}));
    // The click is tracked even when there is no root or context; only the command is left out
    // then.
    auto root = applications::cms::CMSApplication::root();
    auto context = root ? root->context() : nullptr;
    if (context)
        context->commandManager()->execute(applications::cms::commands::Commands::SOCIAL_CONNECT, Variant::native(connection));
}

}  // namespace camera::views
