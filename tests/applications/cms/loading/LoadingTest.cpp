#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/logging/ReportableLogTargetBase.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/PreloaderMessage.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Services.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Skin.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cms::ICMSApplication;
using applications::cms::loading::Loading;
using applications::cms::loading::LoadingFactory;
using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using gui::controls::PreloaderMessage;
using platform::ui::PopUpManager;

namespace {

// Shows the host's title in a label at each display update, as the application's loading skin does.
class TitleSkin : public platform::ui::Skin {
public:
    TitleSkin() { addElement(label); }
    std::shared_ptr<platform::ui::Label> label = std::make_shared<platform::ui::Label>();

protected:
    void updateDisplayList(double w, double h) override
    {
        platform::ui::Skin::updateDisplayList(w, h);
        if (auto* host = dynamic_cast<Loading*>(hostComponent()))
            label->setText(host->loadingTitle());
    }
};

class LoadingTest : public testing::Test {
protected:
    void SetUp() override
    {
        root->display->graphics().beginFill(0xFFFFFF);
        root->display->graphics().drawRect(0, 0, 800, 600);
        root->display->graphics().endFill();
        stage->addChild(root->display);
        PopUpManager::instance().setApplicationRoot(root->display);
        loading->addEventListener(Loading::UNBLOCK, [this](platform::core::Event&) { ++unblocks; });
    }
    void TearDown() override
    {
        PopUpManager::instance().reset();
        LoadingFactory::setInstance(nullptr);
        CaptionManager::setCmsCaptionsAsXML({});
        CustomLogger::setInstance(nullptr);
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> out;
        for (const auto& item : loading->messages()->toArray())
            out.push_back(item.asNative<PreloaderMessage>()->toString());
        return out;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<ICMSApplication> installed{root};
    std::shared_ptr<Loading> loading = std::make_shared<Loading>();
    int unblocks = 0;
};

}  // namespace

TEST_F(LoadingTest, CountsBlocksPerTextAndComesOffOnlyWithTheLastOne)
{
    EXPECT_EQ(loading->width(), 400);
    EXPECT_FALSE(loading->isShown());

    EXPECT_EQ(loading->block("A"), 1);
    EXPECT_TRUE(loading->isShown());
    EXPECT_TRUE(PopUpManager::instance().isModal(loading.get()));
    EXPECT_EQ(loading->x(), 200) << "centred over the application root";
    EXPECT_EQ(loading->block("A"), 2);
    EXPECT_EQ(loading->block("B"), 1);
    EXPECT_EQ(loading->block("A"), 3);
    EXPECT_EQ(loading->semaphore(), 4);
    EXPECT_EQ(entries(), (std::vector<std::string>{"A(3)", "B(1)"}));

    EXPECT_EQ(loading->unblock("A"), 2);
    EXPECT_EQ(loading->unblock("A"), 1);
    EXPECT_EQ(loading->unblock("B"), 0);
    EXPECT_TRUE(loading->isShown());
    EXPECT_EQ(unblocks, 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"A(1)"}));

    EXPECT_EQ(loading->unblock("A"), 0);
    EXPECT_FALSE(loading->isShown());
    EXPECT_EQ(unblocks, 1);
    EXPECT_EQ(loading->semaphore(), 0);
    EXPECT_TRUE(entries().empty());

    // Shown again at the next block.
    EXPECT_EQ(loading->block("C"), 1);
    EXPECT_TRUE(loading->isShown());
}

TEST_F(LoadingTest, UnbalancedReleasesAndDisabledBlocksChangeNothing)
{
    loading->block("A");
    EXPECT_EQ(loading->unblock("never blocked"), -1);
    EXPECT_EQ(loading->semaphore(), 1);
    EXPECT_TRUE(loading->isShown());
    EXPECT_EQ(unblocks, 0);

    loading->setEnabled(false);
    EXPECT_EQ(loading->block("B"), -1);
    EXPECT_EQ(loading->semaphore(), 1);
    EXPECT_EQ(loading->unblock("B"), -1);
    EXPECT_EQ(entries(), (std::vector<std::string>{"A(1)"}));
    // Releases still work while disabled.
    EXPECT_EQ(loading->unblock("A"), 0);
    EXPECT_FALSE(loading->isShown());
}

