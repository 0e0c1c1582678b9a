#include "foundation/utils/logging/CustomLogger.h"

#include "platform/logging/LineFormattingTarget.h"
#include "platform/runtime/RandomNumbers.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using foundation::utils::logging::CustomLogger;

namespace {

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (auto& e : events)
            out.push_back(std::to_string(e.level) + " " + e.formattedMessage());
        return out;
    }
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

class Caller {
    PLATFORM_CLASS_NAME("kernel.example::Caller")
};

class CustomLoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setWallClock(1700000000000.0);  // 2023-11-14 22:13:20 UTC
        clock.setTimeZoneOffset(60);
        CustomLogger::setInstance(nullptr);
        platform::runtime::RandomNumbers::setSource([this] { return nextRandom; });
    }
    void TearDown() override
    {
        CustomLogger::setInstance(nullptr);
        platform::runtime::RandomNumbers::reset();
    }
    std::shared_ptr<RecordingTarget> attach()
    {
        auto target = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(target);
        return target;
    }

    test::ManualClock clock;
    double nextRandom = 0.5;
    Caller caller;
};

}  // namespace

TEST_F(CustomLoggerTest, PrefixHoldsForOneLineAndErrorLinesCarryAnId)
{
    auto target = attach();
    auto& log = CustomLogger::getInstance();
    log.setLogLevel(CustomLogger::DEBUG);

    CustomLogger::getInstance(&caller).debug("first");
    log.info("second");
    CustomLogger::getInstance().error("third");
    nextRandom = 0.0;
    CustomLogger::getInstance(&caller).fatal("fourth");
    nextRandom = 0.9999999999;
    log.log(CustomLogger::ERROR, "fifth");
    log.error("sixth");

    EXPECT_EQ(target->lines(), (std::vector<std::string>{
        "2 23:13:20 - kernel.example::Caller - first",
        "4 second",
        "8 [ErrorID 50000000] 23:13:20 - third",
        "1000 [ErrorID 0] 23:13:20 - kernel.example::Caller - fourth",
        "8 fifth",
        "8 [ErrorID 99999999] sixth",
    }));
}

TEST_F(CustomLoggerTest, ThresholdDropsLinesAndStillClearsThePrefix)
{
    auto target = attach();
    auto& log = CustomLogger::getInstance();
    EXPECT_EQ(log.logLevel(), 6);
    CustomLogger::getInstance(&caller).debug("dropped");
    EXPECT_TRUE(CustomLogger::pendingPrefix().empty());
    log.warn("kept {0}", "x");
    log.setLogLevel(1000);
    log.error("dropped");
    log.blocker("dropped");
    log.fatal("only fatal");
    ASSERT_EQ(target->events.size(), 2u);
    EXPECT_EQ(target->events[0].formattedMessage(), "kept x");
    EXPECT_EQ(target->events[1].level, 1000);
}

TEST_F(CustomLoggerTest, BlockerFillsEveryPlaceholderAndNeedsATarget)
{
    auto& log = CustomLogger::getInstance();
    log.blocker("nobody {0}", "listens");  // no target: nothing, no crash
    auto target = attach();
    CustomLogger::getInstance(&caller);
    log.blocker("a{0}b{0}{1}", "X");
    EXPECT_EQ(target->lines(), (std::vector<std::string>{"10 aXbX{1}"}));
    EXPECT_FALSE(CustomLogger::pendingPrefix().empty());  // blocker leaves the prefix pending
    EXPECT_TRUE(target->events[0].parameters.empty());
}

TEST_F(CustomLoggerTest, TargetWritingItsOwnLineDoesNotDisturbTheOuterLine)
{
    struct Reporter : platform::logging::ILogTarget {
        std::vector<std::string> seen;
        void logEvent(const platform::logging::LogEvent& event) override
        {
            seen.push_back(event.message);
            if (event.level >= 8)
                CustomLogger::getInstanceNamed("kernel.example::Reporter").warn("reported");
        }
    };
    auto reporter = std::make_shared<Reporter>();
    CustomLogger::getInstance().addTarget(reporter);
    CustomLogger::getInstance(&caller).error("outer");
    ASSERT_EQ(reporter->seen.size(), 2u);
    EXPECT_EQ(reporter->seen[0], "[ErrorID 50000000] 23:13:20 - kernel.example::Caller - outer");
    EXPECT_EQ(reporter->seen[1], "23:13:20 - kernel.example::Reporter - reported");
    EXPECT_TRUE(CustomLogger::pendingPrefix().empty());
}

TEST(LineFormattingTarget, WritesTheConfiguredFields)
{
    struct Lines : platform::logging::LineFormattingTarget {
        std::vector<std::string> out;
        void writeLine(const std::string& line, const platform::logging::LogEvent&) override { out.push_back(line); }
    } target;
    target.includeDate = target.includeTime = target.includeLevel = true;
    platform::logging::LogEvent event{CustomLogger::BLOCKER, "lost {0}", {platform::core::Variant(3)}, "kernel"};
    // 2024-03-05 09:07:08.042 UTC, shown at UTC+1
    EXPECT_EQ(target.formatLine(event, 1709629628042.0, 60), "03/05/2024 10:07:08.042 [UNKNOWN] lost 3");
    event.level = CustomLogger::WARN;
    target.includeDate = false;
    target.includeCategory = true;
    EXPECT_EQ(target.formatLine(event, 1709629628042.0, 0), "09:07:08.042 [WARN] kernel lost 3");
}
