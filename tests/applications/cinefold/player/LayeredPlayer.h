/*
 * Builds a player for tests by keeping the stock controller and view and overriding just their
 * factory methods, so that the context and the media surface are the layered ones. ShownPlayer
 * puts such a player on a stage in a fixed order: controller, optional hook, stage, size,
 * validation. Its accessors cast the player's base-typed parts back to the layered classes.
 */
#pragma once

#include "applications/cinefold/controllers/MobilePlayPauseImageController.h"
#include "applications/cinefold/controllers/PlayPauseImageController.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerController.h"
#include "platform/display/Stage.h"

#include <functional>
#include <memory>

namespace playertest {

// The single-clip controller on the layered context.
class LayeredController : public gui::controls::MediaPlayerController {
public:
    using MediaPlayerController::MediaPlayerController;

protected:
    gui::controls::IMediaPlayerContextPtr createContext() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaPlayerContext>();
    }
};

// A player view with the layered surface and no controls.
class LayeredPlayer : public gui::controls::MediaPlayer {
protected:
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override
    {
        return std::make_shared<LayeredController>(this);
    }
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaContainer>();
    }
};

// A layered player laid out on a stage.
struct ShownPlayer {
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<LayeredPlayer> player = std::make_shared<LayeredPlayer>();

    // `before` runs on the new player before it is created.
    ShownPlayer(double w, double h, int stageWidth = 800, int stageHeight = 500,
        const std::function<void(LayeredPlayer&)>& before = {})
        : stage(std::make_shared<platform::display::Stage>(stageWidth, stageHeight))
    {
        // The hook gets a player that already has its controller but is not yet on the stage and
        // has no size, which lets a test attach an overlay before the first layout.
        player->initializeController();
        if (before)
            before(*player);
        stage->addChild(player);
        player->setWidth(w);
        player->setHeight(h);
        // Runs the layout now, so that a test can read positions right after construction.
        player->validateNow();
    }
    std::shared_ptr<applications::cinefold::views::CompositeMediaContainer> surface() const
    {
        // Gives null when the container is of another class, while context() below casts to a
        // reference and throws instead.
        return std::dynamic_pointer_cast<applications::cinefold::views::CompositeMediaContainer>(
            player->mediaContainer());
    }
    applications::cinefold::views::CompositeMediaPlayerContext& context() const
    {
        return dynamic_cast<applications::cinefold::views::CompositeMediaPlayerContext&>(
            *player->controller()->context());
    }
    void resize(double w, double h)
    {
        player->setWidth(w);
        player->setHeight(h);
        player->validateNow();
    }
};

}  // namespace playertest
