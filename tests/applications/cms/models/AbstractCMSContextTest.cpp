#include "applications/cms/support/TreeFixtures.h"

#include "applications/cms/models/AbstractCMSContext.h"

#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "services/rpc/models/User.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cms::models::AbstractCMSContext;
using applications::cms::models::CMSFile;
using applications::cms::models::Folder;
using applications::cms::models::IItemMenu;
using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using services::rpc::models::FlexApplicationContext;

namespace {

class LogLines : public platform::logging::ILogTarget {
public:
    std::vector<std::string> lines;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        auto text = event.formattedMessage();
        auto at = text.find("======");
        if (at != std::string::npos)
            lines.push_back(text.substr(at));
    }
};

class MenuContext : public AbstractCMSContext {
public:
    std::shared_ptr<IItemMenu> menu;
    int asked = 0;

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        return std::make_shared<foundation::applications::cms::commands::CommandManager>();
    }
    std::shared_ptr<IItemMenu> createItemMenu() override
    {
        ++asked;
        return menu;
    }
};

class Menu : public IItemMenu {
public:
    void show(double, double, const Variant&, void*) override {}
    void show2(const Variant&, void*, void*) override {}
};

std::shared_ptr<FlexApplicationContext> appContext(double userId, double rootId)
{
    return std::make_shared<FlexApplicationContext>(Variant::object({{"userId", userId},
        {"userFirstName", "Ada"}, {"userLastName", "Byron"}, {"userEmail", "ada@example.org"},
        {"userName", "ada"}, {"userRootFolderId", rootId}, {"resumeSessionKey", "key-" + std::to_string(userId)}}));
}

class AbstractCMSContextTest : public testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
        context.initialize();
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }

    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    MenuContext context;
};

struct StateChange {
    std::string oldValue;
    std::string newValue;
};

TEST_F(AbstractCMSContextTest, StateStackKeepsEachStateOnceNewestLast)
{
    EXPECT_EQ(context.state(), "idle");
    EXPECT_EQ(context.getStateOrder("idle"), 0);

    std::vector<StateChange> changes;
    auto listener = context.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](PropertyChangeEvent& e) {
        if (e.property() == "state") {
            EXPECT_EQ(e.kind(), "");
            changes.push_back({e.oldValue().toString(), e.newValue().toString()});
        }
    });

    context.pushState("trim");
    context.pushState("trim");  // top again: nothing
    EXPECT_EQ(context.stateStack(), (std::vector<std::string>{"idle", "trim"}));
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0], "====== pushState(trim) Context state is: trim, state stack: idle,trim");

    context.pushState("b");
    context.pushState("trim");  // moves to the top
    EXPECT_EQ(context.stateStack(), (std::vector<std::string>{"idle", "b", "trim"}));
    EXPECT_EQ(context.getStateOrder("b"), 1);
    EXPECT_EQ(context.getStateOrder("scrub"), -1);

    changes.clear();
    context.popState("b");  // top unchanged, still notified
    EXPECT_EQ(context.stateStack(), (std::vector<std::string>{"idle", "trim"}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].oldValue, "trim");
    EXPECT_EQ(changes[0].newValue, "trim");
    EXPECT_EQ(log->lines.back(), "====== popState(b) Context state is: trim, state stack: idle,trim");

    context.popState("trim");
    context.popState("idle");
    EXPECT_TRUE(context.stateStack().empty());
    EXPECT_EQ(context.state(), "idle");
    EXPECT_EQ(changes.size(), 3u);
    context.removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, listener);
}

TEST_F(AbstractCMSContextTest, ApplicationContextReplacesRootAndCopiesUserOnlyWhenNew)
{
    auto first = appContext(7, 100);
    context.setApplicationContext(first);
    auto root = context.root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->data()->contentItemId(), 100);
    const auto& user = context.users()->currentUser();
    EXPECT_EQ(user->id(), 7);
    EXPECT_EQ(user->firstName(), "Ada");
    EXPECT_EQ(user->email(), "ada@example.org");
    EXPECT_EQ(user->userName(), "ada");
    EXPECT_EQ(context.resumeSessionKey(), "key-7.000000");

    cmstest::ChangeRecorder changes(context);
    user->setFirstName("Changed");
    context.setApplicationContext(first);  // same: untouched
    EXPECT_EQ(context.root(), root);
    EXPECT_EQ(user->firstName(), "Changed");
    EXPECT_TRUE(changes.changes.empty());

    context.setApplicationContext(appContext(8, 200));
    EXPECT_NE(context.root(), root);
    EXPECT_EQ(context.root()->data()->contentItemId(), 200);
    EXPECT_EQ(user->id(), 8);
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"applicationContext"}));
}

