#include "services/rpc/RemoteObjectFactory.h"

#include "foundation/application/ApplicationParameters.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"

namespace services::rpc {

using foundation::application::ApplicationParameters;
using foundation::utils::logging::CustomLogger;
using platform::remoting::AMFChannel;
using platform::remoting::ChannelSet;
using platform::remoting::RemoteObject;

std::shared_ptr<RemoteObjectFactory>& RemoteObjectFactory::instanceSlot()
{
    static std::shared_ptr<RemoteObjectFactory> instance;
    return instance;
}

std::shared_ptr<RemoteObjectFactory> RemoteObjectFactory::create()
{
    std::shared_ptr<RemoteObjectFactory> factory(new RemoteObjectFactory());
    instanceSlot() = factory;
    return factory;
}

std::shared_ptr<RemoteObjectFactory> RemoteObjectFactory::getInstance()
{
    if (auto& instance = instanceSlot())
        return instance;
    return create();
}

RemoteObjectFactory::RemoteObjectFactory()
{
    auto& parameters = ApplicationParameters::getInstance();
    m_channelId = parameters.getOr(AMF_CHANNEL_ID, "");
    m_channelURL = parameters.getOr(AMF_CHANNEL_URL, "");
    CustomLogger::getInstance(this).info("Connecting to AMF channel `" + m_channelId + "` @ " + m_channelURL);
    if (m_channelURL.empty())
        return;
    // The channel is secure when its URL's scheme is https; the HTTP client then verifies the peer.
    m_channelSet = std::make_shared<ChannelSet>();
    m_channel = std::make_shared<AMFChannel>(m_channelId, m_channelURL);
    m_channel->setRequestTimeout(REQUEST_TIMEOUT);
    m_channelSet->addChannel(m_channel);
}

RemoteObjectFactory::~RemoteObjectFactory() = default;

std::shared_ptr<RemoteObject> RemoteObjectFactory::createRemoteObject(bool multiple) const
{
    if (!m_channelSet)
        return nullptr;
    auto remoteObject = std::make_shared<RemoteObject>(RO_DESTINATION);
    remoteObject->setChannelSet(m_channelSet);
    remoteObject->setConcurrency(multiple ? RemoteObject::CONCURRENCY_MULTIPLE : RemoteObject::CONCURRENCY_LAST);
    return remoteObject;
}

}  // namespace services::rpc
