#include "services/rpc/RPCConnection.h"

#include "services/rpc/RPCResultDispatch.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/ChannelEvent.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/ResultEvent.h"
#include "platform/runtime/Clock.h"
#include "services/rpc/IErrorReportingTarget.h"
#include "services/rpc/RemoteObjectFactory.h"
#include "services/rpc/SensitiveOperations.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <exception>

namespace services::rpc {

using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::Variant;
using platform::remoting::ChannelEvent;
using platform::remoting::FaultEvent;
using platform::remoting::RemoteObject;
using platform::remoting::ResultEvent;
using services::rpc::events::RPCEvent;

namespace {

std::shared_ptr<RPCConnection>& instanceSlot()
{
    static std::shared_ptr<RPCConnection> instance;
    return instance;
}

RPCConnection::ResultHandler& resultHandlerSlot()
{
    static RPCConnection::ResultHandler handler;
    return handler;
}

std::shared_ptr<IErrorReportingTarget>& errorTargetSlot()
{
    static std::shared_ptr<IErrorReportingTarget> target;
    return target;
}

// A member listener that is skipped and dropped once its owner is gone.
template <class C, class E>
platform::core::Listener guarded(C* owner, void (C::*fn)(E&), const std::shared_ptr<char>& alive)
{
    return platform::core::Listener::member(owner, fn).guardedBy(std::weak_ptr<const void>(alive));
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The word for the content type of a project listing, as the cache error line names it.
std::string itemWord(const Variant& contentType)
{
    std::string type = contentType.isString() ? contentType.asString() : std::string();
    if (type == "content_media")
        return "clips";
    if (type == "content_xml_structure_cinefold")
        return "videos";
    if (type == "user")
        return "users";
    if (type == "content_video_h264")
        return "exports";
    return "items";
}

// The runtime's URL-encoded description of itself.
std::string capabilityDescription()
{
    auto& host = foundation::applications::cms::logging::HostEnvironment::getInstance();
    return "OS=" + platform::core::encodeURIComponent(host.operatingSystem())
        + "&V=" + platform::core::encodeURIComponent(host.runtimeVersion());
}

}  // namespace

RPCConnection& RPCConnection::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance)
        instance = std::make_shared<RPCConnection>();
    return *instance;
}

void RPCConnection::setInstance(std::shared_ptr<RPCConnection> replacement)
{
    instanceSlot() = std::move(replacement);
}

void RPCConnection::setResultHandler(ResultHandler handler)
{
    resultHandlerSlot() = std::move(handler);
}

const RPCConnection::ResultHandler& RPCConnection::resultHandler()
{
    return resultHandlerSlot();
}

void RPCConnection::setErrorReportingTarget(std::shared_ptr<IErrorReportingTarget> target)
{
    errorTargetSlot() = std::move(target);
}

RPCConnection::RPCConnection() = default;

RPCConnection::~RPCConnection()
{
    for (auto& entry : m_unfinishedCalls)
        removeListeners(entry.first);
    for (auto& weak : m_remoteObjects)
        if (auto remoteObject = weak.lock())
            remoteObject->removeEventListener(FaultEvent::FAULT, this, &RPCConnection::onFault);
    if (m_closedRo)
        m_closedRo->removeEventListener(FaultEvent::FAULT, this, &RPCConnection::onFault);
    detachChannelSet();
}

void RPCConnection::init()
{
    m_rof = RemoteObjectFactory::create();
    m_ro = m_rof->createRemoteObject(true);
    if (!m_ro)
        return;
    std::erase_if(m_remoteObjects, [](const auto& weak) { return weak.expired(); });
    m_remoteObjects.push_back(m_ro);

    if (auto& target = errorTargetSlot()) {
        std::weak_ptr<char> alive = m_alive;
        target->setErrorCallBack([this, alive](const std::string& text) {
            if (!alive.expired())
                onErrorLog(text);
        });
    }

    auto& channelSet = m_ro->channelSet();
    if (!channelSet->connected()) {
        m_listenedChannelSet = channelSet;
        channelSet->addEventListener(
            ChannelEvent::CHANNEL_CONNECTED, guarded(this, &RPCConnection::onChannelConnectEvent, m_alive));
        channelSet->addEventListener(ChannelEvent::CHANNEL_FAILED, guarded(this, &RPCConnection::onChannelFault, m_alive));
        channelSet->connect();
    } else {
        onChannelConnect(nullptr);
    }
    m_ro->addEventListener(FaultEvent::FAULT, guarded(this, &RPCConnection::onFault, m_alive));
}