TEST_F(LoadingTest, ForceUnblockDropsEveryBlockAndAlwaysAnnouncesIt)
{
    loading->forceUnblock();
    EXPECT_EQ(unblocks, 1);
    EXPECT_TRUE(entries().empty());

    loading->block("A");
    loading->block("B");
    loading->forceUnblock();
    EXPECT_EQ(unblocks, 2);
    EXPECT_EQ(loading->semaphore(), 0);
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(loading->isShown());
    EXPECT_EQ(loading->unblock("A"), -1);
}

TEST_F(LoadingTest, UnblockListenersStillSeeTheLastEntryWithItsOldCount)
{
    std::vector<std::string> seen;
    loading->addEventListener(Loading::UNBLOCK, [&](platform::core::Event&) {
        seen = entries();
        seen.push_back(std::to_string(loading->semaphore()));
    });
    loading->block("A");
    loading->unblock("A");
    EXPECT_EQ(seen, (std::vector<std::string>{"A(1)", "0"}));
}

TEST_F(LoadingTest, TitleIsTheLoadingCaptionOnceCreated)
{
    struct Case {
        const char* captions;
        const char* title;
    };
    const Case cases[] = {
        {"<c><i><logicalName>Loading</logicalName><resourceStringText>Laster</resourceStringText></i></c>", "Laster"},
        {"<c/>", "Loading..."},
    };
    for (const auto& c : cases) {
        auto document = platform::xml::XMLDocument::parse(c.captions);
        auto captions = std::make_shared<platform::xml::XMLDocument>(std::move(document).document());
        CaptionManager::setCmsCaptionsAsXML(captions->root());
        auto made = std::make_shared<Loading>();
        EXPECT_EQ(made->loadingTitle(), "");
        made->block("A");
        clock.runDeferred();
        EXPECT_EQ(made->loadingTitle(), c.title) << c.captions;
        made->forceUnblock();
    }

    // A new title reaches the skin at the next update; the same title again changes nothing.
    std::shared_ptr<TitleSkin> skin;
    loading->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS,
        std::make_shared<platform::ui::ClassFactory>("TitleSkin", [&skin] {
            skin = std::make_shared<TitleSkin>();
            return std::static_pointer_cast<platform::display::DisplayObject>(skin);
        }));
    loading->block("A");
    clock.runDeferred();  // creation; the title it sets shows at the next update
    clock.runDeferred();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->label->text(), "Loading...");
    int changes = 0;
    loading->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event&) { ++changes; });
    loading->setLoadingTitle("Working");
    loading->setLoadingTitle("Working");
    clock.runDeferred();
    EXPECT_EQ(skin->label->text(), "Working");
    EXPECT_EQ(changes, 1);
}

namespace {

// The base of the application's log targets, reporting nothing.
class QuietLogTarget : public applications::cms::logging::ReportableLogTargetBase {
protected:
    void handleEvent(const platform::logging::LogEvent&, const applications::cms::logging::ParsedError&) override {}
};

}  // namespace

// A call that fails for good logs its operation and code at fatal level; the blocker its caller held
// must come off, found through the loading factory.
TEST_F(LoadingTest, CacheAndPlainCallErrorsLoggedByTheLogTargetsLiftTheBlocker)
{
    applications::cms::logging::ReportableLogTargetBase::setLoadingLookup(nullptr);
    LoadingFactory::instance()->setLoading(loading);
    auto target = std::make_shared<QuietLogTarget>();
    CustomLogger::getInstance().addTarget(target);

    struct Case {
        int level;
        std::string line;
        bool lifts;
    };
    const std::vector<Case> cases = {
        // The failed call's manager releases its own hold; the line leaves other work's holds.
        {CustomLogger::FATAL, "{BLAZE_ERROR_getContentItem_500} Server.Processing", false},
        {CustomLogger::ERROR, "{BLAZE_ERROR} remote call failed", true},
        {CustomLogger::ERROR, "{CACHE_ERROR} cache write failed", true},
        {CustomLogger::ERROR, "{ZIP_ERROR} not a remote call", false},
        {CustomLogger::WARN, "slow answer", false},
    };
    for (const auto& c : cases) {
        loading->forceUnblock();
        loading->block("Saving");
        auto& logger = CustomLogger::getInstance();
        if (c.level == CustomLogger::FATAL)
            logger.fatal(c.line);
        else if (c.level == CustomLogger::ERROR)
            logger.error(c.line);
        else
            logger.warn(c.line);
        EXPECT_EQ(loading->isShown(), !c.lifts) << c.line;
        EXPECT_EQ(loading->semaphore(), c.lifts ? 0 : 1) << c.line;
    }
    CustomLogger::getInstance().removeTarget(target);
}
