#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/kernel/commands/CommandFactory.h"
#include "foundation/kernel/commands/CommandManager.h"
#include "foundation/utils/logging/CustomLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using foundation::utils::logging::CustomLogger;
using platform::core::Variant;

namespace {

// The two registries share one shape and differ in the level of the unknown-name line.
struct Workspace {
    using Manager = foundation::applications::cms::commands::CommandManager;
    using Factory = foundation::applications::cms::commands::CommandFactory;
    static constexpr int UNKNOWN_LEVEL = CustomLogger::DEBUG;
};
struct Kernel {
    using Manager = foundation::kernel::commands::CommandManager;
    using Factory = foundation::kernel::commands::CommandFactory;
    static constexpr int UNKNOWN_LEVEL = CustomLogger::FATAL;
};

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

class Owner {
public:
    std::vector<std::string> calls;
    void noArgument() { calls.push_back("none"); }
    void oneArgument(const Variant& value) { calls.push_back(value.toDebugString()); }
};

template <class Registry>
class CommandRegistries : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().addTarget(target);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    typename Registry::Manager manager;
    std::shared_ptr<RecordingTarget> target = std::make_shared<RecordingTarget>();
};

using Registries = ::testing::Types<Workspace, Kernel>;
TYPED_TEST_SUITE(CommandRegistries, Registries);

}  // namespace

TYPED_TEST(CommandRegistries, LaterRegistrationReplacesTheEarlierOne)
{
    using Factory = typename TypeParam::Factory;
    auto first = std::make_shared<Owner>();
    auto second = std::make_shared<Owner>();
    this->manager.registerCommand(Factory::create("go", first, &Owner::noArgument));
    auto record = Factory::create("go", second, &Owner::noArgument);
    this->manager.registerCommand(record);

    this->manager.execute("go");

    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(second->calls, std::vector<std::string>{"none"});
    EXPECT_EQ(record->name(), "go");
    EXPECT_EQ(record->owner().get(), second.get());
    EXPECT_TRUE(this->target->events.empty());
}

TYPED_TEST(CommandRegistries, PassesTheArgumentUnlessItIsAbsentOrNull)
{
    using Factory = typename TypeParam::Factory;
    std::vector<std::optional<Variant>> received;
    this->manager.registerCommand(Factory::create("record", nullptr,
        [&](const std::optional<Variant>& argument) { received.push_back(argument); }));

    for (const Variant& argument : {Variant(0), Variant(false), Variant(""), Variant("x"), Variant(),
             Variant(nullptr)})
        this->manager.execute("record", argument);

    ASSERT_EQ(received.size(), 6u);
    EXPECT_TRUE(Variant::strictEquals(*received[0], Variant(0)));
    EXPECT_TRUE(Variant::strictEquals(*received[1], Variant(false)));
    EXPECT_TRUE(Variant::strictEquals(*received[2], Variant("")));
    EXPECT_TRUE(Variant::strictEquals(*received[3], Variant("x")));
    EXPECT_FALSE(received[4].has_value());
    EXPECT_FALSE(received[5].has_value());
}

TYPED_TEST(CommandRegistries, MemberCallbacksRunOnTheirOwner)
{
    using Factory = typename TypeParam::Factory;
    Owner plain;  // not owned by the record
    auto shared = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = shared;
    this->manager.registerCommand(Factory::create("plain", &plain, &Owner::oneArgument));
    this->manager.registerCommand(Factory::create("shared", shared, &Owner::oneArgument));
    shared.reset();  // the record keeps its owner alive

    this->manager.execute("plain", Variant(7));
    this->manager.execute("plain");
    this->manager.execute("shared", Variant("a"));

    EXPECT_EQ(plain.calls, (std::vector<std::string>{"7", "undefined"}));
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->calls, std::vector<std::string>{"\"a\""});
}

TYPED_TEST(CommandRegistries, UnknownNameWritesOneCodedLine)
{
    CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);

    this->manager.execute("nothing", Variant(1));

    ASSERT_EQ(this->target->events.size(), 1u);
    const auto& line = this->target->events[0];
    EXPECT_EQ(line.level, TypeParam::UNKNOWN_LEVEL);
    const std::string message = line.formattedMessage();
    const std::string code = "{UNREGISTERED_COMMAND_nothing}";
    EXPECT_EQ(message.substr(message.size() - code.size()), code);
    EXPECT_NE(message.find(std::string(TypeParam::Manager::staticClassName())), std::string::npos);
    EXPECT_EQ(message.rfind("[ErrorID ", 0) == 0, TypeParam::UNKNOWN_LEVEL == CustomLogger::FATAL);
}

TYPED_TEST(CommandRegistries, CallbackErrorReachesTheCallerAndTheCommandStays)
{
    using Factory = typename TypeParam::Factory;
    int runs = 0;
    this->manager.registerCommand(Factory::create("fail", nullptr, [&](const std::optional<Variant>&) {
        ++runs;
        throw std::runtime_error("boom");
    }));

    EXPECT_THROW(this->manager.execute("fail"), std::runtime_error);
    EXPECT_THROW(this->manager.execute("fail"), std::runtime_error);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(this->target->events.empty());
}

TEST(CommandRegistriesDefaults, WorkspaceDropsTheUnknownNameLineAtTheDefaultThreshold)
{
    CustomLogger::setInstance(nullptr);
    auto target = std::make_shared<RecordingTarget>();
    CustomLogger::getInstance().addTarget(target);
    Workspace::Manager workspace;
    Kernel::Manager kernel;

    workspace.execute("nothing");
    kernel.execute("nothing");

    ASSERT_EQ(target->events.size(), 1u);
    EXPECT_EQ(target->events[0].level, CustomLogger::FATAL);
    CustomLogger::setInstance(nullptr);
}
