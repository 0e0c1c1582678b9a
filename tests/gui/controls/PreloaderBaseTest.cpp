#include "gui/controls/PreloaderBase.h"
#include "gui/controls/PreloadingAnimatedSprite.h"

#include "support/main/ManualClock.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIComponent.h"

#include <gtest/gtest.h>

using gui::controls::PreloaderBase;
using gui::controls::PreloaderMessage;
using platform::ui::PopUpManager;

namespace {

class PreloaderBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage = std::make_shared<platform::display::Stage>(400, 300);
        root = std::make_shared<platform::ui::UIComponent>();
        root->setWidth(400);
        root->setHeight(300);
        stage->addChild(root);
        PopUpManager::instance().setApplicationRoot(root);
        preloader = std::make_shared<PreloaderBase>();
    }
    void TearDown() override { PopUpManager::instance().reset(); }

    bool shown() const { return PopUpManager::instance().isPopUp(preloader.get()); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& item : preloader->messages()->toArray())
            out.push_back(item.asNative<PreloaderMessage>()->toString());
        return out;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::ui::UIComponent> root;
    std::shared_ptr<PreloaderBase> preloader;
};

}  // namespace

TEST(PreloaderMessage, CreateCountsOneAndPrintsLabelAndCount)
{
    auto message = PreloaderMessage::create("Loading", 5);
    EXPECT_EQ(message->count(), 1);
    EXPECT_EQ(message->totalCount(), 5);
    EXPECT_EQ(message->toString(), "Loading(1)");
    int changes = 0;
    auto handle = message->addEventListener("propertyChange", [&](platform::core::Event&) { ++changes; });
    message->setCount(2);
    message->setCount(2);
    EXPECT_EQ(message->toString(), "Loading(2)");
    EXPECT_EQ(changes, 1);
}

TEST_F(PreloaderBaseTest, ShownModalAndCentredWhileBlocked)
{
    preloader->block();
    ASSERT_TRUE(shown());
    EXPECT_TRUE(PopUpManager::instance().isModal(preloader.get()));
    EXPECT_EQ(preloader->registeredCount(), 1);
    EXPECT_EQ(preloader->messages()->length(), 0);
    // Centred: the spinner's centre at the stage's centre.
    auto centre = preloader->spinner()->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(centre.x, 200);
    EXPECT_DOUBLE_EQ(centre.y, 150);
    EXPECT_TRUE(preloader->spinner()->turning());
    // Twelve slices on a ring of radius 10.
    ASSERT_EQ(preloader->spinner()->numChildren(), 12);
    EXPECT_DOUBLE_EQ(preloader->spinner()->getChildAt(11)->y(), 10);

    // A shown popup is not moved again.
    preloader->setX(10);
    preloader->block("Saving");
    EXPECT_EQ(preloader->x(), 10);

    preloader->unblock();
    EXPECT_TRUE(shown());
    preloader->unblock("Saving");
    EXPECT_FALSE(shown());
    EXPECT_FALSE(preloader->spinner()->turning());
}

TEST_F(PreloaderBaseTest, MessagesCountPerText)
{
    preloader->block("Loading", 3);
    preloader->block("Saving");
    preloader->block("Loading", 9);  // the first total stays
    EXPECT_EQ(texts(), (std::vector<std::string>{"Loading(2)", "Saving(1)"}));
    EXPECT_EQ(preloader->messageFor("Loading")->totalCount(), 3);
    EXPECT_EQ(preloader->registeredCount(), 3);

    preloader->unblockAll("Loading");
    EXPECT_EQ(texts(), std::vector<std::string>{"Saving(1)"});
    EXPECT_EQ(preloader->messageFor("Loading"), nullptr);
    EXPECT_EQ(preloader->registeredCount(), 1);
    EXPECT_TRUE(shown());

    // unblockAll of a text that is not open does nothing at all.
    preloader->unblockAll("Loading");
    EXPECT_EQ(preloader->registeredCount(), 1);

    // unblock of an unknown text still releases one block.
    preloader->unblock("Unknown");
    EXPECT_EQ(preloader->registeredCount(), 0);
    EXPECT_FALSE(shown());
    EXPECT_EQ(texts(), std::vector<std::string>{"Saving(1)"});
}

TEST_F(PreloaderBaseTest, ExtraUnblocksStopAtZero)
{
    preloader->unblock();
    preloader->unblock("Loading");
    EXPECT_EQ(preloader->registeredCount(), 0);
    EXPECT_FALSE(shown());
    preloader->block();
    EXPECT_EQ(preloader->registeredCount(), 1);
    EXPECT_TRUE(shown());
}

TEST_F(PreloaderBaseTest, ObservableProperties)
{
    std::vector<std::string> changed;
    auto handle = preloader->addEventListener("propertyChange", [&](platform::core::Event& e) {
        changed.push_back(static_cast<platform::core::PropertyChangeEvent&>(e).property());
    });
    int listChanges = 0;
    auto list = std::make_shared<platform::core::ObservableList>();
    auto listHandle = list->addEventListener("listChange", [&](platform::core::Event&) { ++listChanges; });
    preloader->setMessages(list);
    preloader->setLoadingTitle("Slides");
    preloader->setLoadingTitle("Slides");
    EXPECT_EQ(changed, (std::vector<std::string>{"messages", "loadingTitle"}));
    preloader->block("Loading");
    EXPECT_EQ(list->length(), 1);
    EXPECT_EQ(listChanges, 1);
}

TEST(PreloaderBase, WithoutStageBlocksAreStillCounted)
{
    test::ManualClock clock;
    PopUpManager::instance().reset();
    auto preloader = std::make_shared<PreloaderBase>();
    preloader->block("Loading");
    EXPECT_EQ(preloader->registeredCount(), 1);
    EXPECT_FALSE(PopUpManager::instance().isPopUp(preloader.get()));
    preloader->unblock("Loading");
    EXPECT_EQ(preloader->registeredCount(), 0);
}
