/*
 * Shared base for the text tests: it resets the process-wide logger, object registry and style
 * registry before and after each test, so that no test sees what another left behind. Log lines
 * are caught by a recording target, which tests query by a part of the message.
 */
#pragma once

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/StyleManager.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlftest {

class LogLines : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
    // Counts events, not occurrences: a message that contains the part twice still adds 1.
    int count(const std::string& part) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e.message.find(part) != std::string::npos;
        return n;
    }
};

// A fresh logger that records its lines, an empty object registry and an empty style registry.
struct TLFTest : testing::Test {
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    void SetUp() override
    {
        using foundation::utils::logging::CustomLogger;
        CustomLogger::setInstance(nullptr);
        // At debug level the target also receives the low-priority lines that some tests count.
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
        kernel::dataModel::ObjectFactory::clearAllObjects();
        platform::ui::StyleManager::instance().clear();
    }
    void TearDown() override
    {
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        kernel::dataModel::ObjectFactory::clearAllObjects();
        platform::ui::StyleManager::instance().clear();
    }
};

// A parse error is recorded as a non-fatal failure and the function carries on to take the
// document, so it suits only text that is expected to parse.
inline platform::xml::XMLDocument parse(const std::string& text)
{
    auto result = platform::xml::XMLDocument::parse(text);
    EXPECT_TRUE(result.ok()) << result.error();
    return std::move(result).document();
}

}  // namespace tlftest
