#include "applications/cms/logging/CustomLogTarget.h"

#include "services/rpc/RpcConnectionFixture.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace applications::cms::logging;
using foundation::utils::logging::CustomLogger;

namespace {

const std::string STAMP = "03/07/2026 09:05:03.007";

class Form : public IErrorForm {
public:
    std::string text;
    std::string message() const override { return text; }
    void setMessage(const std::string& message) override { text = message; }
};

// Stands in for the display parent: keeps the forms it placed and can take one off the display.
class Parent : public IErrorFormParent {
public:
    struct Placed {
        std::shared_ptr<IErrorForm> form;
        std::optional<double> width, height;
        std::function<void()> removed;
    };
    std::vector<Placed> placed;
    std::optional<double> nextWidth, nextHeight;

    std::shared_ptr<IErrorForm> createErrorForm(std::optional<double> width, std::optional<double> height) override
    {
        nextWidth = width;
        nextHeight = height;
        return std::make_shared<Form>();
    }
    void addCenteredModalPopup(const std::shared_ptr<IErrorForm>& form, std::function<void()> removed) override
    {
        placed.push_back({form, nextWidth, nextHeight, std::move(removed)});
    }
};

class CustomLogTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setWallClock(1772874303007);
        clock.setTimeZoneOffset(0);
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(target);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    test::ManualClock clock;
    std::shared_ptr<CustomLogTarget> target = std::make_shared<CustomLogTarget>();
};

}  // namespace

TEST_F(CustomLogTargetTest, KeepsEveryLineAndPassesEachErrorMessageOn)
{
    std::vector<std::string> lines, errors;
    target->setLogCallback([&](const std::string& line) { lines.push_back(line); });
    target->setErrorCallBack([&](const std::string& message) { errors.push_back(message); });

    CustomLogger::getInstance().info("MISSING CAPTION: home.title");
    CustomLogger::getInstance().log(CustomLogger::ERROR, "{X} upload for ann@example.com failed");
    CustomLogger::getInstance().blocker("stuck");

    const std::vector<std::string> expected = {
        STAMP + " [INFO] 09:05:03 - MISSING CAPTION: home.title",
        STAMP + " [ERROR] 09:05:03 - {X} upload for ann@example.com failed",
        STAMP + " [UNKNOWN] stuck",
    };
    EXPECT_EQ(target->logsArchive, expected);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(target->lastLine(), expected.back());
    // The message, not the line, and without the address.
    EXPECT_EQ(errors, (std::vector<std::string>{"09:05:03 - {X} upload for [redacted] failed", "stuck"}));

    target->clearLog();
    EXPECT_TRUE(target->logsArchive.empty());
}

TEST_F(CustomLogTargetTest, OneErrorFormCollectsErrorsUntilItLeavesTheDisplay)
{
    CustomLogger::getInstance().log(CustomLogger::ERROR, "before a parent");
    EXPECT_EQ(target->openErrorForm(), nullptr);

    auto parent = std::make_shared<Parent>();
    target->setDisplayParent(parent);
    CustomLogger::getInstance().log(CustomLogger::ERROR, "first");
    CustomLogger::getInstance().warn("not an error");
    CustomLogger::getInstance().log(CustomLogger::FATAL, "second");

    ASSERT_EQ(parent->placed.size(), 1u);
    EXPECT_FALSE(parent->placed[0].width);  // the form's own size
    EXPECT_EQ(target->openErrorForm(), parent->placed[0].form);
    EXPECT_EQ(parent->placed[0].form->message(), "09:05:03 - first\n" + STAMP + " [FATAL] 09:05:03 - second");

    parent->placed[0].removed();
    EXPECT_EQ(target->openErrorForm(), nullptr);
    CustomLogger::getInstance().log(CustomLogger::ERROR, "third");
    ASSERT_EQ(parent->placed.size(), 2u);
    EXPECT_EQ(parent->placed[1].form->message(), "09:05:03 - third");

    target->show();
    ASSERT_EQ(parent->placed.size(), 3u);
    EXPECT_EQ(parent->placed[2].width, 800);
    EXPECT_EQ(parent->placed[2].height, 600);
    EXPECT_EQ(target->openErrorForm(), parent->placed[2].form);
    std::string all;
    for (const auto& line : target->logsArchive)
        all += line + "\n";
    EXPECT_EQ(parent->placed[2].form->message(), all);
    // The replaced form leaving the display does not drop the shown one.
    parent->placed[1].removed();
    EXPECT_EQ(target->openErrorForm(), parent->placed[2].form);
}

namespace {

class ErrorLogForwardingTest : public rpctest::RpcConnectionFixture {
protected:
    void TearDown() override
    {
        CustomLogTarget::setInstance(nullptr);
        RpcConnectionFixture::TearDown();
    }
};

}  // namespace

TEST_F(ErrorLogForwardingTest, TheSingleTargetSendsErrorsToTheServerErrorLog)
{
    clock.setWallClock(1772874303007);
    clock.setTimeZoneOffset(0);
    CustomLogTarget::setInstance(nullptr);
    auto target = CustomLogTarget::instance();
    EXPECT_EQ(&CustomLogTarget::getInstance(), target.get());
    CustomLogger::getInstance().addTarget(target);
    open();
    endpoint().answer("writeErrorToLog", test::AmfAnswer::result(nullptr));

    CustomLogger::getInstance().warn("only a warning");
    CustomLogger::getInstance().log(CustomLogger::ERROR, "{CACHE_ERROR} share of https://cdn.example.net/a.jpg?Signature=xyz");
    runUntil([&] { return endpoint().callCount() >= 1; });
    settle(100);

    ASSERT_EQ(endpoint().callCount(), 1u);
    EXPECT_EQ(endpoint().call(0).operation, "writeErrorToLog");
    std::string text = endpoint().call(0).arguments.at(0).asString();
    EXPECT_EQ(text.rfind("09:05:03 - {CACHE_ERROR} share of https://cdn.example.net/a.jpg?[redacted]\n-serverString: ", 0), 0u)
        << text;
    EXPECT_EQ(text.find("xyz"), std::string::npos);
}
