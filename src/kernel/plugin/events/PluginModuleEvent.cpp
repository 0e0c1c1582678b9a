#include "kernel/plugin/events/PluginModuleEvent.h"

namespace kernel::plugin::events {

PluginModuleEvent::PluginModuleEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<PluginModuleEvent> PluginModuleEvent::make(std::string type, bool bubbles, bool cancelable)
{
    return std::make_shared<PluginModuleEvent>(std::move(type), bubbles, cancelable);
}

std::shared_ptr<platform::core::Event> PluginModuleEvent::clone() const
{
    auto copy = std::make_shared<PluginModuleEvent>(type(), bubbles(), cancelable());
    copy->contentItemId = contentItemId;
    copy->data = data;
    return copy;
}

std::string PluginModuleEvent::toString() const
{
    return formatToString("PluginModuleEvent", "contentItemId=" + (contentItemId ? "\"" + *contentItemId + "\"" : std::string("null")));
}

}  // namespace kernel::plugin::events
