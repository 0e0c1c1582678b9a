#include "camera/views/ExportOption.h"

#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "platform/core/PropertyChangeEvent.h"

namespace camera::views {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;

ExportOption::ExportOption(std::string type, std::string name, bool canBePrivate, bool selected,
    ConnectionPtr connection, EnablingRule rule)
    : m_type(std::move(type))
    , m_name(std::move(name))
    , m_canBePrivate(canBePrivate)
    , m_selected(selected)
    , m_connection(std::move(connection))
    , m_rule(std::move(rule))
{
    if (m_connection)
        m_connection->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportOption::onConnectionChange);
}

ExportOption::~ExportOption()
{
    if (m_connection)
        m_connection->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ExportOption::onConnectionChange);
}

void ExportOption::refresh()
{
    const bool old = m_enabled;
    m_enabled = m_rule ? m_rule(*this) : true;
    if (old != m_enabled)
        announce("enabled", old, m_enabled);
}

void ExportOption::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    announce("selected", !value, value);
}

void ExportOption::setIsPrivate(bool value)
{
    if (value == m_isPrivate)
        return;
    m_isPrivate = value;
    announce("private", !value, value);
}

void ExportOption::announce(const std::string& property, bool oldValue, bool newValue)
{
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, property, Variant(oldValue), Variant(newValue)));
}

void ExportOption::onConnectionChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<PropertyChangeEvent*>(&event);
    if (!change)
        return;
    if (change->property() == "updated") {
        announce("updated", false, m_connection->updated());
    } else if (change->property() == "active") {
        refresh();
        using foundation::applications::cms::logging::Events;
        foundation::applications::cms::logging::EventTrackerFactory::instance().track(Events::CATEGORY_SHARE,
            Events::EVENT_CONNECT_TO_SOCIAL_NETWORK,
            Variant::object({{"name", m_connection->name()}, {"success", true}}));
    }
}

}  // namespace camera::views
