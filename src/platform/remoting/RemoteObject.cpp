#include "platform/remoting/RemoteObject.h"

#include "platform/core/Error.h"
#include "platform/remoting/AcknowledgeMessage.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/FaultCodes.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/ResultEvent.h"
#include "platform/runtime/Scheduler.h"

namespace platform::remoting {

RemoteObject::RemoteObject(std::string destination) : m_destination(std::move(destination)) {}

RemoteObject::~RemoteObject() = default;

void RemoteObject::setConcurrency(const std::string& concurrency)
{
    if (concurrency != CONCURRENCY_MULTIPLE && concurrency != CONCURRENCY_LAST)
        throw Error("Unsupported concurrency: " + concurrency);
    m_concurrency = concurrency;
}

Operation& RemoteObject::operation(const std::string& name)
{
    auto it = m_operations.find(name);
    if (it == m_operations.end())
        it = m_operations.emplace(name, std::make_unique<Operation>(*this, name)).first;
    return *it->second;
}

void RemoteObject::invoke(Operation& operation, const std::shared_ptr<AsyncToken>& token)
{
    // Calls under way keep the remote object, so that their answers still find it.
    std::shared_ptr<RemoteObject> self = weak_from_this().lock();
    if (!self)
        throw Error("A RemoteObject sends only while it is held by a shared_ptr");
    const std::string name = operation.name();
    m_latest[name] = token;
    if (!m_channelSet) {
        runtime::Scheduler::callAfter(0, [self, name, token] {
            self->deliverFault(name, token, Fault(FaultCodes::MESSAGE_SEND, "Send failed", "The remote object has no channel set"));
        });
        return;
    }
    ChannelResponder responder;
    responder.result = [self, name, token](const AcknowledgeMessage& reply) { self->deliverResult(name, token, reply); };
    responder.fault = [self, name, token](const Fault& fault) { self->deliverFault(name, token, fault); };
    m_channelSet->send(token->messagePointer(), std::move(responder));
}

bool RemoteObject::answers(const std::string& operation, const std::shared_ptr<AsyncToken>& token)
{
    if (m_concurrency != CONCURRENCY_LAST)
        return true;
    auto it = m_latest.find(operation);
    return it != m_latest.end() && it->second.lock() == token;
}

void RemoteObject::deliverResult(const std::string& operation, const std::shared_ptr<AsyncToken>& token,
    const AcknowledgeMessage& reply)
{
    if (!answers(operation, token))
        return;
    auto keep = shared_from_this();
    token->setResult(reply.body());
    auto event = std::make_shared<ResultEvent>(ResultEvent::RESULT, token, reply.body(), token->messagePointer());
    token->dispatchEvent(event);
    dispatchEvent(event->clone());
}

void RemoteObject::deliverFault(const std::string& operation, const std::shared_ptr<AsyncToken>& token, const Fault& fault)
{
    if (!answers(operation, token))
        return;
    auto keep = shared_from_this();
    auto event = std::make_shared<FaultEvent>(FaultEvent::FAULT, token, fault, token->messagePointer());
    token->dispatchEvent(event);
    dispatchEvent(event->clone());
}

}  // namespace platform::remoting