bool RPCConnection::connected() const
{
    return m_ro && m_ro->channelSet() && m_ro->channelSet()->connected();
}

bool RPCConnection::isActive() const
{
    return m_ro != nullptr;
}

void RPCConnection::disconnect()
{
    if (!m_ro)
        return;
    if (auto& channelSet = m_ro->channelSet())
        channelSet->disconnectAll();
    m_ro.reset();
    m_rof.reset();
}

RPCConnection::Token RPCConnection::execute_(const std::string& operation, const Variant& arguments)
{
    return send("*** executing_ ", operation, arguments);
}

void RPCConnection::executeMultipleCalls(const Variant& calls)
{
    if (!calls.isArray() && !calls.isList())
        return;
    for (const Variant& call : Variant::Array(calls.asArray())) {
        Variant parameters = call.get("parameters");
        Variant arguments = Variant::array();
        if (parameters.isArray() || parameters.isList())
            arguments = Variant::array(parameters.asArray());
        // The recorded parameters are the separate arguments, as execute records them.
        send("*** executing ", call.get("operation").toString(), arguments);
    }
}

RPCConnection::Token RPCConnection::send(const char* logPrefix, const std::string& operation, const Variant& arguments)
{
    CustomLogger::getInstance(this).debug(logPrefix + operation);
    platform::remoting::Operation* op = getOperation(operation);
    op->setArguments(arguments);
    saveCallTime(operation);
    Token token = op->send();
    addListeners(token);
    m_unfinishedCalls[token] = std::make_shared<const OperationToken>(operation, arguments);
    return token;
}

platform::remoting::Operation* RPCConnection::getOperation(const std::string& name)
{
    // Without a channel the call goes to a remote object that has none: it faults on a later turn
    // with "Client.Error.MessageSend", which the fault rules treat as a lost network.
    RemoteObject* remoteObject = m_ro.get();
    if (!remoteObject) {
        if (!m_closedRo) {
            m_closedRo = std::make_shared<RemoteObject>(RemoteObjectFactory::RO_DESTINATION);
            m_closedRo->addEventListener(FaultEvent::FAULT, guarded(this, &RPCConnection::onFault, m_alive));
        }
        remoteObject = m_closedRo.get();
    }
    auto& op = remoteObject->operation(name);
    if (SensitiveOperations::contains(name))
        op.setArgumentsText(SensitiveOperations::REDACTED);
    return &op;
}

void RPCConnection::saveCallTime(const std::string& name)
{
    m_callTimeInfo.count += 1;
    if (m_callTimeInfo.count == 1) {
        m_callTimeInfo.time = static_cast<double>(platform::runtime::Clock::getTimer());
        m_callTimeInfo.name.clear();
    }
    m_callTimeInfo.name += name + " ";
}

void RPCConnection::clearHistory(const Token& token)
{
    if (token)
        m_unfinishedCalls.erase(token);
    else
        m_unfinishedCalls = UnfinishedCalls();
}

void RPCConnection::clearApplicationContext()
{
    m_applicationContext.reset();
}

void RPCConnection::addListeners(const Token& token)
{
    if (token)
        token->addEventListener(ResultEvent::RESULT, guarded(this, &RPCConnection::onResult, m_alive));
}

void RPCConnection::removeListeners(const Token& token)
{
    if (token)
        token->removeEventListener(ResultEvent::RESULT, this, &RPCConnection::onResult);
}

void RPCConnection::onResult(ResultEvent& event)
{
    if (auto& handler = resultHandlerSlot()) {
        handler(*this, event);
        return;
    }
    RPCResultDispatch::onResult(*this, event);
}

void RPCConnection::onChannelConnectEvent(Event& event)
{
    onChannelConnect(&event);
}

void RPCConnection::onChannelConnect(Event* event)
{
    if (event)
        detachChannelSet();
    std::string clientId = m_ro && m_ro->channelSet() ? m_ro->channelSet()->clientId() : std::string();
    CustomLogger::getInstance(this).debug(
        std::string("Channel ") + (event ? "" : "already ") + "connected; session id " + clientId);
    dispatchEvent(Event::make(COMPLETE));
}

void RPCConnection::onChannelFault(Event&)
{
    detachChannelSet();
    CustomLogger::getInstance(this).debug("Channel fault");
    dispatchEvent(RPCEvent::make(nullptr, RPCEvent::RPC_CONNECTION_FAILED));
}

