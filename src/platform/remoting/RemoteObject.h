#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/Operation.h"

#include <map>
#include <memory>
#include <string>

namespace platform::remoting {

class AcknowledgeMessage;
class AsyncToken;
class ChannelSet;

// The client of one remote destination: operations by name, sent through a channel set. Each
// call's "result" (ResultEvent) and "fault" (FaultEvent) go to its token first, then to the remote
// object. Keep it in a shared_ptr: calls under way keep it alive until they end.
class RemoteObject : public core::EventDispatcher, public std::enable_shared_from_this<RemoteObject> {
    PLATFORM_CLASS_NAME("platform.remoting::RemoteObject", core::EventDispatcher)
public:
    // Every outstanding call of an operation is answered.
    static inline const std::string CONCURRENCY_MULTIPLE = "multiple";
    // Only the latest call of each operation is answered; answers of earlier ones are dropped.
    static inline const std::string CONCURRENCY_LAST = "last";

    explicit RemoteObject(std::string destination = {});
    ~RemoteObject() override;

    const std::string& destination() const { return m_destination; }
    void setDestination(std::string destination) { m_destination = std::move(destination); }

    const std::shared_ptr<ChannelSet>& channelSet() const { return m_channelSet; }
    void setChannelSet(std::shared_ptr<ChannelSet> channelSet) { m_channelSet = std::move(channelSet); }

    const std::string& concurrency() const { return m_concurrency; }
    // CONCURRENCY_MULTIPLE or CONCURRENCY_LAST; anything else throws platform::Error.
    void setConcurrency(const std::string& concurrency);

    // The operation of that wire name, made on first use and kept.
    Operation& operation(const std::string& name);

private:
    friend class Operation;

    // Sends the token's message; without a channel set the call faults on a later turn.
    void invoke(Operation& operation, const std::shared_ptr<AsyncToken>& token);
    void deliverResult(const std::string& operation, const std::shared_ptr<AsyncToken>& token,
        const AcknowledgeMessage& reply);
    void deliverFault(const std::string& operation, const std::shared_ptr<AsyncToken>& token, const Fault& fault);
    // False when a later call of the operation replaced this one ("last").
    bool answers(const std::string& operation, const std::shared_ptr<AsyncToken>& token);

    std::string m_destination;
    std::shared_ptr<ChannelSet> m_channelSet;
    std::string m_concurrency = CONCURRENCY_MULTIPLE;
    std::map<std::string, std::unique_ptr<Operation>, std::less<>> m_operations;
    std::map<std::string, std::weak_ptr<AsyncToken>, std::less<>> m_latest;
};

}  // namespace platform::remoting
