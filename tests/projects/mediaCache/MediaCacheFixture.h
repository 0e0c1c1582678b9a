/*
 * Gives the cache tests an own storage directory, a logger that records its lines, loaded captions
 * and helpers that drive the clock. Storage directory, logger and resource manager are
 * process-wide, so set-up replaces them and tear-down resets them. A derived fixture therefore
 * calls this SetUp first and this TearDown last.
 */
#pragma once

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/files/File.h"
#include "platform/files/TempFolder.h"
#include "platform/resources/ResourceManager.h"

#include "services/rpc/RpcConnectionFixture.h"
#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cachetest {

// A fresh storage directory, the loopback server and a record of the log.
class MediaCacheTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        platform::files::File::setApplicationStorageDirectory(storage.path().string());
        // Dropping the instance makes the next getInstance() start without the targets of an
        // earlier test.
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
        // The captions of the log lines.
        platform::resources::ResourceManager::setInstance(nullptr);
        ASSERT_TRUE(platform::resources::ResourceManager::getInstance().loadBundles(
            (std::filesystem::path(KERNEL_TEST_RESOURCES) / "locale").string()));
    }

    void TearDown() override
    {
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        platform::resources::ResourceManager::setInstance(nullptr);
        platform::files::File::setApplicationStorageDirectory("");
        LoopbackTest::TearDown();
    }

    // Pumps real I/O and the deferred calls it causes (file closes, later reports) until `done` holds.
    void runUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        // A fatal assertion returns from this helper alone: after a time-out the calling test is
        // marked as failed but continues with its next line.
        ASSERT_TRUE(clock.runUntil(
            [&] {
                // Deferred calls run before the condition is tested, so a file close queued by the
                // latest I/O already counts.
                clock.runDeferred();
                return done();
            },
            timeoutMs))
            << "timed out";
    }

    void settle(int ms = 150)
    {
        clock.runUntil(
            [&] {
                clock.runDeferred();
                // The condition never holds, so the clock is pumped for the whole period and the
                // result is ignored.
                return false;
            },
            ms);
    }

    // The names in a folder, sorted.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    filetest::TempFolder storage;
    std::shared_ptr<rpctest::LogRecorder> log = std::make_shared<rpctest::LogRecorder>();
};

}  // namespace cachetest
