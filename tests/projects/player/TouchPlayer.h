/*
 * Builds a touch player that is ready for use in a test: styled, placed on a stage, sized and laid
 * out. TouchStyles puts flat pictures into the shared style manager for its own lifetime, and
 * ShownTouchPlayer holds one together with the stage and player. Tests then reach the controller,
 * context and surface through its accessors, and loadStill supplies media that needs no loading.
 */
#pragma once

#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerContext.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerController.h"

#include "applications/cinefold/controllers/MobilePlayPauseImageController.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/MediaController.h"
#include "kernel/content/NewContentImage.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include <memory>
#include <string>

namespace playertest {

using projects::cinefoldMobile::views::MobileMediaPlayer;
using projects::cinefoldMobile::views::MobileMediaPlayerContext;

// Wraps a flat picture in a class factory, the form in which the skins take their images from a
// style. Tests can rely on the exact size and colour when they compute positions or compare
// pixels.
inline platform::ui::StyleValue picture(const std::string& name, int w, int h, uint32_t argb)
{
    return platform::ui::StyleValue(
        platform::ui::ClassFactory::picture(name, platform::display::BitmapData::create(w, h, true, argb)));
}

// The pictures of the overlay button, the playhead and the split button.
struct TouchStyles {
    // Has to run before a player is laid out, as the button sizes follow from these pictures. No
    // two share a colour, so a rendered pixel tells which one is on show.
    TouchStyles()
    {
        auto& styles = platform::ui::StyleManager::instance();
        auto button = styles.declaration(".playPauseImageButton");
        button->setStyle("upBackground", picture("round", 60, 60, 0xFF404040));
        button->setStyle("touchBackground", picture("pressedRound", 60, 60, 0xFF808080));
        button->setStyle("playUpIcon", picture("play", 30, 30, 0xFF00FF00));
        button->setStyle("pauseUpIcon", picture("pause", 30, 30, 0xFFFF0000));
        button->setStyle("playTouchIcon", picture("playPressed", 30, 30, 0xFF008000));
        button->setStyle("pauseTouchIcon", picture("pausePressed", 30, 30, 0xFF800000));
        auto split = styles.declaration(".splitButton");
        split->setStyle("upIcon", picture("split", 40, 20, 0xFFFFFF00));
        split->setStyle("touchIcon", picture("splitPressed", 40, 20, 0xFF808000));
    }
    // Clears both declarations whole, including anything a test added under the same selectors.
    // Two overlapping instances would therefore lose their styles when the first one ends.
    ~TouchStyles()
    {
        auto& styles = platform::ui::StyleManager::instance();
        styles.clearStyleDeclaration(".playPauseImageButton");
        styles.clearStyleDeclaration(".splitButton");
    }
};

// A touch player filling a stage.
struct ShownTouchPlayer {
    // Declared first, so the styles are in place before the player is built and are cleared after
    // it is gone.
    TouchStyles styles;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<MobileMediaPlayer> player = std::make_shared<MobileMediaPlayer>();

    explicit ShownTouchPlayer(int width = 1280, int height = 720)
        : stage(std::make_shared<platform::display::Stage>(width, height))
    {
        stage->addChild(player);
        player->setWidth(width);
        player->setHeight(height);
        // Lays the player out at once, so that the surface and skin parts exist when the
        // constructor returns.
        player->validateNow();
    }
    projects::cinefoldMobile::views::MobileMediaPlayerController& controller() const
    {
        // The cast is to a reference: a controller of another type throws std::bad_cast here and
        // does not come back as null.
        return dynamic_cast<projects::cinefoldMobile::views::MobileMediaPlayerController&>(*player->controller());
    }
    MobileMediaPlayerContext& context() const { return *player->mobileContext(); }
    std::shared_ptr<applications::cinefold::views::CompositeMediaContainer> surface() const
    {
        return player->compositeContainer();
    }
    // Null when the controller's play/pause controller is of another type.
    std::shared_ptr<applications::cinefold::controllers::MobilePlayPauseImageController> overlay() const
    {
        return std::dynamic_pointer_cast<applications::cinefold::controllers::MobilePlayPauseImageController>(
            controller().playPauseImageController());
    }
    // A still image of `length` ms as the player's clip and stream, played past its out point.
    std::shared_ptr<kernel::content::NewContentImage> loadStill(uint32_t length)
    {
        auto& playerController = controller();
        auto clip = std::make_shared<kernel::content::MediaClip>("still");
        clip->setContentType("content_image");
        clip->setDuration(length);
        clip->setOutPoint(length);
        // The clip goes in before the controller that drives it, and both refer to the same clip
        // object, so a change to it is seen by either.
        playerController.setMediaClipModel(clip);
        auto driver = std::make_shared<kernel::content::MediaController>(clip);
        auto stream = std::make_shared<kernel::content::NewContentImage>("still");
        // The stream ends where the clip does; it is returned so that a test can set its position.
        stream->setOutPoint(length);
        driver->setContentMedia(stream);
        playerController.setController(driver);
        playerController.setIgnoreOutPoint(true);
        return stream;
    }
};

}  // namespace playertest
