#include "platform/remoting/ChannelSet.h"

#include "platform/remoting/ChannelEvent.h"
#include "platform/remoting/FaultCodes.h"
#include "platform/runtime/Scheduler.h"

namespace platform::remoting {

namespace {

const Fault NO_CHANNEL(FaultCodes::CONNECT_FAILED, "Connect failed", "The channel set has no channel");

}  // namespace

ChannelSet::~ChannelSet()
{
    m_connectFailure.cancel();
    for (auto& [id, call] : m_calls) {
        call.timer.cancel();
        if (call.channelCall)
            if (auto channel = currentChannel())
                channel->cancel(call.channelCall);
    }
    for (auto& channel : m_channels) {
        channel->removeEventListener(ChannelEvent::CHANNEL_CONNECTED, this, &ChannelSet::onChannelConnected);
        channel->removeEventListener(ChannelEvent::CHANNEL_FAILED, this, &ChannelSet::onChannelFailed);
        channel->removeEventListener(ChannelEvent::CHANNEL_CLOSED, this, &ChannelSet::onChannelClosed);
    }
}

void ChannelSet::addChannel(std::shared_ptr<AMFChannel> channel)
{
    if (!channel)
        return;
    for (const auto& existing : m_channels)
        if (existing == channel)
            return;
    channel->addEventListener(ChannelEvent::CHANNEL_CONNECTED, this, &ChannelSet::onChannelConnected);
    channel->addEventListener(ChannelEvent::CHANNEL_FAILED, this, &ChannelSet::onChannelFailed);
    channel->addEventListener(ChannelEvent::CHANNEL_CLOSED, this, &ChannelSet::onChannelClosed);
    m_channels.push_back(std::move(channel));
}

std::shared_ptr<AMFChannel> ChannelSet::currentChannel() const
{
    return m_channels.empty() ? nullptr : m_channels.front();
}

bool ChannelSet::connected() const
{
    auto channel = currentChannel();
    return channel && channel->connected();
}

std::string ChannelSet::clientId() const
{
    auto channel = currentChannel();
    return channel ? channel->clientId() : std::string();
}

void ChannelSet::connect()
{
    if (auto channel = currentChannel()) {
        channel->connect();
        return;
    }
    if (m_connectFailure.pending())
        return;
    m_connectFailure = runtime::Scheduler::callAfter(0, [this] {
        m_connectFailure = {};
        failAll(true, Fault(FaultCodes::MESSAGE_SEND, "Send failed", NO_CHANNEL.toString()));
        dispatchEvent(std::make_shared<ChannelEvent>(ChannelEvent::CHANNEL_FAILED, std::string(), NO_CHANNEL));
    });
}

void ChannelSet::disconnectAll()
{
    auto keep = weak_from_this().lock();
    const auto channels = m_channels;
    for (const auto& channel : channels)
        channel->disconnect();
}

void ChannelSet::send(std::shared_ptr<AbstractMessage> message, ChannelResponder responder)
{
    const CallId id = m_nextCall++;
    Call& call = m_calls[id];
    call.message = std::move(message);
    call.responder = std::move(responder);
    auto channel = currentChannel();
    if (channel && channel->requestTimeout() > 0)
        call.timer = runtime::Scheduler::callAfter(channel->requestTimeout() * 1000, [this, id] { onTimeout(id); });
    if (channel && channel->connected())
        transmit(id);
    else
        connect();
}

void ChannelSet::transmit(CallId id)
{
    auto it = m_calls.find(id);
    auto channel = currentChannel();
    if (it == m_calls.end() || !channel)
        return;
    ChannelResponder responder;
    responder.result = [this, id](const AcknowledgeMessage& reply) { finish(id, &reply, nullptr); };
    responder.fault = [this, id](const Fault& fault) {
        if (auto it = m_calls.find(id); it != m_calls.end())
            it->second.channelCall = 0;
        finish(id, nullptr, &fault);
    };
    it->second.channelCall = channel->send(it->second.message, std::move(responder));
}

void ChannelSet::finish(CallId id, const AcknowledgeMessage* reply, const Fault* fault)
{
    auto node = m_calls.extract(id);
    if (node.empty())
        return;
    Call& call = node.mapped();
    call.timer.cancel();
    if (reply) {
        call.responder.result(*reply);
    } else {
        call.responder.fault(*fault);
    }
}

void ChannelSet::failAll(bool onlyWaiting, const Fault& fault)
{
    auto keep = weak_from_this().lock();
    std::vector<CallId> ids;
    for (const auto& [id, call] : m_calls)
        if (!onlyWaiting || call.channelCall == 0)
            ids.push_back(id);
    for (CallId id : ids)
        finish(id, nullptr, &fault);
}

void ChannelSet::onTimeout(CallId id)
{
    auto it = m_calls.find(id);
    if (it == m_calls.end())
        return;
    it->second.timer = {};
    if (it->second.channelCall)
        if (auto channel = currentChannel())
            channel->cancel(it->second.channelCall);
    auto channel = currentChannel();
    const double seconds = channel ? channel->requestTimeout() : 0;
    const Fault timeout(FaultCodes::REQUEST_TIMEOUT, "Request timed out",
        "No answer within the request time-out of " + core::Variant(seconds).toString() + " seconds");
    finish(id, nullptr, &timeout);
}

void ChannelSet::onChannelConnected(core::Event& event)
{
    auto keep = weak_from_this().lock();
    if (event.target() == currentChannel().get()) {
        std::vector<CallId> waiting;
        for (const auto& [id, call] : m_calls)
            if (call.channelCall == 0)
                waiting.push_back(id);
        for (CallId id : waiting)
            transmit(id);
    }
    dispatchEvent(event.clone());
}

void ChannelSet::onChannelFailed(core::Event& event)
{
    auto keep = weak_from_this().lock();
    if (event.target() == currentChannel().get()) {
        const auto& channelEvent = static_cast<ChannelEvent&>(event);
        const std::string detail = channelEvent.fault() ? channelEvent.fault()->toString() : std::string();
        failAll(true, Fault(FaultCodes::MESSAGE_SEND, "Send failed", detail));
    }
    dispatchEvent(event.clone());
}

void ChannelSet::onChannelClosed(core::Event& event)
{
    auto keep = weak_from_this().lock();
    if (event.target() == currentChannel().get()) {
        // The channel dropped its exchanges without reporting them.
        for (auto& [id, call] : m_calls)
            call.channelCall = 0;
        failAll(false, Fault(FaultCodes::DELIVERY_IN_DOUBT, FaultCodes::CHANNEL_DISCONNECTED,
            "The channel was disconnected before the answer arrived"));
    }
    dispatchEvent(event.clone());
}

}  // namespace platform::remoting
