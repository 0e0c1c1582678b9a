/*
 * Gives each sandbox test a temporary data folder, a running sandbox server and helpers for
 * talking to it, and tears all of that down in reverse order. Network replies arrive while the
 * manual clock is pumped, so the helpers share one pattern: add a listener, send, then run the
 * clock until a flag or list changes. A test that needs RPC calls signIn first and openConnection
 * second; tests that use plain HTTP or the store can leave both out.
 */
#pragma once

#include "sandbox/SandboxServer.h"
#include "support/main/ManualClock.h"

#include "foundation/application/ApplicationParameters.h"
#include "platform/core/EventTypes.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/RemoteObjectFactory.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sandboxtest {

// A sandbox on a fresh data folder, seeded, and the real RPC connection pointed at it.
class SandboxFixture : public testing::Test {
protected:
    using RPCConnection = services::rpc::RPCConnection;

    void SetUp() override
    {
        // A writable array, not a string literal, because mkdtemp replaces the six X characters in
        // place with the name it created.
        char pattern[] = "/tmp/sandboxtest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data = pattern;
        startSandbox(true);
    }
    // The client side is closed while the server still runs, and the server is destroyed before
    // its folder is deleted.
    void TearDown() override
    {
        closeConnection();
        sandbox.reset();
        std::filesystem::remove_all(data);
    }

    // With reset true the data folder is seeded anew; with false the server starts on what is
    // already there. To restart within a test, call sandbox.reset() first, since the assignment
    // below builds the new server before it lets go of the old one.
    void startSandbox(bool reset)
    {
        sandbox::SandboxServer::Options options;
        options.dataFolder = data;
        options.reset = reset;
        // Generated media are made once per build tree, not per test.
        options.generatedFolder = SANDBOX_TEST_GENERATED;
        sandbox = std::make_unique<sandbox::SandboxServer>(options);
        ASSERT_TRUE(sandbox->start());
    }

    // Ask for the instance each time and do not keep the reference: openConnection and
    // closeConnection both replace it.
    RPCConnection& connection() { return RPCConnection::getInstance(); }

    void openConnection()
    {
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "sandbox-amf");
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL,
            sandbox->contentUrl() + sandbox::SandboxServer::AMF_PATH);
        // Drops any instance left from before, so that the next connection() call starts with a
        // fresh one. The channel settings are in place before init() is called.
        RPCConnection::setInstance(nullptr);
        services::rpc::RPCResultDispatch::install();
        bool complete = false;
        auto listener = connection().addEventListener(RPCConnection::COMPLETE, [&](platform::core::Event&) { complete = true; });
        connection().init();
        runUntil([&] { return complete; });
        // The listener refers to the local flag and has to go before this function returns. The
        // fault listener added next stays for the whole test.
        connection().removeEventListener(RPCConnection::COMPLETE, listener);
        connection().addEventListener(RPCConnection::FAULT, [this](platform::remoting::FaultEvent& e) {
            // The event is cloned because it has to outlive its dispatch; tests look at the list
            // later.
            faults.push_back(std::static_pointer_cast<platform::remoting::FaultEvent>(e.clone()));
        });
    }

    // Sends through `send`, waits for the one event of `type`, and hands it over.
    template <class E>
    std::shared_ptr<E> answer(const std::string& type, const std::function<void()>& send)
    {
        std::vector<std::shared_ptr<platform::core::Event>> heard;
        auto listener = connection().addEventListener(type, [&](platform::core::Event& e) { heard.push_back(e.clone()); });
        send();
        const std::size_t faultsBefore = faults.size();
        clock.runUntil([&] { return !heard.empty() || faults.size() > faultsBefore; }, WAIT_MS);
        connection().removeEventListener(type, listener);
        // This reports the outcome of the wait: a fault or a timeout leaves the list empty, and an
        // event dispatched twice gives 2. Both fail with the event's name.
        EXPECT_EQ(heard.size(), 1u) << type;
        // Null also comes back when the event has another class than E, so callers check the
        // pointer before using it.
        return heard.empty() ? nullptr : std::dynamic_pointer_cast<E>(heard.front());
    }

    // Runs after each test, including those that never opened a connection. Listeners and
    // callbacks go first, so that disconnecting can't call back into a test that is finishing.
    void closeConnection()
    {
        connection().removeAllEventListeners();
        connection().setFaultCallback(nullptr);
        connection().disconnect();
        RPCConnection::setInstance(nullptr);
        RPCConnection::setResultHandler(nullptr);
        // The condition is never true, so the clock runs for the full 20 ms and work still queued
        // gets a chance to finish.
        clock.runUntil([] { return false; }, 20);
    }

    // Signs in through the client's own HTTP stack, whose cookies the AMF channel shares; the page's text.
    std::string signIn(const std::string& userName, const std::string& password)
    {
        platform::net::URLVariables variables;
        variables.set("marketplaceId", "1");
        variables.set("userName", userName);
        variables.set("action", "authenticate");
        variables.set("inlineLogin", "true");
        variables.set("password", password);
        platform::net::URLRequest request(sandbox->contentUrl() + "/login");
        request.setMethod(platform::net::URLRequestMethod::POST);
        request.setVariables(std::move(variables));
        platform::net::URLLoader loader;
        // Success and failure both end the wait. A failed login then shows in the returned text,
        // which callers search for the success element, instead of as a timeout.
        bool done = false;
        loader.addEventListener(platform::core::EventTypes::COMPLETE, [&](platform::core::Event&) { done = true; });
        loader.addEventListener(platform::core::EventTypes::IO_FAILURE, [&](platform::core::Event&) { done = true; });
        loader.load(request);
        runUntil([&] { return done; });
        return loader.text();
    }

    // A test control of the sandbox, sent with a plain HTTP client.
    void fault(const std::string& kind)
    {
        // Goes around the client's HTTP stack, so it neither uses nor changes the cookies of the
        // signed-in session.
        httplib::Client client("127.0.0.1", sandbox->contentPort());
        auto reply = client.Post(("/sandbox/fault?kind=" + kind).c_str());
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200) << kind;
    }

    // How long a reply may take: generous, since the sanitizer build runs beside a full parallel test run.
    static constexpr int WAIT_MS = 30000;

    // A timeout is recorded as a fatal failure but returns from this helper alone; the calling
    // test goes on. Callers that depend on the outcome therefore check it themselves.
    void runUntil(const std::function<bool()>& done, int timeoutMs = WAIT_MS)
    {
        ASSERT_TRUE(clock.runUntil(done, timeoutMs)) << "timed out";
    }

    // Declared first and so destroyed last, after the sandbox and the collected faults.
    test::ManualClock clock;
    std::filesystem::path data;
    std::unique_ptr<sandbox::SandboxServer> sandbox;
    // Grows from openConnection on and is not cleared between calls, so compare its size before
    // and after a call to detect a new fault.
    std::vector<std::shared_ptr<platform::remoting::FaultEvent>> faults;
};

}  // namespace sandboxtest
