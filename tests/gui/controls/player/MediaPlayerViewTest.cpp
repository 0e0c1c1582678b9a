#include "gui/controls/MediaContainer.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "platform/display/Stage.h"

#include "gui/controls/player/PlainControls.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

using gui::controls::MediaContainer;
using gui::controls::MediaPlayerContext;

namespace {

class Player : public gui::controls::MediaPlayer {
public:
    int containersMade = 0;

protected:
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        ++containersMade;
        return std::make_shared<MediaContainer>();
    }
    std::shared_ptr<gui::controls::IMediaControllerViewer> createMediaControllerViewer() override
    {
        return std::make_shared<test::PlainControls>(40);
    }
};

struct Shown {
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 400);
    std::shared_ptr<Player> player = std::make_shared<Player>();

    void show()
    {
        stage->addChild(player);
        player->setWidth(640);
        player->setHeight(400);
        player->validateNow();
    }
    std::shared_ptr<platform::ui::UIComponent> surface() const
    {
        return std::dynamic_pointer_cast<platform::ui::UIComponent>(player->mediaContainer());
    }
};

}  // namespace

TEST(MediaPlayerView, StacksTheSurfaceOverTheControlsSharingOneContext)
{
    test::ManualClock clock;
    Shown shown;
    shown.show();
    auto controls = shown.player->mediaControllerViewerAsUIComponent();
    ASSERT_TRUE(controls);
    EXPECT_EQ(shown.surface()->height(), 360);
    EXPECT_EQ(controls->y(), 360);
    EXPECT_EQ(controls->height(), 40);
    EXPECT_EQ(shown.player->mediaContainer()->context(), shown.player->controller()->context());
    EXPECT_EQ(shown.player->mediaControllerViewer()->context(), shown.player->controller()->context());
    EXPECT_EQ(shown.player->mediaContainer()->mediaPlayer(), shown.player.get());

    // A hidden controls view gives the surface the whole height and sits at its bottom with no height.
    controls->setVisible(false);
    shown.player->invalidateDisplayList();
    shown.player->setHeight(401);
    shown.player->validateNow();
    EXPECT_EQ(shown.surface()->height(), 401);
    EXPECT_EQ(controls->height(), 0);
    EXPECT_EQ(controls->y(), 401);
}

TEST(MediaPlayerView, ASurfaceAssignedBeforeCreationIsTheOneShown)
{
    test::ManualClock clock;
    Shown shown;
    auto own = std::make_shared<MediaContainer>();
    shown.player->setMediaContainer(own);
    shown.show();
    EXPECT_EQ(shown.player->mediaContainer(), own);
    EXPECT_EQ(shown.player->containersMade, 0);
    EXPECT_EQ(own->parent(), shown.player.get());
    EXPECT_TRUE(shown.player->controller());
    EXPECT_TRUE(shown.player->controller()->context()->commandManager().className().size() > 0);
}
