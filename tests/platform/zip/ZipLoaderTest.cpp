#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/zip/ZipLoader.h"
#include "platform/zip/ZipWriter.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::core::Event;
using platform::core::EventTypes;
using platform::zip::ZipLoader;

namespace {

std::string packageBytes()
{
    platform::zip::ZipWriter writer;
    writer.addEntry("content/imsmanifest.xml", std::string("<manifest/>"));
    writer.addEntry("content/a.png", std::vector<std::uint8_t>(3000, 7), platform::zip::ZipMethod::STORED);
    auto bytes = writer.toBytes();
    return std::string(bytes.value().begin(), bytes.value().end());
}

class ZipLoaderTest : public testing::Test {
protected:
    void TearDown() override
    {
        server.setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
    }

    // Loads `path` and records the event types until the load ends.
    std::vector<std::string> loadAndRecord(ZipLoader& loader, const std::string& path)
    {
        std::vector<std::string> types;
        bool done = false;
        for (const auto& type : {EventTypes::OPEN, EventTypes::RESPONSE_STATUS, EventTypes::COMPLETE,
                 EventTypes::IO_FAILURE, EventTypes::SECURITY_FAILURE, ZipLoader::PARSE_FAILURE}) {
            loader.addEventListener(type, [&types, &done](Event& e) {
                types.push_back(e.type());
                done = done || e.type() != EventTypes::OPEN && e.type() != EventTypes::RESPONSE_STATUS;
                if (auto* error = dynamic_cast<platform::core::ErrorEvent*>(&e))
                    types.back() += " " + error->text().substr(0, 11);
            });
        }
        loader.load(server.url(path));
        EXPECT_TRUE(clock.runUntil([&] { return done; }, 5000));
        return types;
    }

    test::ManualClock clock;
    test::LoopbackServer server;
};

}  // namespace

TEST_F(ZipLoaderTest, DownloadsAndOpensTheArchive)
{
    auto response = test::Response::text(200, packageBytes(), "application/zip");
    response.slowBytes = 1000;
    response.slowIntervalMs = 5;
    server.answer("GET", "/pkg.zip", response);
    ZipLoader loader;
    int progress = 0;
    loader.addEventListener(EventTypes::PROGRESS, [&](Event&) { ++progress; });
    auto types = loadAndRecord(loader, "/pkg.zip");
    EXPECT_EQ(types, (std::vector<std::string>{"open", "responseStatus", "complete"}));
    EXPECT_GE(progress, 2);
    ASSERT_EQ(loader.reader().entryCount(), 2u);
    EXPECT_EQ(loader.reader().entries()[0].name, "content/imsmanifest.xml");
    EXPECT_EQ(loader.reader().entryText("content/imsmanifest.xml").value(), "<manifest/>");
}

TEST_F(ZipLoaderTest, ReportsNetworkAndParseFailuresApart)
{
    server.answer("GET", "/missing.zip", test::Response::text(404, "no", "text/plain"));
    server.answer("GET", "/garbage.zip", test::Response::text(200, "this is not a zip archive", "application/zip"));
    ZipLoader missing;
    EXPECT_EQ(loadAndRecord(missing, "/missing.zip"),
        (std::vector<std::string>{"open", "responseStatus", "ioFailure Error #3001"}));
    ZipLoader garbage;
    EXPECT_EQ(loadAndRecord(garbage, "/garbage.zip"),
        (std::vector<std::string>{"open", "responseStatus", "parseFailure Error #3003"}));
    EXPECT_FALSE(garbage.reader().isOpen());
}

TEST_F(ZipLoaderTest, CloseStopsTheDownloadSilently)
{
    auto response = test::Response::text(200, packageBytes(), "application/zip");
    response.stallAfterBodyBytes = 100;
    server.answer("GET", "/stall.zip", response);
    ZipLoader loader;
    int events = 0;
    loader.addEventListener(EventTypes::COMPLETE, [&](Event&) { ++events; });
    loader.addEventListener(EventTypes::IO_FAILURE, [&](Event&) { ++events; });
    bool gotProgress = false;
    loader.addEventListener(EventTypes::PROGRESS, [&](Event&) { gotProgress = true; });
    loader.load(server.url("/stall.zip"));
    ASSERT_TRUE(clock.runUntil([&] { return gotProgress; }, 5000));
    loader.close();
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(events, 0);
    EXPECT_THROW(loader.load("not a url"), platform::Error);
}
