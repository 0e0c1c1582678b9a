#include "applications/cms/commands/Commands.h"

#include "services/rpc/RpcConnectionFixture.h"

#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/utils/logging/CustomLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using applications::cms::commands::Commands;
using foundation::utils::logging::CustomLogger;
namespace registry = foundation::applications::cms::commands;

TEST(Commands, NamesWhoseTextDiffersFromTheConstant)
{
    EXPECT_EQ(Commands::SHARE, "launchShare");
    EXPECT_EQ(Commands::UPLOAD, "launchUploader");
    EXPECT_EQ(Commands::UPLOAD_WITH_BROWSE, "launchUploaderWithBrowse");
    EXPECT_EQ(Commands::PREVIEW_MEDIA, "preview_media");
    EXPECT_EQ(Commands::EXPORT_TO_YOUTBE, "exportToYoutube");
    EXPECT_EQ(Commands::REFRESH_PROJECT_USERS, "refreshProjectusers");
    EXPECT_EQ(Commands::UNSHARE_MEDIA, "unShareMedia");
}

class CommandsInRegistry : public testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    std::shared_ptr<rpctest::LogRecorder> log = std::make_shared<rpctest::LogRecorder>();
    registry::CommandManager manager;
};

TEST_F(CommandsInRegistry, NamesNobodyRegistersAreLoggedOnce)
{
    for (const auto* name : {&Commands::REFRESH_FOLDER, &Commands::EXPORT_TO_FTP, &Commands::LOAD_COMPLETE_CONTENT}) {
        log->lines.clear();
        manager.execute(*name, platform::core::Variant("argument"));
        EXPECT_EQ(log->lines, (std::vector<std::string>{"2 {UNREGISTERED_COMMAND_" + *name + "}"})) << *name;
    }
}

TEST_F(CommandsInRegistry, ARegisteredNameReachesItsCallback)
{
    platform::core::Variant received;
    manager.registerCommand(registry::CommandFactory::create(
        Commands::NEW_PROJECT, std::shared_ptr<void>(), [&](const std::optional<platform::core::Variant>& value) {
            if (value)
                received = *value;
        }));
    // The application's own list names the same text.
    manager.execute("newProject", platform::core::Variant::object({{"name", "Summer"}}));
    EXPECT_EQ(received.get("name").asString(), "Summer");
    EXPECT_TRUE(log->lines.empty());
}