void RPCConnection::detachChannelSet()
{
    auto channelSet = m_listenedChannelSet.lock();
    m_listenedChannelSet.reset();
    if (!channelSet)
        return;
    channelSet->removeEventListener(ChannelEvent::CHANNEL_CONNECTED, this, &RPCConnection::onChannelConnectEvent);
    channelSet->removeEventListener(ChannelEvent::CHANNEL_FAILED, this, &RPCConnection::onChannelFault);
}

void RPCConnection::onFault(FaultEvent& event)
{
    const Token& token = event.token();
    auto found = m_unfinishedCalls.find(token);
    OperationTokenPtr entry = found == m_unfinishedCalls.end() ? nullptr : found->second;
    removeListeners(token);
    m_callTimeInfo = CallTimeInfo(-1, 0, "");

    if (!entry) {
        std::string operation = event.message() ? event.message()->operation() : std::string();
        CustomLogger::getInstance(this).debug("Token not found on fault, ignoring: " + operation);
        return;
    }

    const std::string& wireName = entry->operation();
    std::string faultText = event.fault().toString();
    std::string messageText = token ? token->messageText() : std::string();
    try {
        applyFaultRules(event, entry, faultText, messageText);
    } catch (const std::exception&) {
        CustomLogger::getInstance(this).error("{BLAZE_ERROR_" + wireName + "_unknown}" + faultText + " " + messageText);
    }

    if (hasEventListener(FAULT))
        dispatchEvent(event.clone());
    if (m_faultCallback)
        m_faultCallback(std::static_pointer_cast<FaultEvent>(event.clone()));
    clearHistory(token);
}

void RPCConnection::applyFaultRules(
    FaultEvent& event, const OperationTokenPtr& entry, const std::string& faultText, const std::string& messageText)
{
    const std::string& code = event.fault().faultCode();
    const std::string& text = event.fault().faultString();
    const std::string& wireName = entry->operation();

    std::string sessionEvent;
    if (code == "Server.Processing.DuplicateSessionDetected") {
        sessionEvent = RPCEvent::LOGGED_OUT;
    } else if (code == "Server.Processing" && m_applicationContext && m_applicationContext->userId() > 0
        && contains(text, "User -1 does not")) {
        sessionEvent = RPCEvent::LOGGED_OUT;
    } else if (code == "Client.Error.RequestTimeout") {
        sessionEvent = RPCEvent::TIMED_OUT;
    } else if (code == "Server.Processing" && contains(text, "Session has expired")) {
        sessionEvent = RPCEvent::SESSION_EXPIRED;
    } else if (code == "Server.Processing" && contains(text, "Another login detected")) {
        sessionEvent = RPCEvent::SESSION_STOLEN;
    } else if (code == "Client.Error.MessageSend" || code == "Channel.Call.Failed") {
        sessionEvent = RPCEvent::NET_LOSS;
    } else if (code == "Server.Processing" && contains(text, "LanguageId must be set in a session")) {
        sessionEvent = RPCEvent::SESSION_EXPIRED;
    } else if (code == "Client.Error.DeliveryInDoubt" && contains(text, "Channel disconnected")) {
        sessionEvent = RPCEvent::CHANNEL_DISCONNECTED;
    }

    if (!sessionEvent.empty()) {
        CustomLogger::getInstance(this).warn(messageText + ": " + faultText);
        dispatchEvent(RPCEvent::make(event.token(), sessionEvent, false, false, entry));
    } else if (wireName == "getCollaborationSpaceItemsBySpecificType") {
        CustomLogger::getInstance(this).error("{CACHE_ERROR} Failed loading " + itemWord(entry->parameters().at(1))
            + " for current project. Please reselect.");
    } else {
        CustomLogger::getInstance(this).fatal(
            "{BLAZE_ERROR_" + wireName + "_" + code + "} " + faultText + " " + messageText);
    }
}

void RPCConnection::onErrorLog(const std::string& text)
{
    std::string message = text;
    message += "\n-serverString: " + platform::core::decodeURIComponent(capabilityDescription());
    if (m_applicationContext) {
        using platform::core::numberToString;
        message += "\n-contentActivityRootId: " + numberToString(m_applicationContext->currentContentActivityRootId());
        message += "\n-userId: " + numberToString(m_applicationContext->userId());
        message += "\n-userName: " + m_applicationContext->userName();
        message += "\n-userRootFolderId: " + numberToString(m_applicationContext->userRootFolderId());
    }
    // Sent past the record and the batch: its answer is never looked at.
    if (!m_ro)
        return;
    auto& op = m_ro->operation(OP_writeErrorToLog);
    op.setArguments(Variant::array({Variant(message)}));
    op.send();
}

}  // namespace services::rpc
