#pragma once

#include "support/amf/AmfEndpoint.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include "foundation/application/ApplicationParameters.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/ResultEvent.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RemoteObjectFactory.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace rpctest {

// Log lines as "<level> <message>", the time-of-day and caller prefix and the error id taken off.
class LogRecorder : public platform::logging::ILogTarget {
public:
    std::vector<std::string> lines;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        static const std::regex prefix(R"(^(\[ErrorID \d+\] )?\d\d:\d\d:\d\d - ([\w.]+::\w+ - )?)");
        lines.push_back(std::to_string(event.level) + " " + std::regex_replace(event.formattedMessage(), prefix, ""));
    }
    bool has(const std::string& line) const
    {
        for (auto& l : lines)
            if (l == line)
                return true;
        return false;
    }
    std::vector<std::string> containing(const std::string& part) const
    {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.find(part) != std::string::npos)
                out.push_back(l);
        return out;
    }
};

// An answer as the stand-in result handler saw it.
struct Answer {
    std::shared_ptr<platform::remoting::AsyncToken> token;
    std::string operation;
    platform::core::Variant result;
};

// A connection against the loopback AMF endpoint, with the log recorded at debug level and a result
// handler that closes each answered call and keeps what it saw.
class RpcConnectionFixture : public testing::Test {
protected:
    using RPCConnection = services::rpc::RPCConnection;

    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }
    static test::AmfEndpoint& endpoint()
    {
        static test::AmfEndpoint instance(server());
        return instance;
    }

    void SetUp() override
    {
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
        endpoint().reset();
        server().clearRequests();
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "my-amf");
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, endpoint().url());

        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);

        RPCConnection::setInstance(nullptr);
        RPCConnection::setResultHandler([this](RPCConnection& connection, platform::remoting::ResultEvent& event) {
            connection.removeListeners(event.token());
            connection.clearHistory(event.token());
            answers.push_back({event.token(), event.token()->message().operation(), event.result()});
        });
    }

    void TearDown() override
    {
        // The test's listeners see nothing of what closing the channel faults.
        connection().removeAllEventListeners();
        connection().setFaultCallback(nullptr);
        connection().disconnect();
        RPCConnection::setInstance(nullptr);
        RPCConnection::setResultHandler(nullptr);
        RPCConnection::setErrorReportingTarget(nullptr);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID);
        parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL);
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
    }

    RPCConnection& connection() { return RPCConnection::getInstance(); }

    // init, and wait for "complete".
    void open()
    {
        bool complete = false;
        auto listener = connection().addEventListener(RPCConnection::COMPLETE, [&](platform::core::Event&) { complete = true; });
        connection().init();
        runUntil([&] { return complete; });
        connection().removeEventListener(RPCConnection::COMPLETE, listener);
    }

    void setContext(double userId)
    {
        auto reply = platform::core::Variant::object({{"userId", userId}, {"userName", "ann"}, {"userRootFolderId", 77.0}});
        connection().setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(reply));
    }

    void runUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        ASSERT_TRUE(clock.runUntil(done, timeoutMs)) << "timed out";
    }
    // Pumps real I/O for a while, so that anything still coming arrives.
    void settle(int ms = 300) { clock.runUntil([] { return false; }, ms); }

    test::ManualClock clock;
    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    std::vector<Answer> answers;
};

}  // namespace rpctest
