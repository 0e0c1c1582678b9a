#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

// Calls a setter with the new value each time a bindable property of a host announces a change
// ("propertyChange" naming that property), until unwatch() or the watcher's end.
class ChangeWatcher {
public:
    using Setter = std::function<void(const core::Variant&)>;
    using Getter = std::function<core::Variant()>;

    // With a getter the setter also gets the current value at once.
    static std::shared_ptr<ChangeWatcher> bindSetter(
        Setter setter, const std::shared_ptr<core::IEventDispatcher>& host, std::string property, Getter getter = {});

    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;
    ~ChangeWatcher();

    void unwatch();
    bool isWatching() const { return !m_host.expired() && static_cast<bool>(m_listener); }
    const std::string& property() const { return m_property; }

private:
    ChangeWatcher(Setter setter, const std::shared_ptr<core::IEventDispatcher>& host, std::string property);

    Setter m_setter;
    std::weak_ptr<core::IEventDispatcher> m_host;
    std::string m_property;
    core::Listener m_listener;
};

}  // namespace platform::ui
