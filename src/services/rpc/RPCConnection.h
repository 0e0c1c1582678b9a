#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "services/rpc/CallTimeInfo.h"
#include "services/rpc/OperationToken.h"
#include "services/rpc/RPCConnectionOperations.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::remoting {
class AsyncToken;
class FaultEvent;
class ChannelSet;
class Operation;
class RemoteObject;
class ResultEvent;
}  // namespace platform::remoting

namespace services::rpc::models {
class FlexApplicationContext;
}

namespace services::rpc {

class IErrorReportingTarget;
class RemoteObjectFactory;

// The one client of the content server's remote procedures: one remoting channel to one destination,
// one sending routine, the record of unfinished calls and the batch record. Answers reach the result
// handler through each call's token; faults become session events or coded log lines. The operation
// methods come from RPCConnectionOperations.
class RPCConnection : public platform::core::EventDispatcher, public RPCConnectionOperations {
    PLATFORM_CLASS_NAME("services.rpc::RPCConnection", platform::core::EventDispatcher)
public:
    using Token = std::shared_ptr<platform::remoting::AsyncToken>;
    // Token (by identity) to the call's entry.
    using UnfinishedCalls = std::map<Token, OperationTokenPtr>;
    using FaultCallback = std::function<void(std::shared_ptr<platform::remoting::FaultEvent> fault)>;
    using ExternalTracking = std::function<void(const std::string& names, double durationMs)>;
    // Runs once for every answer of a call sent through execute or execute_.
    using ResultHandler = std::function<void(RPCConnection& connection, platform::remoting::ResultEvent& event)>;
    using ApplicationContextPtr = std::shared_ptr<models::FlexApplicationContext>;

    static inline const std::string COMPLETE = "complete";
    static inline const std::string FAULT = "fault";

    static RPCConnection& getInstance();
    // Replaces the one connection; null makes a fresh one on next use (tests).
    static void setInstance(std::shared_ptr<RPCConnection> replacement);

    // The answer handler attached to every call's token (installed once by the result dispatch).
    static void setResultHandler(ResultHandler handler);
    static const ResultHandler& resultHandler();
    // The error-reporting log target whose error callback init points at the error-log forwarding.
    static void setErrorReportingTarget(std::shared_ptr<IErrorReportingTarget> target);

    RPCConnection();
    ~RPCConnection() override;

    // Opens the channel; "complete" or "rpcConnectionFailed" follows on the connection. Without a
    // channel URL nothing is made and no event follows.
    void init();
    // A remote object exists and its channel set reports itself connected.
    bool connected() const;
    // A remote object exists (after init, before disconnect).
    bool isActive() const;
    // Disconnects every channel and drops the remote object and its factory; the record, the
    // application context and the batch record stay.
    void disconnect();

    // Sends one call and returns its token; the arguments follow in the server's order.
    template <class... Arguments>
    Token execute(const std::string& operation, Arguments&&... arguments)
    {
        platform::core::Variant::Array list{platform::core::Variant(std::forward<Arguments>(arguments))...};
        return send("*** executing ", operation, platform::core::Variant::array(std::move(list)));
    }
    // Sends one call whose argument list is given as one list (the parameters of a recorded call).
    Token execute_(const std::string& operation, const platform::core::Variant& arguments);
    // Sends each element's call: `operation` (its text form) with the elements of `parameters` as arguments.
    void executeMultipleCalls(const platform::core::Variant& calls);

    // With a token: forgets that call. Without: empties the record.
    void clearHistory(const Token& token = nullptr);
    void clearApplicationContext();
    const ApplicationContextPtr& applicationContext() const { return m_applicationContext; }
    void setApplicationContext(ApplicationContextPtr context) { m_applicationContext = std::move(context); }

    // The live record of unfinished calls.
    UnfinishedCalls& unfinishedCalls() { return m_unfinishedCalls; }
    const UnfinishedCalls& unfinishedCalls() const { return m_unfinishedCalls; }

    const FaultCallback& faultCallback() const { return m_faultCallback; }
    void setFaultCallback(FaultCallback callback) { m_faultCallback = std::move(callback); }
    const ExternalTracking& externalTracking() const { return m_externalTracking; }
    void setExternalTracking(ExternalTracking tracking) { m_externalTracking = std::move(tracking); }

    // The batch record, counted up by each sent call and down by the answer handling.
    CallTimeInfo& callTimeInfo() { return m_callTimeInfo; }
    const CallTimeInfo& callTimeInfo() const { return m_callTimeInfo; }

    // Attach and detach the answer handler on a call's token.
    void addListeners(const Token& token);
    void removeListeners(const Token& token);

    const std::shared_ptr<platform::remoting::RemoteObject>& remoteObject() const { return m_ro; }
    const std::shared_ptr<RemoteObjectFactory>& remoteObjectFactory() const { return m_rof; }

private:
    static inline const std::string OP_writeErrorToLog = "writeErrorToLog";

    Token send(const char* logPrefix, const std::string& operation, const platform::core::Variant& arguments);
    // The operation object of a wire name; null while no remote object exists.
    platform::remoting::Operation* getOperation(const std::string& name);
    void saveCallTime(const std::string& name);
    // A call that has no channel to go out on: its token faults on a later turn like a lost network.
    Token sendWhileClosed(const std::string& operation, const platform::core::Variant& arguments);

    void onChannelConnect(platform::core::Event* event);
    void onChannelConnectEvent(platform::core::Event& event);
    void onChannelFault(platform::core::Event& event);
    void onResult(platform::remoting::ResultEvent& event);
    void onFault(platform::remoting::FaultEvent& event);
    void applyFaultRules(platform::remoting::FaultEvent& event, const OperationTokenPtr& entry,
        const std::string& faultText, const std::string& messageText);
    void onErrorLog(const std::string& text);
    void detachChannelSet();

    ApplicationContextPtr m_applicationContext;
    std::shared_ptr<platform::remoting::RemoteObject> m_ro;
    std::shared_ptr<RemoteObjectFactory> m_rof;
    // Every remote object init made, for their faults; the one that answers calls sent while closed.
    std::vector<std::weak_ptr<platform::remoting::RemoteObject>> m_remoteObjects;
    std::shared_ptr<platform::remoting::RemoteObject> m_closedRo;
    std::weak_ptr<platform::remoting::ChannelSet> m_listenedChannelSet;
    UnfinishedCalls m_unfinishedCalls;
    FaultCallback m_faultCallback;
    CallTimeInfo m_callTimeInfo{-1, 0, ""};
    ExternalTracking m_externalTracking;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace services::rpc
