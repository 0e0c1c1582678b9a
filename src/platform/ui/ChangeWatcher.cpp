#include "platform/ui/ChangeWatcher.h"

#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"

namespace platform::ui {

ChangeWatcher::ChangeWatcher(Setter setter, const std::shared_ptr<core::IEventDispatcher>& host, std::string property)
    : m_setter(std::move(setter)), m_host(host), m_property(std::move(property))
{
}

std::shared_ptr<ChangeWatcher> ChangeWatcher::bindSetter(
    Setter setter, const std::shared_ptr<core::IEventDispatcher>& host, std::string property, Getter getter)
{
    if (!setter || !host)
        throw Error("bindSetter needs a setter and a host");
    std::shared_ptr<ChangeWatcher> watcher(new ChangeWatcher(std::move(setter), host, std::move(property)));
    std::weak_ptr<ChangeWatcher> weak = watcher;
    watcher->m_listener = host->addEventListener(
        core::PropertyChangeEvent::PROPERTY_CHANGE, [weak](core::Event& event) {
            auto self = weak.lock();
            auto* change = dynamic_cast<core::PropertyChangeEvent*>(&event);
            if (self && self->m_listener && change && change->property() == self->m_property)
                self->m_setter(change->newValue());
        });
    if (getter)
        watcher->m_setter(getter());
    return watcher;
}

ChangeWatcher::~ChangeWatcher()
{
    unwatch();
}

void ChangeWatcher::unwatch()
{
    if (auto host = m_host.lock(); host && m_listener)
        host->removeEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE, m_listener);
    m_listener = {};
}

}  // namespace platform::ui
