#pragma once

#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace nettest {

// One loopback server for the test binary, emptied before each test, and the test's manual clock.
class LoopbackTest : public testing::Test {
protected:
    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }

    void SetUp() override
    {
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
        server().clearRoutes();
        server().clearRequests();
    }

    // Connections left open (a stalled answer) are closed, so that Qt lets go of them.
    void TearDown() override
    {
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
    }

    // Pumps real I/O until `done` holds; fails the test on time-out.
    void runUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        ASSERT_TRUE(clock.runUntil(done, timeoutMs)) << "timed out";
    }

    // How many recorded requests asked for `path`.
    static std::size_t requestsFor(const std::string& path)
    {
        std::size_t n = 0;
        for (const auto& request : server().requests())
            if (request.path == path)
                ++n;
        return n;
    }

    test::ManualClock clock;
};

}  // namespace nettest