TEST_F(AbstractCMSContextTest, CurrentFileAndFolderRaiseTheirEventBeforeTheChange)
{
    std::vector<std::string> order;
    auto onFile = context.addEventListener(AbstractCMSContext::FILE_CHANGED, [&](Event&) { order.push_back("fileChanged"); });
    auto onFolder =
        context.addEventListener(AbstractCMSContext::FOLDER_CHANGED, [&](Event&) { order.push_back("folderChanged"); });
    auto onChange = context.addEventListener(
        PropertyChangeEvent::PROPERTY_CHANGE, [&](PropertyChangeEvent& e) { order.push_back(e.property()); });

    auto file = std::make_shared<CMSFile>(cmstest::item(1, "clip"));
    auto folder = std::make_shared<Folder>(cmstest::folderItem(2, "media"));
    context.setCurrentFile(file);
    context.setCurrentFile(file);
    context.setCurrentFolder(folder);
    EXPECT_EQ(order, (std::vector<std::string>{"fileChanged", "currentFile", "folderChanged", "currentFolder"}));

    context.removeEventListener(AbstractCMSContext::FILE_CHANGED, onFile);
    context.removeEventListener(AbstractCMSContext::FOLDER_CHANGED, onFolder);
    context.removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, onChange);
}

TEST_F(AbstractCMSContextTest, CurrentPathListsTheFoldersAboveTheFile)
{
    EXPECT_EQ(context.calculateCurrentPath(), "");
    auto top = std::make_shared<Folder>(cmstest::folderItem(1, "top"));
    auto inner = std::make_shared<Folder>(cmstest::folderItem(2, "inner"));
    auto file = std::make_shared<CMSFile>(cmstest::item(3, "clip"));
    context.setCurrentFile(file);
    EXPECT_EQ(context.calculateCurrentPath(), "");
    top->addFile(inner);
    inner->addFile(file);
    EXPECT_EQ(context.calculateCurrentPath(), "/top/inner");
}

TEST_F(AbstractCMSContextTest, NamedRootsTakeTheirCaptionOnlyWhenNew)
{
    auto media = std::make_shared<Folder>(cmstest::folderItem(5, "media"));
    context.setMediaRoot(media);
    EXPECT_EQ(media->name(), "*MyMedia*");
    media->setName("renamed");
    context.setMediaRoot(media);
    EXPECT_EQ(media->name(), "renamed");

    auto sharedProductions = std::make_shared<Folder>(cmstest::folderItem(6, "sp"));
    context.setSharedProductionsRoot(sharedProductions);
    EXPECT_EQ(sharedProductions->name(), "*SharedProductions*");
    EXPECT_TRUE(sharedProductions->isShared());

    auto shared = std::make_shared<Folder>(cmstest::folderItem(7, "shared"));
    context.setSharedRoot(shared);
    EXPECT_EQ(shared->name(), "shared");
}

TEST_F(AbstractCMSContextTest, HooksMakeTheServicesAndTheMenuOnFirstRead)
{
    EXPECT_TRUE(context.commandManager());
    EXPECT_TRUE(context.contentFactory());
    EXPECT_TRUE(context.users());
    EXPECT_FALSE(context.views());

    EXPECT_FALSE(context.itemMenu());
    EXPECT_FALSE(context.itemMenu());
    EXPECT_EQ(context.asked, 2);
    context.menu = std::make_shared<Menu>();
    EXPECT_EQ(context.itemMenu(), context.menu);
    EXPECT_EQ(context.itemMenu(), context.menu);
    EXPECT_EQ(context.asked, 3);
}

}  // namespace
