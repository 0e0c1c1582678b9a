#include "platform/remoting/ChannelEvent.h"

namespace platform::remoting {

ChannelEvent::ChannelEvent(std::string type, std::string channelId, std::optional<Fault> fault)
    : Event(std::move(type)), m_channelId(std::move(channelId)), m_fault(std::move(fault))
{
}

std::shared_ptr<core::Event> ChannelEvent::clone() const
{
    auto copy = std::make_shared<ChannelEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string ChannelEvent::toString() const
{
    std::string extra = "channelId=\"" + m_channelId + "\"";
    if (m_fault)
        extra += " fault=" + m_fault->toString();
    return formatToString(classInfo().shortName(), extra);
}

}  // namespace platform::remoting
