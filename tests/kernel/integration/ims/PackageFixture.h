#pragma once

#include "foundation/application/ApplicationParameters.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/support/RegistryScope.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/RandomNumbers.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "platform/zip/ZipWriter.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Log lines as "level message", with the time of day of the caller prefix left out.
class RecordingLogTarget : public platform::logging::ILogTarget {
public:
    std::vector<std::string> lines;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        static const std::regex time("\\d\\d:\\d\\d:\\d\\d - ");
        lines.push_back(std::to_string(event.level) + " " + std::regex_replace(event.formattedMessage(), time, ""));
    }
};

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

inline std::string zipOf(const ZipEntries& entries)
{
    platform::zip::ZipWriter writer;
    for (const auto& [name, content] : entries)
        EXPECT_TRUE(writer.addEntry(name, content).ok()) << name;
    auto bytes = writer.toBytes();
    EXPECT_TRUE(bytes.ok());
    return std::string(bytes.value().begin(), bytes.value().end());
}

// Virtual time, a loopback server, an empty registry, a recording logger at debug level, and the
// two package captions as server captions.
class PackageFixture : public ::testing::Test {
protected:
    static inline const std::string IO_CAPTION = "The package could not be read";
    static inline const std::string TIMEOUT_CAPTION = "The package did not arrive in time";

    void SetUp() override
    {
        using foundation::utils::logging::CustomLogger;
        clock.setWallClock(1700000000000.0);
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
        platform::runtime::RandomNumbers::setSource([] { return 0.5; });
        auto captions = platform::xml::XMLDocument::parse(
            "<captions><c><logicalName>ZipIOError</logicalName><resourceStringText>" + IO_CAPTION
            + "</resourceStringText></c><c><logicalName>ZipTimeoutError</logicalName><resourceStringText>"
            + TIMEOUT_CAPTION + "</resourceStringText></c></captions>");
        m_captions = std::make_shared<platform::xml::XMLDocument>(std::move(captions).document());
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(m_captions->root());
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        kernel::assets::AssetManager::getInstance().clearAllAssets();
    }
    void TearDown() override
    {
        server.setConnectionMode(LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
        kernel::assets::AssetManager::getInstance().clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML({});
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        foundation::application::ApplicationParameters::getInstance().clear();
        platform::runtime::RandomNumbers::reset();
    }

    void serve(const std::string& path, const std::string& bytes, int status = 200)
    {
        server.answer("GET", path, Response::text(status, bytes, "application/zip"));
    }

    // Lines logged by the class with this qualified name, and the blocker lines.
    std::vector<std::string> linesOf(const std::string& className) const
    {
        std::vector<std::string> out;
        for (const auto& line : log->lines)
            if (line.find(className + " - ") != std::string::npos || line.rfind("10 ", 0) == 0)
                out.push_back(line);
        return out;
    }

    ManualClock clock;
    LoopbackServer server;
    RegistryScope registry;
    std::shared_ptr<RecordingLogTarget> log = std::make_shared<RecordingLogTarget>();

private:
    std::shared_ptr<platform::xml::XMLDocument> m_captions;
};

}  // namespace test
